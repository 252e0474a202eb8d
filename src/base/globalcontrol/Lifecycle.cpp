#include "base/globalcontrol/Lifecycle.h"

#include <atomic>

#include "base/error/LastError.h"

namespace quorvex {
namespace {

constinit std::atomic<uint32_t> g_initCount = 0;

// Constant-initialised, so that registrations may come in any order.
constinit ServiceHooks g_services[static_cast<int>(Service::Count)];

}  // namespace

ServiceRegistration::ServiceRegistration(Service service, ServiceHooks hooks) noexcept {
    g_services[static_cast<int>(service)] = hooks;
}

bool CheckInit() {
    if (g_initCount == 0) return Fail(ZAFO_ERR_NOT_INITIALIZED);
    return true;
}

uint32_t GetInitCount() {
    return g_initCount;
}

}  // namespace quorvex
