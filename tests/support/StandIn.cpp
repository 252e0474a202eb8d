#include "support/StandIn.h"

#include <quorvex/sdk.h>

#include <stdexcept>

#include "StandInPath.h"
#include "base/globalcontrol/CompanionLibrary.h"

namespace quorvex::test {
namespace {

void PointAt(uint32_t libraryType, const std::string& path) {
    // The intercom library's path can't be set through the API.
    if (!ZAFO_DVR_LoadAdditionalLib(libraryType, path.c_str())) {
        SetCompanionPath(static_cast<Companion>(libraryType), path.c_str());
    }
}

}  // namespace

AnyStandIn::AnyStandIn(const char* name, uint32_t libraryType) : m_libraryType(libraryType) {
    const std::string path = STAND_IN_PREFIX + std::string(name) + STAND_IN_SUFFIX;
    // Never freed, so that its record of calls outlives the library's own use of it.
    const JORM_HANDLE module = JORM_LoadLibrary(path);
    if (!module) throw std::runtime_error("cannot load " + path);

    m_script = reinterpret_cast<sim::GetCallScript>(JORM_GetProcAddress(module, sim::kGetCallScriptName))();
    m_script->Reset();
    if (void* getControl = JORM_GetProcAddress(module, sim::kGetControlName)) {
        m_control = reinterpret_cast<sim::GetControl>(getControl)();
    }
    PointAt(libraryType, path);
}

AnyStandIn::~AnyStandIn() {
    PointAt(m_libraryType, "default");
}

Texts AnyStandIn::TakeCalls() {
    Texts texts;
    for (const auto& call : m_script->TakeCalls()) {
        texts.push_back(call.text);
    }
    return texts;
}

Wire AnyStandIn::DataOf(const std::string& function) {
    Wire data;
    for (const auto& call : CallsTo(function)) {
        data += call.data;
    }
    return data;
}

std::vector<sim::CompanionCall> AnyStandIn::WaitForCalls(const std::string& function, size_t count) {
    if (!m_script->WaitForCalls(function, count)) throw sim::NeverHappened("too few calls to " + function);
    return CallsTo(function);
}

std::vector<sim::CompanionCall> AnyStandIn::CallsTo(const std::string& function) {
    auto calls = m_script->Calls();
    std::erase_if(calls, [&](const auto& call) { return call.function != function; });
    return calls;
}

}  // namespace quorvex::test
