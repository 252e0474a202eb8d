#pragma once

#include <quorvex/login.h>

#include "base/usercontrol/LoginRecord.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct LoginReply {
    uint32_t sessionId = 0;
    ZAFO_DVR_DEVICE_INFO publicInfo{};
    DeviceFacts facts;

    void StoreIn(LOGIN_RECORD& record) const {
        record.sessionId = sessionId;
        record.device = facts;
    }
};

// The body's length tells which generation of the reply it is. Bytes that it lacks count as zero.
LoginReply ParseLoginReply(Bytes body, uint32_t deviceVersion);

}  // namespace quorvex
