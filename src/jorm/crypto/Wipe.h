#pragma once

#include <cstring>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Zeroes a secret in a way that the compiler may not drop as a dead store: it can't see through a volatile
// pointer to the function, so it must call it, and memset clears a command's bytes far faster than a loop
// of volatile stores.
inline void Wipe(MutableBytes secret) {
    static void* (*const volatile zero)(void*, int, size_t) = std::memset;
    if (!secret.empty()) zero(secret.data(), 0, secret.size());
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
