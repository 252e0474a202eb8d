// Who sent a frame to a listening server, by its own account and by its connection.
#pragma once

#include "jorm/Address.h"
#include "jorm/bytes/ByteReader.h"
#include "module/messcallback/MsgCallBack.h"

namespace quorvex {

enum class Prefix {
    Short,  // an IPv4 address
    Full,   // either kind of address, a port, the serial number and more
};

// Moves the reader past the prefix; check it afterwards.
ZAFO_DVR_ALARMER_INFO ReadAlarmer(Prefix prefix, ByteReader& reader, const JORM_ADDR_T& peer);

ALARM_MSG_HEADER FormatListenMsgHeader(const ZAFO_DVR_ALARMER_INFO& alarmer, int32_t command);

}  // namespace quorvex
