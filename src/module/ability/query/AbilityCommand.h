// The exchange with a device that every kind of ability begins with.
#pragma once

#include <quorvex/errors.h>

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// One call of ZAFO_DVR_GetDeviceAbility, as the caller made it.
struct AbilityCall {
    const Device& login;
    const DeviceFacts& device;  // the login's
    uint32_t type = 0;
    Bytes input;
    MutableBytes output;
};

// Whether an error says that the device, or its channel, has no such ability.
inline bool IsUnsupported(uint32_t error) {
    return error == ZAFO_ERR_UNSUPPORTED || error == ZAFO_ERR_CHANNEL_UNSUPPORTED;
}

// Sends the ability word and whatever goes with it. An answer longer than the limit is error 43.
std::optional<Buffer> AskAbility(const Device& login, uint32_t word, Bytes arguments, size_t limit);

}  // namespace quorvex
