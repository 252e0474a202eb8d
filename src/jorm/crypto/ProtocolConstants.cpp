#include "jorm/crypto/ProtocolConstants.h"

#include "ProtocolSettings.h"

namespace quorvex {

constinit const ProtocolConstants kProtocolConstants = {
    .loginKey = QUORVEX_LOGIN_KEY,
    .builtinEncryptKey = QUORVEX_BUILTIN_ENCRYPT_KEY,
    .builtinDecryptKey = QUORVEX_BUILTIN_DECRYPT_KEY,
    .firmwareKey = QUORVEX_FIRMWARE_KEY,
    .streamKey = QUORVEX_STREAM_KEY,
    .scrambleMask = QUORVEX_SCRAMBLE_MASK,
    .loginHashMultiplier = QUORVEX_LOGIN_HASH_MULTIPLIER,
    .loginHashDigits = QUORVEX_LOGIN_HASH_DIGITS,
};

}  // namespace quorvex
