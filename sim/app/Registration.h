// The program's device as one that connects to a listening server by itself, registers, and opens the
// links of the sessions that the server asks for.
#pragma once

#include <list>
#include <thread>

#include "sim/device/Device.h"

namespace quorvex::sim {

class Registration {
public:
    Registration(Device& device, uint16_t serverPort);

    // Registers with the identity's user as the device ID, then keeps the registration alive until the
    // server drops it. False when the server refused it or could not be reached.
    bool Run();

private:
    Wire Offer() const;
    void OpenAlarmLink(const Request& request, Connection& registration);

    Device& m_device;
    const uint16_t m_serverPort;
    std::atomic<uint32_t> m_user = 0;
    std::mutex m_mutex;
    std::list<std::jthread> m_sessions;
};

}  // namespace quorvex::sim
