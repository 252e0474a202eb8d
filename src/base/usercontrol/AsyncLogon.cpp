#include "base/usercontrol/AsyncLogon.h"

#include <cassert>

#include "base/error/LastError.h"
#include "base/globalcontrol/Lifecycle.h"
#include "base/protocol/LinkCommands.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/LoginsInFlight.h"
#include "base/usercontrol/Logon.h"
#include "base/usercontrol/LogonDevice.h"
#include "base/usercontrol/UserTable.h"
#include "jorm/FlexPool.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

constexpr size_t kMaxWorkers = 128;
constexpr uint32_t kWorkerIdleMs = 30000;

// A pool that runs every job it has accepted, so that none goes without its callback. It accepts jobs only
// while the library is initialised; the last clean-up stops it after lowering the count, so that no login
// can build it again behind that clean-up.
class LogonPool {
public:
    bool Post(Job job) {
        const std::lock_guard lock(m_lock);
        if (!CheckInit()) return false;
        if (IsStopping()) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        if (!m_pool)
            m_pool = std::make_unique<FlexPool>(kMaxWorkers, kWorkerIdleMs, StackOf(ThreadKind::AsyncLogin));
        const bool posted = m_pool->Post([this, job = std::move(job)] {
            RunGuarded(job);
            const std::lock_guard endLock(m_lock);
            if (--m_jobs == 0) m_drained.notify_all();
        });
        if (!posted) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        ++m_jobs;
        return true;
    }

    // Waits for every accepted job, callback included, and joins the workers.
    void Stop() {
        std::unique_ptr<FlexPool> retired;
        std::unique_lock lock(m_lock);
        ++m_stoppers;
        m_drained.wait(lock, [this] { return m_jobs == 0; });
        retired = std::move(m_pool);
        --m_stoppers;
        lock.unlock();
        // Only a clean-up stops it, which never runs on a library thread, so no library thread waits for it.
        [[maybe_unused]] const bool stopped = !retired || retired->Stop();
        assert(stopped);
    }

    bool IsStopping() const { return m_stoppers > 0; }

private:
    std::mutex m_lock;
    std::condition_variable m_drained;
    std::unique_ptr<FlexPool> m_pool;
    size_t m_jobs = 0;
    std::atomic<int> m_stoppers = 0;
};

LogonPool& GetLogonPool() {
    static auto* pool = new LogonPool;
    return *pool;
}

void StopAsyncLogonPool() {
    GetLogonPool().Stop();
}

const ServiceRegistration kRegistration(Service::AsyncLogons, {.stop = StopAsyncLogonPool});

std::optional<LoginReply> LogonUnlessEnding(const User& user, const LoginInFlight& flight) {
    std::optional<LoginReply> reply;
    // A job that a nested clean-up found queued.
    SetLastError(ZAFO_ERR_CALL_ORDER);
    if (!GetLogonPool().IsStopping() && flight.Holds())
        RunGuarded([&] { reply = LogonDevice(user.Record(), &flight.CleanupSignal()); });
    if (flight.Holds()) return reply;

    // The last clean-up has begun: the login fails as it would have at its start.
    if (reply) {
        LOGIN_RECORD login = user.Record();
        reply->StoreIn(login);
        LogoutDevice(LinkParamOf(login, kCommandLogout));
    }
    return Fail(ZAFO_ERR_NOT_INITIALIZED);
}

void AsynLogonDeviceWorkerCallBack(User& user, const LoginInFlight& flight, LOGIN_RESULT_CALLBACK callback,
                                   void* userValue) {
    std::optional<LoginReply> reply = LogonUnlessEnding(user, flight);
    if (reply) user.Update([&](LOGIN_RECORD& record) { reply->StoreIn(record); });

    user.EndAsyncLogon(reply.has_value(), [&] {
        callback(user.Id(), reply.has_value(), reply ? &reply->publicInfo : nullptr, userValue);
    });
    const std::string device = DescribeAddress(user.Address());
    if (reply) {
        LogDebug("[AsynLogonDeviceWorkerCallBack]login %s succ, %s", device.c_str(),
                 DescribeDevice(reply->facts).c_str());
    } else {
        LogDebug("[AsynLogonDeviceWorkerCallBack]login %s failed", device.c_str());
    }
}

}  // namespace

std::optional<int32_t> PostAsyncLogon(const LOGIN_RECORD& record, LOGIN_RESULT_CALLBACK callback,
                                      void* userValue) {
    if (!callback) return Fail(ZAFO_ERR_PARAMETER);
    // Held until the callback has returned, so that the last clean-up cuts the login short and waits for it.
    const auto flight = std::make_shared<LoginInFlight>();
    if (!*flight) return Failure();
    const std::shared_ptr<User> user = EnterUser(record, User::State::LoggingIn);
    if (!user) return Failure();
    if (GetLogonPool().Post([=] { AsynLogonDeviceWorkerCallBack(*user, *flight, callback, userValue); })) {
        return user->Id();
    }
    const LastErrorKeeper keeper;
    LogError("AsynLogonDeviceWorkerCallBack JORM_ThreadPoolFlex_Work failed,system error is[%d]",
             JORM_GetLastError());
    RemoveUser(*user);
    return Failure();
}

}  // namespace quorvex
