#include "jorm/Directory.h"

#include <algorithm>
#include <memory>

#include "jorm/Platform.h"

namespace quorvex {

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    const std::unique_ptr<void, decltype(&JORM_CloseDir)> directory(JORM_OpenDir(path), JORM_CloseDir);
    while (auto entry = JORM_ReadDir(directory.get())) {
        if (entry->name != "." && entry->name != "..") entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string FolderOf(const std::string& path) {
    return {path.begin(), std::find_if(path.rbegin(), path.rend(), os::IsPathSeparator).base()};
}

std::string ModuleFolder() {
    return FolderOf(os::ModulePath());
}

}  // namespace quorvex
