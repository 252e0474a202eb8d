#pragma once

#include <map>

#include "sim/device/Ciphers.h"
#include "sim/device/Protocol.h"

namespace quorvex::sim {

constexpr const char* kUser = "operator";
constexpr const char* kPassword = "simulated";

// The form of credentials that the device insists on.
enum class LoginForm { Hashed, Enciphered, Challenge };

// Who the device says it is, and whom it lets in: {.version = 0x0300209C, .loginBytes = {{64, 0x08}}}.
struct Identity {
    uint32_t version = 0x04012E05;
    uint16_t type = 1;  // One above 255 travels in the reply's 16-bit field alone.
    std::string serial = "QVX-SIM-0001";
    uint8_t channels = 4;                  // Byte 53 of the login reply.
    uint8_t firstChannel = 1;              // Byte 54.
    std::map<size_t, uint8_t> loginBytes;  // Any other byte of the login reply, by its offset.
    size_t loginReplySize = 92;

    LoginForm form = LoginForm::Challenge;
    std::string user = kUser;
    std::string password = kPassword;
    Wire loginKey = LoginKey();
    uint8_t innerPad = 0x36;
    uint8_t outerPad = 0x5C;
    bool checksCredentials = true;
    bool checksSessions = true;
};

// The 48 bytes that a login must bring. Only the challenge form uses the challenge.
Wire ExpectedCredentials(const Identity& identity, const Wire& challenge);

Wire LoginReplyBody(const Identity& identity, uint32_t session);

}  // namespace quorvex::sim
