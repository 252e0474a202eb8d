#pragma once

#include "base/protocol/ReceiveBuffer.h"
#include "jorm/Socket.h"
#include "jorm/Wait.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Fills the buffer. Error 10 when the time runs out, 73 when the peer closes, 9 for a failure or a stop.
// `received` gets the count either way.
bool DoRealRecvEx(JORM_SOCKET socket, MutableBytes buffer, const Deadline& deadline,
                  const Event* stop = nullptr, size_t* received = nullptr);

// Receives until the buffer holds `total` bytes. Its memory grows with the bytes as they arrive, so that a
// peer that only announces a long frame holds little. The same errors, and 41 without the memory.
bool ReceiveHeld(JORM_SOCKET socket, ReceiveBuffer& buffer, size_t total, const Deadline& deadline,
                 const Event* stop = nullptr);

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
