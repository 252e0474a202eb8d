// The user table as the login code and the links see it. Everyone else uses UserCtrl.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/usercontrol/Device.h"
#include "base/usercontrol/User.h"

namespace quorvex {

// With the errors of CheckUserIndex.
std::shared_ptr<User> FindLoggedInUser(int32_t userId);

// The same, as the device that a call works with: the user's record is taken under the same lock (see
// User::tableCopy).
std::optional<Device> FindLoggedInDevice(int32_t userId);
// Renews the table's copy after a change of the user's record, if the user is still in the table. Called
// without the user's lock, which it takes after the table's.
void RefreshSnapshot(const User& user);

// In whatever state. Error 17 for an ID outside the table, 47 for a free one.
std::shared_ptr<User> FindUser(int32_t userId);
// In the order of their IDs.
std::vector<std::shared_ptr<User>> ListUsers();

// Fails with ZAFO_ERR_NOT_INITIALIZED once the last clean-up has begun.
std::shared_ptr<User> EnterUser(const LOGIN_RECORD& record, User::State state);
// Error 47 when another thread was first.
bool RemoveUser(User& user);

}  // namespace quorvex
