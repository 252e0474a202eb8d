#pragma once

#include "base/bytes/Bytes.h"
#include "jorm/Socket.h"

namespace quorvex {

// Reads the one message of an accepted connection. Its first four bytes tell its form.
class ListenReader {
public:
    ListenReader(JORM_SOCKET socket, const Event& stop, bool bigEndianLength)
        : m_socket(socket), m_stop(stop), m_bigEndianLength(bigEndianLength) {}

    // Skips keep-alive frames. A failure sets the last error.
    bool Read();

    Bytes Message() const { return m_message; }
    bool IsPush() const;

private:
    bool ReadPushRequest();
    bool ReadFrame();
    bool Reserve(size_t size, const char* logPrefix);
    bool ReadUpTo(size_t size);

    const JORM_SOCKET m_socket;
    const Event& m_stop;
    const bool m_bigEndianLength;
    Buffer m_message;
};

}  // namespace quorvex
