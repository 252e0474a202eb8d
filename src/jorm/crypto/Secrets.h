// The forms in which the protocol hides user names and passwords.
#pragma once

#include <optional>
#include <string>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

inline constexpr size_t kLoginKeyBlockSize = 128;

// The one-way transform of the oldest login form: at most 10 characters, and none for an empty text.
std::string HashLoginString(std::string_view text);

// These fill the data up with zeros to whole 16-byte blocks, and at least one.
Buffer EncryptByLoginKey(Bytes data);
Buffer EncryptByBuiltinKey(Bytes data);

// Fails unless given whole blocks. Its key is not that of EncryptByBuiltinKey.
std::optional<Buffer> DecryptByBuiltinKey(Bytes blocks);

// Replaces the login key and the keyed digest's pad bytes, for the whole process, with those in an
// encoded block. A block that is malformed or more than a minute old fails and changes nothing.
bool InstallLoginKey(Bytes block);

void SetLoginKeyFirstByte(uint8_t value);

// Scrambles or unscrambles a secret field in place. Bytes after the last whole 32-bit word stay.
void ScrambleBuffer(MutableBytes buffer);

}  // namespace quorvex
