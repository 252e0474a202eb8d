// Pouring a device's values into a template, element by element. The template keeps its structure.
#pragma once

#include <initializer_list>
#include <optional>

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// The same level of both documents. Each side searches forward from its last match, so both must
// have their elements in the order in which they are merged.
struct MergeLevel {
    XmlCursor local;
    XmlCursor device;
};

using FieldNames = std::initializer_list<std::string_view>;

MergeLevel ChildrenOf(XmlCursor local, XmlCursor device);

// The children of an element that both sides have.
std::optional<MergeLevel> EnterBoth(MergeLevel& level, std::string_view name);
// The same, and the template loses the element if the device lacks it.
std::optional<MergeLevel> EnterBothOrDrop(MergeLevel& level, std::string_view name);

// The template takes the device's text. Where the device says nothing, the template's stays.
void MergeElem(MergeLevel& level, std::string_view name);
void MergeElems(MergeLevel& level, FieldNames names);
// As MergeElem, but a device's "0" removes the element.
void MergeCapabilityElem(MergeLevel& level, std::string_view name);
// As MergeElem, but the device's silence removes the element.
void MergeElemOrDrop(MergeLevel& level, std::string_view name);

// MergeElems within a group, which is removed if the device lacks it.
void MergeGroup(MergeLevel& level, std::string_view group, FieldNames fields);
void MergeGroupIfBoth(MergeLevel& level, std::string_view group, FieldNames fields);

// Marks an ability as coming from both sides, and prints it.
AbilityAnswer AnswerWithMerged(XmlCursor section, size_t outputSize);

}  // namespace quorvex
