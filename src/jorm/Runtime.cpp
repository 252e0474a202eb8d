#include "jorm/Runtime.h"

#include <atomic>
#include <mutex>

#include "jorm/MessageQueue.h"
#include "jorm/Platform.h"

namespace quorvex {
namespace {

constexpr uint32_t kVersion = 0x01000003;

struct StartUpState {
    std::mutex mutex;
    uint32_t count = 0;
};

StartUpState& State() {
    static auto* const state = new StartUpState;
    return *state;
}

std::atomic<LogOutputSwitch> logOutputSwitch = nullptr;

}  // namespace

bool JORM_Init() {
    StartUpState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.count == 0 && !os::StartUp()) return false;
    ++state.count;
    return true;
}

bool JORM_InitEx() {
    // Both kinds of IO queue prepare themselves on first use, so there is nothing to choose.
    return JORM_Init();
}

void JORM_Fini() {
    StartUpState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.count == 0) return;
    --state.count;
    if (state.count > 0) return;
    JORM_SetLogOutput(0, nullptr);
    os::ShutDown();
    DestroyAllMessageQueues();
}

uint32_t JORM_GetVersion() {
    return kVersion;
}

void JORM_SetLogOutput(uint32_t flags, const char* folder) {
    if (const LogOutputSwitch outputSwitch = logOutputSwitch) outputSwitch(flags, folder);
}

void SetLogOutputSwitch(LogOutputSwitch outputSwitch) {
    logOutputSwitch = outputSwitch;
}

}  // namespace quorvex
