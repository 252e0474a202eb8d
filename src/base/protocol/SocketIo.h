#pragma once

#include "base/bytes/Bytes.h"
#include "jorm/Socket.h"
#include "jorm/Wait.h"

namespace quorvex {

// Fills the buffer. Error 10 when the time runs out, 73 when the peer closes, 9 for a failure or a stop.
// `received` gets the count either way.
bool DoRealRecvEx(JORM_SOCKET socket, MutableBytes buffer, const Deadline& deadline,
                  const Event* stop = nullptr, size_t* received = nullptr);

// One receive of at least a byte, with the same errors.
std::optional<size_t> ReceiveSome(JORM_SOCKET socket, MutableBytes buffer, const Deadline& deadline,
                                  const Event* stop = nullptr);

// How log lines name an object and a socket.
inline unsigned LogId(const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}

inline int LogId(JORM_SOCKET socket) {
    return static_cast<int>(socket);
}

}  // namespace quorvex
