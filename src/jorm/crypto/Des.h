// The protocol's block cipher: 16-byte blocks, each three passes of DES (FIPS 46-3) over two halves.
#pragma once

#include <array>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

inline constexpr size_t kCipherBlockSize = 16;
using CipherKey = std::array<uint8_t, 16>;

class DesContext {
public:
    enum class Mode { Encrypt, Decrypt };
    using Schedule = std::array<uint64_t, 16>;

    DesContext(const CipherKey& key, Mode mode);

    // Each block by itself; a short last block is filled up with zeros.
    Buffer Apply(Bytes blocks) const;

private:
    std::array<Schedule, 3> m_schedules;
};

}  // namespace quorvex
