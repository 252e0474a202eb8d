#pragma once

#include <optional>

#include "base/protocol/LinkCommands.h"
#include "base/protocol/ReceiveBuffer.h"
#include "jorm/Types.h"

namespace quorvex {

// Cuts a non-blocking socket's bytes into blocks.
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

    BlockReader(Framing framing, size_t bufferSize, Reading reading = Reading::Exact)
        : m_framing(framing), m_reading(reading), m_usualSize(bufferSize), m_buffer(bufferSize) {}

    // None while the block is incomplete; what there is of it is kept. The view lasts until the next call.
    std::optional<Block> Read(JORM_SOCKET socket);
    bool HoldsBytes() const { return !m_buffer.Held().empty(); }

    // Drops the whole blocks held and gives the start of an incomplete one to an exact reader of the
    // same framing, which takes over the socket. The views given out stay valid. None for a malformed block.
    std::optional<BlockReader> HandOver(JORM_SOCKET socket);

private:
    std::optional<size_t> BlockSize(JORM_SOCKET socket) const;
    Block Finish(size_t size);
    Block Abort(uint32_t error) { return {m_buffer.Take(m_buffer.Held().size()), error}; }

    bool MakeRoomFor(size_t blockSize);

    const Framing m_framing;
    const Reading m_reading;
    const size_t m_usualSize;
    ReceiveBuffer m_buffer;
    Buffer m_pushPacket;
};

}  // namespace quorvex
