// A user's life: login, login again after the device has forgotten it, and logout.
#pragma once

#include <quorvex/login.h>

#include <functional>
#include <optional>

#include "base/protocol/Reply.h"

namespace quorvex {

class Event;
class User;

// Returns the user ID. An asynchronous login leaves `deviceInfo` alone.
std::optional<int32_t> Login(const ZAFO_DVR_LOGIN_INFO& info, ZAFO_DVR_DEVICE_INFO* deviceInfo);

enum class UserSessions { Close, Keep };
bool Logout(int32_t userId, UserSessions sessions);

// A device on a dynamic address may have moved. When its name does not resolve, the old address stays.
void RefreshAddress(User& user);

// Makes sure that the device knows the login. Error 47 when re-login is switched off.
bool ReLogonDevice(User& user, const Event* stop = nullptr);

// Runs an exchange that fills `reply`, and runs it again after a new login while the device answers
// that it has forgotten the user. Error 47 when a few logins did not help.
bool RetryAfterRelogon(User& user, const RECV_BUF& reply, const std::function<bool()>& exchange,
                       const Event* stop = nullptr);

}  // namespace quorvex
