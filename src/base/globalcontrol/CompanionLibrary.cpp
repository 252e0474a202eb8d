#include "base/globalcontrol/CompanionLibrary.h"

#include <algorithm>
#include <array>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Directory.h"

namespace quorvex {
namespace {

// In the order of Companion. The runtime maps each to its platform's form.
constexpr std::array DEFAULT_COMPANION_LIBS = {"Lumora.dll",  "Marlo.dll",  "Morvik.dll",
                                               "Cordane.dll", "Pellow.dll", "Sonvale.dll"};
constexpr size_t kLongestPath = 256;

struct Paths {
    std::mutex mutex;
    std::array<std::optional<std::string>, DEFAULT_COMPANION_LIBS.size()> set;
};

Paths& ThePaths() {
    static auto& paths = *new Paths;
    return paths;
}

size_t IndexOf(Companion which) {
    return static_cast<size_t>(which);
}

Library LoadBesideThisLibrary(const std::string& name) {
    const std::string folder = ModuleFolder();
    if (folder.empty()) return {};
    const std::string path = folder + name;
    Library library(path);
    if (library) {
        LogInfo("GlobalCtrl load [%s] with sdk path success and get handle[%p]", path.c_str(), library.Get());
    } else {
        LogError("GlobalCtrl load [%s] with sdk path failed and get handle[0]", path.c_str());
    }
    return library;
}

Library Search(const std::string& name, const std::string& path) {
    if (path.find('/') != std::string::npos) {
        LogInfo("GlobalCtrl need to load [%s] by the set path [%s]", name.c_str(), path.c_str());
        return Library(path);
    }
    if (Library library = LoadBesideThisLibrary(name)) return library;
    return Library(name);
}

}  // namespace

bool SetCompanionPath(Companion which, const char* path) {
    if (!path) return Fail(ZAFO_ERR_PARAMETER);
    std::string text = path;
    if (text.size() > kLongestPath) return Fail(ZAFO_ERR_PARAMETER);
    if (!text.empty()) std::replace(text.begin() + 1, text.end(), '\\', '/');

    const std::lock_guard lock(ThePaths().mutex);
    ThePaths().set[IndexOf(which)] = std::move(text);
    return true;
}

std::string GetCompanionPath(Companion which) {
    const std::lock_guard lock(ThePaths().mutex);
    return ThePaths().set[IndexOf(which)].value_or(DEFAULT_COMPANION_LIBS[IndexOf(which)]);
}

void ResetCompanionPaths() {
    const std::lock_guard lock(ThePaths().mutex);
    ThePaths().set.fill(std::nullopt);
}

Library LoadCompanionLibrary(Companion which) {
    const std::string name = DEFAULT_COMPANION_LIBS[IndexOf(which)];
    Library library = Search(name, GetCompanionPath(which));
    if (!library) {
        const int systemError = JORM_GetLastError();
        const std::string label = which == Companion::Qos ? "Qos" : name.substr(0, name.find('.'));
        LogError("Load %s failed[syserr: %d]", label.c_str(), systemError);
    }
    return library;
}

}  // namespace quorvex
