// A device command's code with the facts that go with it, so that a new command states them where it is
// named.
#pragma once

#include <cstdint>

#include "base/protocol/LinkParam.h"

namespace quorvex {

// How long the device may take to answer, as a multiple of the receive time-out.
enum class Pace : uint8_t {
    Usual = 1,
    Slow = 3,
    Slower = 6,
    Slowest = 12,
};

// How long a device may take to judge a configuration file, whatever the receive time-out.
constexpr uint32_t kConfigFileVerdictWaitMs = 30000;

struct CommandFacts {
    Pace pace = Pace::Usual;
    ReplySize replies = ReplySize::Usual;
    uint16_t announcedLength = 0;  // over IPv4, whatever the body; 0: the true length
    // For a file sent whole on a connection of its own: the size of the announcement that the file brings
    // at its start (0: the file's length announces it), and how long the verdict may take (0: the receive
    // time-out).
    uint8_t fileHeadSize = 0;
    uint32_t fileVerdictWaitMs = 0;

    constexpr bool operator==(const CommandFacts&) const = default;
};

struct DeviceCommand {
    uint32_t code = 0;
    CommandFacts facts;

    constexpr DeviceCommand() = default;
    // Not explicit: a bare code is a command of the usual pace.
    constexpr DeviceCommand(uint32_t commandCode, Pace commandPace = Pace::Usual)
        : code(commandCode), facts{.pace = commandPace} {}
    constexpr DeviceCommand(uint32_t commandCode, CommandFacts commandFacts)
        : code(commandCode), facts(commandFacts) {}

    // What the short connection that carries the command must know of it.
    constexpr LinkFacts ForLink() const {
        return {.replies = facts.replies, .announcedLength = facts.announcedLength};
    }

    constexpr bool operator==(const DeviceCommand&) const = default;
};

}  // namespace quorvex
