// The long link of a session. A module gives its start command and says what to do with what arrives:
//
//     SessionLink m_link{*this};
//
//     bool Start(int32_t disk) {
//         return m_link.Open(kCommandFormat, ByteWriter().I32(disk).View()) &&
//                m_link.Receive({.onFrame = [this](const Frame& frame) { OnReport(frame); },
//                                .onLost = [this](uint32_t) { PostException(ZAFO_EXCEPTION_DISK_FORMAT); }});
//     }
//     void SessionStop() override { m_link.Close(); }
//
// Every operation may be called from any thread, the link's own handlers included. Without a link the
// sends fail with error 8 and the others do nothing.
#pragma once

#include <chrono>
#include <vector>

#include "base/protocol/Frame.h"
#include "base/protocol/ICommandInterface.h"
#include "base/session/DeviceSession.h"
#include "base/session/RelinkRules.h"
#include "base/session/SilenceRule.h"

namespace quorvex {

class User;

// The handlers run one at a time on a thread of the link, and may capture the session's `this`.
struct LinkHandlers {
    // One of these two. onData gets a whole packet with its length word, or a piece of a stream.
    // With onFrame, a packet too short for a frame loses the link with error 11.
    std::function<void(Bytes data)> onData;
    std::function<void(const Frame& frame)> onFrame;
    // Optional. With it, the bytes that onData and onFrame got stay valid until it is called, which the link
    // does before it reads into their memory again, before a drain and before it ends, also when muted or
    // stopping. It may then run on the thread of a drain, and beside the session's stop.
    std::function<void()> onViewsEnd;

    // The last call for this link: error 10 when it stayed silent up to the limit, else the link's own
    // error. The link stays open until it is closed.
    std::function<void(uint32_t error)> onLost;

    // Optional, after each silent interval. Returns whether it counts, as it does not in a paused playback.
    std::function<bool()> onSilence;

    SilenceKind silence = SilenceKind::Session;
    uint32_t intervalMs = 0;      // 0: the kind's. Nominal: the link applies Period().
    bool dataEndsSilence = true;  // false: only EndSilence starts the count again
};

// For the few start commands that differ from the rest.
struct OpenRules {
    uint32_t connectWaitMs = 0;     // 0: the library's setting
    uint32_t replyWaitMs = 0;       // 0: the default
    uint32_t repeats = UINT32_MAX;  // after a new login; never more than for any other command
    bool resolveAgain = false;      // looks the device's host name up first
};

class SessionLink {
public:
    // Finds the login by the session's ID at the first open. Only a device's own registration, which no
    // call of a login starts, still uses it.
    explicit SessionLink(CBaseSession& session) : m_session(session) {}
    // Its links open with the session's device, which nothing needs to look up again.
    explicit SessionLink(CDeviceSession& session)
        : m_session(session), m_user(session.GetDevice().SharedLogin()) {}
    // The session's stop closes it; this is for a session that never stopped, whose link must not go on
    // calling handlers that hold no reference to it.
    ~SessionLink() { Close(); }
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // The three ways to a link. Each is ended by the session's stop signal, and fails with error 12 when
    // there is a link already. After Close, there may be another.

    // Connects to the session's device and sends the start command, logging in again if the device asks.
    bool Open(const LinkCommand& command, Bytes body = {}, const OpenRules& rules = {});
    bool Open(const LinkCommand& command, Bytes body, RECV_BUF& reply, LinkType type = LinkType::Tcp,
              const OpenRules& rules = {});
    // Takes over a connection that a push-mode device opened. A refusal leaves the socket to the caller.
    bool Adopt(const LinkCommand& command, Socket& socket);
    // A link without a start command, such as a stream's UDP link. Param gives the values to begin with.
    bool Connect(const LINK_PARAM& param);
    std::optional<LINK_PARAM> Param(const LinkCommand& command);

    // Starts the delivery. Set the session's state first: a handler may run before this returns.
    bool Receive(LinkHandlers handlers);
    // The same for a stream, whose every block goes to `onData(Bytes)` by a direct call; the handlers' own
    // onData and onFrame are not used. onData answers false when the link is of no more use, so that a
    // handler may end in its last call, by a jump.
    template <typename OnData>
    bool ReceiveStream(OnData onData, LinkHandlers handlers) {
        return ReceiveWith(std::move(handlers),
                           [onData = std::move(onData)](Reception&, Bytes data) { return onData(data); });
    }
    // No handler is called from now on, not even onLost: for a session that has its final result.
    void Mute();
    // For a tick thread that counts beside the link: each call is a silent interval. True at the limit.
    // Data, or a new link, starts the count again.
    bool CountSilence();
    // Starts the count again, for handlers whose link has dataEndsSilence false.
    void EndSilence();

    // Pause waits for a running handler. Links on the completion queue can't be paused.
    void Pause();
    void Resume();

    // A request that gets no reply.
    bool SendCommand(uint32_t command, Bytes body = {});
    // Returns how many bytes left, so that an upload can go on from there; error 8 when not all did.
    size_t Send(Bytes content, uint32_t timeoutMs = kWaitForever);
    bool SendAll(Bytes content, uint32_t timeoutMs = kWaitForever) {
        return Send(content, timeoutMs) == content.size();
    }

    // For the rarer operations: replies, socket buffers, draining. Null when there is no link.
    LINK_HANDLE Link() const;
    bool IsOpen() const { return Link() != nullptr; }

    // Interrupts the sends, and waits for a running handler unless that would deadlock. So hold no lock
    // that a handler takes. It keeps the last error.
    void Close();

    // On a worker of the session: closes the link, then calls `attempt` until it succeeds or the session
    // stops. The attempt opens the link, receives and posts the module's exceptions. An attempt waits for
    // the interval and 1 ms after the end of the one before, also when a device drops each new link at once.
    // A call during an attempt that then succeeds makes the loop go round again. False when there is no
    // worker.
    bool Reconnect(uint32_t intervalMs, const std::function<bool()>& attempt);
    bool IsReconnecting() const;
    // For a lost link, by the reconnect setting and the kind's rules: reconnects through `attempt` (which
    // opens the link and receives), posting the rules' exceptions, or closes and reports the loss. A
    // reconnection that can't have a thread is still reported, and tried again. True while one is due.
    bool Relink(const RelinkRules& rules, const std::function<bool()>& attempt);

private:
    class Reception;

    std::shared_ptr<User> FindUser();
    bool CanOpen() const;
    bool Install(const LINK_HANDLE& link);
    template <typename OnData>
    bool ReceiveWith(LinkHandlers handlers, OnData onData);
    // Null, with the error, when there is no link or it has its reception already.
    std::shared_ptr<Reception> BeginReception(LinkHandlers handlers, LINK_HANDLE& link);
    bool StartDelivery(const LINK_HANDLE& link, const std::shared_ptr<Reception>& reception,
                       DATA_CALLBACK deliver);
    std::shared_ptr<Reception> CurrentReception() const;
    void Keep(const LINK_HANDLE& link);
    // False when a handler may still run: one on this thread, or one that waits for it.
    bool WaitForHandlers();
    void KeepUntilHandlersEnd();
    void ReconnectLoop(uint32_t intervalMs, const std::function<bool()>& attempt);
    void ReportLoss(const RelinkRules& rules);
    bool RelinkWithoutThread(const RelinkRules& rules, const std::function<bool()>& attempt,
                             uint32_t pauseMs);

    CBaseSession& m_session;
    CallbackGate m_handlers;
    mutable std::mutex m_lock;
    // The session's device, or the first login that the ID named: after a logout that left the session
    // open, the ID may name another.
    std::shared_ptr<User> m_user;
    LINK_HANDLE m_link;
    // Links let go that wait for their own handlers, until a wait for those has held: a handler that closed
    // its link runs on, and a later Close waits for it there.
    std::vector<LINK_HANDLE> m_closing;
    uint32_t m_keptWaits = 0;  // the waits that go through m_closing
    std::shared_ptr<Reception> m_reception;
    bool m_reconnecting = false;
    bool m_lostAgain = false;
    std::chrono::steady_clock::time_point m_nextAttempt;
};

// The delivery from one link, so that a link that is going can't disturb the count of the next.
class SessionLink::Reception {
public:
    explicit Reception(LinkHandlers handlers)
        : m_silence(SilenceOf(handlers.silence, handlers.intervalMs)), m_handlers(std::move(handlers)) {}

    uint32_t IntervalMs() const { return m_silence.intervalMs; }
    void Mute() { m_state |= kMuted; }
    bool KeepsViews() const { return static_cast<bool>(m_handlers.onViewsEnd); }
    // Even when muted: what was kept of the bytes must go before they do.
    void EndViews() { m_handlers.onViewsEnd(); }
    bool CountSilence() { return (m_state += kOneInterval) / kOneInterval >= m_silence.limit; }
    void EndSilence() { m_state &= kMuted; }

    // False when the link is of no more use; `onData(*this, data)` says the same of a block of data.
    template <typename OnData>
    bool Handle(Bytes data, uint32_t error, const OnData& onData) {
        // Not muted, no silence counted, and data: what a stream that keeps coming finds by one look.
        const uint32_t state = m_state;
        if ((state | error) == 0) return onData(*this, data);
        // A muted link is still read, so that the device is never stuck in a send.
        if ((state & kMuted) != 0) return error == ZAFO_ERR_NONE || error == ZAFO_ERR_RECEIVE_TIMEOUT;
        if (error != ZAFO_ERR_NONE) return HandleFailure(error);
        if (m_handlers.dataEndsSilence) m_state &= kMuted;
        return onData(*this, data);
    }

    // By the handlers' own onData or onFrame.
    bool HandleData(Bytes data) {
        if (m_handlers.onData) {
            m_handlers.onData(data);
        } else if (m_handlers.onFrame) {
            const std::optional<Frame> frame = Frame::Parse(data);
            if (!frame) return Lose(ZAFO_ERR_BAD_DATA);
            m_handlers.onFrame(*frame);
        }
        return true;
    }

private:
    // A silence, or the link's failure.
    bool HandleFailure(uint32_t error);
    bool Lose(uint32_t error);

    // The mute, and above it the count of silent intervals, in one word that a block reads once. Changed only
    // by atomic steps, since a tick counts while a block clears the count and a stop mutes.
    static constexpr uint32_t kMuted = 1;
    static constexpr uint32_t kOneInterval = 2;

    // Before the handlers, beside the data handler that each block calls.
    std::atomic<uint32_t> m_state = 0;
    const Silence m_silence;
    const LinkHandlers m_handlers;
};

template <typename OnData>
bool SessionLink::ReceiveWith(LinkHandlers handlers, OnData onData) {
    LINK_HANDLE link;
    const std::shared_ptr<Reception> reception = BeginReception(std::move(handlers), link);
    if (!reception) return false;
    // No reference to the session is held here: the session's stop closes the link, which lets no delivery
    // begin and waits for those under way, and Close waits for the handlers, or leaves the session to a
    // closer that does (KeepUntilHandlersEnd). So the session outlives every call of this.
    auto handle = [&session = m_session, reception, onData = std::move(onData)](Bytes data, uint32_t error) {
        if (session.IsStopping()) return false;
        return reception->Handle(data, error, onData);
    };
    // Such a link's own wait is Close's wait for its handler, so a block passes no gate of ours.
    if (link->WaitsForCallback()) return StartDelivery(link, reception, std::move(handle));
    return StartDelivery(link, reception, [this, handle = std::move(handle)](Bytes data, uint32_t error) {
        const CallbackGate::Pass pass(m_handlers);
        return handle(data, error);
    });
}

}  // namespace quorvex
