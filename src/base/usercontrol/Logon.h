// A user's life: login, login again after the device has forgotten it, and logout.
#pragma once

#include <quorvex/login.h>

#include <functional>
#include <optional>

#include "base/protocol/Reply.h"
#include "base/usercontrol/LoginRecord.h"

namespace quorvex {

class Event;
class User;

// Returns the user ID. An asynchronous login leaves `deviceInfo` alone.
std::optional<int32_t> Login(const ZAFO_DVR_LOGIN_INFO& info, ZAFO_DVR_DEVICE_INFO* deviceInfo);

// Tells the device that a login is over, and leaves the last error as it was.
void LogoutDevice(const LINK_PARAM& link);

enum class UserSessions { Close, Keep };
bool Logout(int32_t userId, UserSessions sessions);

// A device on a dynamic address may have moved. When its name does not resolve, the old address stays.
void RefreshAddress(User& user);

// Makes sure that the device knows the login. Error 47 when re-login is switched off.
bool ReLogonDevice(User& user, const Event* stop = nullptr);

// After an exchange that failed with `reply`, the `relogons`-th time: true when the device had forgotten the
// user and a new login succeeded, so that the exchange should run again. Error 47 when a few logins did not
// help.
bool RelogonToRetry(User& user, const RECV_BUF& reply, int relogons, const Event* stop = nullptr);

// Runs an exchange that fills `reply`, and runs it again after a new login while the device answers
// that it has forgotten the user. A template, so that every command calls its exchange directly.
template <typename Exchange>
bool RetryAfterRelogon(User& user, const RECV_BUF& reply, const Exchange& exchange,
                       const Event* stop = nullptr) {
    for (int relogons = 0; !exchange(); ++relogons) {
        if (!RelogonToRetry(user, reply, relogons, stop)) return false;
    }
    return true;
}

}  // namespace quorvex
