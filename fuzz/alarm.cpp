// The input as the frames of an armed link, and as one frame to a listening server. With "<armed>" in front,
// it is what a device sends on a link that the library armed, delivered as it says (Delivery); a <stop>
// closes the link there.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>

#include <atomic>

#include "base/bytes/ByteReader.h"
#include "module/alarm/AlarmStream.h"
#include "module/monitor/ListenAlarms.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

std::atomic<bool> armed = false;

void ZAFO_CALL Receive(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void* buffer, uint32_t length, void*) {
    fuzz::Check(armed, "no alarm comes after the close");
    const Buffer copy(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + length);
}

void ArmedLink(fuzz::HostileDevice& device, std::span<const uint8_t> input) {
    static const bool listening = ZAFO_DVR_SetDVRMessageCallBack_V30(Receive, nullptr);
    fuzz::Check(listening, "the message callback is set");
    device.Play(input.data(), input.size());
    armed = true;
    const int32_t link = ZAFO_DVR_SetupAlarmChan_V30(device.User());
    if (link != ZAFO_INVALID_HANDLE) {
        device.AwaitStop();
        fuzz::Check(ZAFO_DVR_CloseAlarmChan_V30(link), "an armed link closes");
    }
    armed = false;
}

void Frames(Bytes input) {
    const auto check = [&](Bytes message) {
        fuzz::Check(message.size() <= sizeof(ZAFO_DVR_IP_ALARM_INFO_V31) + input.size(),
                    "a message holds a record and no more than came");
    };

    AlarmStream stream(0, {.deliver = [&](int32_t, Bytes message) { check(message); },
                           .acknowledge = [](uint32_t, uint32_t) {},
                           .answer = [](Bytes) {}});
    for (ByteReader frames(input); frames.Remaining() > 0;) {
        const size_t length = ByteReader(frames.Rest()).U32();
        // A copy, so that the sanitizer sees where the frame ends.
        const Bytes frame = frames.Take(length > 0 ? length : 1);
        stream.ProcessAlarm(Buffer(frame.begin(), frame.end()));
    }

    ProcessListenAlarm(
        input, JORM_MakeAddrByInt(0x7F000001, 1),
        {.deliver = [&](const ALARM_MSG_HEADER&, Bytes message) { check(message); }, .answer = [](Bytes) {}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span input(data, size);
    if (fuzz::TakeWord(input, "<armed>")) {
        ArmedLink(fuzz::HostileDevice::Get(), input);
    } else {
        Frames(input);
    }
    return 0;
}
