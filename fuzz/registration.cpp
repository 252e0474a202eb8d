// The input as what a registered device sends on its link while a command waits for its reply, delivered
// as it says (Delivery). A <stop> logs the device out on the spot.
#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/push.h>

#include <thread>

#include "base/usercontrol/UserCtrl.h"
#include "sim/device/Ciphers.h"
#include "sim/device/Connection.h"
#include "support/Frames.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kNoticeMark = 0xFEEDF00D;

int32_t ZAFO_CALL Accept(int32_t, const ZAFO_DVR_PUSH_DEVICE_INFO*, ZAFO_DVR_PUSH_HEARTBEAT_PARAM*, void*) {
    return 0;
}

uint16_t ListeningPort() {
    static const uint16_t port = [] {
        fuzz::HostileDevice::Get();
        const uint16_t free = sim::FreePort();
        ZAFO_DVR_SetRegisterCallBack(Accept, nullptr);
        fuzz::Check(ZAFO_DVR_StartListen_V30(sim::kLoopback, free, nullptr, nullptr) != ZAFO_INVALID_HANDLE,
                    "the listening server starts");
        return free;
    }();
    return port;
}

sim::Wire Registration() {
    return sim::Wire(152)
        .Fill(8, 32, 'd')
        .Put(40, sim::Encipher(sim::RegistrationKey(), sim::Wire(16)))
        .Text(56, "SN");
}

// None for a frame too long for the link, which then reads no further.
std::optional<sim::Wire> Completion(const std::string& sent) {
    constexpr size_t kHeadSize = 20;
    constexpr size_t kLongestFrame = 0x200000;
    return fuzz::Completion(sent, kHeadSize, kLongestFrame, [](const sim::Wire& stream, size_t at) {
        return kHeadSize + stream.U32At(at + 16);
    });
}

// Until the answer to a notice sent behind the input.
void AwaitNoticeAnswer(sim::Connection& link) {
    link.Send(sim::PushFrame({.command = 0x10200, .sequence = kNoticeMark}));
    while (const auto frame = link.ReadRequest()) {
        if (frame->sequence == kNoticeMark) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint16_t port = ListeningPort();
    const size_t users = GetUserCount();
    sim::Connection link(sim::Socket::Connect({sim::kLoopback, port}));
    link.Send(sim::PushFrame({.command = 0x10000}, Registration()));
    const sim::Wire answer = link.Read(48);
    fuzz::Check(answer.size() == 48 && answer.U8At(6) == 1, "a registration is accepted");
    const auto user = static_cast<int32_t>(answer.U32At(24));

    std::thread command([user] { ZAFO_DVR_ClosePreview(user, 7); });
    fuzz::Check(link.Read(24).size() == 24, "the command goes out on the link");
    const fuzz::Delivery delivery(std::string_view(reinterpret_cast<const char*>(data), size));
    bool loggedOut = false;
    const auto ending = delivery.Perform(link, [&] {
        ZAFO_DVR_Logout_V30(user);
        loggedOut = true;
    });
    const std::optional<sim::Wire> completion = Completion(delivery.Bytes());
    if (ending == fuzz::Delivery::Ending::Open && !loggedOut && completion) {
        link.Send(*completion);
        AwaitNoticeAnswer(link);
    }

    if (!loggedOut) ZAFO_DVR_Logout_V30(user);
    command.join();
    fuzz::Check(GetUserCount() == users, "the logout leaves no user behind");
    return 0;
}
