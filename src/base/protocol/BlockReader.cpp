#include "base/protocol/BlockReader.h"

#include <algorithm>

#include "base/bytes/ByteReader.h"
#include "base/bytes/ByteWriter.h"
#include "base/error/LastError.h"
#include "base/protocol/PushHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr size_t kMaxPushHeadLength = 128;

// These two return the size of the block as far as its first bytes tell, or fail on a malformed one.
std::optional<size_t> PacketSize(Bytes held, JORM_SOCKET socket) {
    if (held.size() < kLengthWordSize) return kLengthWordSize;
    const uint32_t length = ByteReader(held).U32();
    if (length > kMaxBodySize) {
        LogError(
            "[IOrynProtocolInstance::DoRealCommonRecvInFollow] head-packed data ERROR, socket=%d, "
            "data_len=%u",
            LogId(socket), length);
        return Fail(ZAFO_ERR_RECEIVE);
    }
    if (length <= kLengthWordSize) {
        LogError(
            "[IOrynProtocolInstance::DoRealCommonRecvInFollow] fatal head-packed data error, captured "
            "len=%u, "
            "socket=%d",
            length, LogId(socket));
        return Fail(ZAFO_ERR_RECEIVE);
    }
    return length;
}

std::optional<size_t> PushPacketSize(Bytes held, JORM_SOCKET socket) {
    // Other bytes are handed on a word at a time, until the stream is back in step.
    if (!StartsWithPushMagic(held)) return sizeof PUSH_HEADER::kMagic;
    if (held.size() < PUSH_HEADER::kPrefixSize) return PUSH_HEADER::kPrefixSize;
    const std::optional<size_t> head = PushHeadLength(held);
    if (!head || *head > kMaxPushHeadLength) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (held.size() < *head) return head;

    const uint32_t bodyLength = ByteReader(held).At(*head - kLengthWordSize).U32();
    if (bodyLength <= kMaxBodySize) return *head + bodyLength;
    LogError(
        "[IOrynProtocolInstance::DoRealPushRecvInFollow] fatal head-packed data error captured[%u], "
        "socket=%d",
        bodyLength, LogId(socket));
    return Fail(ZAFO_ERR_RECEIVE);
}

// The owner gets a header of the usual size, and with a body finds its length at byte 12.
Buffer NormalizePushPacket(Bytes packet) {
    const Bytes body = packet.subspan(*PushHeadLength(packet));
    ByteWriter normal;
    if (body.empty()) return normal.Append(packet.first(PUSH_HEADER::kSize)).Take();
    normal.Append(packet.first(12)).U32(static_cast<uint32_t>(body.size())).Append(packet.subspan(16, 4));
    return normal.Append(body).Take();
}

}  // namespace

std::optional<BlockReader::Block> BlockReader::Read(JORM_SOCKET socket) {
    for (;;) {
        const std::optional<size_t> size = BlockSize(socket);
        if (!size) return Abort(LastError());
        const size_t held = m_buffer.Held().size();
        if (held >= *size) return Finish(*size);
        if (!MakeRoomFor(*size)) return Abort(LastError());

        MutableBytes room = m_buffer.Room(*size);
        if (m_reading == Reading::Exact) room = room.first(std::min(room.size(), *size - held));
        const int count = JORM_Recv(socket, room);
        if (count < 0 && SocketWouldBlock()) return std::nullopt;
        if (count <= 0) return Abort(count == 0 ? ZAFO_ERR_SOCKET_CLOSED : ZAFO_ERR_RECEIVE);
        m_buffer.Commit(count);
    }
}

// A buffer grown for a large block goes back to the usual size once the blocks are small again.
bool BlockReader::MakeRoomFor(size_t blockSize) {
    if (blockSize > m_buffer.Capacity()) return m_buffer.GrowToward(blockSize);
    if (m_buffer.Capacity() > m_usualSize && blockSize <= m_usualSize) return m_buffer.Resize(m_usualSize);
    return true;
}

std::optional<BlockReader> BlockReader::HandOver(JORM_SOCKET socket) {
    for (;;) {
        const std::optional<size_t> size = BlockSize(socket);
        if (!size) return std::nullopt;
        const size_t held = m_buffer.Held().size();
        if (held < *size) break;
        m_buffer.Take(*size);
    }
    BlockReader next(m_framing, m_usualSize);
    const Bytes begun = m_buffer.Take(m_buffer.Held().size());
    if (begun.size() > next.m_buffer.Capacity() && !next.m_buffer.Resize(begun.size())) return std::nullopt;
    next.m_buffer.Append(begun);
    return next;
}

std::optional<size_t> BlockReader::BlockSize(JORM_SOCKET socket) const {
    const Bytes held = m_buffer.Held();
    switch (m_framing) {
    case Framing::Packets: return PacketSize(held, socket);
    case Framing::PushPackets: return PushPacketSize(held, socket);
    case Framing::Stream: break;
    }
    // Whatever one receive brings is a block.
    return held.empty() ? m_buffer.Capacity() : held.size();
}

BlockReader::Block BlockReader::Finish(size_t size) {
    const Bytes block = m_buffer.Take(size);
    if (m_framing != Framing::PushPackets || !StartsWithPushMagic(block)) return {block};
    m_pushPacket = NormalizePushPacket(block);
    return {m_pushPacket};
}

}  // namespace quorvex
