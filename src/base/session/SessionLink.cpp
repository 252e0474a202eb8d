#include "base/session/SessionLink.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/baseengine/Closers.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/session/SilenceRule.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/UserTable.h"
#include "jorm/Period.h"

namespace quorvex {
bool SessionLink::Reception::HandleFailure(uint32_t error) {
    if (error != ZAFO_ERR_RECEIVE_TIMEOUT) return Lose(error);
    const bool counts = !m_handlers.onSilence || m_handlers.onSilence();
    return !counts || !CountSilence() || Lose(error);
}

bool SessionLink::Reception::Lose(uint32_t error) {
    if ((m_state.fetch_or(kMuted) & kMuted) == 0 && m_handlers.onLost) m_handlers.onLost(error);
    return false;
}

bool SessionLink::Open(const LinkCommand& command, Bytes body, const OpenRules& rules) {
    RECV_BUF reply;
    return Open(command, body, reply, LinkType::Tcp, rules);
}

bool SessionLink::Open(const LinkCommand& command, Bytes body, RECV_BUF& reply, LinkType type,
                       const OpenRules& rules) {
    reply.ClearResult();
    const std::shared_ptr<User> user = FindUser();
    if (!user || !CanOpen()) return Failure();
    if (rules.resolveAgain) RefreshAddress(*user);
    if (rules.replyWaitMs != 0) reply.timeoutMs = rules.replyWaitMs;
    uint32_t attempts = 0;
    const auto start = [&]() -> bool {
        reply.ClearResult();
        if (attempts++ > rules.repeats) return Fail(ZAFO_ERR_NO_SUCH_USER);
        LINK_PARAM param = user->LinkParam(command.code);
        param.facts = command.facts;
        param.type = type;
        if (rules.connectWaitMs != 0) param.connectWaitMs = rules.connectWaitMs;
        param.cancel = &m_session.StopSignal();
        const LINK_HANDLE link = OpenCommandConnection(param);
        return link && link->SendCommandWithRecv(command.code, body, reply) && Install(link);
    };
    return RetryAfterRelogon(*user, reply, start, &m_session.StopSignal());
}

bool SessionLink::Adopt(const LinkCommand& command, Socket& socket) {
    std::optional<LINK_PARAM> param = Param(command);
    if (!param) return Failure();
    param->pushHeader = true;
    const LINK_HANDLE link = CreateCommandInstance(*param);
    // The place is taken before the socket is, so that the loser of a race keeps its own.
    if (!link || !Install(link)) return Failure();
    if (link->OpenConnectionOnSocket(*param, std::move(socket))) return true;
    Close();
    return Failure();
}

bool SessionLink::Connect(const LINK_PARAM& param) {
    if (!CanOpen()) return Failure();
    const LINK_HANDLE link = OpenCommandConnection(param);
    return link && Install(link);
}

std::optional<LINK_PARAM> SessionLink::Param(const LinkCommand& command) {
    const std::shared_ptr<User> user = FindUser();
    if (!user) return Failure();
    LINK_PARAM param = user->LinkParam(command.code);
    param.facts = command.facts;
    param.cancel = &m_session.StopSignal();
    return param;
}

std::shared_ptr<User> SessionLink::FindUser() {
    const std::lock_guard lock(m_lock);
    if (!m_user) m_user = FindLoggedInUser(m_session.GetUserID());
    if (m_user && !m_user->IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    return m_user;
}

bool SessionLink::CanOpen() const {
    return (!IsOpen() && !m_session.IsStopping()) || Fail(ZAFO_ERR_CALL_ORDER);
}

bool SessionLink::Install(const LINK_HANDLE& link) {
    // The stop signal is set before SessionStop closes the link, so none can slip in behind that.
    const std::lock_guard lock(m_lock);
    if (m_link || m_session.IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    // The room that Close keeps the link in, since a stop must not fail for memory.
    try {
        m_closing.reserve(m_closing.size() + 1);
    } catch (const std::bad_alloc&) {
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    m_link = link;
    m_reception.reset();
    return true;
}

bool SessionLink::Receive(LinkHandlers handlers) {
    return ReceiveWith(std::move(handlers),
                       [](Reception& reception, Bytes data) { return reception.HandleData(data); });
}

std::shared_ptr<SessionLink::Reception> SessionLink::BeginReception(LinkHandlers handlers,
                                                                    LINK_HANDLE& link) {
    auto reception = std::make_shared<Reception>(std::move(handlers));
    const std::lock_guard lock(m_lock);
    if (!m_link || m_reception) return Fail(ZAFO_ERR_CALL_ORDER);
    link = m_link;
    m_reception = reception;
    return reception;
}

bool SessionLink::StartDelivery(const LINK_HANDLE& link, const std::shared_ptr<Reception>& reception,
                                DATA_CALLBACK deliver) {
    // Neither the stop nor the handlers' gate holds it back, since the bytes go in any case.
    VIEWS_END_CALLBACK viewsEnd;
    if (reception->KeepsViews()) {
        viewsEnd = [reception, owner = m_session.weak_from_this()] {
            if (const auto keptAlive = owner.lock()) reception->EndViews();
        };
    }
    link->SetRecvTimeout(Period(std::chrono::milliseconds(reception->IntervalMs())));
    if (!link->SetRecvDataCallBack(std::move(deliver), viewsEnd)) return Failure();
    link->CallBackContrl(true);
    return true;
}

std::shared_ptr<SessionLink::Reception> SessionLink::CurrentReception() const {
    const std::lock_guard lock(m_lock);
    return m_reception;
}

void SessionLink::Mute() {
    if (const auto reception = CurrentReception()) reception->Mute();
}

bool SessionLink::CountSilence() {
    const auto reception = CurrentReception();
    return reception && reception->CountSilence();
}

void SessionLink::EndSilence() {
    if (const auto reception = CurrentReception()) reception->EndSilence();
}

void SessionLink::Pause() {
    if (const LINK_HANDLE link = Link()) link->CallBackContrl(false);
}

void SessionLink::Resume() {
    if (const LINK_HANDLE link = Link()) link->CallBackContrl(true);
}

bool SessionLink::SendCommand(uint32_t command, Bytes body) {
    const LINK_HANDLE link = Link();
    return link ? link->SendHeaderWithoutRecv(command, body) : Fail(ZAFO_ERR_SEND);
}

size_t SessionLink::Send(Bytes content, uint32_t timeoutMs) {
    const LINK_HANDLE link = Link();
    const size_t sent = link ? link->SendContentWithoutRecv(content, timeoutMs) : 0;
    if (sent < content.size()) SetLastError(ZAFO_ERR_SEND);
    return sent;
}

LINK_HANDLE SessionLink::Link() const {
    const std::lock_guard lock(m_lock);
    return m_link;
}

void SessionLink::Close() {
    const LastErrorKeeper keeper;
    Mute();
    LINK_HANDLE link;
    {
        const std::lock_guard lock(m_lock);
        link = std::exchange(m_link, nullptr);
        // Kept from the moment it is let go, so that a Close beside this one finds it.
        if (link && link->WaitsForCallback()) Keep(link);
    }
    if (link) link->CloseConnection();
    // A handler may have closed the link itself and be running still.
    if (!WaitForHandlers() && m_session.IsStopping()) KeepUntilHandlersEnd();
}

// Under the lock, in the room that Install made. The places that a wait has emptied are let go only while
// no wait goes through them, so that each finds every link in its place.
void SessionLink::Keep(const LINK_HANDLE& link) {
    if (m_keptWaits == 0) std::erase(m_closing, nullptr);
    m_closing.push_back(link);
}

bool SessionLink::WaitForHandlers() {
    bool ended = m_handlers.Drain();
    {
        const std::lock_guard lock(m_lock);
        ++m_keptWaits;
    }
    for (size_t place = 0;; ++place) {
        LINK_HANDLE link;
        {
            const std::lock_guard lock(m_lock);
            if (place == m_closing.size()) break;
            link = m_closing[place];
        }
        if (!link) continue;
        if (!link->WaitForCallback()) {
            ended = false;
            continue;
        }
        // The Close that kept it closes it, and waits itself for a handler that starts before then.
        const std::lock_guard lock(m_lock);
        m_closing[place] = nullptr;
    }
    const std::lock_guard lock(m_lock);
    --m_keptWaits;
    return ended;
}

// The stop's drain would deadlock, and the session would be freed under the handlers that it left out, which
// hold no reference of their own: a closer keeps it until they end.
void SessionLink::KeepUntilHandlersEnd() {
    auto session = m_session.weak_from_this().lock();
    if (!session) return;
    JoinLater([this, session = std::move(session)] { return WaitForHandlers(); });
}

bool SessionLink::Reconnect(uint32_t intervalMs, const std::function<bool()>& attempt) {
    {
        const std::lock_guard lock(m_lock);
        m_lostAgain = true;
        if (std::exchange(m_reconnecting, true)) return true;
    }
    if (m_session.StartWorker([=, this] { ReconnectLoop(intervalMs, attempt); })) return true;
    const std::lock_guard lock(m_lock);
    m_reconnecting = false;
    return Failure();
}

bool SessionLink::IsReconnecting() const {
    const std::lock_guard lock(m_lock);
    return m_reconnecting;
}

void SessionLink::ReconnectLoop(uint32_t intervalMs, const std::function<bool()>& attempt) {
    using namespace std::chrono;
    for (;;) {
        Close();
        const auto wait = ceil<milliseconds>(m_nextAttempt - steady_clock::now()).count();
        if (!m_session.Pause(static_cast<uint32_t>(std::max<int64_t>(wait, 0)))) return;
        {
            const std::lock_guard lock(m_lock);
            m_lostAgain = false;
        }
        bool linked = false;
        RunGuarded([&] { linked = attempt(); });
        m_nextAttempt = steady_clock::now() + milliseconds(GlobalCtrl::RelinkPauseMs(intervalMs));

        const std::lock_guard lock(m_lock);
        m_reconnecting = !linked || m_lostAgain;
        if (!m_reconnecting) return;
    }
}

}  // namespace quorvex
