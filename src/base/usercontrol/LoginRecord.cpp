#include "base/usercontrol/LoginRecord.h"

#include "jorm/crypto/ProtocolConstants.h"

namespace quorvex {

StreamKey DefaultStreamKey() {
    return kProtocolConstants.streamKey;
}

LINK_PARAM LinkParamOf(const LOGIN_RECORD& login, uint32_t command) {
    return {.command = command,
            .sessionId = login.sessionId,
            .linkVersion = login.device.version,
            .deviceProtocol = login.device.protocol,
            .deviceAddress = login.address};
}

LINK_PARAM LinkParamOf(const RecordSnapshot& login, uint32_t command) {
    return {.command = command,
            .sessionId = login.sessionId,
            .linkVersion = login.facts.version,
            .deviceProtocol = login.facts.protocol,
            .deviceAddress = login.address};
}

}  // namespace quorvex
