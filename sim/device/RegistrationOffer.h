// What a device that registers itself with a listening server sends first, in a push frame of 0x10000.
#pragma once

#include <string>

#include "sim/device/Wire.h"

namespace quorvex::sim {

struct RegistrationOffer {
    std::string deviceId;  // Up to 32 characters.
    std::string password;  // Up to 16, enciphered with the registration key.
    std::string serial;    // Up to 48.
    uint32_t address = 0;  // IPv4, as the number a.b.c.d reads as.
    uint32_t word136 = 0x10203;
    uint32_t version = 0x0300209C;
};

// The 152 bytes.
Wire OfferOf(const RegistrationOffer& offer);

}  // namespace quorvex::sim
