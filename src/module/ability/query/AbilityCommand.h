// The exchange with a device that every kind of ability begins with.
#pragma once

#include <quorvex/errors.h>

#include <optional>

#include "base/bytes/Bytes.h"
#include "base/usercontrol/DeviceFacts.h"

namespace quorvex {

// One call of ZAFO_DVR_GetDeviceAbility, as the caller made it.
struct AbilityCall {
    int32_t userId = 0;
    DeviceFacts device;
    uint32_t type = 0;
    Bytes input;
    MutableBytes output;
};

// Whether an error says that the device, or its channel, has no such ability.
inline bool IsUnsupported(uint32_t error) {
    return error == ZAFO_ERR_UNSUPPORTED || error == ZAFO_ERR_CHANNEL_UNSUPPORTED;
}

// Sends the ability word and whatever goes with it. An answer longer than the limit is error 43.
std::optional<Buffer> AskAbility(int32_t userId, uint32_t word, Bytes arguments, size_t limit);

}  // namespace quorvex
