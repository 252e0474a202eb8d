#include "base/protocol/BlockReader.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/protocol/PushHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr size_t kMaxPushHeadLength = 128;

// Returns the size of the block as far as its first bytes tell, or fails on a malformed one.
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

std::optional<BlockReader::Block> BlockReader::Read(JORM_SOCKET socket, bool* heard) {
    for (;;) {
        if (std::optional<Block> block = Next(socket)) return block;
        const std::optional<MutableBytes> room = Room(socket);
        if (!room) return Abort(LastError());
        const int count = JORM_Recv(socket, *room);
        if (count < 0 && SocketWouldBlock()) return std::nullopt;
        // Not read on at once: a datagram socket that has been shut down brings nothing again and again.
        if (IsEmptyDatagram(count, m_kind)) {
            if (heard) *heard = true;
            return std::nullopt;
        }
        if (count <= 0) return Abort(count == 0 ? ZAFO_ERR_SOCKET_CLOSED : ZAFO_ERR_RECEIVE);
        m_buffer.Commit(count);
    }
}

std::optional<BlockReader::Block> BlockReader::Next(JORM_SOCKET socket) {
    const std::optional<size_t> size = BlockSize(socket);
    if (!size) return Abort(LastError());
    if (m_buffer.Held().size() >= *size) return Finish(*size);
    return std::nullopt;
}

std::optional<MutableBytes> BlockReader::Room(JORM_SOCKET socket) {
    m_loans.End();
    const std::optional<size_t> size = BlockSize(socket);
    if (!size || !MakeRoomFor(*size)) return Failure();
    const size_t held = m_buffer.Held().size();
    const MutableBytes room = m_buffer.Room(*size);
    if (m_reading == Reading::Ahead) return room;
    return room.first(std::min(room.size(), *size - held));
}

// Unless the limits keep it, a buffer grown for a large block goes back to the usual size once the blocks
// are small again.
bool BlockReader::MakeRoomFor(size_t blockSize) {
    const size_t usualSize = m_limits.bufferSize;
    if (blockSize > m_buffer.Capacity()) return m_buffer.GrowToward(GrowthTarget(blockSize));
    if (m_limits.keepsGrowth || m_buffer.Capacity() <= usualSize || blockSize > usualSize) return true;
    return m_buffer.Resize(usualSize);
}

size_t BlockReader::GrowthTarget(size_t blockSize) const {
    const auto steps = m_limits.growthSteps;
    const auto step =
        std::find_if(steps.begin(), steps.end(), [&](size_t size) { return blockSize <= size; });
    return step == steps.end() ? blockSize : *step;
}

std::optional<size_t> BlockReader::PacketSize(JORM_SOCKET socket) const {
    const Bytes held = m_buffer.Held();
    if (held.size() < kLengthWordSize) return kLengthWordSize;
    const uint32_t length = ByteReader(held).U32();
    if (length >= m_limits.shortestPacket && length <= m_limits.longestPacket) return length;
    if (m_limits.logRefusedLength) m_limits.logRefusedLength(length, socket);
    return Fail(ZAFO_ERR_RECEIVE);
}

std::optional<BlockReader> BlockReader::HandOver(JORM_SOCKET socket) {
    m_loans.EndEarly();
    for (;;) {
        const std::optional<size_t> size = BlockSize(socket);
        if (!size) return std::nullopt;
        const size_t held = m_buffer.Held().size();
        if (held < *size) break;
        m_buffer.Take(*size);
    }
    BlockReader next(m_framing, m_kind, m_limits);
    const Bytes begun = m_buffer.Take(m_buffer.Held().size());
    if (begun.size() > next.m_buffer.Capacity() && !next.m_buffer.Resize(begun.size())) return std::nullopt;
    next.m_buffer.Append(begun);
    return next;
}

std::optional<size_t> BlockReader::FramedBlockSize(JORM_SOCKET socket) const {
    return m_framing == Framing::Packets ? PacketSize(socket) : PushPacketSize(m_buffer.Held(), socket);
}

BlockReader::Block BlockReader::Finish(size_t size) {
    const Bytes block = m_buffer.Take(size);
    if (m_framing != Framing::PushPackets || !StartsWithPushMagic(block)) return {m_loans.Lend(block)};
    // The last packet's copy is replaced.
    m_loans.End();
    m_pushPacket = NormalizePushPacket(block);
    return {m_loans.Lend(m_pushPacket)};
}

}  // namespace quorvex
