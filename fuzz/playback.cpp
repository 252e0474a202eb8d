// The start reply and the frames of a playback, by name and by time span.
#include <quorvex/playback.h>

#include "jorm/Time.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

// The input always ends, and so must the playback.
void PlayOut(int32_t handle) {
    if (handle == ZAFO_INVALID_HANDLE) return;
    int32_t position;
    while ((position = ZAFO_DVR_GetPlayBackPos(handle)) >= 0 && position < 100)
        JORM_USleep(100);
    fuzz::Check(position == 100 || position == ZAFO_PLAY_POSITION_FAILED, "a playback finishes or fails");
    ZAFO_DVR_StopPlayBack(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr ZAFO_DVR_TIME_WORDS kTime{2024, 5, 6, 7, 8, 9};
    auto& device = fuzz::HostileDevice::Get();
    device.Play(data, size);
    PlayOut(ZAFO_DVR_PlayBackByName(device.User(), "recording", nullptr));
    device.Play(data, size);
    PlayOut(ZAFO_DVR_PlayBackByTime(device.User(), 1, &kTime, &kTime, nullptr));
    return 0;
}
