#include "base/protocol/LinkCommands.h"

#include <algorithm>

namespace quorvex {
namespace {

constexpr uint32_t kLargeReplyLinks[] = {0x20A00, 0x111908};
constexpr size_t kMaxLargeReplySize = 30 << 20;

template <size_t N>
bool Lists(const uint32_t (&commands)[N], uint32_t command) {
    return std::find(commands, commands + N, command) != commands + N;
}

}  // namespace

LinkKind LinkKindOf(const LINK_PARAM& param) {
    if (param.type >= LinkType::RtspPrivateTcp && param.facts.rtspWhenAsked) return LinkKind::Rtsp;
    return param.facts.receiver == Receiver::SharedWorkers ? LinkKind::AsyncIO : LinkKind::Blocking;
}

size_t ReplyAllocationLimit(uint32_t command) {
    return Lists(kLargeReplyLinks, command) ? kMaxLargeReplySize : kMaxBodySize;
}

}  // namespace quorvex
