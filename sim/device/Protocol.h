// The frames of the private protocol, as a device sees them.
#pragma once

#include "sim/device/Wire.h"

namespace quorvex::sim {

constexpr uint32_t kLogin = 0x10000;
constexpr uint32_t kEncipheredLogin = 0x10010;
constexpr uint32_t kLogout = 0x10100;
constexpr uint32_t kKeepAlive = 0x10200;

constexpr uint32_t kStatusOk = 1;
constexpr uint32_t kStatusWrongPassword = 3;
constexpr uint32_t kStatusUnsupported = 13;
constexpr uint32_t kStatusUnknownSession = 30;
constexpr uint32_t kStatusEncipherLogin = 39;
constexpr uint32_t kStatusChallenge = 100;

constexpr uint32_t kPushMagic = 0xD7C9CEC4;

struct Request {
    uint32_t command = 0;
    uint32_t session = 0;   // 0 in a login or a push frame.
    uint32_t sequence = 0;  // Of a push frame.
    bool isPush = false;
    Wire header;
    Wire body;
};

struct PushHeader {
    uint32_t command = 0;
    uint32_t sequence = 0;
    uint8_t status = kStatusOk;
    uint8_t flags = 0;
    uint8_t version = 1;
};

// The 16-byte reply header and a body.
Wire ReplyFrame(uint32_t status, const Wire& body = {}, uint32_t value = 0);

// The frame of the connections that a device opens: PushFrame({.command = 0x30400}, body).
Wire PushFrame(const PushHeader& header, const Wire& body = {});

// "0x10200", for messages.
std::string CommandName(uint32_t command);

}  // namespace quorvex::sim
