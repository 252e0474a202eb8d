// One module's handles and the life cycle behind them. Modules use it through CBaseModule.
//
// A session goes through these states (SessionState), all changed under the table's lock, and a debug build
// asserts each change:
// - starting: it has its slot, and Start runs on the thread that made it (`m_driver`). Only a device that
//   names the handle reaches it (Caller::Device), or the application once a callback has told it the handle.
//   It is asked first whether its login still takes sessions, so a logout that has begun fails the start, and
//   one that begins later finds the slot.
// - withdrawn, or cancelled: a logout (withdrawn) or a stop of its handle (cancelled) reached it while it
//   starts. Its gate is closed and its stop signal set, so the start is cut short, unless the stop came from
//   its own callback beneath Start: such a start has still started, and is signalled once it is over. A
//   withdrawn start fails with ZAFO_ERR_NOT_LOGGED_IN; a cancelled one keeps its own result.
// - running: Start has succeeded. The handle is valid for the application until the session is retired.
// - retiring: a stop, a logout, the clean-up or the session itself took it out of reach, or its start
//   ended withdrawn or failed. Its gate is closed, so no callback starts, and its stop signal is set. The
//   handle is refused, and a second stop of it fails without an error of its own.
// - finishing: one thread has taken on SessionStop, joins the workers and drains the gate. `m_driver` is that
//   thread, so that SessionStop calling back into the table does not wait for itself.
// - lingering: SessionStop has run, but a worker or a callback of the session waits for the thread that
//   finished it (a ring that the wait-for chain found), so neither could be waited for. The slot keeps the
//   session, and a closer, or failing one the next logout or clean-up, finishes it again.
// - free: the slot is empty, and the handle may name a new session. An object that a call still holds
//   lives on until that call returns, but no longer belongs to the slot.
// Starting goes to withdrawn, cancelled, running or retiring; withdrawn, cancelled and running to retiring;
// retiring to finishing; finishing to lingering or free; lingering to finishing. A slot is freed only when
// its workers were joined and its last Drain left nothing out, so that no pass outlives what it uses. A
// thread that may not join others (a callback, a library thread) only retires the session and drains its
// gate, and leaves the finish to a closer thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/ModuleId.h"

namespace quorvex {

class SessionTable {
public:
    using SessionPtr = std::shared_ptr<CBaseSession>;
    // The application can reach a starting session only once a callback has told it the handle.
    enum class Caller { Application, Device };

    SessionTable(ModuleId module, const char* sessionClassName);

    static SessionTable& Of(ModuleId module);

    // The session is null when there was no memory for it.
    std::optional<int32_t> Start(const SessionPtr& session, int32_t userId,
                                 const std::function<bool()>& start);
    SessionPtr Find(int32_t handle, Caller caller) const;
    std::vector<SessionPtr> Running(int32_t userId) const;

    // False without an error of its own when another thread is closing the handle; it still waits for the
    // session's callbacks, as far as Drain can.
    bool Stop(int32_t handle);
    void Close(const SessionPtr& session);
    // Starting sessions too. One whose gate holds the calling thread is starting beneath the callback that
    // logs out: it is not signalled here, because a start that its own callback stopped has still started
    // (EndStart), and EndStart signals it once the start is over.
    void ForceCloseUserSessions(int32_t userId);

private:
    bool AllocSession(const SessionPtr& session, int32_t userId);
    bool EndStart(const SessionPtr& session, bool started);
    void Complete(const SessionPtr& session);
    void FinishLater(const SessionPtr& session);
    void FinishAndWait(CBaseSession& session);
    void Finish(CBaseSession& session);

    // These need the lock held.
    SessionPtr CheckSessionIndex(int32_t handle, Caller caller) const;
    // A session that another thread is closing.
    SessionPtr RetiredAt(int32_t handle) const;
    // `ifStarting` says who retires a session that is still starting.
    void Retire(CBaseSession& session, SessionState ifStarting = SessionState::Cancelled);
    void Become(CBaseSession& session, SessionState state);
    void Drive(CBaseSession& session);
    void Release(CBaseSession& session);
    bool AwaitDriver(std::unique_lock<std::mutex>& lock, CBaseSession& session,
                     const std::function<bool()>& done);
    void DestroySessionByIndex(int32_t handle);

    const ModuleId m_module;
    const char* const m_name;
    const int32_t m_capacity;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;  // a start has ended or a slot is free
    std::vector<SessionPtr> m_slots;    // sized on first use
    int32_t m_occupied = 0;
    int32_t m_lastIndex = -1;
    // Starts tried, less sessions stopped. At 0, even a handle out of range is an error of call order.
    int64_t m_useCount = 0;
};

}  // namespace quorvex
