// The start reply and the frames of a playback by name, or by time span with "<time>" in front, stopped
// where the input says. With "<label>" next, a label is put into the recording, whose reply comes on a
// connection of its own.
#include <quorvex/playback.h>

#include <atomic>
#include <vector>

#include "jorm/Time.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

std::atomic<int32_t> stoppedPlayback = ZAFO_INVALID_HANDLE;

// Reads each byte, for the sanitizer to check.
void ZAFO_CALL Touch(int32_t handle, uint32_t, const uint8_t* data, uint32_t size, void*) {
    fuzz::Check(handle != stoppedPlayback, "no data comes after the stop");
    if (data) const std::vector<uint8_t> copy(data, data + size);
}

void InsertLabel(int32_t handle) {
    const ZAFO_DVR_LABEL_RECORD label{.dwSize = sizeof label};
    ZAFO_DVR_LABEL_ID id{};
    ZAFO_DVR_InsertRecordLabel(handle, &label, &id);
}

// The input always ends, and so must the playback, unless the caller stops it first.
void PlayOut(fuzz::HostileDevice& device, int32_t handle, bool labelled) {
    stoppedPlayback = ZAFO_INVALID_HANDLE;
    if (handle == ZAFO_INVALID_HANDLE) return;
    ZAFO_DVR_SetPlayDataCallBack(handle, Touch, nullptr);
    if (labelled) InsertLabel(handle);
    int32_t position;
    bool stopped = false;
    while (!stopped && (position = ZAFO_DVR_GetPlayBackPos(handle)) >= 0 && position < 100) {
        stopped = device.TakeStop();
        JORM_USleep(100);
    }
    fuzz::Check(stopped || position == 100 || position == ZAFO_PLAY_POSITION_FAILED,
                "a playback finishes or fails");
    fuzz::Check(ZAFO_DVR_StopPlayBack(handle), "a playback stops");
    stoppedPlayback = handle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr ZAFO_DVR_TIME_WORDS kTime{2024, 5, 6, 7, 8, 9};
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    const bool byTime = fuzz::TakeWord(input, "<time>");
    const bool labelled = fuzz::TakeWord(input, "<label>");
    device.Play(input.data(), input.size());
    PlayOut(device,
            byTime ? ZAFO_DVR_PlayBackByTime(device.User(), 1, &kTime, &kTime, nullptr)
                   : ZAFO_DVR_PlayBackByName(device.User(), "recording", nullptr),
            labelled);
    return 0;
}
