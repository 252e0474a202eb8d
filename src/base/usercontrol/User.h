#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>

#include "base/baseengine/CallbackGate.h"
#include "base/protocol/LinkParam.h"
#include "base/usercontrol/LoginRecord.h"

namespace quorvex {

// One login. Work that holds it can never reach a later login that has been given the same ID.
class User {
public:
    enum class State { LoggingIn, LoggedIn, LoginFailed, Gone };

    // Lets one thread at a time log this user in again. False when its turn did not come in time.
    class RelogonTurn {
    public:
        RelogonTurn(User& user, uint32_t timeoutMs);
        RelogonTurn(const RelogonTurn&) = delete;
        RelogonTurn& operator=(const RelogonTurn&) = delete;
        ~RelogonTurn();
        explicit operator bool() const { return m_held; }

    private:
        User& m_user;
        bool m_held;
    };

    User(int32_t id, const LOGIN_RECORD& record, State state);

    int32_t Id() const { return m_id; }
    bool IsPushMode() const { return m_pushMode; }
    bool IsLoggedIn() const { return m_state == State::LoggedIn; }
    // From the moment a logout begins, the login takes no new work, though the stops of its sessions still
    // reach the device.
    bool IsLeaving() const { return m_leaving; }
    bool TakesNewWork() const { return IsLoggedIn() && !IsLeaving(); }

    // A copy, password included, for work that must not hold the user's lock. Read() serves the rest.
    LOGIN_RECORD Record() const;
    void Read(const std::function<void(const LOGIN_RECORD&)>& look) const;
    DeviceFacts Facts() const;
    JORM_ADDR_T Address() const;
    // A TCP link to the device under the current login.
    LINK_PARAM LinkParam(uint32_t command) const;
    RecordSnapshot Snap() const;
    // Goes up with each change of the record, so that a snapshot still in force needs no lock.
    uint32_t RecordVersion() const { return m_recordVersion.load(std::memory_order_acquire); }
    void Update(const std::function<void(LOGIN_RECORD&)>& change);

    // Ends an asynchronous login. The outcome is in force by the time `report` runs.
    void EndAsyncLogon(bool loggedIn, const std::function<void()>& report);
    // Waits for that, the report included unless the calling thread is inside it.
    void WaitAsyncLogonEnd();
    void MarkLeaving() { m_leaving = true; }
    // Also wipes the password, as a failed login does.
    void MarkGone();

    // The record as of its last change, kept by the user table and read and written under its lock only, so
    // that a call finds the user and the record with one lock.
    RecordSnapshot tableCopy;

    // The keep-alive's notes.
    std::atomic<bool> keepAliveRunning = false;
    std::atomic<bool> keepAliveFailed = false;

private:
    void SetState(State state);

    const int32_t m_id;
    const bool m_pushMode;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    LOGIN_RECORD m_record;
    std::atomic<uint32_t> m_recordVersion = 0;
    std::atomic<State> m_state;
    std::atomic<bool> m_leaving = false;
    bool m_relogonTaken = false;
    CallbackGate m_report;
};

}  // namespace quorvex
