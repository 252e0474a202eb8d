// Sends one command to a logged-in device and waits for its reply. Each call runs on a connection of its
// own (or on a push-mode device's), and logs in again when the device has forgotten the login. A failure
// leaves the link's error or that of the device's status; one after the login ended is error 102.
//
// A command is a constant of the module that uses it, and states its pace there.
#pragma once

#include <optional>

#include "base/protocol/DeviceCommand.h"
#include "base/protocol/Reply.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {

class Device;

struct CommandOptions {
    uint32_t timeoutMs = 0;  // for the reply; 0: by the command's pace
    uint8_t requestFlag = 0;
};

// Discards the reply's body.
bool SimpleCommandToDvr(const Device& device, DeviceCommand command, Bytes body = {},
                        CommandOptions options = {});

// Returns the length of the reply's body, 0 when it has none. A body that `reply` cannot hold is
// error 43. Bytes of `reply` beyond the body keep their values.
std::optional<size_t> SimpleCommandToDvr(const Device& device, DeviceCommand command, Bytes body,
                                         MutableBytes reply, CommandOptions options = {});
// The same, storing that length through `returnedLength` (if given; it may be unaligned) after a failure
// too: what the device announced, so that a caller whose buffer was too small learns the size it needs,
// or 0 when no body came.
std::optional<size_t> SimpleCommandToDvr(const Device& device, DeviceCommand command, Bytes body,
                                         MutableBytes reply, uint32_t* returnedLength,
                                         CommandOptions options = {});

// Returns the reply's body, whatever its length.
std::optional<Buffer> QueryDvr(const Device& device, DeviceCommand command, Bytes body = {},
                               CommandOptions options = {});

// The form beneath those above, for callers that need the status, or the length after a failure.
bool SendCommandUseHeartLink(const Device& device, DeviceCommand command, Bytes body, RECV_BUF& reply,
                             uint8_t requestFlag = 0);

// A command whose body is a few big-endian 32-bit words.
template <typename... Words>
bool SendWords(const Device& device, DeviceCommand command, Words... words) {
    ByteWriter body;
    (body.U32(static_cast<uint32_t>(words)), ...);
    return SimpleCommandToDvr(device, command, body.View());
}

// Announces a file with the command, sends it, and waits for the device's verdict.
bool SendFileCommandToDvr(const Device& device, DeviceCommand command, Bytes data);

// The requested time-out or, for 0, the receive time-out scaled by the command's pace.
uint32_t GetCommandTimeout(DeviceCommand command, uint32_t requestedMs);

}  // namespace quorvex
