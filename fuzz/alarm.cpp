// The input as the frames of an armed link, and as one frame to a listening server.
#include "base/bytes/ByteReader.h"
#include "module/alarm/AlarmStream.h"
#include "module/monitor/ListenAlarms.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes input(data, size);
    const auto check = [&](Bytes message) {
        fuzz::Check(message.size() <= sizeof(ZAFO_DVR_IP_ALARM_INFO_V31) + size,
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
    return 0;
}
