// Starts and ends the ability library with the rest, and routes its lines into the log.
#include "base/globalcontrol/Lifecycle.h"
#include "module/ability/AbilityLibrary.h"
#include "module/ability/AbilityLog.h"

namespace quorvex {
namespace {

void Start() {
    AbilitySetLogCallback([](LogLevel level, const char* text) { WriteSdkLog(level, "%s", text); });
    AbilityInit();  // An installation without templates is still usable.
}

const ServiceRegistration kRegistration(Service::Ability, {.start = Start, .stop = AbilityFini});

}  // namespace
}  // namespace quorvex
