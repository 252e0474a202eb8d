#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Fixture = DeviceTest;

TEST_F(Fixture, LogsInAgainWithAnotherIdentity) {
    for (const auto form : {sim::LoginForm::Hashed, sim::LoginForm::Enciphered, sim::LoginForm::Challenge}) {
        Login({.type = 300, .loginBytes = {{64, 0x08}}, .form = form});
        EXPECT_EQ(deviceInfo.wDeviceType, 300);
        EXPECT_EQ(deviceInfo.byCapability, 0x08);
        EXPECT_EQ(device.LoginCount(), 1u);
        EXPECT_TRUE(device.Requests().empty());
    }
}

}  // namespace
}  // namespace quorvex::test
