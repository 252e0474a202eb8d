// What is known of the templates from start-up on: their folder, the device list and the model list.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// Replaces the catalog. The folder ends in a separator. False when it has no readable device list.
bool LoadTemplateCatalog(const std::string& folder);
void ClearTemplateCatalog();

// The folder and file name of the device's template, or the empty text.
std::string FindLocalXmlPath(const AbilityDevice& device);

// Whether a template describes one model, and so knows its channel counts better than the device.
bool IsOnModelList(std::string_view fileName);

}  // namespace quorvex
