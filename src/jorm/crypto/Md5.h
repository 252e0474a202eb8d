// The MD5 digest of RFC 1321.
#pragma once

#include <array>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

inline constexpr size_t kMd5BlockSize = 64;
using Md5Digest = std::array<uint8_t, 16>;

struct MD5Context {
    uint64_t byteCount;
    std::array<uint32_t, 4> chain;
    std::array<uint8_t, kMd5BlockSize> pending;
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, Bytes data);
Md5Digest MD5Final(MD5Context& context);

// The digest of `data` followed by `more`.
Md5Digest Md5(Bytes data, Bytes more = {});

}  // namespace quorvex
