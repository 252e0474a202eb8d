#pragma once

#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Says how to receive one reply, and then holds it.
struct RECV_BUF {
    uint32_t timeoutMs = 0;        // 0: the default
    MutableBytes buffer;           // where the body goes; without one it goes to `allocated`
    bool hostOrderLength = false;  // the reply's length word is not big-endian
    bool http = false;             // SendContentWithRecv: the reply is HTTP, and is kept with its header

    uint32_t status = 0;  // 0 while no reply header has arrived
    uint32_t value = 0;   // the header's value word, whose meaning depends on the command
    size_t length = 0;    // of the body; after a failure it may be what the peer only announced
    bool whole = false;   // header and body arrived, so a failure is the status's alone
    Buffer allocated;

    // The body, never reaching outside what holds it.
    Bytes Body() const;

    // Makes room for a body. Error 43 when `buffer` is too small, 41 above the limit for allocating.
    std::optional<MutableBytes> Reserve(size_t bodyLength, size_t allocationLimit);
    void ClearResult();
};

}  // namespace quorvex
