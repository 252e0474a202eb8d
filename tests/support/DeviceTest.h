#pragma once

#include <quorvex/login.h>

#include "base/usercontrol/Device.h"
#include "support/LibraryTest.h"

namespace quorvex::test {

// A library that is logged in to a simulated device, whose log of requests starts out empty.
class DeviceTest : public LibraryTest {
protected:
    explicit DeviceTest(const sim::Identity& identity = {}, const char* address = sim::kLoopback);
    void TearDown() override;

    // Replaces the user with one of a device that says this about itself: Login({.version = 0x0300209B}).
    void Login(const sim::Identity& identity = {});
    // The user's device, as an export's check finds it.
    Device UserDevice() const;

    sim::Device device;
    int32_t user = ZAFO_INVALID_HANDLE;
    ZAFO_DVR_DEVICE_INFO deviceInfo{};
};

}  // namespace quorvex::test
