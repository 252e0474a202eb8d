#include "base/usercontrol/Device.h"

#include "base/error/LastError.h"
#include "base/usercontrol/User.h"
#include "base/usercontrol/UserTable.h"

namespace quorvex {

std::optional<Device> Device::Find(int32_t userId) {
    // One object on every path, which is then built in the caller's place rather than moved there.
    std::optional<Device> found = FindLoggedInDevice(userId);
    if (found && found->Login().IsLeaving()) {
        found.reset();
        SetLastError(ZAFO_ERR_NOT_LOGGED_IN);
    }
    return found;
}

Device::Device(std::shared_ptr<User> user) : m_user(std::move(user)), m_login(m_user->Snap()) {}

Device::Device(std::shared_ptr<User> user, const RecordSnapshot& login)
    : m_user(std::move(user)), m_login(login) {}

LINK_PARAM Device::LinkParam(uint32_t command) const {
    if (m_user->RecordVersion() != m_login.version) return m_user->LinkParam(command);
    return LinkParamOf(m_login, command);
}

int32_t Device::UserId() const {
    return m_user->Id();
}

LOGIN_RECORD Device::Record() const {
    return m_user->Record();
}

bool Device::TakesNewWork() const {
    return m_user->TakesNewWork();
}

bool Device::CheckLoggedIn() const {
    if (!m_user->IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    return true;
}

}  // namespace quorvex
