#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Zeroes a secret in a way that the compiler may not drop as a dead store.
inline void Wipe(MutableBytes secret) {
    for (volatile uint8_t& byte : secret)
        byte = 0;
}

}  // namespace quorvex
