#include "base/usercontrol/UserTable.h"

#include "base/baseengine/ModuleRegistry.h"
#include "base/error/LastError.h"
#include "base/globalcontrol/Lifecycle.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/KeepAlive.h"
#include "base/usercontrol/LoginsInFlight.h"
#include "base/usercontrol/UserCtrl.h"
#include "jorm/LightMutex.h"

namespace quorvex {
namespace {

struct Table {
    // Every device call takes it once to find its user, for a few instructions of work.
    LightMutex lock;
    std::array<std::shared_ptr<User>, kMaxUsers> users;
    int32_t total = 0;
    int32_t lastId = -1;
    // Runs while there are users that it has to watch: those not in push mode.
    std::unique_ptr<KeepAlive> keepAlive;
    int32_t watched = 0;
};

Table& GetTable() {
    static auto* table = new Table;
    return *table;
}

bool IsInTable(int32_t userId) {
    return userId >= 0 && userId < kMaxUsers;
}

std::shared_ptr<User> UserAt(int32_t userId) {
    Table& table = GetTable();
    const std::lock_guard lock(table.lock);
    return table.users[userId];
}

// The devices are not told: one that can't be reached would hold up the clean-up.
void CleanUpUsers() {
    StopLoginsInFlight();
    for (const std::shared_ptr<User>& user : ListUsers()) {
        if (const uint32_t sessions = CountUserSessions(user->Id())) {
            LogDebug("force close all links of user[%d][link number: %u]", user->Id(), sessions);
            ForceCloseModules(user->Id());
        }
        RemoveUser(*user);
    }
}

const ServiceRegistration kRegistration(Service::UserTable, {.stop = CleanUpUsers});

}  // namespace

std::shared_ptr<User> FindLoggedInUser(int32_t userId) {
    if (!IsInTable(userId)) return Fail(ZAFO_ERR_PARAMETER);
    std::shared_ptr<User> user = UserAt(userId);
    if (!user || !user->IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    return user;
}

std::optional<Device> FindLoggedInDevice(int32_t userId) {
    if (!IsInTable(userId)) return Fail(ZAFO_ERR_PARAMETER);
    std::optional<Device> found;
    {
        Table& table = GetTable();
        const std::lock_guard lock(table.lock);
        if (const std::shared_ptr<User>& user = table.users[userId]) found.emplace(user, user->tableCopy);
    }
    if (!found || !found->Login().IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    return found;
}

void RefreshSnapshot(const User& user) {
    Table& table = GetTable();
    const std::lock_guard lock(table.lock);
    if (const std::shared_ptr<User>& entry = table.users[user.Id()]; entry.get() == &user) {
        entry->tableCopy = user.Snap();
    }
}

std::shared_ptr<User> FindUser(int32_t userId) {
    if (!IsInTable(userId)) return Fail(ZAFO_ERR_PARAMETER);
    std::shared_ptr<User> user = UserAt(userId);
    if (!user) return Fail(ZAFO_ERR_NO_SUCH_USER);
    return user;
}

std::vector<std::shared_ptr<User>> ListUsers() {
    Table& table = GetTable();
    const std::lock_guard lock(table.lock);
    std::vector<std::shared_ptr<User>> users;
    for (const std::shared_ptr<User>& user : table.users) {
        if (user) users.push_back(user);
    }
    return users;
}

std::shared_ptr<User> EnterUser(const LOGIN_RECORD& record, User::State state) {
    Table& table = GetTable();
    const std::lock_guard lock(table.lock);
    // Checked under the lock that the last clean-up's removal takes after lowering the count, so no user
    // and no keep-alive thread comes after it.
    if (!CheckInit()) return Failure();
    if (table.total == kMaxUsers) return Fail(ZAFO_ERR_TOO_MANY_SESSIONS);

    // IDs go round, so that a stale one is unlikely to name another device.
    int32_t probes = 0;
    const auto candidate = [&] { return (table.lastId + 1 + probes) % kMaxUsers; };
    while (table.users[candidate()])
        ++probes;
    auto user = std::make_shared<User>(candidate(), record, state);

    if (!user->IsPushMode()) {
        if (!table.keepAlive) table.keepAlive = KeepAlive::Start();
        if (!table.keepAlive) return Failure();
        ++table.watched;
    }
    table.lastId = user->Id();
    table.users[user->Id()] = user;
    user->tableCopy = user->Snap();
    ++table.total;
    LogDebug("[UserCtrlInstance::AddUser] m_nCurrentUserIndex=%d, i=%d, m_nTotalUserNum=%d", table.lastId,
             probes, table.total);
    return user;
}

namespace {

bool TakeUser(User& user, std::unique_ptr<KeepAlive>& retired) {
    Table& table = GetTable();
    const std::lock_guard lock(table.lock);
    if (table.users[user.Id()].get() != &user) return Fail(ZAFO_ERR_NO_SUCH_USER);

    user.MarkGone();
    if (!user.IsPushMode() && --table.watched == 0) retired = std::move(table.keepAlive);
    if (--table.total == 0) table.lastId = -1;
    LogDebug("[%d] DelUser CurrentUserIndex %d total[%d]", user.Id(), table.lastId, table.total);
    table.users[user.Id()].reset();
    return true;
}

}  // namespace

bool RemoveUser(User& user) {
    std::unique_ptr<KeepAlive> retired;
    const bool removed = TakeUser(user, retired);
    // Stopped once the lock is free again, since its thread takes that lock.
    if (retired) KeepAlive::Stop(std::move(retired));
    return removed;
}

}  // namespace quorvex
