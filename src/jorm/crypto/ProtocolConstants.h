// The values that the library and its devices must agree on. cmake/ProtocolSettings.cmake sets them.
#pragma once

#include "jorm/crypto/Des.h"

namespace quorvex {

struct ProtocolConstants {
    CipherKey loginKey;
    CipherKey builtinEncryptKey;
    CipherKey builtinDecryptKey;
    CipherKey firmwareKey;
    CipherKey streamKey;
    std::array<uint8_t, 4> scrambleMask;
    uint32_t loginHashMultiplier;
    std::array<char, 10> loginHashDigits;
};

extern const ProtocolConstants kProtocolConstants;

}  // namespace quorvex
