// A request whose body is built, and so its arguments checked, before the user is looked at.
#pragma once

#include <optional>

#include "base/session/CommandRunner.h"
#include "export/ExportFrame.h"

namespace quorvex {

// Inside LibraryCall. Nothing is sent when the body could not be built, whose error then stands.
inline bool SendBuiltRequest(int32_t userId, DeviceCommand command, const std::optional<Buffer>& body) {
    return body &&
           WithDevice(userId, [&](Device& device) { return SimpleCommandToDvr(device, command, *body); });
}

}  // namespace quorvex
