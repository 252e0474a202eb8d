// The start reply and the frames of a playback by name, or by time span with "<time>" in front, stopped
// where the input says.
#include <quorvex/playback.h>

#include "jorm/Time.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

// The input always ends, and so must the playback, unless the caller stops it first.
void PlayOut(fuzz::HostileDevice& device, int32_t handle) {
    if (handle == ZAFO_INVALID_HANDLE) return;
    int32_t position;
    bool stopped = false;
    while (!stopped && (position = ZAFO_DVR_GetPlayBackPos(handle)) >= 0 && position < 100) {
        stopped = device.TakeStop();
        JORM_USleep(100);
    }
    fuzz::Check(stopped || position == 100 || position == ZAFO_PLAY_POSITION_FAILED,
                "a playback finishes or fails");
    fuzz::Check(ZAFO_DVR_StopPlayBack(handle), "a playback stops");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr ZAFO_DVR_TIME_WORDS kTime{2024, 5, 6, 7, 8, 9};
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    const bool byTime = fuzz::TakeWord(input, "<time>");
    device.Play(input.data(), input.size());
    PlayOut(device, byTime ? ZAFO_DVR_PlayBackByTime(device.User(), 1, &kTime, &kTime, nullptr)
                           : ZAFO_DVR_PlayBackByName(device.User(), "recording", nullptr));
    return 0;
}
