#include "base/protocol/LinkCommands.h"

#include <algorithm>

namespace quorvex {
namespace {

constexpr uint32_t kSearchLinks[] = {0x30100, 0x30E00, 0x90413, 0x111000, 0x111040, 0x1110C1};
constexpr uint32_t kAlarmLinks[] = {0x30400, 0x111020};
constexpr uint32_t kSharedLiveViewLinks[] = {0x30000, 0x30001, 0x111273};
constexpr uint32_t kRtspCapableLinks[] = {0x30000,  0x30001,  0x30002,  0x30003,  0x30101,
                                          0x30102,  0x30123,  0x30124,  0x111273, 0x11610A,
                                          0x130000, 0x130001, 0x130002, 0x130003};
constexpr uint32_t kStreamLinks[] = {0x30000, 0x30001,  0x30002,  0x30003,  0x30004, 0x30005,
                                     0x40538, 0x130000, 0x130001, 0x130002, 0x130003};
constexpr uint32_t kLargeReplyLinks[] = {0x20A00, 0x111908};
constexpr size_t kMaxLargeReplySize = 30 << 20;

template <size_t N>
bool Lists(const uint32_t (&commands)[N], uint32_t command) {
    return std::find(commands, commands + N, command) != commands + N;
}

}  // namespace

LinkKind LinkKindOf(const LINK_PARAM& param) {
    const uint32_t command = param.command;
    if (param.type >= LinkType::RtspPrivateTcp && Lists(kRtspCapableLinks, command)) return LinkKind::Rtsp;
    const bool shared = IsSearchLink(command) || Lists(kAlarmLinks, command) ||
                        Lists(kSharedLiveViewLinks, command) || command == kCommandRegistrationLink;
    return shared ? LinkKind::AsyncIO : LinkKind::Blocking;
}

Framing FramingOf(uint32_t command, LinkKind kind) {
    if (command == kCommandRegistrationLink) {
        // The registration engine cuts its own messages out of the stream.
        return kind == LinkKind::AsyncIO ? Framing::Stream : Framing::PushPackets;
    }
    return Lists(kStreamLinks, command) || Lists(kSharedLiveViewLinks, command) ? Framing::Stream
                                                                                : Framing::Packets;
}

bool IsSearchLink(uint32_t command) {
    return Lists(kSearchLinks, command);
}

size_t ReplyAllocationLimit(uint32_t command) {
    return Lists(kLargeReplyLinks, command) ? kMaxLargeReplySize : kMaxBodySize;
}

}  // namespace quorvex
