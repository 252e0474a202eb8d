#include "base/usercontrol/User.h"

#include "base/usercontrol/UserTable.h"
#include "jorm/Wait.h"

namespace quorvex {

User::RelogonTurn::RelogonTurn(User& user, uint32_t timeoutMs) : m_user(user) {
    std::unique_lock lock(user.m_lock);
    m_held = WaitOn(user.m_changed, lock, timeoutMs, [&] { return !user.m_relogonTaken; });
    if (m_held) user.m_relogonTaken = true;
}

User::RelogonTurn::~RelogonTurn() {
    if (!m_held) return;
    const std::lock_guard lock(m_user.m_lock);
    m_user.m_relogonTaken = false;
    m_user.m_changed.notify_all();
}

User::User(int32_t id, const LOGIN_RECORD& record, State state)
    : m_id(id), m_pushMode(record.device.pushMode), m_record(record), m_state(state) {}

LOGIN_RECORD User::Record() const {
    const std::lock_guard lock(m_lock);
    return m_record;
}

DeviceFacts User::Facts() const {
    const std::lock_guard lock(m_lock);
    return m_record.device;
}

JORM_ADDR_T User::Address() const {
    const std::lock_guard lock(m_lock);
    return m_record.address;
}

LINK_PARAM User::LinkParam(uint32_t command) const {
    const std::lock_guard lock(m_lock);
    return LinkParamOf(m_record, command);
}

RecordSnapshot User::Snap() const {
    const std::lock_guard lock(m_lock);
    return {.facts = m_record.device,
            .sessionId = m_record.sessionId,
            .address = m_record.address,
            .version = m_recordVersion.load(std::memory_order_relaxed)};
}

void User::Read(const std::function<void(const LOGIN_RECORD&)>& look) const {
    const std::lock_guard lock(m_lock);
    look(m_record);
}

void User::Update(const std::function<void(LOGIN_RECORD&)>& change) {
    {
        const std::lock_guard lock(m_lock);
        change(m_record);
        m_recordVersion.fetch_add(1, std::memory_order_release);
    }
    // After the user's lock, which the table's comes before. A call that takes the older copy meanwhile finds
    // its version behind and reads the record again.
    RefreshSnapshot(*this);
}

void User::EndAsyncLogon(bool loggedIn, const std::function<void()>& report) {
    const CallbackGate::Pass reporting(m_report);
    SetState(loggedIn ? State::LoggedIn : State::LoginFailed);
    report();
}

void User::WaitAsyncLogonEnd() {
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_state != State::LoggingIn; });
    }
    m_report.Drain();
}

void User::MarkGone() {
    SetState(State::Gone);
}

void User::SetState(State state) {
    const std::lock_guard lock(m_lock);
    if (m_state != State::Gone) m_state = state;
    // Nothing logs in with it any more.
    if (m_state == State::Gone || m_state == State::LoginFailed) m_record.password.Clear();
    m_changed.notify_all();
}

}  // namespace quorvex
