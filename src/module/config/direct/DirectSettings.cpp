#include "module/config/direct/DirectSettings.h"

#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"

namespace quorvex {
namespace {

void ConvertScaleCfg(OnWire<20> wire, ZAFO_DVR_SCALE_CFG& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwField8);
}

constexpr uint32_t kGetOldScale = 0x20A04;
constexpr uint32_t kSetOldScale = 0x20A05;
constexpr uint32_t kGetScale = 0x110180;
constexpr uint32_t kSetScale = 0x110181;

}  // namespace

void ConvertRtspCfg(OnWire<60> wire, ZAFO_DVR_RTSP_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
}

bool GetOldScale(const Device& device, uint32_t* scale) {
    return DeviceRequest(device, kGetOldScale).Read(ConvertWord, scale);
}

bool SetOldScale(const Device& device, uint32_t scale) {
    return SendWords(device, kSetOldScale, scale);
}

bool GetScale(const Device& device, ZAFO_DVR_SCALE_CFG& scale) {
    scale = {sizeof scale};
    DeviceRequest request(device, kGetScale);
    if (request.Facts().version < kDeviceVersion30) return GetOldScale(device, &scale.dwField4);
    return request.Read(ConvertScaleCfg, &scale);
}

bool SetScale(const Device& device, const ZAFO_DVR_SCALE_CFG& scale) {
    DeviceRequest request(device, kSetScale);
    if (request.Facts().version < kDeviceVersion30) return SetOldScale(device, scale.dwField4);
    return request.Record(ConvertScaleCfg, &scale).Send();
}

}  // namespace quorvex
