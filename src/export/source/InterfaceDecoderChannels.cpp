#include <quorvex/decoder_channels.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/ChannelRecords.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/decoder/DynamicDecode.h"
#include "module/config/decoder/LoopDecode.h"
#include "module/config/decoder/RemotePlay.h"
#include "module/config/decoder/SourceRecords.h"
#include "module/config/decoder/TransparentChannels.h"

using namespace quorvex;

namespace {

constexpr uint32_t kStartAssociate = 0x40558;
constexpr uint32_t kStopDynamic = 0x40501;
constexpr uint32_t kGetStatus = 0x40517;
constexpr uint32_t kSetLoopEnable = 0x40522;
constexpr uint32_t kGetLoopEnable = 0x40523;
constexpr uint32_t kGetLoopEnables = 0x40524;
constexpr uint32_t kSetStandard = 0x40525;
constexpr uint32_t kGetStandard = 0x40526;
constexpr uint32_t kSetEnable = 0x40527;
constexpr uint32_t kGetEnable = 0x40528;
constexpr uint32_t kGetConfig = 0x40543;
constexpr uint32_t kSetConfig = 0x40544;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic(int32_t lUserID, int32_t lChannel,
                                                const ZAFO_DVR_DYNAMIC_DECODE* pDecode) {
    return DeviceCall(lUserID, [&](Device& device) { return StartDynamic(device, lChannel, pDecode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_V30(int32_t lUserID, int32_t lChannel,
                                                    const ZAFO_DVR_DYNAMIC_DECODE_V30* pDecode) {
    return DeviceCall(lUserID, [&](Device& device) { return StartDynamicV30(device, lChannel, pDecode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_EX(int32_t lUserID, int32_t lChannel,
                                                   const ZAFO_DVR_DYNAMIC_DECODE_EX* pDecode) {
    return DeviceCall(lUserID, [&](Device& device) { return StartDynamicEx(device, lChannel, pDecode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_V41(int32_t lUserID, int32_t lChannel,
                                                    const ZAFO_DVR_DYNAMIC_DECODE_V41* pDecode) {
    return DeviceCall(lUserID, [&](Device& device) { return StartDynamicV41(device, lChannel, pDecode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamicAssociateDecode(
    int32_t lUserID, int32_t lChannel, const ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE* pDecode) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kStartAssociate, lChannel)
            .Record(ConvertDynamicDecodeAssociate, pDecode)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStopDynamic(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return ChannelRequest(device, kStopDynamic, lChannel).Send(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanStatus(int32_t lUserID, int32_t lChannel,
                                                    ZAFO_DVR_DEC_CHAN_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelRequest(device, kGetStatus, lChannel).Read(ConvertDecChanStatus, pStatus);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                  ZAFO_DVR_DEC_CHAN_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDecChanInfo(device, lChannel, pInfo); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                      ZAFO_DVR_DEC_CHAN_INFO_V30* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDecChanInfoV30(device, lChannel, pInfo); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                      ZAFO_DVR_DEC_CHAN_INFO_V41* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) { return GetDecChanInfoV41(device, lChannel, pInfo); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                      ZAFO_DVR_LOOP_DECODE* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return GetLoopDecode(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                      const ZAFO_DVR_LOOP_DECODE* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return SetLoopDecode(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_LOOP_DECODE_V30* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return GetLoopDecodeV30(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_LOOP_DECODE_V30* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return SetLoopDecodeV30(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_EX(int32_t lUserID, int32_t lChannel,
                                                         ZAFO_DVR_LOOP_DECODE_EX* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return GetLoopDecodeEx(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_EX(int32_t lUserID, int32_t lChannel,
                                                         const ZAFO_DVR_LOOP_DECODE_EX* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return SetLoopDecodeEx(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_LOOP_DECODE_V41* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return GetLoopDecodeV41(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_LOOP_DECODE_V41* pList) {
    return DeviceCall(lUserID, [&](Device& device) { return SetLoopDecodeV41(device, lChannel, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                        uint32_t dwEnable) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ValueRequest(device, kSetLoopEnable, lChannel, dwEnable).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                        uint32_t* pEnable) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ReadThenStore(ChannelRequest(device, kGetLoopEnable, lChannel), ConvertByteValue, pEnable,
                             ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecEnable(int32_t lUserID, uint32_t* pEnable) {
    return DeviceCall(lUserID, [&](Device& device) {
        uint32_t unwanted = 0;
        return DeviceRequest(device, kGetLoopEnables)
            .Read(ConvertWord, pEnable ? pEnable : &unwanted, ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetVideoStandard(int32_t lUserID, int32_t lChannel, uint32_t dwStandard) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ValueRequest(device, kSetStandard, lChannel, dwStandard).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetVideoStandard(int32_t lUserID, int32_t lChannel, uint32_t* pStandard) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ReadThenStore(ChannelRequest(device, kGetStandard, lChannel), ConvertByteValue, pStandard,
                             ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDecChanEnable(int32_t lUserID, int32_t lChannel, uint32_t dwEnable) {
    return DeviceCall(
        lUserID, [&](Device& device) { return ValueRequest(device, kSetEnable, lChannel, dwEnable).Send(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanEnable(int32_t lUserID, int32_t lChannel, uint32_t* pEnable) {
    return DeviceCall(lUserID, [&](Device& device) {
        uint32_t unwanted = 0;
        return ChannelRequest(device, kGetEnable, lChannel)
            .Read(ConvertByteValue, pEnable ? pEnable : &unwanted, ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanCfg(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_MATRIX_DEC_CHAN_CFG* pConfig) {
    return DeviceCallKeepingPriorError(lUserID, [&](Device& device) {
        return ChannelRequest(device, kGetConfig, lChannel).Read(ConvertDecChanCfg, pConfig);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDecChanCfg(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_MATRIX_DEC_CHAN_CFG* pConfig) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelRequest(device, kSetConfig, lChannel).Record(ConvertDecChanCfg, pConfig).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlay(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_REMOTE_PLAY* pPlay) {
    return DeviceCall(lUserID, [&](Device& device) { return SetRemotePlay(device, lChannel, pPlay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlay_V41(int32_t lUserID, int32_t lChannel,
                                                     const ZAFO_DVR_REMOTE_PLAY_V41* pPlay) {
    return DeviceCall(lUserID, [&](Device& device) { return SetRemotePlayV41(device, lChannel, pPlay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlayControl(int32_t lUserID, int32_t lChannel, uint32_t dwControl,
                                                        uint32_t dwValue, uint32_t* pResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ControlRemotePlay(device, lChannel, dwControl, dwValue) &&
               (!pResult || Answer(pResult, dwValue));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetRemotePlayStatus(int32_t lUserID, int32_t lChannel,
                                                       ZAFO_DVR_REMOTE_PLAY_STATUS* pStatus) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return GetRemotePlayStatus(device, lChannel, pStatus); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTranInfo(int32_t lUserID, ZAFO_DVR_TRAN_INFO* pTable) {
    return DeviceCall(lUserID, [&](Device& device) { return GetTranInfo(device, pTable); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetTranInfo(int32_t lUserID, const ZAFO_DVR_TRAN_INFO* pTable) {
    return DeviceCall(lUserID, [&](Device& device) { return SetTranInfo(device, pTable); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTranInfo_V30(int32_t lUserID, ZAFO_DVR_TRAN_INFO_V30* pTable) {
    return DeviceCall(lUserID, [&](Device& device) { return GetTranInfoV30(device, pTable); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetTranInfo_V30(int32_t lUserID, const ZAFO_DVR_TRAN_INFO_V30* pTable) {
    return DeviceCall(lUserID, [&](Device& device) { return SetTranInfoV30(device, pTable); });
}
