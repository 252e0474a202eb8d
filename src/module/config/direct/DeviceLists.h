#pragma once

#include <quorvex/device_lists.h>

#include "base/usercontrol/Device.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertFendoInfo(OnWire<256> wire, ZAFO_DVR_FENDO_INFO& info);
void ConvertFendoUpdateHeader(OnWire<104> wire, ZAFO_DVR_FENDO_UPDATE_HEAD& head);
void ConvertUpnpNatState(OnWire<1112> wire, ZAFO_DVR_UPNP_NAT_STATE& state);
void ConvertMobileDevStatus(OnWire<68> wire, ZAFO_DVR_MOBILE_DEV_STATUS& status);

bool GetDiskList(const Device& device, ZAFO_DVR_DISK_LIST& list);
bool GetFendoInfoList(const Device& device, ZAFO_DVR_FENDO_INFO_LIST& list);
bool GetIpcProtocols(const Device& device, ZAFO_DVR_IPC_PROTOCOL_LIST& list);

}  // namespace quorvex
