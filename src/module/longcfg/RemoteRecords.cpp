#include "module/longcfg/RemoteRecords.h"

#include "base/globalcontrol/DeviceTime.h"
#include "module/config/common/CommonFields.h"

namespace quorvex {
namespace {

void ConvertGpsRange(OnWire<128> wire, ZAFO_DVR_GPS_RANGE& range) {
    wire.At(0, range.struStartTime);
    wire.At(24, range.struStopTime);
    wire.At(48, range.dwField48);
    wire.At(52, range.byField52);
    if (!CheckTimePair(range.struStartTime, range.struStopTime)) wire.Refuse(ZAFO_ERR_PARAMETER);
}

void ConvertGpsMoment(OnWire<128> wire, ZAFO_DVR_GPS_MOMENT& moment) {
    wire.At(0, moment.struTime);
    wire.At(24, moment.byField24);
    if (!CheckDeviceTime(moment.struTime)) wire.Refuse(ZAFO_ERR_PARAMETER);
}

void MapFilePath(WireMap wire, size_t offset, char (&path)[ZAFO_UPLOAD_PATH_SIZE]) {
    wire.Raw(offset, path);
    if (TextOf(path).size() == sizeof path) wire.Refuse();
}

void ConvertUploadEntry(OnWire<36> wire, ZAFO_DVR_REMOTE_UPLOAD_ENTRY& entry) {
    wire.At(0, entry.wField0);
    wire.At(2, entry.wField2);
}

void ConvertStreamUploadEntry(OnWire<104> wire, ZAFO_DVR_STREAM_UPLOAD_ENTRY& entry) {
    wire.At(0, entry.struStream, ConvertStreamInfo);
    wire.At(72, entry.wField72);
}

void ConvertNPlusOneKind0(OnWire<512> wire, ZAFO_DVR_N_PLUS_ONE_KIND0& device) {
    wire.Address(0, device.struAddress, Octets::Network);
    wire.At(24, device.byField144);
    wire.At(28, device.struField148);
    wire.At(36, device.struField156);
    wire.Text(44, device.sField164);
    wire.At(92, device.dwField212);
    wire.At(96, device.byField216);
    wire.Text(112, device.sField232);
    wire.At(136, device.wField256);
}

void ConvertNPlusOneKind1(OnWire<512> wire, ZAFO_DVR_N_PLUS_ONE_KIND1& device) {
    wire.Address(0, device.struAddress, Octets::Network);
    wire.At(24, device.byField144);
    wire.At(25, device.byField145);
    wire.At(26, device.wField146);
}

}  // namespace

void ConvertRemoteCfgCond2034(OnWire<68> wire, ZAFO_DVR_REMOTE_COND2034& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.byField4);
}

void ConvertRemoteCfgCond2060(OnWire<108> wire, ZAFO_DVR_REMOTE_COND2060& cond) {
    wire.LengthHead(cond, {.version = 1});
    wire.At(4, cond.byField4);
    wire.At(5, cond.byField5);
    wire.At(8, cond.dwField8);
    wire.At(56, cond.byField56);
    wire.At(60, cond.dwField60);
}

void ConvertGetIpv6ListCond(OnWire<76> wire, ZAFO_DVR_IPV6_LIST_COND& cond) {
    wire.At(0, cond.dwField0);
    wire.At(4, cond.byField4);
}

void ConvertRemoteCfgCond3370(OnWire<68> wire, ZAFO_DVR_REMOTE_COND3370& cond) {
    wire.SizeWord(cond, kUncheckedHead);
    wire.At(4, cond.byField4);
}

void ConvertRemoteCfgCond5101(OnWire<292> wire, ZAFO_DVR_PLAN_VQD_CFG& plan) {
    wire.At(4, plan.byField4);
}

void ConvertFindNasDirectory(OnWire<36> wire, ZAFO_DVR_NAS_SEARCH_COND& cond) {
    wire.Address(0, cond.struAddress, Octets::Network);
    wire.At(24, cond.wField144);
}

void ConvertRemoteCfgCond6202(OnWire<72> wire, ZAFO_DVR_ACCESS_CAMERA_INFO& camera) {
    wire.At(0, camera.dwChannel);
    wire.Constant<uint32_t>(4, 72);
    wire.Text(8, camera.sField4);
    wire.At(40, camera.byField36);
}

void ConvertAccessCameraInfo(OnWire<68> wire, ZAFO_DVR_ACCESS_CAMERA_INFO& camera) {
    wire.At(0, camera.dwSize);
    wire.Raw(4, MutableBytesOf(camera).subspan(4));
}

void ConvertVehicleGpsCond(OnWire<132> wire, ZAFO_DVR_VEHICLE_GPS_COND& cond) {
    wire.At(0, cond.dwMode);
    switch (cond.dwMode) {
    case ZAFO_GPS_BY_RANGE: return wire.At(4, cond.uWhen.struRange, ConvertGpsRange);
    case ZAFO_GPS_AT_TIME: return wire.At(4, cond.uWhen.struMoment, ConvertGpsMoment);
    default: return wire.Refuse(ZAFO_ERR_PARAMETER);
    }
}

void ConvertRemoteCfgCond6172(OnWire<260> wire, ZAFO_DVR_REMOTE_UPLOAD& upload) {
    MapFilePath(wire, 0, upload.sFilePath);
}

void ConvertRemoteCfgCond6174(OnWire<4868> wire, ZAFO_DVR_STREAM_UPLOAD& upload) {
    wire.At(0, upload.struStream, ConvertStreamInfo);
    MapFilePath(wire, 4608, upload.sFilePath);
}

void ConvertRemoteCfgReply11152d(OnWire<212> wire, ZAFO_DVR_REMOTE_ITEM1717& item) {
    wire.SizeWord(item);
    wire.At(4, item.dwField4);
    wire.At(8, item.dwField8);
    wire.At(12, item.dwField12);
    wire.At(16, item.dwField16);
    wire.At(20, item.dwField20);
}

void ConvertRemoteCfgReply11128d(OnWire<72> wire, ZAFO_DVR_REMOTE_ITEM2057& item) {
    wire.LengthHead(item, {.version = 1});
    wire.At(4, item.wField4);
    wire.At(6, item.wField6);
    wire.At(8, item.byField8);
}

void ConvertRemoteCfgReply111290(OnWire<84> wire, ZAFO_DVR_REMOTE_ITEM2060& item) {
    wire.LengthHead(item);
    wire.At(4, item.dwField4);
    wire.At(28, item.byField28);
    wire.At(32, item.dwField32);
}

void ConvertGetIpv6ListCfg(OnWire<136> wire, ZAFO_DVR_IPV6_LIST_ITEM& item) {
    wire.SizeWord(item);
    wire.At(4, item.byField4);
    wire.At(8, item.byField8);
}

void ConvertGetEctChannelState(OnWire<308> wire, ZAFO_DVR_ECT_CHANNEL_STATE& state) {
    wire.ClientSize(state.dwSize, 308);
    wire.WireLength();
    wire.At(4, state.byField4);
    wire.At(8, state.dwField8);
    wire.At(12, state.dwField12);
    wire.At(16, state.dwField16);
    wire.Addresses(20, state.struAddress, Octets::Reversed);
    wire.At(164, state.dwField884);
    wire.At(168, state.byField888);
}

void MonitorIdVqd(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream) {
    wire.SizeWord(stream);
    wire.At(4, stream.sStreamID);
    wire.At(36, stream.dwChannel);
}

void ConvertRemoteCfgReply116281(OnWire<148> wire, ZAFO_DVR_NAS_DIRECTORY& directory) {
    wire.Raw(0, directory.sDirectory);
}

void ConvertRemoteCfgReply11628a(OnWire<2304> wire, ZAFO_DVR_REMOTE_UPLOAD_RESULT& result) {
    wire.At(0, result.struEntry, ConvertUploadEntry);
}

void ConvertRemoteCfgReply11628c(OnWire<6656> wire, ZAFO_DVR_STREAM_UPLOAD_RESULT& result) {
    wire.At(0, result.struEntry, ConvertStreamUploadEntry);
}

void ConvertNPlusOneDevInfo(OnWire<644> wire, ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO& info) {
    wire.LengthHead(info);
    wire.At(516, info.byKind);
    if (info.byKind == 0) wire.At(4, info.uDevice.struKind0, ConvertNPlusOneKind0);
    if (info.byKind == 1) wire.At(4, info.uDevice.struKind1, ConvertNPlusOneKind1);
}

void ConvertRemoteCfgItem68(OnWire<68> wire, ZAFO_DVR_VEHICLE_GPS_INFO& position) {
    wire.At(0, position.byField0);
    wire.At(4, position.wField4);
    wire.At(6, position.wField6);
    wire.At(8, position.dwField8);
    wire.At(12, position.dwField12);
    wire.At(16, position.dwField16);
    wire.At(20, position.dwField20);
    wire.At(24, position.byField24);
    wire.At(32, position.struTime);
    wire.At(56, position.byField56);
}

}  // namespace quorvex
