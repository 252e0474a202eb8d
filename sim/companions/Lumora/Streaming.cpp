// What it takes to play a stream.
#include "companions/Lumora/Ports.h"

namespace quorvex::sim {

STAND_IN_API int32_t STAND_IN_CALL Vistel_GetPort(int32_t* port) {
    if (!Record(__func__, kTrue)) return 0;
    *port = ports.Add();
    return kTrue;
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_FreePort(int32_t port) {
    ports.Remove(port);
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetStreamOpenMode(int32_t port, uint32_t mode) {
    return Record(__func__, kTrue, port, mode);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_OpenStream(int32_t port, const uint8_t* data, uint32_t size,
                                                     uint32_t bufferSize) {
    return Record(__func__, kTrue, port, BlockAt(data, size), bufferSize);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_InputData(int32_t port, const uint8_t* data, uint32_t size) {
    return Record(__func__, kTrue, port, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_CloseStream(int32_t port) {
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_Play(int32_t port, void* window) {
    return Record(__func__, kTrue, port, Address(window));
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_Stop(int32_t port) {
    return Record(__func__, kTrue, port);
}

}  // namespace quorvex::sim
