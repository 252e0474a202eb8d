#include <quorvex/decoder_display.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/DisplayConfig.h"
#include "module/matrix/LogoUpload.h"

using namespace quorvex;

namespace {

constexpr DeviceCommand kControlDisplay{0x4053D, Pace::Slow};
constexpr uint32_t kAdjustPicture = 0x111207;
constexpr uint32_t kSwitchLogo = 0x40542;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_MATRIX_DISPLAY_CFG* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDisplayCfg(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_MATRIX_DISPLAY_CFG* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return SetDisplayCfg(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg_V40(int32_t lUserID, int32_t lChannel,
                                                     ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDisplayCfgV40(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg_V40(int32_t lUserID, int32_t lChannel,
                                                     const ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return SetDisplayCfgV40(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg_V41(int32_t lUserID, int32_t lChannel,
                                                     ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDisplayCfgV41(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg_V41(int32_t lUserID, int32_t lChannel,
                                                     const ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* pDisplay) {
    return DeviceCall(lUserID, [&](Device& device) { return SetDisplayCfgV41(device, lChannel, pDisplay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDiaplayControl(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                  uint32_t dwThird) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kControlDisplay)
            .Record(ConvertByteValue, &dwFirst)
            .Record(ConvertByteValue, &dwSecond)
            .Record(ConvertByteValue, &dwThird)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixPicAdjust(int32_t lUserID, int32_t lChannel, uint32_t dwFirst,
                                             uint32_t dwSecond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelRequest(device, kAdjustPicture, lChannel).Word(dwFirst).Word(dwSecond).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UploadLogo(int32_t lUserID, int32_t lChannel,
                                        const ZAFO_DVR_MATRIX_LOGO_INFO* pLogo, const void* pPicture) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pLogo, pPicture) && UploadLogo(device, lChannel, pLogo, pPicture);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LogoSwitch(int32_t lUserID, int32_t lChannel, uint32_t dwSwitch) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelRequest(device, kSwitchLogo, lChannel).Word(dwSwitch).Send();
    });
}
