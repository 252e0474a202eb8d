#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Zeroes a secret in a way that the compiler may not drop as a dead store.
inline void Wipe(MutableBytes secret) {
    for (volatile uint8_t& byte : secret)
        byte = 0;
}

// Wipes a buffer that held a secret when the scope ends, whichever way it ends.
class WipeOnExit {
public:
    explicit WipeOnExit(MutableBytes secret) : m_secret(secret) {}
    template <PlainRecord T>
    explicit WipeOnExit(T& record) : m_secret(MutableBytesOf(record)) {}
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;
    ~WipeOnExit() { Wipe(m_secret); }

private:
    const MutableBytes m_secret;
};

}  // namespace quorvex
