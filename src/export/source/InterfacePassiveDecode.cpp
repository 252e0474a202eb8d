#include <quorvex/passive_decode.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/matrix/PassiveDecodeSession.h"

using namespace quorvex;

int32_t ZAFO_CALL ZAFO_DVR_MatrixStartPassiveDecode(int32_t lUserID, int32_t lChannel,
                                                    const ZAFO_DVR_PASSIVE_DECODE_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        const auto handle =
            Required(pParam) ? StartSession<CPassiveDecodeEngine>(device, lChannel, pParam) : std::nullopt;
        if (!handle)
            LogError("MatrixStartPassiveDecode PassiveDecodeStart failed, lUserID: %d, chan : %d!", lUserID,
                     lChannel);
        return handle;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStopPassiveDecode(int32_t lHandle) {
    return LibraryCall([&] { return CPassiveDecodeEngine::Stop(lHandle); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSendData(int32_t lHandle, const void* pData, uint32_t dwLength) {
    return SessionCall<CPassiveDecodeEngine>(
        lHandle, [&](auto& session) { return session.PassiveDecodeSendData(BytesAt(pData, dwLength)); });
}

int32_t ZAFO_CALL ZAFO_DVR_MatrixGetPassiveDecodeStatus(int32_t lHandle) {
    return SessionCall<CPassiveDecodeEngine>(lHandle,
                                             [](auto& session) { return session.PassiveDecodeGetStatus(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixPassiveDecodeControl(int32_t lUserID, int32_t lChannel,
                                                        const ZAFO_DVR_PASSIVE_DECODE_CONTROL* pControl) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return PassiveDecodeControl(device, lChannel, pControl); });
}
