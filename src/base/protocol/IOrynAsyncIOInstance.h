#pragma once

#include "base/protocol/BlockReader.h"
#include "base/protocol/PrivateLink.h"
#include "jorm/AsyncIO.h"
#include "jorm/LightMutex.h"
#include "jorm/Wait.h"

namespace quorvex {

// The long link that receives on the shared completion queue, so that thousands need only a few threads.
// Its sends are queued and never wait. It can't be paused, and takes a command with a reply only before
// it is resumed. The callback gets error 9 when the peer closes or sends a bad length and 73 for a socket
// error, after which nothing more is received; it gets 10 for silence only when the link's facts ask.
// The receiver is the first base, so that the queue calls OnReceived at the object's own address, through
// no thunk and no guess at one.
class IOrynAsyncIOInstance final : private JORM_AsyncIOReceiver, public PrivateLink {
public:
    bool SendCommandWithRecv(uint32_t command, Bytes body, RECV_BUF& reply) override;
    bool SendHeaderWithoutRecv(uint32_t command, Bytes body) override;
    size_t SendContentWithoutRecv(Bytes content, uint32_t timeoutMs) override;
    void CallBackContrl(bool resume) override;
    void StopLinkInConnection() override;

private:
    enum class Reception { NoCallback, Ready, Started };

    bool Prepare(ProtocolSocket& socket) override;
    bool PrepareToReceive(std::shared_ptr<ProtocolSocket> socket) override;

    bool PostSend(ProtocolSocket& socket, Buffer bytes);
    void OnSent(size_t size);

    class PassBeside;
    void BeginReceiving();
    void BeginInPass();
    // Where the next receive goes; the end once reception has ended.
    JORM_AsyncIONextRoom NextRoom();
    JORM_AsyncIONextRoom NextStreamRoom();
    JORM_AsyncIONextRoom NextPacketRoom();
    bool GoesOn();
    // Ends reception with error 41 when memory runs out, since no receive would be pending any more.
    JORM_AsyncIONextRoom OnReceived(uint32_t systemError, uint32_t count) override;
    // Out of line, for a receive that failed or brought nothing.
    [[gnu::noinline]] JORM_AsyncIONextRoom OnReceivedNothing(uint32_t systemError, uint32_t count);
    JORM_AsyncIONextRoom ReceivedInPass(uint32_t systemError, uint32_t count);
    // Out of line, for a receive that found the gate's lone place held.
    [[gnu::noinline]] JORM_AsyncIONextRoom OnReceivedBeside(uint32_t systemError, uint32_t count);
    JORM_AsyncIONextRoom HandleReceived(uint32_t systemError, uint32_t count);
    JORM_AsyncIONextRoom TakeReceived(uint32_t systemError, size_t count);
    bool DeliverPackets();
    void EndReception(uint32_t error);
    void WatchSilence();
    std::optional<uint32_t> LookForSilence();
    uint32_t SilenceLeftMs() const;
    void WatchSilenceAfter(uint32_t delayMs);
    bool DeliverInPass(Bytes data, uint32_t error);
    bool DeliverStreamBlock(Bytes block);

    // This link's own bits of m_flags: its facts, set as reception is prepared, and the end of reception,
    // which a block and a report of silence set, each in its pass. Framed: packets, where a stream's blocks
    // are whatever a receive brings.
    static constexpr uint32_t kFramed = kFirstOwnFlag;
    static constexpr uint32_t kReportsSilence = kFirstOwnFlag << 1;
    static constexpr uint32_t kTakesDatagrams = kFirstOwnFlag << 2;
    static constexpr uint32_t kEnded = kFirstOwnFlag << 3;
    // The owner hears when the views of the blocks end, so that a stream's block notes that it lends one.
    static constexpr uint32_t kKeepsViews = kFirstOwnFlag << 4;

    // In the order in which each received block reads them.
    std::atomic<Reception> m_reception = Reception::NoCallback;
    // The coarse clock when the link was last heard, or its silence last reported: the watch finds the
    // silence's end from it, so that a block reads the clock and nothing else.
    std::chrono::steady_clock::time_point m_heardAt;
    // The socket of the receives, which only they use.
    JORM_SOCKET m_receiveSocket = kInvalidSocket;
    // Keeps a report of silence apart from a receive that could not have the gate's lone place, on the links
    // that report it.
    LightMutex m_receiveLock;
    std::optional<BlockReader> m_reader;

    std::mutex m_sendLock;
    std::condition_variable m_sent;
    size_t m_unsentBytes = 0;
};

}  // namespace quorvex
