#include <quorvex/listen.h>

#include "export/ExportFrame.h"
#include "module/monitor/ListenEngine.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartListen(const char* sLocalAddress, uint16_t wLocalPort) {
    return LibraryCall([&] { return GetListenEngine().StartListen(sLocalAddress, wLocalPort); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopListen() {
    return LibraryCall([] { return GetListenEngine().StopListen(); });
}

int32_t ZAFO_CALL ZAFO_DVR_StartListen_V30(const char* sLocalAddress, uint16_t wLocalPort,
                                           ZAFO_MESSAGE_CALLBACK cbMessage, void* pUser) {
    return LibraryCall(
        [&] { return GetListenEngine().StartListen_V30(sLocalAddress, wLocalPort, cbMessage, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopListen_V30(int32_t lListenHandle) {
    return LibraryCall([&] { return GetListenEngine().StopListen_V30(lListenHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_StartServer(const char* sLocalAddress, uint16_t wLocalPort, uint8_t byMode) {
    return LibraryCall([&] { return GetListenEngine().StartServer(sLocalAddress, wLocalPort, byMode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopServer(int32_t lServerHandle) {
    return ZAFO_DVR_StopListen_V30(lServerHandle);
}
