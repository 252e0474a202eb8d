// The device's side of the login ciphers, written for plainness rather than speed.
#pragma once

#include "sim/device/Wire.h"

namespace quorvex::sim {

Wire Md5(const Wire& data);
Wire HmacMd5(const Wire& key, const Wire& text, uint8_t innerPad = 0x36, uint8_t outerPad = 0x5C);

// The 16-byte block cipher made of three DES passes. The data is padded with zeros to whole blocks.
Wire Encipher(const Wire& key, Wire data);

// The keys that this build is configured with. A device that registers itself enciphers its password with
// the second.
Wire LoginKey();
Wire RegistrationKey();

// The one-way form of a name or password in the oldest login.
std::string HashLoginText(std::string_view text);

std::string Base64(const Wire& data);

}  // namespace quorvex::sim
