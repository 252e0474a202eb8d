/*
 * Loads shared libraries by their Windows-style names and finds the path of the module that this
 * code itself is in. A path with the Windows suffix is rewritten before dlopen, and the handle
 * then goes to the lookup and release calls, which refuse null. The module path is worked out
 * once, while static objects are set up, and later calls read it from a buffer.
 */
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>

#include "jorm/Directory.h"
#include "jorm/Library.h"
#include "jorm/Platform.h"
#include "jorm/Text.h"

namespace quorvex {
namespace {

// The name codec.dll becomes libcodec.so in the same folder. A name with nothing before the
// suffix, or with another suffix, comes back unchanged.
std::string SystemLibraryPath(const std::string& path) {
    constexpr std::string_view kSuffix = ".dll";
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size());
    if (name.size() <= kSuffix.size()) return path;
    const size_t stem = name.size() - kSuffix.size();
    return JORM_StrICmp(name.substr(stem), kSuffix) == 0 ? folder + "lib" + name.substr(0, stem) + ".so"
                                                         : path;
}

std::string FindModulePath() {
    Dl_info info{};
    link_map* module = nullptr;
    const void* const ownCode = reinterpret_cast<const void*>(&FindModulePath);
    if (!dladdr1(ownCode, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP)) return {};
    std::string name = module->l_name;
    // The main program has no name here.
    if (name.empty()) return JORM_GetCurExePath().value_or("");
    char folder[PATH_MAX];
    // Only a relative name needs the current folder; if getcwd fails, the name is returned still
    // relative.
    if (name.starts_with('/') || !getcwd(folder, sizeof folder)) return name;
    return folder + ('/' + name);
}

// Found while the library loads, because a relative name means nothing once the host changes its folder.
[[maybe_unused]] const bool modulePathFound = !os::ModulePath().empty();

}  // namespace

std::string os::ModulePath() {
    // Local statics run the search at the first call, whichever initialiser makes it.
    static char path[PATH_MAX];
    static const bool fits = JORM_StrCopy(path, FindModulePath());
    return fits ? path : "";
}

JORM_HANDLE JORM_LoadLibrary(const std::string& path) {
    // An empty name would open the host program.
    return path.empty() ? nullptr : dlopen(SystemLibraryPath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

bool JORM_FreeLibrary(JORM_HANDLE library) {
    return library && dlclose(library) == 0;
}

void* JORM_GetProcAddress(JORM_HANDLE library, const char* name) {
    return library && name ? dlsym(library, name) : nullptr;
}

}  // namespace quorvex
