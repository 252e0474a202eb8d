#pragma once

#include <vector>

#include "jorm/File.h"

namespace quorvex {

// Everything in a folder but "." and "..", in the system's order; nothing when it can't be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

// Up to and including the last separator; empty when there is none.
std::string FolderOf(const std::string& path);

// The folder, with its final separator, of the binary that holds this library; empty when unknown.
std::string ModuleFolder();

// Supplied by each platform: the full path of the host program.
std::optional<std::string> JORM_GetCurExePath();

}  // namespace quorvex
