#pragma once

#include <array>
#include <string>

#include "base/protocol/LinkParam.h"
#include "base/usercontrol/DeviceFacts.h"
#include "jorm/crypto/Secret.h"

namespace quorvex {

class PushModeCarrier;

using StreamKey = std::array<uint8_t, 16>;

// The stream key of a login until the application sets another.
StreamKey DefaultStreamKey();

// Everything that is kept of one login.
struct LOGIN_RECORD {
    uint32_t sessionId = 0;
    JORM_ADDR_T address{};
    std::string addressText;  // as the application gave it, so that a host name can be resolved again
    std::string userName;
    Secret password;  // for logging in again, until the user is gone
    StreamKey streamKey = DefaultStreamKey();
    DeviceFacts device;

    // With device.pushMode only.
    PushModeCarrier* carrier = nullptr;
    int32_t cmsHandle = -1;
    uint8_t heartbeatClass = 0;
};

// What a call needs of a login's record, read at once, and the version of the record it was read from.
struct RecordSnapshot {
    DeviceFacts facts;
    uint32_t sessionId = 0;
    JORM_ADDR_T address{};
    uint32_t version = 0;
};

// A TCP link to the device under this login.
LINK_PARAM LinkParamOf(const LOGIN_RECORD& login, uint32_t command);
LINK_PARAM LinkParamOf(const RecordSnapshot& login, uint32_t command);

}  // namespace quorvex
