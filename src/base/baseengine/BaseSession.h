// The base of everything that the application holds by handle. docs/extending.md shows a whole module.
#pragma once

#include <quorvex/callbacks.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "base/baseengine/CallbackGate.h"
#include "jorm/Event.h"
#include "jorm/StackSize.h"
#include "jorm/Thread.h"
#include "jorm/WaitChain.h"

namespace quorvex {

class SessionTable;

// Where a session is in its life; SessionTable.h names the states and who moves them.
enum class SessionState { Starting, Withdrawn, Cancelled, Running, Retiring, Finishing, Lingering };

// A session class adds `bool Start(arguments...)`, SessionStop and its per-handle operations.
// Those operations keep the object alive but may overlap SessionStop, so what they use is either guarded by
// a lock or left for the destructor to free.
class CBaseSession : public std::enable_shared_from_this<CBaseSession> {
public:
    CBaseSession(const CBaseSession&) = delete;
    CBaseSession& operator=(const CBaseSession&) = delete;
    virtual ~CBaseSession();

    // Known from Start on, but not in the constructor.
    int32_t Handle() const { return m_handle; }
    int32_t GetUserID() const { return m_userId; }

    // Set before SessionStop, and when a logout interrupts Start. Every wait of the session should end on it.
    const Event& StopSignal() const { return m_stop; }
    bool IsStopping() const { return m_stop.IsSet(); }
    // False when the session is stopping: `while (Pause(Period(5s))) Tick();`
    bool Pause(uint32_t milliseconds) const { return !m_stop.Wait(milliseconds); }

    // Every call into the application goes through it, usually by way of a CallbackSlot.
    CallbackGate& Gate() { return m_gate; }

    // Queues an exception for this user and handle. It is dropped if the session is stopped first.
    void PostException(uint32_t type, uint32_t errorCode = 0);

    // Runs the body on a thread that the frame joins at the stop, so it may capture `this`.
    // Fails with ZAFO_ERR_OUT_OF_RESOURCES, or with ZAFO_ERR_CALL_ORDER once the session is stopping.
    // A body that calls the application asks for the stack of ThreadKind::SessionCallbackWorker.
    bool StartWorker(Job body, size_t stackSize = StackOf(ThreadKind::SessionWorker));

    // Gives up the handle, as the application's stop would. For any thread, at any time after Start began.
    void CloseSelf();

protected:
    CBaseSession() = default;

    // Closes the links and wakes whatever does not wait on StopSignal. It runs exactly once, after Start has
    // returned, also when Start failed half-way. It never runs on a thread of the session or inside one of
    // its callbacks, so it may join them.
    virtual void SessionStop() = 0;

    // For a SessionStop that has more to do once the workers are gone. False when a worker waits for the
    // caller (a ring): it is kept, and joined by a later call.
    bool JoinWorkers();

    // Asked once the slot is taken, before Start: false once a logout of the session's user has begun.
    virtual bool LoginTakesSessions() const { return true; }

private:
    friend class SessionTable;

    struct Worker {
        bool joining = false;  // guarded by m_workersMutex
        Thread thread;
    };

    void Reclaim(std::list<Worker>::iterator worker);

    // Every delivery reads the handle, the stop's flag and the gate: they lie together.
    SessionTable* m_table = nullptr;
    int32_t m_handle = -1;
    int32_t m_userId = -1;
    CallbackGate m_gate;
    Event m_stop;

    std::mutex m_workersMutex;
    std::list<Worker> m_workers;

    // Guarded by the table's lock.
    SessionState m_state = SessionState::Starting;
    std::thread::id m_driver;  // the thread that is in Start or SessionStop
    // Links a wait for the session's Start or SessionStop to the thread that runs it, for as long as it does.
    WaitNode m_driving;
};

}  // namespace quorvex
