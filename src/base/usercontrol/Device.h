// The login that one call works with, from the frame's check to its last reply. Holding it, the call
// can never reach a later login that another thread has given the same ID, and every layer sees the
// same device facts.
#pragma once

#include <memory>
#include <optional>

#include "base/usercontrol/DeviceFacts.h"
#include "base/usercontrol/LoginRecord.h"

namespace quorvex {

class User;

class Device {
public:
    // With the errors of CheckUserIndex, and 102 once a logout of the user has begun.
    static std::optional<Device> Find(int32_t userId);

    explicit Device(std::shared_ptr<User> user);
    // With the record as it was taken with the user.
    Device(std::shared_ptr<User> user, const RecordSnapshot& login);

    int32_t UserId() const;
    // As they were when the call began, so that the row and the conversions agree.
    const DeviceFacts& Facts() const { return m_login.facts; }
    bool IsPushMode() const { return m_login.facts.pushMode; }
    // The current record: a login again during the call changes its session.
    LOGIN_RECORD Record() const;
    // A TCP link to the device under the current login: the one taken with the facts while the record
    // stands unchanged, so that a command takes no lock of the user's.
    LINK_PARAM LinkParam(uint32_t command) const;
    // Error 102 once the login has ended.
    bool CheckLoggedIn() const;
    // False once a logout has begun: no session may start for it then.
    bool TakesNewWork() const;

    User& Login() const { return *m_user; }
    const std::shared_ptr<User>& SharedLogin() const { return m_user; }

private:
    std::shared_ptr<User> m_user;
    RecordSnapshot m_login;
};

}  // namespace quorvex
