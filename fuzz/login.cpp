// The replies to a login: challenges, changes of form and version, and the device's information. Then a
// command of the new user, whose reply a logout may meet half way. With "<async>" in front, the login
// reports to a callback.
#include <quorvex/login.h>
#include <quorvex/work_state.h>

#include <atomic>
#include <cstring>
#include <semaphore>
#include <thread>

#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

struct Outcome {
    std::binary_semaphore reported{0};
    bool succeeded = false;
};

void ZAFO_CALL Reported(int32_t, uint32_t result, ZAFO_DVR_DEVICE_INFO* info, void* outcome) {
    auto& given = *static_cast<Outcome*>(outcome);
    fuzz::Check((result == 1) == (info != nullptr), "the information comes with a success only");
    if (info) {
        const ZAFO_DVR_DEVICE_INFO copy = *info;  // the sanitizer sees a record that is not whole
        static_cast<void>(copy);
    }
    given.succeeded = result == 1;
    given.reported.release();
}

// The user, or none; a failed asynchronous login is logged out.
int32_t LogIn(uint16_t port, bool async) {
    if (!async) {
        ZAFO_DVR_DEVICE_INFO info;
        const int32_t user = ZAFO_DVR_Login_V30(sim::kLoopback, port, sim::kUser, sim::kPassword, &info);
        return user;
    }
    Outcome outcome;
    ZAFO_DVR_LOGIN_INFO login{
        .wPort = port, .cbLoginResult = Reported, .pUser = &outcome, .dwAsynchronous = 1};
    std::strcpy(login.sDeviceAddress, sim::kLoopback);
    std::strcpy(login.sUserName, sim::kUser);
    std::strcpy(login.sPassword, sim::kPassword);
    const int32_t user = ZAFO_DVR_Login_V40(&login, nullptr);
    if (user == ZAFO_INVALID_HANDLE) return user;
    outcome.reported.acquire();
    if (outcome.succeeded) return user;
    fuzz::Check(ZAFO_DVR_Logout_V30(user), "a failed login's user is logged out");
    return ZAFO_INVALID_HANDLE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    const bool async = fuzz::TakeWord(input, "<async>");
    device.Play(input.data(), input.size());
    const int32_t user = LogIn(device.Port(), async);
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
