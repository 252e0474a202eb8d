// One module's handles and the life cycle behind them. Modules use it through CBaseModule.
//
// A session is starting, then running, then retired: its handle is refused and its gate closed. Then it is
// finished: SessionStop runs and the slot becomes free. A thread that may not join others only retires it,
// and leaves the finish to a closer thread.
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

    bool Stop(int32_t handle);
    void Close(const SessionPtr& session);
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
    void Retire(CBaseSession& session);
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
