// A module's engine is one line, and needs no object, getter or registration:
//     using CNetFormatEngine = CBaseModule<CNetFormatSession, ModuleId::Format>;
// docs/extending.md shows a whole module.
#pragma once

#include <concepts>
#include <utility>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/CallbackSlot.h"
#include "base/baseengine/MemPool.h"
#include "base/baseengine/ModuleRegistry.h"
#include "base/baseengine/SessionTable.h"
#include "base/error/LastError.h"

namespace quorvex {

// A handle is refused with ZAFO_ERR_PARAMETER when it is out of range, and with ZAFO_ERR_CALL_ORDER when it
// names no session, one that is being stopped, or the module is not in use.
template <std::derived_from<CBaseSession> Session, ModuleId kModule>
class CBaseModule {
public:
    using SessionClass = Session;
    static constexpr uint32_t kMaxSessions = MaxSessionsOf(kModule);

    // Makes a session, of a class derived from Session if need be, and returns its handle once its
    // `Start(arguments...)` has succeeded. Otherwise it stops the session and keeps Start's error.
    template <std::derived_from<Session> Impl = Session, typename... Arguments>
    static std::optional<int32_t> Create(int32_t userId, Arguments&&... arguments) {
        return CreateWith<Impl>(
            userId, [&](Impl& session) { return session.Start(std::forward<Arguments>(arguments)...); });
    }

    // For a second way to start, or a constructor with arguments: start(session) takes the place of Start.
    template <std::derived_from<Session> Impl = Session, typename Starter, typename... Arguments>
    static std::optional<int32_t> CreateWith(int32_t userId, Starter&& start, Arguments&&... arguments) {
        const auto session = Pool().template MakeShared<Impl>(std::forward<Arguments>(arguments)...);
        return Table().Start(session, userId, [&]() -> bool { return start(*session); });
    }

    // When it returns, none of the session's callbacks will start, and none is running except those that wait
    // for the caller. Called from a callback or a library thread, it leaves SessionStop to another thread.
    static bool Stop(int32_t handle) { return Table().Stop(handle); }

    static std::shared_ptr<Session> Find(int32_t handle) {
        return std::static_pointer_cast<Session>(Table().Find(handle, SessionTable::Caller::Application));
    }

    // For a device that calls back with a handle, which it may do while Start is still running.
    static std::shared_ptr<Session> FindEvenIfStarting(int32_t handle) {
        return std::static_pointer_cast<Session>(Table().Find(handle, SessionTable::Caller::Device));
    }

    // The result of operation(session), or a failure of that type. An operation without a result gives true.
    template <typename Operation, typename Result = std::invoke_result_t<Operation, Session&>>
    static std::conditional_t<std::is_void_v<Result>, bool, Result> With(int32_t handle,
                                                                         Operation&& operation) {
        const auto session = Find(handle);
        if (!session) return Failure();
        if constexpr (std::is_void_v<Result>) {
            std::invoke(operation, *session);
            return true;
        } else {
            return std::invoke(operation, *session);
        }
    }

    // The running sessions, in the order of their handles.
    static std::vector<std::shared_ptr<Session>> All(int32_t userId = kAllUsers) {
        std::vector<std::shared_ptr<Session>> sessions;
        for (const auto& session : Table().Running(userId))
            sessions.push_back(std::static_pointer_cast<Session>(session));
        return sessions;
    }

private:
    static SessionTable& Table() { return SessionTable::Of(kModule); }

    static MemPool& Pool() {
        constexpr size_t kBlocksPerChunk = 8;
        // A call in progress can keep a stopped session alive after its slot has been taken again.
        static auto& pool = *new MemPool(sizeof(Session), kBlocksPerChunk, 2 * kMaxSessions);
        return pool;
    }
};

}  // namespace quorvex
