#pragma once

#include <quorvex/config/network.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {

void ConvertCfg102(OnWire<264> wire, ZAFO_DVR_IPV4_NET_CFG& cfg);
void ConvertCfg1000(OnWire<492> wire, ZAFO_DVR_NET_CFG& cfg);
void ConvertCfg1161(OnWire<852> wire, ZAFO_DVR_MULTI_NET_CFG& cfg);

bool ServeOldCfg1000(const CONFIG_PARAM& call);
bool ServeOldCfg1161(const CONFIG_PARAM& call);

}  // namespace quorvex
