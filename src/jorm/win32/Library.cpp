#include "jorm/Library.h"

#include "jorm/Directory.h"
#include "jorm/win32/Win32.h"

namespace quorvex {
namespace {

// Of the host program when the module is null.
std::optional<std::string> PathOfModule(HMODULE module) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::string(path, length);
}

}  // namespace

JORM_HANDLE JORM_LoadLibrary(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string name = path;
    std::replace(name.begin(), name.end(), '/', '\\');
    // The first form looks for the library's own dependencies beside it.
    const HMODULE library = LoadLibraryExA(name.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return library ? library : LoadLibraryA(name.c_str());
}

bool JORM_FreeLibrary(JORM_HANDLE library) {
    return library && FreeLibrary(static_cast<HMODULE>(library));
}

void* JORM_GetProcAddress(JORM_HANDLE library, const char* name) {
    if (!library || !name) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::optional<std::string> JORM_GetCurExePath() {
    auto path = PathOfModule(nullptr);
    if (!path) return std::nullopt;
    // A leading pair stays: it opens a network path, which a single slash would turn into a local one.
    for (size_t pair = 1; (pair = path->find("\\\\", pair)) != std::string::npos;)
        path->erase(pair, 1)[pair] = '/';
    return path;
}

std::string os::ModulePath() {
    static const char kInsideThisModule = 0;
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            &kInsideThisModule, &module)) {
        return {};
    }
    return PathOfModule(module).value_or("");
}

}  // namespace quorvex
