#pragma once

#include "module/messcallback/MsgCallBack.h"

namespace quorvex {

// Says where a message of an armed link comes from. `attached`: the device opened that link.
ALARM_MSG_HEADER FormatMsgHeader(int32_t userId, int32_t command, bool attached);

}  // namespace quorvex
