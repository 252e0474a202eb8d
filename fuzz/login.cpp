// The replies to a login: challenges, changes of form and version, and the device's information.
#include <quorvex/login.h>

#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    device.Play(data, size);
    ZAFO_DVR_DEVICE_INFO info;
    const int32_t user = ZAFO_DVR_Login_V30(sim::kLoopback, device.Port(), sim::kUser, sim::kPassword, &info);
    if (user != ZAFO_INVALID_HANDLE) fuzz::Check(ZAFO_DVR_Logout_V30(user), "a user can log out");
    return 0;
}
