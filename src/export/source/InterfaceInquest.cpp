#include <quorvex/inquest.h>

#include "base/usercontrol/UserCtrl.h"
#include "export/ExportFrame.h"
#include "module/inquest/InquestCommands.h"

using namespace quorvex;

namespace {

constexpr ShortReply kShortReply = ShortReply::ZeroFilled;
constexpr CommandOptions kWriterStateWait{.timeoutMs = 60000};

StreamKey KeyAt(const void* bytes) {
    StreamKey key;
    CopyBytes(key, BytesAt(bytes, ZAFO_STREAM_KEY_SIZE));
    return key;
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDRWScheme(int32_t lUserID, ZAFO_DVR_INQUEST_CDRW_SCHEME* pScheme) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestGetScheme).Read(ConvertCDRWScheme, pScheme, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetCDRWScheme(int32_t lUserID,
                                                  const ZAFO_DVR_INQUEST_CDRW_SCHEME* pScheme) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestSetScheme).Record(ConvertCDRWScheme, pScheme).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestDeleteFile(int32_t lUserID, const ZAFO_DVR_INQUEST_FILE_LIST* pFiles) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestDeleteFiles.plain).Record(ConvertInquestFileList, pFiles).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestDeleteFile_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                   const ZAFO_DVR_INQUEST_FILE_LIST* pFiles) {
    return DeviceCall(lUserID, [&](Device& device) {
        return RoomRequest(device, pRoom, kInquestDeleteFiles).Record(ConvertInquestFileList, pFiles).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestCDWByFile(int32_t lUserID, const ZAFO_DVR_INQUEST_FILE_LIST* pFiles) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestWriteFiles).Record(ConvertInquestFileList, pFiles).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStartCDW(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SwitchDiscWriting(device, kInquestStartWriting.plain, dwValue);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopCDW(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SwitchDiscWriting(device, kInquestStopWriting.plain, dwValue);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStartCDW_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                 uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SwitchDiscWriting(device, pRoom, kInquestStartWriting, dwValue);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopCDW_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SwitchDiscWriting(device, pRoom, kInquestStopWriting, dwValue);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDWState(int32_t lUserID, ZAFO_DVR_INQUEST_CDW_STATE* pState) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestGetWriterState.plain, kWriterStateWait)
            .Read(ConvertCDWState, pState, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDWState_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                    ZAFO_DVR_INQUEST_CDW_STATE* pState) {
    return DeviceCall(lUserID, [&](Device& device) {
        return RoomRequest(device, pRoom, kInquestGetWriterState, kWriterStateWait)
            .Read(ConvertCDWState, pState, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus(int32_t lUserID, ZAFO_DVR_INQUEST_PIP_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestGetPip.plain).Read(ConvertPIPStatus, pStatus, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus(int32_t lUserID,
                                                 const ZAFO_DVR_INQUEST_PIP_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestSetPip.plain).Record(ConvertPIPStatus, pStatus).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                     ZAFO_DVR_INQUEST_PIP_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return RoomRequest(device, pRoom, kInquestGetPip).Read(ConvertPIPStatus, pStatus, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                     const ZAFO_DVR_INQUEST_PIP_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return RoomRequest(device, pRoom, kInquestSetPip).Record(ConvertPIPStatus, pStatus).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus_V40(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                     ZAFO_DVR_INQUEST_PIP_STATUS_V40* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) { return GetPipStatusV40(device, pRoom, pStatus); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus_V40(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                     const ZAFO_DVR_INQUEST_PIP_STATUS_V40* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) { return SetPipStatusV40(device, pRoom, pStatus); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestCheckSecretKey(int32_t lUserID, uint32_t* pResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestCheckKey).Read(ConvertWord, pResult, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetSecretKey(int32_t lUserID, const ZAFO_DVR_INQUEST_SECRET_KEY* pKey) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestSetKey).Record(ConvertInquestSecretKey, pKey).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStreamEncrypt(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestEncrypt).Word(dwFirst).Word(dwSecond).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetEncryptState(int32_t lUserID, uint32_t dwValue, uint32_t* pState) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestGetEncryption)
            .Word(dwValue)
            .Read(ConvertWord, pState, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetSystemInfo(int32_t lUserID, ZAFO_DVR_INQUEST_SYSTEM_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestGetSystemInfo)
            .Read(ConvertInquestSystemInfo, pInfo, kShortReply);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetSystemInfo(int32_t lUserID,
                                                  const ZAFO_DVR_INQUEST_SYSTEM_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestSetSystemInfo).Record(ConvertInquestSystemInfo, pInfo).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSendMessage(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                const ZAFO_DVR_INQUEST_MESSAGE* pMessage) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kInquestSendMessage)
            .Record(ConvertInquestRoom, pRoom)
            .Record(ConvertInquestMessage, pMessage)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetDeviceVersion(int32_t lUserID,
                                                     ZAFO_DVR_INQUEST_DEVICE_VERSION* pVersion) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pVersion) && GetInquestVersion(device, MutableBytesAt(pVersion, sizeof *pVersion));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSDKSecretKey(int32_t lUserID, const void* pKey) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(pKey) && SetStreamKey(device, KeyAt(pKey)); });
}
