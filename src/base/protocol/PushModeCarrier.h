#pragma once

#include "base/protocol/Reply.h"

namespace quorvex {

// How the command runner and logout reach a device that registered itself. The registration engine
// supplies it in the LOGIN_RECORD of each user that it adds.
class PushModeCarrier {
public:
    virtual bool SendCommandUseHeartLink(int32_t cmsHandle, uint32_t command, Bytes body,
                                         RECV_BUF& reply) = 0;
    virtual bool StopCmsWork(int32_t cmsHandle) = 0;

protected:
    ~PushModeCarrier() = default;
};

}  // namespace quorvex
