#include "base/protocol/LinkCommands.h"

namespace quorvex {
namespace {

constexpr size_t kMaxLargeReplySize = 30 << 20;

}  // namespace

LinkKind LinkKindOf(const LINK_PARAM& param) {
    if (param.type >= LinkType::RtspPrivateTcp && param.facts.rtspWhenAsked) return LinkKind::Rtsp;
    return param.facts.receiver == Receiver::SharedWorkers ? LinkKind::AsyncIO : LinkKind::Blocking;
}

size_t ReplyAllocationLimit(ReplySize replies) {
    return replies == ReplySize::Large ? kMaxLargeReplySize : kMaxBodySize;
}

}  // namespace quorvex
