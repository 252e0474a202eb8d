#include "base/globalcontrol/Lifecycle.h"

#include <atomic>
#include <mutex>

#include "base/baseengine/CallbackGate.h"
#include "base/baseengine/Closers.h"
#include "base/baseengine/Exceptions.h"
#include "base/baseengine/ModuleRegistry.h"
#include "base/error/LastError.h"
#include "base/globalcontrol/CompanionLibrary.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/sdklog/LogModule.h"
#include "jorm/Runtime.h"
#include "jorm/Thread.h"

namespace quorvex {
namespace {

constinit std::atomic<uint32_t> g_initCount = 0;

// Constant-initialised, so that registrations may come in any order.
constinit ServiceHooks g_services[static_cast<int>(Service::Count)];

std::mutex& InitMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

// The last clean-up holds the lock while it waits for these threads.
bool IsInsideLibrary() {
    return IsLibraryThread() || IsInCallback();
}

// One service's trouble must not keep the others from starting or stopping.
void Run(void (*hook)()) {
    if (hook) RunGuarded(hook);
}

void Stop(Service service) {
    Run(g_services[static_cast<int>(service)].stop);
}

bool StartUp() {
    if (!JORM_Init()) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    SetLogOutputSwitch(SwitchLogOutputs);
    GetLogModule().ResetLogModule();
    OpenExceptionDelivery();
    OpenClosers();
    Run(ResetCompanionPaths);
    Run([] { GetLocalAddresses().GetLocalIP(); });
    for (const ServiceHooks& service : g_services)
        Run(service.start);
    return true;
}

void ShutDown() {
    // First, because a callback that is still running could be starting a session or logging in.
    StopExceptionDelivery();
    Stop(Service::Listening);
    Stop(Service::Broadcast);
    // Cuts the logins in flight short, asynchronous ones too, and waits for their reports.
    Stop(Service::UserTable);
    Stop(Service::AsyncLogons);
    CloseAllModules();
    Stop(Service::Transport);
    Stop(Service::MessageCallbacks);
    Stop(Service::AsyncIoQueue);
    Stop(Service::Ability);
    GetGlobalCtrl().ResetLocalConfig();
    GetLocalAddresses().ResetChoice();
    JORM_Fini();  // also writes out and stops the log
}

// Fails at 0, which only a holder of the lock may leave.
bool CountOneMore() {
    uint32_t count = g_initCount;
    while (count != 0 && !g_initCount.compare_exchange_weak(count, count + 1)) {
    }
    return count != 0;
}

}  // namespace

ServiceRegistration::ServiceRegistration(Service service, ServiceHooks hooks) noexcept {
    g_services[static_cast<int>(service)] = hooks;
}

bool InitSDK() {
    if (!CountOneMore()) {
        if (IsInsideLibrary()) return Fail(ZAFO_ERR_CALL_ORDER);
        const std::lock_guard lock(InitMutex());
        if (g_initCount == 0 && !StartUp()) return false;
        ++g_initCount;
    }
    LogDebug("InitSDK begin SDK init[%u]", g_initCount.load());
    return true;
}

bool FiniSDK() {
    if (IsInsideLibrary()) return Fail(ZAFO_ERR_CALL_ORDER);
    const std::lock_guard lock(InitMutex());
    LogDebug("FiniSDK begin SDK fini[%u]", g_initCount.load());
    if (!CheckInit()) return false;
    // Lowered before anything stops: a service that starts work only while the count is above 0, under a
    // lock that its stop takes, can then start nothing that its stop misses.
    if (--g_initCount == 0) {
        ShutDown();
    } else {
        Stop(Service::AsyncLogons);
    }
    return true;
}

bool CheckInit() {
    if (g_initCount == 0) return Fail(ZAFO_ERR_NOT_INITIALIZED);
    return true;
}

uint32_t GetInitCount() {
    return g_initCount;
}

}  // namespace quorvex
