// Counted start-up and clean-up of the library.
#pragma once

#include <cstdint>

namespace quorvex {

bool InitSDK();
// Refused on the library's own threads and inside its callbacks, which it would have to wait for.
bool FiniSDK();

// Fails with ZAFO_ERR_NOT_INITIALIZED.
bool CheckInit();
uint32_t GetInitCount();

// What start-up and clean-up reach without knowing it. Lifecycle.cpp fixes the order.
enum class Service {
    AsyncLogons,  // stopped by every clean-up, the last one after the user table
    Listening,
    Broadcast,
    UserTable,
    Transport,
    MessageCallbacks,
    AsyncIoQueue,
    Ability,
    Count
};

struct ServiceHooks {
    void (*start)() = nullptr;  // at the first start-up
    void (*stop)() = nullptr;   // at the last clean-up, whether or not the service was ever used
};

// A service announces itself with one constant in its source file:
//     const ServiceRegistration kRegistration(Service::Ability, {.start = Start, .stop = Stop});
class ServiceRegistration {
public:
    ServiceRegistration(Service service, ServiceHooks hooks) noexcept;
};

}  // namespace quorvex
