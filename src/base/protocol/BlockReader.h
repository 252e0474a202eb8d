#pragma once

#include <optional>

#include "base/protocol/LinkCommands.h"
#include "base/protocol/ReceiveBuffer.h"
#include "jorm/Types.h"

namespace quorvex {

// Cuts a non-blocking socket's bytes into blocks. It never reads past the end of a packet, so that
// between two packets the socket can serve a command and its reply.
class BlockReader {
public:
    struct Block {
        Bytes data;  // with an error, what had arrived of the block
        uint32_t error = 0;
    };

    BlockReader(Framing framing, size_t bufferSize)
        : m_framing(framing), m_usualSize(bufferSize), m_buffer(bufferSize) {}

    // None while the block is incomplete; what there is of it is kept. The view lasts until the next call.
    std::optional<Block> Read(JORM_SOCKET socket);
    bool IsInsideBlock() const { return !m_buffer.Held().empty(); }

private:
    std::optional<size_t> BlockSize(JORM_SOCKET socket) const;
    Block Finish(size_t size);
    Block Abort(uint32_t error) { return {m_buffer.Take(m_buffer.Held().size()), error}; }

    const Framing m_framing;
    const size_t m_usualSize;
    ReceiveBuffer m_buffer;
    Buffer m_pushPacket;
};

}  // namespace quorvex
