#include "base/protocol/IOrynProtocolInstance.h"

#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

// The usual buffer. One for a larger packet grows with its bytes, and is kept only while it is needed.
constexpr size_t kBufferSize = 256 << 10;
// Keeps an owner that goes on after a failure from spinning.
constexpr uint32_t kPauseAfterErrorMs = 5;
// How long a drain waits for the first packet, and for one more, that may be on its way.
constexpr uint32_t kFirstDrainWaitMs = 20;
constexpr uint32_t kNextDrainWaitMs = 2;

void LogRefusedLength(uint32_t length, JORM_SOCKET socket) {
    if (length > kMaxBodySize) {
        LogError(
            "[IOrynProtocolInstance::DoRealCommonRecvInFollow] head-packed data ERROR, socket=%d, "
            "data_len=%u",
            LogId(socket), length);
        return;
    }
    LogError(
        "[IOrynProtocolInstance::DoRealCommonRecvInFollow] fatal head-packed data error, captured "
        "len=%u, "
        "socket=%d",
        length, LogId(socket));
}

// A packet has more than its length word.
constexpr BlockLimits kLimits{.bufferSize = kBufferSize,
                              .shortestPacket = kLengthWordSize + 1,
                              .longestPacket = kMaxBodySize,
                              .logRefusedLength = LogRefusedLength};

}  // namespace

bool IOrynProtocolInstance::Prepare(ProtocolSocket& socket) {
    return JORM_SetNonBlock(socket.Handle(), true) || Fail(ZAFO_ERR_SOCKET_OPTION);
}

bool IOrynProtocolInstance::SendCommandWithRecv(uint32_t command, Bytes body, RECV_BUF& reply) {
    reply.ClearResult();
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    if (!socket) return Failure();
    const std::lock_guard lock(m_readLock);
    return SendHeaderWithoutRecv(command, body) &&
           socket->ReceiveReply(reply, &Interruption(socket->Param()));
}

bool IOrynProtocolInstance::SendHeaderWithoutRecv(uint32_t command, Bytes body) {
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    const std::lock_guard lock(m_sendLock);
    return socket && socket->SendRequest(command, body, &m_stop);
}

bool IOrynProtocolInstance::SendContentWithRecv(Bytes content, RECV_BUF& reply) {
    reply.ClearResult();
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    if (!socket) return Failure();
    const Event& interruption = Interruption(socket->Param());
    const std::lock_guard readLock(m_readLock);
    {
        const std::lock_guard sendLock(m_sendLock);
        if (!socket->SendAll(content, &interruption)) return Failure();
    }
    return socket->ReceiveContent(reply, &interruption);
}

size_t IOrynProtocolInstance::SendContentWithoutRecv(Bytes content, uint32_t timeoutMs) {
    const auto socket = CurrentSocket(ZAFO_ERR_SEND);
    if (!socket) return 0;
    const std::lock_guard lock(m_sendLock);
    const size_t sent = socket->Send(content, timeoutMs, &m_stop);
    if (sent < content.size() && !m_stop.IsSet()) {
        const JORM_ADDR_T& device = socket->Param().deviceAddress;
        LogError(
            "[IOrynProtocolInstance::SendContentWithoutRecv] socket=%d, send content to[%d, %s, %d] failed, "
            "sys_err=%d, this=%#x",
            LogId(socket->Handle()), device.family, JORM_GetAddrString(device).c_str(),
            JORM_GetAddrPort(device), JORM_GetLastError(), LogId(this));
    }
    return sent;
}

bool IOrynProtocolInstance::PrepareToReceive(std::shared_ptr<ProtocolSocket> socket) {
    {
        const LINK_PARAM& param = socket->Param();
        const std::lock_guard lock(m_readLock);
        m_reader.emplace(param.facts.framing, SocketKindOf(param.type), kLimits, BlockReader::Reading::Ahead,
                         ViewsEnd());
    }
    m_gate.Pause();
    if (m_thread.Start([self = Shared(this), socket] { self->RecvThreadFunc(*socket); },
                       StackOf(ThreadKind::LinkReceive)))
        return true;
    LogError(
        "[IOrynProtocolInstance::SetRecvDataCallBack] create RecvThreadFunc thread failed, socket=%d, "
        "this=%#x, "
        "sys_err=%d",
        LogId(socket->Handle()), LogId(this), JORM_GetLastError());
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

void IOrynProtocolInstance::CallBackContrl(bool resume) {
    if (resume) {
        m_gate.Resume();
    } else {
        m_gate.Pause();
    }
}

// The thread waits for data outside the gate, so a pause never has to wait for a silent peer.
void IOrynProtocolInstance::RecvThreadFunc(const ProtocolSocket& socket) {
    const bool stream = socket.Param().facts.framing == Framing::Stream;
    std::optional<Deadline> silenceEnd;
    for (Turn turn; (turn = TakeTurn(socket.Handle(), stream, silenceEnd)) != Turn::Ended;) {
        if (turn == Turn::NothingYet) {
            const uint32_t waitMs = silenceEnd->RemainingMs();
            if (WaitForSocket(socket.Handle(), SocketReady::Readable, waitMs, &m_stop) ==
                WaitResult::Failed) {
                turn = Turn::Failed;
            }
        }
        if (turn == Turn::Failed) m_stop.Wait(kPauseAfterErrorMs);
    }
    {
        // Whoever kept the last blocks writes them while the memory is still there.
        const std::lock_guard lock(m_readLock);
        m_reader->EndViews();
    }
    LogInfo("[IOrynProtocolInstance::RecvThreadFunc] RecvThreadFunc EXIT, this=%#x, socket=%d", LogId(this),
            LogId(socket.Handle()));
}

// Delivers the next block, failure or silence, if one is due. Never waits for the socket.
IOrynProtocolInstance::Turn IOrynProtocolInstance::TakeTurn(JORM_SOCKET socket, bool stream,
                                                            std::optional<Deadline>& silenceEnd) {
    const PauseGate::Pass pass(m_gate);
    if (!pass) return Turn::Ended;
    bool heard = false;
    const std::optional<BlockReader::Block> block = ReadBlock(socket, heard);
    if (!block) {
        // Silence is timed from the first read that found nothing: a stream that keeps coming never reads
        // the clock. An empty datagram is no data, but the link was heard, as on the completion queue.
        if (!silenceEnd || heard) silenceEnd.emplace(m_recvTimeoutMs);
        if (!silenceEnd->Expired()) return Turn::NothingYet;
    }
    silenceEnd.reset();
    // The failure that our own stop causes is no news to the owner.
    if (m_stop.IsSet()) return Turn::Ended;

    const auto [data, error] = block.value_or(BlockReader::Block{{}, ZAFO_ERR_RECEIVE_TIMEOUT});
    if (error) LogFailure(socket, stream, data.size(), error);
    // After a good block, only the owner of a stream can end the thread.
    if (!Deliver(data, error) && (stream || error)) return Turn::Ended;
    return block && error ? Turn::Failed : Turn::Delivered;
}

std::optional<BlockReader::Block> IOrynProtocolInstance::ReadBlock(JORM_SOCKET socket, bool& heard) {
    const std::lock_guard lock(m_readLock);
    return m_reader->Read(socket, &heard);
}

void IOrynProtocolInstance::LogFailure(JORM_SOCKET socket, bool stream, size_t received,
                                       uint32_t error) const {
    const uint32_t timeoutMs = m_recvTimeoutMs;
    if (!stream) {
        LogError(
            "[IOrynProtocolInstance::DoRealCommonRecvInFollow] DoRealRecvEx FAILED, received=%zu, this=%#x, "
            "socket=%d, LastError=%u",
            received, LogId(this), LogId(socket), error);
    } else if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogDebug(
            "[IOrynProtocolInstance::DoRealStreamRecvInFollow] select timeout, this=%#x, socket=%d, "
            "timeout=%u, sys_err=%d",
            LogId(this), LogId(socket), timeoutMs, JORM_GetLastError());
    } else {
        LogDebug(
            "[IOrynProtocolInstance::DoRealStreamRecvInFollow] recv %s, socket=%d, this=%#x, timeout=%u, "
            "sys_err=%d",
            error == ZAFO_ERR_SOCKET_CLOSED ? "length is 0" : "return -1", LogId(socket), LogId(this),
            timeoutMs, JORM_GetLastError());
    }
}

bool IOrynProtocolInstance::AbandonDataInSocketBuffer() {
    const auto socket = CurrentSocket();
    if (!socket) return Failure();
    const JORM_SOCKET handle = socket->Handle();
    const std::lock_guard lock(m_readLock);
    // A reader of its own, since the caller may be the callback, still looking at the thread's block.
    std::optional<BlockReader> reader =
        m_reader ? m_reader->HandOver(handle)
                 : BlockReader(Framing::Packets, SocketKindOf(socket->Param().type), kLimits);
    if (!reader) return Failure();
    if (reader->HoldsBytes() && !AbandonPacket(*reader, handle)) return Failure();

    // A device that never stops sending must not keep the caller here.
    const Deadline deadline(m_recvTimeoutMs);
    for (uint32_t waitMs = kFirstDrainWaitMs;
         WaitForSocket(handle, SocketReady::Readable, waitMs, &m_stop) == WaitResult::Ready;
         waitMs = kNextDrainWaitMs) {
        if (deadline.Expired()) return Fail(ZAFO_ERR_RECEIVE_TIMEOUT);
        if (!AbandonPacket(*reader, handle)) return Failure();
    }
    return true;
}

bool IOrynProtocolInstance::AbandonPacket(BlockReader& reader, JORM_SOCKET socket) {
    const Deadline deadline(m_recvTimeoutMs);
    do {
        bool heard = false;
        if (const auto block = reader.Read(socket, &heard)) return !block->error || Fail(block->error);
        // An empty datagram begins no packet.
        if (heard && !reader.HoldsBytes()) return true;
    } while (WaitForSocket(socket, SocketReady::Readable, deadline.RemainingMs(), &m_stop) ==
             WaitResult::Ready);
    return Fail(ZAFO_ERR_RECEIVE_TIMEOUT);
}

}  // namespace quorvex
