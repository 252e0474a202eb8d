// The alarm frames that devices send to a listening server.
#pragma once

#include <functional>

#include "jorm/Address.h"
#include "module/messcallback/MsgCallBack.h"

namespace quorvex {

struct ListenOutlet {
    std::function<void(const ALARM_MSG_HEADER& header, Bytes message)> deliver;
    // Bare bytes for the device.
    std::function<void(Bytes answer)> answer;
};

// Delivers the frame's records one by one. False when it ended at one that it could not read.
bool ProcessListenAlarm(Bytes frame, const JORM_ADDR_T& peer, const ListenOutlet& outlet);

}  // namespace quorvex
