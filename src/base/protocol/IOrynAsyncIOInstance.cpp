#include "base/protocol/IOrynAsyncIOInstance.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <new>

#include "base/protocol/AsyncIOManager.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/AsyncIO.h"

namespace quorvex {
namespace {

constexpr size_t kFirstBufferSize = 256 << 10;
// The buffer grows toward these steps and never shrinks. The last one is the longest packet.
constexpr size_t kLargerBufferSizes[] = {4 << 20, 6 << 20, 8 << 20, 10 << 20};
constexpr size_t kLongestPacket = 10 << 20;
// A peer that reads nothing must not make the queued sends grow without bound.
constexpr size_t kMaxUnsentBytes = 4 << 20;
// How long a stop waits for queued sends to be handed to the system.
constexpr uint32_t kFlushWaitMs = 20;
constexpr uint32_t kDefaultReplyTimeoutMs = 5000;

void LogRefusedLength(uint32_t length, JORM_SOCKET /*socket*/) {
    if (length > kLongestPacket) {
        LogError("nPacketLen > 10M!");
    } else {
        LogError("nPacketLen == %u", length);
    }
}

// A packet may be its length word alone.
constexpr BlockLimits kLimits{.bufferSize = kFirstBufferSize,
                              .shortestPacket = kLengthWordSize,
                              .longestPacket = kLongestPacket,
                              .growthSteps = kLargerBufferSizes,
                              .keepsGrowth = true,
                              .logRefusedLength = LogRefusedLength};

void LogGrowth(size_t capacity) {
    if (std::find(std::begin(kLargerBufferSizes), std::end(kLargerBufferSizes), capacity) !=
        std::end(kLargerBufferSizes)) {
        LogDebug("nPacketLen = %zuM!", capacity >> 20);
    }
}

}  // namespace

// The receives follow one another, each started by the one before, so only a report of silence can run
// beside one. A report needs the gate's lone place and the receive lock, and a receive holds one of them: the
// place, nearly always, or else the lock, taken before its pass, so that a receive that waits for a report
// holds no pass that a close from the report's handler would wait for. WatchSilence asserts that it runs
// only where this locks. A pass in the lone place heeds no pause, and this link's gate never pauses. This
// is the pass for a receive that found the place held; the place's own is taken where the receive is handled,
// so that the common way sets up nothing for the lock.
class IOrynAsyncIOInstance::PassBeside {
public:
    explicit PassBeside(IOrynAsyncIOInstance& link) : m_lock(LockFor(link)), m_pass(link.m_gate) {}
    explicit operator bool() const { return static_cast<bool>(m_pass); }

private:
    static std::unique_lock<LightMutex> LockFor(IOrynAsyncIOInstance& link) {
        if (!link.HasFlag(kReportsSilence)) return {};
        return std::unique_lock(link.m_receiveLock);
    }

    const std::unique_lock<LightMutex> m_lock;
    const PauseGate::Pass m_pass;
};

bool IOrynAsyncIOInstance::Prepare(ProtocolSocket& socket) {
    const JORM_HANDLE queue = GetAsyncIOQueue();
    if (!queue) {
        LogError("BindInstanceToAsyncIO failed!m_hAsyncIO is null");
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    if (!JORM_AsyncIO_BindIOHandleToQueue(socket.Handle(), queue)) {
        LogError("JORM_AsyncIO_BindIOHandleToQueue failed!");
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    LogInfo("BindInstanceToAsyncIO success");
    return true;
}

// The reply is read on the calling thread. That thread may itself be one of the queue's workers, and no
// receive can be left pending into the caller's buffer.
bool IOrynAsyncIOInstance::SendCommandWithRecv(uint32_t command, Bytes body, RECV_BUF& reply) {
    reply.ClearResult();
    if (m_reception == Reception::Started) return Fail(ZAFO_ERR_CALL_ORDER);
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    if (!socket || !PostSend(*socket, socket->Request(command, body))) return Failure();

    if (reply.timeoutMs == 0) reply.timeoutMs = kDefaultReplyTimeoutMs;
    if (socket->ReceiveReply(reply, &Interruption(socket->Param()))) return true;
    if (reply.whole) return Failure();
    if (LastError() == ZAFO_ERR_RECEIVE_TIMEOUT) {
        // The reply may yet come, and would be taken for the first packet.
        LogError("Recv dvr command timeout! But this(%x) is async, so must be closed.", LogId(this));
        StopLinkInConnection();
    } else if (LastError() == ZAFO_ERR_SOCKET_CLOSED) {
        LogError("Recv command failed!");
        SetLastError(ZAFO_ERR_RECEIVE);
    }
    return Failure();
}

bool IOrynAsyncIOInstance::SendHeaderWithoutRecv(uint32_t command, Bytes body) {
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    return socket && PostSend(*socket, socket->Request(command, body));
}

size_t IOrynAsyncIOInstance::SendContentWithoutRecv(Bytes content, uint32_t /*timeoutMs*/) {
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    if (!socket || content.empty()) return 0;
    return PostSend(*socket, Buffer(content.begin(), content.end())) ? content.size() : 0;
}

bool IOrynAsyncIOInstance::PostSend(ProtocolSocket& socket, Buffer bytes) {
    const auto owned = std::make_shared<const Buffer>(std::move(bytes));
    const std::lock_guard lock(m_sendLock);
    if (m_unsentBytes >= kMaxUnsentBytes) return Fail(ZAFO_ERR_SEND);
    // A failure shows on the receiving side, which is where the owner listens.
    auto done = [self = Shared(this), owned](uint32_t, uint32_t) { self->OnSent(owned->size()); };
    socket.NoteUnansweredSend();
    if (!JORM_AsyncIO_Send(socket.Handle(), *owned, std::move(done))) {
        LogError("JORM_AsyncIO_Send failed! SysError:%d", JORM_GetLastError());
        return Fail(ZAFO_ERR_SEND);
    }
    m_unsentBytes += owned->size();
    return true;
}

void IOrynAsyncIOInstance::OnSent(size_t size) {
    const std::lock_guard lock(m_sendLock);
    m_unsentBytes -= size;
    m_sent.notify_all();
}

void IOrynAsyncIOInstance::StopLinkInConnection() {
    m_gate.Close();
    if (!m_stop.IsSet()) {
        std::unique_lock lock(m_sendLock);
        WaitOn(m_sent, lock, kFlushWaitMs, [this] { return m_unsentBytes == 0; });
    }
    PrivateLink::StopLinkInConnection();
}

bool IOrynAsyncIOInstance::PrepareToReceive(std::shared_ptr<ProtocolSocket> socket) {
    const LinkFacts& facts = socket->Param().facts;
    m_receiveSocket = socket->Handle();
    // Here the owner of push packets cuts its own messages out of the stream.
    const Framing framing = facts.framing == Framing::PushPackets ? Framing::Stream : facts.framing;
    const SocketKind kind = SocketKindOf(socket->Param().type);
    m_reader.emplace(framing, kind, kLimits, BlockReader::Reading::Ahead, ViewsEnd());
    // Beside the owner's bits, which may already be set.
    m_flags |= (m_reader->CutsStream() ? 0u : kFramed) | (facts.reportsSilence ? kReportsSilence : 0u) |
               (kind == SocketKind::Datagrams ? kTakesDatagrams : 0u) |
               (m_reader->KeepsViews() ? kKeepsViews : 0u);
    m_reception = Reception::Ready;
    return true;
}

void IOrynAsyncIOInstance::CallBackContrl(bool resume) {
    Reception ready = Reception::Ready;
    if (!resume || !m_reception.compare_exchange_strong(ready, Reception::Started)) return;

    // Begun on a worker, so that even a failure to begin never calls back on the owner's thread.
    auto begin = [self = Shared(this)](uint32_t, uint32_t) {
        self->BeginReceiving();
        if (self->HasFlag(kReportsSilence)) self->WatchSilence();
    };
    JORM_AsyncIO_PostQueuedCompleteStatus(GetAsyncIOQueue(), 0, 0, std::move(begin));
}

void IOrynAsyncIOInstance::BeginReceiving() {
    const PauseGate::Pass alone(m_gate, CallbackGate::AloneOnly{});
    if (alone) return BeginInPass();
    const PassBeside beside(*this);
    if (beside) return BeginInPass();
    m_reader->EndViews();
}

void IOrynAsyncIOInstance::BeginInPass() {
    const JORM_AsyncIONextRoom room = NextRoom();
    if (room.IsEnd()) return;
    try {
        // The receive stays pending from one block to the next, and holds the link until it ends.
        const JORM_AsyncIOChannel channel = JORM_AsyncIO_FindChannel(m_receiveSocket);
        if (!JORM_AsyncIO_RecvContinually(channel, room.Room(),
                                          Shared(static_cast<JORM_AsyncIOReceiver*>(this)))) {
            EndReception(ZAFO_ERR_SOCKET_CLOSED);
        }
    } catch (const std::bad_alloc&) {
        // Without a receive pending, the link would fall silent and its owner never hear why.
        LogError("no memory to receive on the link");
        EndReception(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

// Called with a pass of the gate, which a close waits for before it lets the socket go. Inline, since
// every block of a stream comes this way.
[[gnu::always_inline]] inline JORM_AsyncIONextRoom IOrynAsyncIOInstance::NextRoom() {
    if (!GoesOn()) return JORM_AsyncIONextRoom::End();
    if (m_reader->CutsStream()) return m_reader->StreamRoom();
    return NextPacketRoom();
}

// For a reader that cuts a stream, whose room is always there, in a buffer that never grows.
[[gnu::always_inline]] inline JORM_AsyncIONextRoom IOrynAsyncIOInstance::NextStreamRoom() {
    if (!GoesOn()) return JORM_AsyncIONextRoom::End();
    return m_reader->StreamRoom();
}

// False once the link is stopped; else the link has been heard now.
[[gnu::always_inline]] inline bool IOrynAsyncIOInstance::GoesOn() {
    const uint32_t flags = m_flags;
    if ((flags & kStopped) != 0) {
        m_reader->EndViews();
        return false;
    }
    // Only the silence watch reads it, once a time-out: a tick's precision is plenty.
    if ((flags & kReportsSilence) != 0) m_heardAt = CoarseNow();
    return true;
}

JORM_AsyncIONextRoom IOrynAsyncIOInstance::NextPacketRoom() {
    const size_t capacity = m_reader->Capacity();
    const std::optional<MutableBytes> room = m_reader->Room(m_receiveSocket);
    if (!room) {
        LogError("Failed to newarray RecvBuf!");
        EndReception(LastError());
        return JORM_AsyncIONextRoom::End();
    }
    if (m_reader->Capacity() != capacity) LogGrowth(m_reader->Capacity());
    return *room;
}

// One pass covers the blocks of a receive and the choice of the next one's room. A socket closed meanwhile
// completes that receive with an error, which ends reception as a failed start did.
JORM_AsyncIONextRoom IOrynAsyncIOInstance::OnReceived(uint32_t systemError, uint32_t count) {
    // Asked before the pass, so that a block keeps only its count beside the pass in registers.
    if (systemError != 0 || count == 0) return OnReceivedNothing(systemError, count);
    return ReceivedInPass(ZAFO_ERR_NONE, count);
}

JORM_AsyncIONextRoom IOrynAsyncIOInstance::OnReceivedNothing(uint32_t systemError, uint32_t count) {
    return ReceivedInPass(systemError, count);
}

[[gnu::always_inline]] inline JORM_AsyncIONextRoom IOrynAsyncIOInstance::ReceivedInPass(uint32_t systemError,
                                                                                        uint32_t count) {
    const PauseGate::Pass alone(m_gate, CallbackGate::AloneOnly{});
    if (!alone) return OnReceivedBeside(systemError, count);
    return HandleReceived(systemError, count);
}

JORM_AsyncIONextRoom IOrynAsyncIOInstance::OnReceivedBeside(uint32_t systemError, uint32_t count) {
    const PassBeside pass(*this);
    if (!pass) {
        m_reader->EndViews();
        return JORM_AsyncIONextRoom::End();
    }
    return HandleReceived(systemError, count);
}

[[gnu::always_inline]] inline JORM_AsyncIONextRoom IOrynAsyncIOInstance::HandleReceived(uint32_t systemError,
                                                                                        uint32_t count) {
    try {
        return TakeReceived(systemError, count);
    } catch (const std::bad_alloc&) {
        LogError("no memory to handle what the link received");
        EndReception(ZAFO_ERR_OUT_OF_RESOURCES);
        return JORM_AsyncIONextRoom::End();
    }
}

[[gnu::always_inline]] inline JORM_AsyncIONextRoom IOrynAsyncIOInstance::TakeReceived(uint32_t systemError,
                                                                                      size_t count) {
    if (systemError != 0) {
        LogDebug("sokcet error[%u]!", systemError);
        EndReception(ZAFO_ERR_SOCKET_CLOSED);
        return JORM_AsyncIONextRoom::End();
    }
    const uint32_t flags = m_flags;
    // A stream's block while reception goes on, the callback is enabled and nobody keeps its view: one look
    // at the flags.
    if (count != 0 && (flags & (kFramed | kEnded | kCallbackOff | kKeepsViews)) == 0) {
        if (!DeliverStreamBlock(m_reader->TakeUnwatchedStreamBlock(count)) || !GoesOn())
            return JORM_AsyncIONextRoom::End();
        return m_reader->UnwatchedStreamRoom();
    }
    // Anyone can send an empty datagram, and it is not the end of anything.
    if (count == 0 && (flags & kTakesDatagrams) != 0) return NextRoom();
    if (count == 0) {
        LogDebug("recv error!");
        EndReception(ZAFO_ERR_RECEIVE);
        return JORM_AsyncIONextRoom::End();
    }
    // A stream's block that no callback gets or whose view is kept, or one after the end.
    if ((flags & kFramed) == 0) {
        if ((flags & kEnded) != 0 || !Deliver(m_reader->TakeStreamBlock(count), ZAFO_ERR_NONE)) {
            m_flags |= kEnded;
            return JORM_AsyncIONextRoom::End();
        }
        return NextStreamRoom();
    }
    m_reader->Commit(count);
    if (!DeliverPackets()) return JORM_AsyncIONextRoom::End();
    return NextRoom();
}

// False when reception has ended. This link's logs don't name the socket.
bool IOrynAsyncIOInstance::DeliverPackets() {
    while (const std::optional<BlockReader::Block> block = m_reader->Next(kInvalidSocket)) {
        if (block->error) {
            EndReception(block->error);
            return false;
        }
        if (!DeliverInPass(block->data, ZAFO_ERR_NONE)) return false;
    }
    return true;
}

void IOrynAsyncIOInstance::EndReception(uint32_t error) {
    DeliverInPass({}, error);
    m_flags |= kEnded;
    m_reader->EndViews();
}

// The next look is set after the receive lock is let go: the timer's lock may be busy, and a receive
// would wait for this watch meanwhile.
void IOrynAsyncIOInstance::WatchSilence() {
    // Only such a link takes the receive lock; on any other the watch would run beside a receive unguarded.
    assert(HasFlag(kReportsSilence));
    if (const std::optional<uint32_t> delayMs = LookForSilence()) WatchSilenceAfter(*delayMs);
}

// When to look again; none once reception has ended. A receive being handled is no silence. Its callback
// may block, and the watch must then not hold a second worker: it looks again later, by when that receive
// has moved the silence's end. A receive holds the gate's lone place or the receive lock meanwhile.
std::optional<uint32_t> IOrynAsyncIOInstance::LookForSilence() {
    const PauseGate::Pass pass(m_gate, CallbackGate::AloneOnly{});
    if (m_gate.IsClosed()) return std::nullopt;
    const std::unique_lock lock(m_receiveLock, std::try_to_lock);
    if (!pass || !lock.owns_lock()) return m_recvTimeoutMs;
    if (HasFlag(kEnded)) return std::nullopt;
    if (SilenceLeftMs() == 0) {
        if (!DeliverInPass({}, ZAFO_ERR_RECEIVE_TIMEOUT)) return std::nullopt;
        m_heardAt = CoarseNow();
    }
    return SilenceLeftMs();
}

// Rounded up, so that the next look never comes early. The end allows for the coarse reading's lag, so it
// comes no earlier than a full reading would have it, and at most a tick of the system later.
uint32_t IOrynAsyncIOInstance::SilenceLeftMs() const {
    const uint32_t timeoutMs = m_recvTimeoutMs;
    if (timeoutMs == kWaitForever) return kWaitForever;
    using namespace std::chrono;
    const steady_clock::time_point end = m_heardAt + CoarseLag() + milliseconds(timeoutMs);
    const auto left = ceil<milliseconds>(end - steady_clock::now()).count();
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

void IOrynAsyncIOInstance::WatchSilenceAfter(uint32_t delayMs) {
    PostAfter(delayMs, [weak = std::weak_ptr(Shared(this))] {
        if (const auto self = weak.lock()) self->WatchSilence();
    });
}

// The pass was taken for the whole receive or report; a gate closed since then lets no further block start.
// Inline, as Deliver is: every packet comes this way.
[[gnu::always_inline]] inline bool IOrynAsyncIOInstance::DeliverInPass(Bytes data, uint32_t error) {
    if (HasFlag(kEnded)) return false;
    if (!m_gate.IsClosed() && Deliver(data, error)) return true;
    m_flags |= kEnded;
    return false;
}

// A stream's receive brings one block, which follows the pass's entry at once: the gate was open then, and
// no earlier block of this pass can have closed it. Its caller found the flags saying that the callback is
// enabled and reception goes on (a report of silence may have ended it). Inline, as Deliver is: every block
// of a stream comes this way.
[[gnu::always_inline]] inline bool IOrynAsyncIOInstance::DeliverStreamBlock(Bytes block) {
    if (DeliverEnabled(block, ZAFO_ERR_NONE)) return true;
    m_flags |= kEnded;
    return false;
}

}  // namespace quorvex
