#include "base/usercontrol/UserCtrl.h"

#include "base/error/LastError.h"
#include "base/usercontrol/Device.h"
#include "base/usercontrol/UserTable.h"

namespace quorvex {
namespace {

template <typename T>
std::optional<T> ReadUser(int32_t userId, T (User::*getter)() const) {
    const std::shared_ptr<User> user = FindLoggedInUser(userId);
    if (!user) return Failure();
    return (*user.*getter)();
}

bool UpdateUser(int32_t userId, const std::function<void(LOGIN_RECORD&)>& change) {
    const std::shared_ptr<User> user = FindLoggedInUser(userId);
    if (user) user->Update(change);
    return user != nullptr;
}

}  // namespace

bool CheckUserIndex(int32_t userId) {
    return Device::Find(userId).has_value();
}

std::optional<DeviceFacts> GetDeviceFacts(int32_t userId) {
    return ReadUser(userId, &User::Facts);
}

std::optional<JORM_ADDR_T> GetDeviceAddress(int32_t userId) {
    return ReadUser(userId, &User::Address);
}

std::optional<LOGIN_RECORD> GetLoginRecord(int32_t userId) {
    return ReadUser(userId, &User::Record);
}

bool SetStreamKey(int32_t userId, const StreamKey& key) {
    return UpdateUser(userId, [&](LOGIN_RECORD& record) { record.streamKey = key; });
}

bool SetStreamKey(const Device& device, const StreamKey& key) {
    if (!device.CheckLoggedIn()) return Failure();
    device.Login().Update([&](LOGIN_RECORD& record) { record.streamKey = key; });
    return true;
}

bool SetCmsHandle(int32_t userId, int32_t cmsHandle) {
    return UpdateUser(userId, [&](LOGIN_RECORD& record) { record.cmsHandle = cmsHandle; });
}

std::optional<int32_t> FindUserByAddress(std::string_view addressText) {
    for (const std::shared_ptr<User>& user : ListUsers()) {
        if (JORM_GetAddrString(user->Address()) == addressText) return user->Id();
    }
    return std::nullopt;
}

uint32_t GetUserCount() {
    return static_cast<uint32_t>(ListUsers().size());
}

std::optional<int32_t> AddUser(const LOGIN_RECORD& record) {
    const std::shared_ptr<User> user = EnterUser(record, User::State::LoggedIn);
    if (!user) return Failure();
    return user->Id();
}

bool DelUser(int32_t userId) {
    const std::shared_ptr<User> user = FindUser(userId);
    return user && RemoveUser(*user);
}

}  // namespace quorvex
