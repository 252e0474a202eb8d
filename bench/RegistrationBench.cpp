/*
 * Registers 2000 devices with the library's listener, all played by one simulated device, then
 * runs a command on each user ID and counts the successes. The registrations go one after another,
 * and all are finished before the first command.
 */
#include <quorvex/callbacks.h>
#include <quorvex/listen.h>
#include <quorvex/push.h>
#include <quorvex/record_index.h>

#include "sim/device/Device.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kDevices = 2000;
constexpr uint32_t kRegister = 0x10000;
constexpr uint32_t kUpdateRecordIndex = 0x116108;
constexpr size_t kPushHeaderSize = 20;

int32_t ZAFO_CALL AcceptAll(int32_t, const ZAFO_DVR_PUSH_DEVICE_INFO*, ZAFO_DVR_PUSH_HEARTBEAT_PARAM*,
                            void*) {
    return 0;
}

// Returns the user ID that the library gave the device.
int32_t Register(sim::Device& device, uint16_t port) {
    const sim::Wire password = sim::Encipher(sim::RegistrationKey(), sim::Wire(16).Text(0, sim::kPassword));
    sim::Connection& link = device.Dial(port);
    link.Send(sim::PushFrame(
        {.command = kRegister},
        sim::Wire(152).Put(40, password).U32(112, 0x7F000001).U32(140, sim::Identity().version)));
    // The header's field at offset 16 is the length of the body after it. Both are read here
    // before Serve gets the link, so the answer is no longer in the stream by then.
    const sim::Wire header = link.Read(kPushHeaderSize);
    const sim::Wire answer = link.Read(header.U32At(16));
    device.Serve(link);
    return static_cast<int32_t>(answer.U32At(4));
}

const Benchmark kRegistrations("registrations", [] {
    sim::Device device;
    device.StopLogging();
    device.Reply(kUpdateRecordIndex);
    const uint16_t port = sim::FreePort();
    ZAFO_DVR_SetRegisterCallBack(AcceptAll, nullptr);
    Require(ZAFO_DVR_StartListen_V30(device.Address(), port, nullptr, nullptr) >= 0, "listening");

    std::vector<int32_t> users(kDevices);
    for (int32_t& user : users) {
        user = Register(device, port);
    }
    double answered = 0;
    for (const int32_t user : users) {
        // Results are added as numbers: 2000 calls that return 1 reach the bound, and one that
        // returns 0 leaves the figure short.
        answered += ZAFO_DVR_UpdateRecordIndex(user, 1);
    }
    Report({.what = "registered devices that answer a command", .figure = answered, .atLeast = kDevices});
});

}  // namespace
}  // namespace quorvex::bench
