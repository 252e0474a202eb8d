// The search through DeviceList.xml, whose rules docs/ability-templates.md describes.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

struct FirmwareVersion {
    uint32_t major;
    uint32_t minor;
};

FirmwareVersion SplitFirmwareVersion(uint32_t word);
std::string FormatVersionText(uint32_t word);

// The file name of the device's template, or the empty text.
std::string FindTemplateName(const AbilityDevice& device, const CXmlWrapper& deviceList);

}  // namespace quorvex
