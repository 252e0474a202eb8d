#pragma once

#include "base/protocol/ReceiveBuffer.h"
#include "jorm/Socket.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Reads the one message of an accepted connection. Its first four bytes tell its form.
class ListenReader {
public:
    ListenReader(JORM_SOCKET socket, const Event& stop, bool bigEndianLength)
        : m_socket(socket), m_stop(stop), m_bigEndianLength(bigEndianLength) {}

    // Skips keep-alive frames. A failure sets the last error.
    bool Read();

    Bytes Message() const { return m_message.Held(); }
    bool IsPush() const;

private:
    bool ReadPushRequest();
    bool ReadFrame();
    bool ReadUpTo(size_t size, const char* logPrefix = "");

    const JORM_SOCKET m_socket;
    const Event& m_stop;
    const bool m_bigEndianLength;
    ReceiveBuffer m_message;
};

}  // namespace quorvex
