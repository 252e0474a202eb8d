#pragma once

#include <quorvex/config/ipdevices.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {

// The entries, which alarms and other records carry too.
void ConvertIpDevice(OnWire<112> wire, ZAFO_DVR_IP_DEVICE& entry);
void ConvertIPDevInfoEntry(OnWire<176> wire, ZAFO_DVR_IP_DEVICE_EX& entry);
void ConvertIPChanInfoEntry(OnWire<36> wire, ZAFO_DVR_IP_CHANNEL& entry);
void ConvertTaggedEntry(OnWire<256> wire, ZAFO_DVR_CHANNEL_SOURCE& source);
// Checks neither side's size word.
void ConvertCfg186(OnWire<252> wire, ZAFO_DVR_CFG186& cfg);

bool ServeOldCfg1060(const CONFIG_PARAM& call);
bool ServeOldCfg1062(const CONFIG_PARAM& call);

}  // namespace quorvex
