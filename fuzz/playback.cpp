// The start reply and the frames of a playback by name, or by time span with "<time>" in front, played
// forwards or, with "<reverse>" next, backwards, and stopped where the input says. With "<label>" next, a
// label is put into the recording, whose reply comes on a connection of its own. With "<controls>" next, a
// count byte and as many pairs of bytes follow, each a control and its value, which the application gives
// while the frames come.
#include <quorvex/playback.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "jorm/Time.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint8_t kGuard = 0xA5;
constexpr size_t kMostControls = 16;
constexpr std::chrono::seconds kNoticing(5);

std::atomic<int32_t> stoppedPlayback = ZAFO_INVALID_HANDLE;

// Reads each byte, for the sanitizer to check.
void ZAFO_CALL Touch(int32_t handle, uint32_t, const uint8_t* data, uint32_t size, void*) {
    fuzz::Check(handle != stoppedPlayback, "no data comes after the stop");
    if (data) const std::vector<uint8_t> copy(data, data + size);
}

std::string Scratch(const char* name) {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("quorvex-fuzz-playback-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return (folder / name).string();
}

void InsertLabel(int32_t handle) {
    const ZAFO_DVR_LABEL_RECORD label{.dwSize = sizeof label};
    ZAFO_DVR_LABEL_ID id{};
    ZAFO_DVR_InsertRecordLabel(handle, &label, &id);
}

// What a control reads, and how many bytes it writes.
enum class In { None, Word, Volume, Time, TimeOrNone };
struct Control {
    uint32_t code;
    In in;
    size_t out;
};

constexpr Control kControls[] = {
    {ZAFO_PLAY_START, In::Word, sizeof(uint32_t)},
    {ZAFO_PLAY_STOP, In::None, 0},
    {ZAFO_PLAY_PAUSE, In::None, 0},
    {ZAFO_PLAY_RESUME, In::None, 0},
    {ZAFO_PLAY_FAST, In::None, 0},
    {ZAFO_PLAY_SLOW, In::None, 0},
    {ZAFO_PLAY_NORMAL, In::None, 0},
    {ZAFO_PLAY_FRAME, In::None, 0},
    {ZAFO_PLAY_SOUND_ON, In::None, 0},
    {ZAFO_PLAY_SOUND_OFF, In::None, 0},
    {ZAFO_PLAY_SET_VOLUME, In::Volume, 0},
    {ZAFO_PLAY_SET_POSITION, In::Word, 0},
    {ZAFO_PLAY_GET_POSITION, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_GET_PLAYED_TIME, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_GET_PLAYED_FRAMES, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_GET_TOTAL_FRAMES, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_GET_TOTAL_TIME, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_RESET_BUFFERS, In::None, 0},
    {ZAFO_PLAY_SKIP_B_FRAMES, In::Word, 0},
    {ZAFO_PLAY_GET_TOTAL_SIZE, In::None, sizeof(uint32_t)},
    {ZAFO_PLAY_SEND_VALUE, In::Word, 0},
    {ZAFO_PLAY_SET_TIME, In::Time, 0},
    {ZAFO_PLAY_GET_SPAN_SIZE, In::None, sizeof(uint64_t)},
    {ZAFO_PLAY_TURN_FORWARD, In::TimeOrNone, 0},
    {ZAFO_PLAY_TURN_REVERSE, In::TimeOrNone, 0},
    {ZAFO_PLAY_SET_DECODED_FRAMES, In::Word, 0},
};

// The position is a percentage, or says that the playback broke off.
void CheckPosition(int32_t position) {
    fuzz::Check((position >= 0 && position <= 100) || position == ZAFO_PLAY_POSITION_FAILED,
                "a position is a percentage");
}

// Backwards or not; unknown after a turn, which a link that has ended lets pass without turning.
enum class Direction { Forward, Backward, Unknown };

void Apply(int32_t handle, const Control& control, uint8_t value, Direction& reverse) {
    const uint32_t word = value;
    const uint16_t volume = static_cast<uint16_t>(value * 257);
    // Byte by byte from the value: an invalid day or hour among them.
    const ZAFO_DVR_TIME_WORDS time{2000U + value, 1U + value % 13, 1U + value % 32, value % 25U, 30, 0};
    const void* in = nullptr;
    switch (control.in) {
    case In::None: break;
    case In::Word: in = &word; break;
    case In::Volume: in = &volume; break;
    case In::Time: in = &time; break;
    case In::TimeOrNone: in = value % 2 ? &time : nullptr; break;
    }
    // Beyond what the code writes, nothing may change.
    std::array<uint8_t, 16> out;
    out.fill(kGuard);
    uint32_t outSize = 0;
    const bool done = ZAFO_DVR_PlayBackControl_V40(handle, control.code, in, 4, out.data(), &outSize);
    fuzz::Check(std::all_of(out.begin() + static_cast<ptrdiff_t>(control.out), out.end(),
                            [](uint8_t byte) { return byte == kGuard; }),
                "a control writes only its output");
    if (done && (control.code == ZAFO_PLAY_TURN_FORWARD || control.code == ZAFO_PLAY_TURN_REVERSE))
        reverse = Direction::Unknown;
    if (done && control.code == ZAFO_PLAY_GET_POSITION) {
        int32_t position;
        std::memcpy(&position, out.data(), sizeof position);
        CheckPosition(position);
    }
}

// The controls that are no code of ZAFO_DVR_PlayBackControl_V40 come after them.
void Act(int32_t handle, uint8_t choice, uint8_t value, Direction& reverse) {
    constexpr size_t kOthers = 7;
    const size_t action = choice % (std::size(kControls) + kOthers);
    if (action < std::size(kControls)) return Apply(handle, kControls[action], value, reverse);
    switch (action - std::size(kControls)) {
    case 0: InsertLabel(handle); break;
    case 1: ZAFO_DVR_PlayBackSaveData(handle, Scratch("save").c_str()); break;
    case 2: ZAFO_DVR_StopPlayBackSave(handle); break;
    case 3: ZAFO_DVR_PlayBackCaptureFile(handle, Scratch("picture").c_str()); break;
    case 4: ZAFO_DVR_SetPlayDataCallBack_V40(handle, value % 2 ? Touch : nullptr, nullptr); break;
    case 5: ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_SET_POSITION, value, nullptr); break;
    default: CheckPosition(ZAFO_DVR_GetPlayBackPos(handle)); break;
    }
}

// The input always ends, and so must the playback, unless the caller stops it first. A device that hangs up
// leaves the library a while to notice.
void PlayOut(fuzz::HostileDevice& device, int32_t handle, Direction reverse, bool labelled,
             std::span<const uint8_t> controls) {
    using Clock = std::chrono::steady_clock;
    stoppedPlayback = ZAFO_INVALID_HANDLE;
    if (handle == ZAFO_INVALID_HANDLE) return;
    ZAFO_DVR_SetPlayDataCallBack(handle, Touch, nullptr);
    if (labelled) InsertLabel(handle);
    for (size_t at = 0; at + 1 < controls.size(); at += 2)
        Act(handle, controls[at], controls[at + 1], reverse);
    // Backwards, the end is at 0.
    const auto ended = [&](int32_t position) {
        if (position == ZAFO_PLAY_POSITION_FAILED) return true;
        if (reverse != Direction::Unknown) return position == (reverse == Direction::Backward ? 0 : 100);
        return device.Now().open == 0 && (position == 0 || position == 100);
    };
    std::optional<Clock::time_point> deadline;
    int32_t position = -1;
    bool stopped = false;
    while (!(stopped = device.TakeStop()) && (position = ZAFO_DVR_GetPlayBackPos(handle)) >= 0 &&
           !ended(position)) {
        CheckPosition(position);
        if (!deadline && device.Now().open == 0) deadline = Clock::now() + kNoticing;
        if (deadline && Clock::now() > *deadline) break;
        JORM_USleep(100);
    }
    fuzz::Check(stopped || ended(position), "a playback finishes or fails");
    fuzz::Check(ZAFO_DVR_StopPlayBack(handle), "a playback stops");
    stoppedPlayback = handle;
}

// The pairs of control and value that the input names after its count.
std::span<const uint8_t> TakeControls(std::span<const uint8_t>& input) {
    if (!fuzz::TakeWord(input, "<controls>") || input.empty()) return {};
    const size_t count = std::min<size_t>(input[0] % (kMostControls + 1), (input.size() - 1) / 2);
    const std::span<const uint8_t> controls = input.subspan(1, 2 * count);
    input = input.subspan(1 + 2 * count);
    return controls;
}

int32_t Start(int32_t user, bool byTime, bool reverse) {
    constexpr ZAFO_DVR_TIME_WORDS kTime{2024, 5, 6, 7, 8, 9};
    if (!byTime) {
        return reverse ? ZAFO_DVR_PlayBackReverseByName(user, "recording", nullptr)
                       : ZAFO_DVR_PlayBackByName(user, "recording", nullptr);
    }
    if (!reverse) return ZAFO_DVR_PlayBackByTime(user, 1, &kTime, &kTime, nullptr);
    const ZAFO_DVR_TIME_SPAN_COND span{.dwChannel = 1, .struStartTime = kTime, .struStopTime = kTime};
    return ZAFO_DVR_PlayBackReverseByTime_V40(user, nullptr, &span);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    std::span input(data, size);
    const bool byTime = fuzz::TakeWord(input, "<time>");
    const bool reverse = fuzz::TakeWord(input, "<reverse>");
    const bool labelled = fuzz::TakeWord(input, "<label>");
    const std::span<const uint8_t> controls = TakeControls(input);
    device.Play(input.data(), input.size());
    PlayOut(device, Start(device.User(), byTime, reverse), reverse ? Direction::Backward : Direction::Forward,
            labelled, controls);
    return 0;
}
