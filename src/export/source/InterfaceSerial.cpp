#include <quorvex/serial.h>

#include "export/ExportFrame.h"
#include "module/transfer/NetSerial.h"

using namespace quorvex;

namespace {

ZAFO_BOOL Send(int32_t handle, int32_t value, const char* data, uint32_t length) {
    return SessionCall<CNetSerialEngine>(
        handle, [&](auto& channel) { return Required(data) && channel.Send(value, BytesAt(data, length)); });
}

ZAFO_BOOL Stop(int32_t handle) {
    return LibraryCall([&] { return CNetSerialEngine::Stop(handle); });
}

ZAFO_BOOL SendBlock(int32_t userId, uint32_t port, uint32_t index, const char* data, uint32_t length) {
    return LibraryCall([&]() -> bool {
        if (!Required(data)) return Failure();
        if (length > ZAFO_SERIAL_BLOCK_SIZE) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(userId, [&](Device& device) {
            return SendToSerialPort(device, port, index, BytesAt(data, length));
        });
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_SerialStart(int32_t lUserID, int32_t lPort, ZAFO_SERIAL_CALLBACK cbData,
                                       void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartSession<CNetSerialEngine>(device, lPort, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SerialSend(int32_t lSerialHandle, int32_t lValue, const char* pData,
                                        uint32_t dwLength) {
    return Send(lSerialHandle, lValue, pData, dwLength);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SerialStop(int32_t lSerialHandle) {
    return Stop(lSerialHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_AlgoDebugStart(int32_t lUserID, int32_t lPort, ZAFO_ALGO_DEBUG_CALLBACK cbData,
                                          void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartSession<CNetSerialEngine>(device, lPort, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlgoDebugSend(int32_t lSerialHandle, int32_t lValue, const char* pData,
                                           uint32_t dwLength) {
    return Send(lSerialHandle, lValue, pData, dwLength);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlgoDebugStop(int32_t lSerialHandle) {
    return Stop(lSerialHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_AlarmHostSerialStart(int32_t lUserID, int32_t lPort,
                                                ZAFO_ALARM_HOST_SERIAL_CALLBACK cbData, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartSession<CNetSerialEngine>(device, lPort, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSerialSend(int32_t lSerialHandle, int32_t lValue, const char* pData,
                                                 uint32_t dwLength) {
    return Send(lSerialHandle, lValue, pData, dwLength);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSerialStop(int32_t lSerialHandle) {
    return Stop(lSerialHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendToSerialPort(int32_t lUserID, uint32_t dwPort, uint32_t dwIndex,
                                              const char* pData, uint32_t dwLength) {
    return SendBlock(lUserID, dwPort, dwIndex, pData, dwLength);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendTo232Port(int32_t lUserID, const char* pData, uint32_t dwLength) {
    constexpr uint32_t kRs232Port = 1;
    return SendBlock(lUserID, kRs232Port, 0, pData, dwLength);
}
