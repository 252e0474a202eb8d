// The keyed digest of the challenge login.
#pragma once

#include "jorm/crypto/Md5.h"

namespace quorvex {

// With these pad bytes, which hold until they are replaced, the digest is HMAC-MD5 of RFC 2104.
inline constexpr uint8_t kDefaultInnerPad = 0x36;
inline constexpr uint8_t kDefaultOuterPad = 0x5c;

Md5Digest HmacMd5(Bytes text, Bytes key);

// Replaces the pad bytes for the whole process.
void SetHmacPadBytes(uint8_t inner, uint8_t outer);

}  // namespace quorvex
