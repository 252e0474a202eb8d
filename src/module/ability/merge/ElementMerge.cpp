/*
 * Supplies the steps from which the merges are built. A MergeLevel pairs a template cursor with a
 * device cursor; the Find helpers move both to the same name, and the other functions then copy,
 * remove or enter what was found. The variants differ mainly in what happens to a template element
 * that the device lacks.
 */
#include "module/ability/merge/ElementMerge.h"

namespace quorvex {
namespace {

bool FindInBoth(MergeLevel& level, std::string_view name) {
    return level.local.FindElem(name) && level.device.FindElem(name);
}

// False means that the template had no such element or that it has just been removed, so either
// way nothing is left to merge.
bool FindInBothOrDrop(MergeLevel& level, std::string_view name) {
    if (!level.local.FindElem(name)) return false;
    if (level.device.FindElem(name)) return true;
    level.local.RemoveElem();
    return false;
}

}  // namespace

MergeLevel ChildrenOf(XmlCursor local, XmlCursor device) {
    return {local.IntoElem(), device.IntoElem()};
}

std::optional<MergeLevel> EnterBoth(MergeLevel& level, std::string_view name) {
    if (!FindInBoth(level, name)) return std::nullopt;
    return ChildrenOf(level.local, level.device);
}

std::optional<MergeLevel> EnterBothOrDrop(MergeLevel& level, std::string_view name) {
    if (!FindInBothOrDrop(level, name)) return std::nullopt;
    return ChildrenOf(level.local, level.device);
}

void MergeElem(MergeLevel& level, std::string_view name) {
    if (FindInBoth(level, name)) level.local.SetData(level.device.GetData());
}

void MergeElems(MergeLevel& level, FieldNames names) {
    for (const std::string_view name : names) {
        MergeElem(level, name);
    }
}

void MergeCapabilityElem(MergeLevel& level, std::string_view name) {
    if (!FindInBoth(level, name)) return;
    const std::string value = level.device.GetData();
    // Only the exact text "0" counts as none; "00" or an empty text is copied like any other
    // value.
    if (value == "0") {
        level.local.RemoveElem();
    } else {
        level.local.SetData(value);
    }
}

void MergeElemOrDrop(MergeLevel& level, std::string_view name) {
    if (FindInBothOrDrop(level, name)) level.local.SetData(level.device.GetData());
}

void MergeGroup(MergeLevel& level, std::string_view group, FieldNames fields) {
    if (level.local.FindElem(group) && !level.device.FindElem(group))
        return level.local.RemoveElemKeepingPlace();
    MergeGroupIfBoth(level, group, fields);
}

void MergeGroupIfBoth(MergeLevel& level, std::string_view group, FieldNames fields) {
    if (auto members = EnterBoth(level, group)) MergeElems(*members, fields);
}

AbilityAnswer AnswerWithMerged(XmlCursor section, size_t outputSize) {
    // Tells the reader that the values come from both the template and the device.
    section.SetAttrib("xmlType", "mix");
    return GetDoc(section, outputSize);
}

}  // namespace quorvex
