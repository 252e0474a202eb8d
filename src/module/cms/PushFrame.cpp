#include "module/cms/PushFrame.h"

#include <utility>

#include "base/globalcontrol/GlobalCtrl.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {

Buffer PushFrame::Reply(QuestStatus status, uint8_t flags, Bytes body) const {
    constexpr size_t kStatusAt = 6;
    const Buffer header = BuildPushHeader({.flags = flags,
                                           .command = Command(),
                                           .sequence = Sequence(),
                                           .bodyLength = static_cast<uint32_t>(body.size())});
    Buffer reply = ByteWriter().Append(header).Append(body).Take();
    reply[kStatusAt] = static_cast<uint8_t>(status);
    return reply;
}

bool Quest::Answer(QuestStatus status, Bytes body) {
    constexpr uint8_t kReplyFlag = 0x80;
    if (std::exchange(m_answered, true)) return false;
    const Buffer reply = Reply(status, m_echoesFlags ? Flags() | kReplyFlag : kReplyFlag, body);
    const bool sent = JORM_SendWithTimeOut(socket, reply, GetGlobalCtrl().GetRecvTimeOut()) == reply.size();
    return sent && status == QuestStatus::Accepted;
}

}  // namespace quorvex
