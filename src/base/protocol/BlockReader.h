#pragma once

#include <optional>
#include <span>

#include "base/protocol/LinkCommands.h"
#include "base/protocol/ReceiveBuffer.h"
#include "jorm/Types.h"

namespace quorvex {

// What a link accepts as a packet, and how its buffer follows the packets' sizes.
struct BlockLimits {
    size_t bufferSize = 0;      // the usual buffer
    size_t shortestPacket = 0;  // counting its length word
    size_t longestPacket = 0;
    // The sizes a buffer grown for a longer packet aims at, the first that holds it; none: the packet's own.
    std::span<const size_t> growthSteps;
    bool keepsGrowth = false;  // or goes back to the usual size once the packets are small again
    // Logs a length word that is refused, in the link's own words.
    void (*logRefusedLength)(uint32_t length, JORM_SOCKET socket) = nullptr;
};

// Cuts a socket's bytes into blocks. It reads a non-blocking socket itself, or is handed what a completed
// receive brought.
class BlockReader {
public:
    struct Block {
        Bytes data;  // with an error, what had arrived
        uint32_t error = 0;
    };

    // An exact reader never reads past the end of a block, so that the socket is at a block's start
    // whenever it holds nothing. One that reads ahead needs a receive for several blocks, not two for
    // each, but must then be the socket's only reader.
    enum class Reading : bool { Exact, Ahead };

    BlockReader(Framing framing, const BlockLimits& limits, Reading reading = Reading::Exact)
        : m_framing(framing), m_reading(reading), m_limits(limits), m_buffer(limits.bufferSize) {}

    // None while the block is incomplete; what there is of it is kept. The view lasts until the next call.
    std::optional<Block> Read(JORM_SOCKET socket);
    bool HoldsBytes() const { return !m_buffer.Held().empty(); }

    // For a socket that is read elsewhere: the next whole block held, or a failure for a malformed one;
    // none while it is incomplete. The view lasts until the next call.
    std::optional<Block> Next(JORM_SOCKET socket);
    // Where the next bytes of the incomplete block go, after Next gave none. None without the memory.
    std::optional<MutableBytes> Room(JORM_SOCKET socket);
    void Commit(size_t count) { m_buffer.Commit(count); }
    size_t Capacity() const { return m_buffer.Capacity(); }

    // Drops the whole blocks held and gives the start of an incomplete one to an exact reader of the
    // same framing, which takes over the socket. The views given out stay valid. None for a malformed block.
    std::optional<BlockReader> HandOver(JORM_SOCKET socket);

private:
    std::optional<size_t> BlockSize(JORM_SOCKET socket) const;
    std::optional<size_t> PacketSize(JORM_SOCKET socket) const;
    Block Finish(size_t size);
    Block Abort(uint32_t error) { return {m_buffer.Take(m_buffer.Held().size()), error}; }

    bool MakeRoomFor(size_t blockSize);
    size_t GrowthTarget(size_t blockSize) const;

    const Framing m_framing;
    const Reading m_reading;
    const BlockLimits m_limits;
    ReceiveBuffer m_buffer;
    Buffer m_pushPacket;
};

}  // namespace quorvex
