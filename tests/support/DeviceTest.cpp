#include "support/DeviceTest.h"

namespace quorvex::test {

DeviceTest::DeviceTest(const sim::Identity& identity, const char* address) : device(identity, {address}) {
    Login(identity);
}

void DeviceTest::TearDown() {
    LibraryTest::TearDown();
    device.Shutdown();
}

void DeviceTest::Login(const sim::Identity& identity) {
    if (user != ZAFO_INVALID_HANDLE) ZAFO_DVR_Logout_V30(user);
    device.SetIdentity(identity);
    user = Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), identity.user.c_str(),
                                    identity.password.c_str(), &deviceInfo));
    device.ClearRequests();
}

Device DeviceTest::UserDevice() const {
    std::optional<Device> found = Device::Find(user);
    EXPECT_TRUE(found);
    return *found;
}

}  // namespace quorvex::test
