// Questions to the resolve server that devices on dynamic addresses report to.
#pragma once

#include "jorm/Address.h"

namespace quorvex {

// Either text may be empty.
struct DeviceKey {
    std::string_view name;
    std::string_view serial;
};

struct DeviceLocation {
    std::string address;  // fits ZAFO_RESOLVED_ADDRESS_SIZE with its terminator
    uint16_t port;
};

std::optional<DeviceLocation> LocateDevice(std::string_view server, uint16_t port, const DeviceKey& device);

std::optional<std::string> NameDevice(std::string_view server, uint16_t port, std::string_view deviceAddress);

}  // namespace quorvex
