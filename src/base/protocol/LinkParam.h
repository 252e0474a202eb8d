#pragma once

#include <cstdint>

#include "base/protocol/Versions.h"
#include "jorm/Address.h"

namespace quorvex {

class Event;

// Values from RtspPrivateTcp on are the RTSP modes.
enum class LinkType : uint32_t {
    Tcp = 0,
    Udp = 1,
    Multicast = 2,
    Rtp = 3,  // UDP as well
    RtspPrivateTcp = 4,
    RtspUdp = 5,
    RtspMulticast = 6,
    RtspTcp = 7,
    RtspHttp = 8,
};

// Describes one link to a device.
struct LINK_PARAM {
    LinkType type = LinkType::Tcp;
    uint32_t command = 0;  // what the link is opened for; it picks the link's kind, framing and limits
    uint32_t sessionId = 0;
    uint32_t linkVersion = 0;  // the device's version word
    uint32_t deviceProtocol = 0;
    uint32_t clientVersion = kClientVersion;
    bool pushHeader = false;  // requests carry a PUSH_HEADER, and the link does not connect
    uint8_t requestFlag = 0;
    JORM_ADDR_T deviceAddress{};
    JORM_ADDR_T localAddress{};
    JORM_ADDR_T groupAddress{};
    uint32_t connectWaitMs = 0;  // 0: the library's setting
    // Interrupts connecting and the waits for a reply, and must outlive them.
    const Event* cancel = nullptr;
};

}  // namespace quorvex
