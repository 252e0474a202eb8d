// The conditions and results that only remote configuration has.
#pragma once

#include <quorvex/config/diagnosis.h>
#include <quorvex/remote_config_records.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRemoteCfgCond2034(OnWire<68> wire, ZAFO_DVR_REMOTE_COND2034& cond);
void ConvertRemoteCfgCond2060(OnWire<108> wire, ZAFO_DVR_REMOTE_COND2060& cond);
void ConvertGetIpv6ListCond(OnWire<76> wire, ZAFO_DVR_IPV6_LIST_COND& cond);
void ConvertRemoteCfgCond3370(OnWire<68> wire, ZAFO_DVR_REMOTE_COND3370& cond);
void ConvertRemoteCfgCond5101(OnWire<292> wire, ZAFO_DVR_PLAN_VQD_CFG& plan);
void ConvertFindNasDirectory(OnWire<36> wire, ZAFO_DVR_NAS_SEARCH_COND& cond);
void ConvertRemoteCfgCond6202(OnWire<72> wire, ZAFO_DVR_ACCESS_CAMERA_INFO& camera);
void ConvertVehicleGpsCond(OnWire<132> wire, ZAFO_DVR_VEHICLE_GPS_COND& cond);
// These two end with the local path, which is cut off before the request leaves.
void ConvertRemoteCfgCond6172(OnWire<260> wire, ZAFO_DVR_REMOTE_UPLOAD& upload);
void ConvertRemoteCfgCond6174(OnWire<4868> wire, ZAFO_DVR_STREAM_UPLOAD& upload);
// The record as ZAFO_DVR_SetAccessCameraInfo sends it, behind the channel.
void ConvertAccessCameraInfo(OnWire<68> wire, ZAFO_DVR_ACCESS_CAMERA_INFO& camera);

void ConvertRemoteCfgReply11152d(OnWire<212> wire, ZAFO_DVR_REMOTE_ITEM1717& item);
void ConvertRemoteCfgReply11128d(OnWire<72> wire, ZAFO_DVR_REMOTE_ITEM2057& item);
void ConvertRemoteCfgReply111290(OnWire<84> wire, ZAFO_DVR_REMOTE_ITEM2060& item);
void ConvertGetIpv6ListCfg(OnWire<136> wire, ZAFO_DVR_IPV6_LIST_ITEM& item);
void ConvertGetEctChannelState(OnWire<308> wire, ZAFO_DVR_ECT_CHANNEL_STATE& state);
void MonitorIdVqd(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream);
void ConvertRemoteCfgReply116281(OnWire<148> wire, ZAFO_DVR_NAS_DIRECTORY& directory);
void ConvertRemoteCfgReply11628a(OnWire<2304> wire, ZAFO_DVR_REMOTE_UPLOAD_RESULT& result);
void ConvertRemoteCfgReply11628c(OnWire<6656> wire, ZAFO_DVR_STREAM_UPLOAD_RESULT& result);
void ConvertNPlusOneDevInfo(OnWire<644> wire, ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO& info);
void ConvertRemoteCfgItem68(OnWire<68> wire, ZAFO_DVR_VEHICLE_GPS_INFO& position);

}  // namespace quorvex
