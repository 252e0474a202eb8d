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

// Which threads receive for a long link.
enum class Receiver : uint8_t {
    OwnThread,
    SharedWorkers,  // the completion queue's, so that thousands of links need only a few threads
};

// How received bytes are cut into the blocks that the callback gets.
enum class Framing : uint8_t { Stream, Packets, PushPackets };

// The longest reply body for which a buffer is allocated.
enum class ReplySize : uint8_t {
    Usual,  // 3 MB
    Large,  // 30 MB, for whole files and the like
};

// What the command that a link is opened for means to the link itself.
struct LinkFacts {
    Receiver receiver = Receiver::OwnThread;
    Framing framing = Framing::Packets;
    bool rtspWhenAsked = false;  // RTSP for the link types that ask for it
    // On the queue's workers, the callback gets error 10 after each silent receive time-out only with this.
    bool reportsSilence = false;
    ReplySize replies = ReplySize::Usual;
    // Over IPv4, some devices expect the request header to announce this length, whatever the body. 0: the
    // true length.
    uint16_t announcedLength = 0;
};

// A long link's start command, with the facts that go with it.
struct LinkCommand {
    uint32_t code = 0;
    LinkFacts facts;

    constexpr LinkCommand() = default;
    // Not explicit: a bare code is a link of its own thread that cuts packets.
    constexpr LinkCommand(uint32_t commandCode, LinkFacts linkFacts = {})
        : code(commandCode), facts(linkFacts) {}
};

// Describes one link to a device.
struct LINK_PARAM {
    LinkType type = LinkType::Tcp;
    uint32_t command = 0;  // what the link is opened for
    LinkFacts facts;       // pick the link's kind and framing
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
