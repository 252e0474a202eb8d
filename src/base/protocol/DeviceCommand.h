// A device command's code with the facts that go with it, so that a new command states them where it is
// named.
#pragma once

#include <cstdint>

namespace quorvex {

// How long the device may take to answer, as a multiple of the receive time-out.
enum class Pace : uint8_t {
    Usual = 1,
    Slow = 3,
    Slower = 6,
    Slowest = 12,
};

struct DeviceCommand {
    uint32_t code = 0;
    Pace pace = Pace::Usual;

    constexpr DeviceCommand() = default;
    // Not explicit: a bare code is a command of the usual pace.
    constexpr DeviceCommand(uint32_t commandCode, Pace commandPace = Pace::Usual)
        : code(commandCode), pace(commandPace) {}

    constexpr bool operator==(const DeviceCommand&) const = default;
};

}  // namespace quorvex
