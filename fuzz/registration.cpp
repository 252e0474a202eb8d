// The input as what a registered device sends on its link while a command waits for its reply, delivered
// as it says (Delivery). A <stop> logs the device out on the spot. The device stays registered for the next
// input when its link is brought back to a frame boundary; registering costs most of an input's time.
#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/push.h>

#include <memory>
#include <thread>

#include "base/usercontrol/UserCtrl.h"
#include "sim/device/Ciphers.h"
#include "sim/device/Connection.h"
#include "support/Frames.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kNoticeMark = 0xFEEDF00D;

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

// Until the answer to a notice sent behind the input; false when the link ends first.
bool AwaitNoticeAnswer(sim::Connection& link) {
    link.Send(sim::PushFrame({.command = 0x10200, .sequence = kNoticeMark}));
    while (const auto frame = link.ReadRequest()) {
        if (frame->sequence == kNoticeMark) return true;
    }
    return false;
}

struct Registered {
    explicit Registered(uint16_t port) : link(sim::Socket::Connect({sim::kLoopback, port})) {
        link.Send(sim::PushFrame({.command = 0x10000}, Registration()));
        const sim::Wire answer = link.Read(48);
        fuzz::Check(answer.size() == 48 && answer.U8At(6) == 1, "a registration is accepted");
        user = static_cast<int32_t>(answer.U32At(24));
    }

    sim::Connection link;
    int32_t user;
};

// Plays one input on the link. True when the link is left at a frame boundary with no command waiting, so
// that the next input meets the device as a fresh one would.
bool PlayInput(Registered& device, std::string_view input) {
    const int32_t user = device.user;
    std::thread command([user] { ZAFO_DVR_ClosePreview(user, 7); });
    const std::optional<sim::Request> request = device.link.ReadRequest();
    fuzz::Check(request.has_value(), "the command goes out on the link");
    const fuzz::Delivery delivery(input);
    bool loggedOut = false;
    const auto ending = delivery.Perform(device.link, [&] {
        ZAFO_DVR_Logout_V30(user);
        loggedOut = true;
    });
    const std::optional<sim::Wire> completion = Completion(delivery.Bytes());
    bool clean = ending == fuzz::Delivery::Ending::Open && !loggedOut && completion;
    if (clean) {
        device.link.Send(*completion);
        clean = AwaitNoticeAnswer(device.link);
    }
    // The command's own answer, in case the input gave none; one that comes late is dropped.
    if (clean) device.link.Send(sim::PushFrame({.command = request->command, .sequence = request->sequence}));
    if (!clean && !loggedOut) ZAFO_DVR_Logout_V30(user);
    command.join();
    return clean;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Registered> kept;
    static size_t users = 0;
    const uint16_t port = fuzz::ListeningPort();
    if (!kept) {
        users = GetUserCount();
        kept = std::make_unique<Registered>(port);
    }
    if (!PlayInput(*kept, std::string_view(reinterpret_cast<const char*>(data), size))) {
        kept.reset();
        fuzz::Check(GetUserCount() == users, "the logout leaves no user behind");
    }
    return 0;
}
