// The input as the frames of an armed link, and as one frame to a listening server. With "<armed>" in front,
// it is what a device sends on a link that the library armed, delivered as it says (Delivery); a <stop>
// closes the link there.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "jorm/bytes/ByteReader.h"
#include "module/alarm/AlarmStream.h"
#include "module/monitor/ListenAlarms.h"
#include "support/Frames.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kMarker = 0x600DF00D;
constexpr uint32_t kMotion = 0x14;
constexpr size_t kLengthSize = 4;
// Beyond this a frame is left open, and the link fails at the end of the stream.
constexpr size_t kLongestFrame = 0x100000;

std::atomic<bool> armed = false;
std::atomic<bool> markerSent = false;
std::atomic<bool> markerSeen = false;

void ZAFO_CALL Receive(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void* buffer, uint32_t length, void*) {
    fuzz::Check(armed, "no alarm comes after the close");
    const Buffer copy(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + length);
    uint32_t first = 0;
    std::memcpy(&first, copy.data(), std::min(copy.size(), sizeof first));
    if (first != kMarker) return;
    markerSeen = true;
    fuzz::HostileDevice::Get().Wake();
}

// Completes the frame that the input leaves open, and sends a motion alarm behind it, whose delivery shows
// that the library has read everything before it. None behind a frame that is too long.
void SendMarker(sim::Connection& link, const std::string& sent) {
    const std::optional<sim::Wire> completion =
        fuzz::Completion(sent, kLengthSize, kLongestFrame,
                         [](const sim::Wire& stream, size_t at) { return stream.U32At(at); });
    if (!completion) return;
    markerSent = link.Send(*completion + sim::Packet(sim::Words({kMotion, kMarker}) + sim::Wire(20)));
}

void ArmedLink(fuzz::HostileDevice& device, std::span<const uint8_t> input) {
    static const bool listening = ZAFO_DVR_SetDVRMessageCallBack_V30(Receive, nullptr);
    fuzz::Check(listening, "the message callback is set");
    device.Play(input.data(), input.size(), SendMarker);
    markerSent = markerSeen = false;
    armed = true;
    const int32_t link = ZAFO_DVR_SetupAlarmChan_V30(device.User());
    if (link != ZAFO_INVALID_HANDLE) {
        // Without a marker on its way, the library meets the stop as it reads.
        device.AwaitStop([](const fuzz::HostileDevice::Progress& progress) {
            return markerSeen || progress.open == 0 || (progress.sending == 0 && !markerSent);
        });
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
    const bool onLink = fuzz::TakeWord(input, "<armed>");
    onLink ? ArmedLink(fuzz::HostileDevice::Get(), input) : Frames(input);
    return 0;
}
