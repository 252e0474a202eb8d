#pragma once

#include <cassert>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "base/protocol/LinkCommands.h"
#include "base/protocol/ReceiveBuffer.h"
#include "base/protocol/SocketKind.h"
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

    // Called when the views of the blocks given out end: before the reader moves, refills or frees the
    // memory under them, and before it hands over. Without it, a view lasts only until the next call.
    using ViewsEnd = std::function<void()>;

    BlockReader(Framing framing, SocketKind kind, const BlockLimits& limits, Reading reading = Reading::Exact,
                ViewsEnd viewsEnd = {})
        : m_framing(framing),
          m_reading(reading),
          m_kind(kind),
          m_limits(limits),
          m_buffer(limits.bufferSize),
          m_loans(std::move(viewsEnd)) {}

    // None while the block is incomplete; what there is of it is kept. An empty datagram is dropped, as if
    // nothing had come, and sets `heard` where it is given.
    std::optional<Block> Read(JORM_SOCKET socket, bool* heard = nullptr);
    bool HoldsBytes() const { return !m_buffer.Held().empty(); }

    // For a socket that is read elsewhere: the next whole block held, or a failure for a malformed one;
    // none while it is incomplete.
    std::optional<Block> Next(JORM_SOCKET socket);
    // Where the next bytes of the incomplete block go, after Next gave none. None without the memory.
    std::optional<MutableBytes> Room(JORM_SOCKET socket);
    void Commit(size_t count) { m_buffer.Commit(count); }
    size_t Capacity() const { return m_buffer.Capacity(); }

    // A stream's block is whatever one receive brought, so a reader that reads ahead in one needs none of
    // the framing's steps, nor the buffer's count of what it holds: the two below do for it what Room,
    // Commit and Next do, for each block of a live view, and the buffer holds nothing between them.
    bool CutsStream() const { return m_framing == Framing::Stream && m_reading == Reading::Ahead; }
    // Where the next bytes go: all of the buffer. Only where CutsStream. Inline, as the next one: each block
    // of a live view comes this way.
    [[gnu::always_inline]] MutableBytes StreamRoom() {
        m_loans.End();
        return m_buffer.Whole();
    }
    // What the receive into StreamRoom brought, as one block.
    [[gnu::always_inline]] Bytes TakeStreamBlock(size_t count) {
        assert(CutsStream() && !HoldsBytes() && count <= m_buffer.Capacity());
        return m_loans.Lend(m_buffer.Memory().first(count));
    }
    // Whether anyone hears when the views end. Where nobody does, the lending is not noted, and the two below
    // do for a stream what the two above do.
    bool KeepsViews() const { return m_loans.HaveOwner(); }
    [[gnu::always_inline]] MutableBytes UnwatchedStreamRoom() {
        assert(!KeepsViews());
        return m_buffer.WholeOfClear();
    }
    [[gnu::always_inline]] Bytes TakeUnwatchedStreamBlock(size_t count) {
        assert(CutsStream() && !KeepsViews() && !HoldsBytes() && count <= m_buffer.Capacity());
        return m_buffer.Memory().first(count);
    }

    // Drops the whole blocks held and gives the start of an incomplete one to an exact reader of the
    // same framing, which takes over the socket. The views given out end first, though their memory stays
    // as it is until the next refill. None for a malformed block.
    std::optional<BlockReader> HandOver(JORM_SOCKET socket);

    // For the end of the reading: the views given out end now.
    void EndViews() { m_loans.End(); }

private:
    // Whether views are out, and whom to tell when they end: at the latest when the reader goes.
    class Loans {
    public:
        explicit Loans(ViewsEnd onEnd) : m_onEnd(std::move(onEnd)) {}
        Loans(Loans&& other) noexcept
            : m_onEnd(std::move(other.m_onEnd)), m_out(std::exchange(other.m_out, false)) {}
        Loans& operator=(Loans&&) = delete;
        ~Loans() { End(); }

        bool HaveOwner() const { return static_cast<bool>(m_onEnd); }
        Bytes Lend(Bytes view) {
            m_out = true;
            return view;
        }
        // Before the memory changes. Inline, since a stream's every block ends the views of the one before.
        [[gnu::always_inline]] void End() {
            if (std::exchange(m_out, false) && m_onEnd) m_onEnd();
        }
        // On another thread than the deliveries', where one may yet keep a view it had before: the owner
        // hears now, and again before the memory changes.
        void EndEarly() const {
            if (m_out && m_onEnd) m_onEnd();
        }

    private:
        ViewsEnd m_onEnd;
        bool m_out = false;
    };

    // Inline for a stream, whose blocks pass here three times each.
    std::optional<size_t> BlockSize(JORM_SOCKET socket) const {
        if (m_framing != Framing::Stream) return FramedBlockSize(socket);
        // Whatever one receive brings is a block.
        const size_t held = m_buffer.Held().size();
        return held == 0 ? m_buffer.Capacity() : held;
    }
    std::optional<size_t> FramedBlockSize(JORM_SOCKET socket) const;
    std::optional<size_t> PacketSize(JORM_SOCKET socket) const;
    Block Finish(size_t size);
    Block Abort(uint32_t error) { return {m_loans.Lend(m_buffer.Take(m_buffer.Held().size())), error}; }

    bool MakeRoomFor(size_t blockSize);
    size_t GrowthTarget(size_t blockSize) const;

    const Framing m_framing;
    const Reading m_reading;
    const SocketKind m_kind;
    const BlockLimits m_limits;
    ReceiveBuffer m_buffer;
    Buffer m_pushPacket;
    Loans m_loans;
};

}  // namespace quorvex
