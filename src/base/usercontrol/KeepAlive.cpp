#include "base/usercontrol/KeepAlive.h"

#include "base/baseengine/Closers.h"
#include "base/baseengine/Exceptions.h"
#include "base/error/LastError.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/ProtocolSocket.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/UserTable.h"
#include "jorm/Period.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

constexpr auto kKeepAlivePeriod = 120s;
constexpr size_t kMaxWorkers = 128;
constexpr uint32_t kWorkerIdleMs = 30000;

}  // namespace

KeepAlive::KeepAlive() : m_pool(kMaxWorkers, kWorkerIdleMs, StackOf(ThreadKind::KeepAliveJob)) {}

KeepAlive::~KeepAlive() {
    m_stop.Set();
    m_thread.Join();
    m_pool.Stop();
}

void KeepAlive::Stop(std::unique_ptr<KeepAlive> keepAlive) {
    keepAlive->m_stop.Set();
    // A job that loses a device closes its sessions, whose stop may wait for the caller.
    JoinOrCloseLater([keepAlive = std::shared_ptr<KeepAlive>(std::move(keepAlive))] {
        return keepAlive->m_thread.Join() && keepAlive->m_pool.Stop();
    });
}

std::unique_ptr<KeepAlive> KeepAlive::Start() {
    std::unique_ptr<KeepAlive> keepAlive(new KeepAlive);
    if (keepAlive->m_thread.Start([self = keepAlive.get()] { self->UserExchange(); },
                                  StackOf(ThreadKind::KeepAlive)))
        return keepAlive;
    LogError("create UserExchange thread failed[syserr: %d]!!!", JORM_GetLastError());
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

void KeepAlive::UserExchange() {
    while (!m_stop.Wait(Period(kKeepAlivePeriod))) {
        RunGuarded([this] { UserLoopCheckExchange(); });
    }
}

void KeepAlive::UserLoopCheckExchange() {
    for (const std::shared_ptr<User>& user : ListUsers()) {
        if (m_stop.IsSet()) return;
        if (!user->IsLoggedIn() || user->IsPushMode() || user->keepAliveRunning.exchange(true)) continue;
        // Cleared when the job goes, whether it ran, threw or was dropped.
        const std::shared_ptr<User> claim(user.get(), [user](User*) { user->keepAliveRunning = false; });
        if (!m_pool.Post([this, claim] { KeepAliveJob(*claim); })) {
            LogError("UserLoopCheckExchange JORM_ThreadPoolFlex_Work failed,system error is[%d]",
                     JORM_GetLastError());
        }
    }
}

void KeepAlive::KeepAliveJob(User& user) {
    const auto wanted = [&] { return !m_stop.IsSet() && user.IsLoggedIn(); };
    RECV_BUF reply;
    const auto ask = [&] {
        const bool answered = ShellExecuteCommand(user.LinkParam(kCommandKeepAlive), {}, reply, &m_stop);
        if (!wanted()) return answered;
        const bool failedBefore = user.keepAliveFailed.exchange(!answered);
        if (!answered) PostException(ZAFO_EXCEPTION_DEVICE_LOST, user.Id(), user.Id(), 0);
        if (answered && failedBefore) PostException(ZAFO_EXCEPTION_DEVICE_BACK, user.Id(), user.Id(), 0);
        return answered;
    };
    if (wanted()) RetryAfterRelogon(user, reply, ask, &m_stop);
}

}  // namespace quorvex
