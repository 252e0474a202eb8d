#include "module/ability/templates/DeviceList.h"

#include <algorithm>
#include <cstdio>

#include "module/ability/AbilityText.h"

namespace quorvex {
namespace {

std::string FormatBuildDateText(uint32_t date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u%02u%02u", date >> 16, date >> 8 & 0xFF, date & 0xFF);
    return text;
}

// Only the first occurrence is examined, so "112,12" does not list 12.
bool ListsDeviceType(std::string_view list, std::string_view type) {
    const size_t start = list.find(type);
    if (start == std::string_view::npos) return false;
    const size_t end = start + type.size();
    return (start == 0 || list[start - 1] == ',') && (end == list.size() || list[end] == ',');
}

bool ListsSerialFragment(std::string_view list, std::string_view serialNumber) {
    const std::vector<std::string_view> fragments = SplitList(list);
    return std::any_of(fragments.begin(), fragments.end(),
                       [&](std::string_view fragment) { return Contains(serialNumber, fragment); });
}

bool IsFile(XmlCursor rule) {
    return rule.GetTagName() == "File";
}

// The first rule that names a file or whose first attribute matches.
template <typename Predicate>
XmlCursor FindRule(XmlCursor rule, Predicate matches) {
    while (rule && !IsFile(rule) && !matches(rule.GetFirstAttribValue()))
        rule.NextSibling();
    return rule;
}

std::string FindBySerialAndDate(XmlCursor rule, const AbilityDevice& device) {
    const std::string date = FormatBuildDateText(device.buildDate);
    while (rule) {
        const std::string name = rule.GetTagName();
        const std::string list = rule.GetFirstAttribValue();
        if (name == "SerialNumber") {
            if (ListsSerialFragment(list, device.serialNumber)) return rule.IntoElem().GetData();
            rule.NextSibling();
        } else if (name != "BuildDate") {
            return IsFile(rule) ? rule.GetData() : "";
        } else if (Contains(list, date)) {
            rule = rule.IntoElem();
        } else {
            rule.NextSibling();
        }
    }
    return {};
}

}  // namespace

FirmwareVersion SplitFirmwareVersion(uint32_t word) {
    if (word >> 24 != 0) return {word >> 24, word >> 16 & 0xFF};
    return {word >> 16, word & 0xFF};
}

std::string FormatVersionText(uint32_t word) {
    const FirmwareVersion version = SplitFirmwareVersion(word);
    return "v" + std::to_string(version.major) + std::to_string(version.minor);
}

// The search never goes back up: a device that a rule has matched gets its template there or not at all.
std::string FindTemplateName(const AbilityDevice& device, const CXmlWrapper& deviceList) {
    const std::string type = std::to_string(device.type);
    const XmlCursor family = FindRule(deviceList.FindElem("DeviceList").IntoElem(),
                                      [&](std::string_view list) { return ListsDeviceType(list, type); });
    if (IsFile(family)) return family.GetData();

    const std::string version = FormatVersionText(device.firmwareVersion);
    const XmlCursor firmware =
        FindRule(family.IntoElem(), [&](std::string_view list) { return Contains(list, version); });
    if (IsFile(firmware)) return firmware.GetData();

    return FindBySerialAndDate(firmware.IntoElem(), device);
}

}  // namespace quorvex
