// LocalXml.zip, which holds the device list and the templates.
#pragma once

#include <string>

#include "module/ability/xml/XmlWrapper.h"

namespace quorvex {

std::string FileNameOf(const std::string& path);

// Parses the member that has the path's file name, from the archive in the path's folder.
// A path without a folder is refused: it would name an archive in the working directory.
bool LoadXmlFromZip(CXmlWrapper& document, const std::string& path);

}  // namespace quorvex
