// The replies to a login: challenges, changes of form and version, and the device's information. Then a
// command of the new user, whose reply a logout may meet half way.
#include <quorvex/login.h>
#include <quorvex/work_state.h>

#include <atomic>
#include <thread>

#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    device.Play(data, size);
    ZAFO_DVR_DEVICE_INFO info;
    const int32_t user = ZAFO_DVR_Login_V30(sim::kLoopback, device.Port(), sim::kUser, sim::kPassword, &info);
    if (user == ZAFO_INVALID_HANDLE) return 0;

    std::atomic<bool> answered = false;
    std::thread command([&] {
        auto state = std::make_unique<ZAFO_DVR_WORKSTATE_V30>();
        ZAFO_DVR_GetDVRWorkState_V30(user, state.get());
        answered = true;
        device.Wake();
    });
    device.AwaitStop([&](const auto&) { return answered.load(); });
    fuzz::Check(ZAFO_DVR_Logout_V30(user), "a user can log out");
    command.join();
    return 0;
}
