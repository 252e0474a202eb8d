#include "sim/app/AlarmUpload.h"

namespace quorvex::sim {
namespace {

constexpr uint8_t kAlarmV30 = 18;
constexpr size_t kFrameHead = 7;
constexpr size_t kSenderSize = 125;
constexpr size_t kAlarmSize = 100;
constexpr uint32_t kLoopbackWord = 0x7F000001;

// Who sends it: its user as its name, its serial number, its address and its port.
Wire Sender(const Device& device) {
    const Identity identity = device.GetIdentity();
    return Wire(kSenderSize)
        .Text(5, identity.user)
        .Text(37, identity.serial)
        .LittleU32(85, kLoopbackWord)
        .LittleU16(109, device.Port());
}

}  // namespace

bool UploadAlarm(Device& device, uint16_t serverPort) {
    const Wire body = Sender(device) + Wire(kAlarmSize).U8(4, 1);
    const Wire frame = Wire(kFrameHead).LittleU32(0, kFrameHead + body.size()).U8(6, kAlarmV30) + body;
    try {
        Connection& link = device.Dial(serverPort);
        link.Send(frame);
        link.ReadToEnd();
        link.HangUp();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace quorvex::sim
