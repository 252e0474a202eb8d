#pragma once

#include "base/protocol/ICommandInterface.h"
#include "base/protocol/PauseGate.h"
#include "base/protocol/ProtocolSocket.h"
#include "jorm/Event.h"

namespace quorvex {

// What the two long links of the private protocol share: the socket's life and the way to the callback.
// Work in the background keeps the object alive, so only CloseConnection ends it.
class PrivateLink : public ICommandInterface, public std::enable_shared_from_this<PrivateLink> {
public:
    bool OpenConnection(const LINK_PARAM& param) override;
    bool OpenConnectionOnSocket(const LINK_PARAM& param, Socket socket) override;
    void SetLinkVersion(uint32_t version) override;
    bool SetRecvDataCallBack(DATA_CALLBACK callback, VIEWS_END_CALLBACK viewsEnd) override;
    void EnableCallBack(bool enable) override;
    void SetRecvTimeout(uint32_t timeoutMs) override { m_recvTimeoutMs = timeoutMs; }
    bool EnlargeSocketBuffer(uint32_t sendFactor, uint32_t recvFactor) override;
    bool ReduceSocketBuffer(uint32_t sendDivisor, uint32_t recvDivisor) override;
    void StopLinkInConnection() override;
    void CloseConnection() override;
    // Every delivery runs inside a pass of the gate.
    bool WaitsForCallback() const override { return true; }
    bool WaitForCallback() override { return m_gate.WaitIdle(); }

protected:
    // Readies a socket that has just been opened.
    virtual bool Prepare(ProtocolSocket& socket) = 0;
    // The callback has been set.
    virtual bool PrepareToReceive(std::shared_ptr<ProtocolSocket> socket) = 0;
    // The link is stopped and no callback is running.
    virtual void WaitForReceiver() {}

    // Stays open while the reference is held. Null, with the given error, before the opening and after the
    // stop.
    std::shared_ptr<ProtocolSocket> CurrentSocket(uint32_t error = ZAFO_ERR_CALL_ORDER) const;
    // What interrupts the wait for a connection or a reply.
    const Event& Interruption(const LINK_PARAM& param) const { return param.cancel ? *param.cancel : m_stop; }
    // Call it with a pass of the gate. False when the owner wants no more. Inline, since every received
    // block comes this way.
    [[gnu::always_inline]] bool Deliver(Bytes data, uint32_t error) {
        // With nobody to decide, a broken link is given up rather than read again and again.
        if ((m_flags & kCallbackOff) != 0) return error == ZAFO_ERR_NONE || error == ZAFO_ERR_RECEIVE_TIMEOUT;
        return DeliverEnabled(data, error);
    }
    // Deliver, for a caller that has found the callback enabled in the flags it read.
    [[gnu::always_inline]] bool DeliverEnabled(Bytes data, uint32_t error) {
        if (error != ZAFO_ERR_NONE) SetLastError(error);
        try {
            return m_callback(data, error);
        } catch (...) {
            return LoseBlock(error);
        }
    }
    // Whom a reader of the link's blocks tells when their views end, without the gate: the owner must hear
    // of it even after a stop. Empty when the owner keeps no view, so that a block calls nothing for it.
    const VIEWS_END_CALLBACK& ViewsEnd() const { return m_viewsEnd; }

    template <typename Link>
    std::shared_ptr<Link> Shared(Link* self) {
        return {shared_from_this(), self};
    }

    // What each received block looks at that changes rarely, in one word, so that a block reads it once: the
    // stop (set beside the stop's event, which the waits use) and the callback's enabling, and from
    // kFirstOwnFlag on the derived link's own facts and end. Only atomic changes of single bits, since the
    // owner's thread and a receive may change it at once.
    static constexpr uint32_t kStopped = 1u << 0;
    static constexpr uint32_t kCallbackOff = 1u << 1;
    static constexpr uint32_t kFirstOwnFlag = 1u << 2;
    bool HasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }

    // Each received block reads the flags, the gate's flags and pass (at the gate's end), the time-out, the
    // callback and the socket, in this order, so that they take few lines of memory.
    std::atomic<uint32_t> m_flags = 0;
    Event m_stop;
    PauseGate m_gate;
    std::atomic<uint32_t> m_recvTimeoutMs = 5000;

private:
    // The owner's callback threw: it has lost a block, and must not go on as if nothing had happened.
    bool LoseBlock(uint32_t error);
    bool Install(std::shared_ptr<ProtocolSocket> socket);
    bool ScaleSocketBuffers(const std::function<void(int64_t& sendSize, int64_t& recvSize)>& scale);

    DATA_CALLBACK m_callback;
    mutable std::mutex m_socketLock;
    std::shared_ptr<ProtocolSocket> m_socket;
    std::atomic<bool> m_hasCallback = false;
    VIEWS_END_CALLBACK m_viewsEnd;
};

}  // namespace quorvex
