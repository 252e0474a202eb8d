#include <quorvex/direct_config.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/config/direct/DirectSettings.h"

using namespace quorvex;

namespace {

constexpr uint32_t kGetRtsp = 0x20C02;
constexpr uint32_t kSetRtsp = 0x20C03;
constexpr DeviceCommand kGetTransparent{0xFF1111, Pace::Slow};
constexpr DeviceCommand kSetTransparent{0xFF2222, Pace::Slow};

}  // namespace

// The older scale and the RTSP calls check their arguments before the user; the V30 scale calls and the
// transparent channel after it.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScaleCFG(int32_t lUserID, uint32_t* lpScale) {
    return LibraryCall([&] {
        return Required(lpScale) &&
               WithDevice(lUserID, [&](Device& device) { return GetOldScale(device, lpScale); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScaleCFG(int32_t lUserID, uint32_t dwScale) {
    return DeviceCall(lUserID, [&](Device& device) { return SetOldScale(device, dwScale != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScaleCFG_V30(int32_t lUserID, ZAFO_DVR_SCALE_CFG* lpScale) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpScale) && GetScale(device, *lpScale); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScaleCFG_V30(int32_t lUserID, const ZAFO_DVR_SCALE_CFG* lpScale) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpScale) && SetScale(device, *lpScale); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRtspConfig(int32_t lUserID, uint32_t /*dwUnused*/, ZAFO_DVR_RTSP_CFG* lpRtsp,
                                           uint32_t dwBufferSize) {
    return LibraryCall([&]() -> bool {
        const MutableBytes record = MutableBytesAt(lpRtsp, dwBufferSize);
        if (record.size() < sizeof(ZAFO_DVR_RTSP_CFG)) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID, [&](Device& device) {
            return DeviceRequest(device, kGetRtsp).Read(ConvertRtspCfg, record, ShortReply::ZeroFilled);
        });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRtspConfig(int32_t lUserID, uint32_t /*dwUnused*/,
                                           const ZAFO_DVR_RTSP_CFG* lpRtsp, uint32_t dwBufferSize) {
    return LibraryCall([&]() -> bool {
        Buffer body;
        if (!kMap<ConvertRtspCfg>.ToWire(BytesAt(lpRtsp, dwBufferSize), body)) return false;
        return WithDevice(lUserID,
                          [&](Device& device) { return SimpleCommandToDvr(device, kSetRtsp, body); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTransparentParam(int32_t lUserID, const void* lpInBuffer, uint32_t dwInLength,
                                                 void* lpOutBuffer, uint32_t dwOutBufferSize) {
    return DeviceCall(lUserID, [&](Device& device) -> bool {
        const MutableBytes output = MutableBytesAt(lpOutBuffer, dwOutBufferSize);
        if (output.empty()) return Fail(ZAFO_ERR_PARAMETER);
        return SimpleCommandToDvr(device, kGetTransparent, BytesAt(lpInBuffer, dwInLength), output)
            .has_value();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetTransparentParam(int32_t lUserID, const void* lpInBuffer,
                                                 uint32_t dwInLength) {
    return DeviceCall(lUserID, [&](Device& device) -> bool {
        const Bytes input = BytesAt(lpInBuffer, dwInLength);
        if (input.empty()) return Fail(ZAFO_ERR_PARAMETER);
        return SimpleCommandToDvr(device, kSetTransparent, input);
    });
}
