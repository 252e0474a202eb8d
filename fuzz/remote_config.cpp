// What a device sends on the link of a remote configuration, started as an application starts it. The first
// byte picks a command of ZAFO_DVR_StartRemoteConfig, or one of the exports that start a fixed one; the
// second what the application does besides (a callback or none, data to send, a file to upload and its
// size). The rest is what the device sends, cut at each "<next>" and delivered as it says (Delivery); a
// <stop> stops the session there.
#include <quorvex/remote_config.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "jorm/Time.h"
#include "module/longcfg/RemoteCommands.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr std::chrono::milliseconds kGrace(200);
constexpr uint32_t kPollPause = 1000;
constexpr size_t kGuardSize = 64;
constexpr uint8_t kGuard = 0xA5;
constexpr size_t kMostWords = 4;

// Options of the second byte.
constexpr uint8_t kWithCallback = 0x01;
constexpr uint8_t kSendsData = 0x02;
constexpr uint8_t kEmptyFile = 0x04;
constexpr uint8_t kClosesByOtherName = 0x08;

// What the callbacks of one session check. A stopped session calls none of them.
struct Watch {
    std::atomic<int32_t> handle = ZAFO_INVALID_HANDLE;
    std::atomic<bool> stopped = false;

    // A callback may come before the start has returned the handle.
    bool Names(int32_t session) const {
        const int32_t known = handle;
        return known == ZAFO_INVALID_HANDLE || known == session;
    }
};

Watch& WatchOf(void* user) {
    auto& watch = *static_cast<Watch*>(user);
    fuzz::Check(!watch.stopped, "no callback comes after the stop");
    return watch;
}

void Read(const void* buffer, uint32_t length) {
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    const std::vector<uint8_t> copy(bytes, bytes + length);
}

void ZAFO_CALL OnGeneral(uint32_t type, const void* buffer, uint32_t length, void* user) {
    WatchOf(user);
    // A status may be a number in place of a pointer.
    if (type == LONGCFG_CB_STATUS) return fuzz::Check(length == sizeof(uint32_t), "a status is a word");
    if (buffer) Read(buffer, length);
}

void ZAFO_CALL OnState(int32_t handle, uint32_t, void* user) {
    const Watch& watch = WatchOf(user);
    fuzz::Check(watch.Names(handle), "a state names its session");
}

void ZAFO_CALL OnGps(int32_t handle, uint32_t type, const void* buffer, uint32_t length, void* user) {
    const Watch& watch = WatchOf(user);
    fuzz::Check(watch.Names(handle), "a position names its session");
    if (type != ZAFO_GPS_RECORD) return fuzz::Check(!buffer && length == 0, "only a record has a buffer");
    fuzz::Check(buffer && length == sizeof(ZAFO_DVR_VEHICLE_GPS_INFO), "a record is whole");
    Read(buffer, length);
}

const std::string& Upload(bool empty) {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("quorvex-fuzz-remote-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    static const std::string paths[] = {(folder / "upload").string(), (folder / "empty").string()};
    static const bool written = [] {
        std::ofstream(paths[0], std::ios::binary) << std::string(3000, 'u');
        std::ofstream(paths[1], std::ios::binary);
        return true;
    }();
    static_cast<void>(written);
    return paths[empty ? 1 : 0];
}

// The caller's input of a command: zeros, with a file to upload where one goes.
std::vector<uint8_t> InputOf(const RemoteCommand& command, uint8_t options) {
    if (command.input == RemoteInput::Words)
        return std::vector<uint8_t>(sizeof(uint32_t) * (options % kMostWords));
    std::vector<uint8_t> input(command.condition.ClientSize());
    if (command.kind == RemoteKind::Upload) {
        const std::string& path = Upload(options & kEmptyFile);
        std::memcpy(input.data() + input.size() - ZAFO_UPLOAD_PATH_SIZE, path.c_str(), path.size() + 1);
    }
    return input;
}

int32_t StartListed(int32_t user, const RemoteCommand& command, uint8_t options, Watch& watch) {
    const std::vector<uint8_t> input = InputOf(command, options);
    return ZAFO_DVR_StartRemoteConfig(user, command.command, input.empty() ? nullptr : input.data(),
                                      static_cast<uint32_t>(input.size()),
                                      options & kWithCallback ? OnGeneral : nullptr, &watch);
}

// The exports of fixed commands, after the commands of the table.
int32_t StartFixed(int32_t user, size_t which, uint8_t options, Watch& watch) {
    switch (which) {
    case 0: return ZAFO_DVR_RaidPullDiskStart(user, options, OnState, &watch);
    case 1: return ZAFO_DVR_ScanRaidStart(user, OnState, &watch);
    case 2: {
        const ZAFO_DVR_ACCESS_CAMERA_INFO camera{.dwSize = sizeof camera};
        return ZAFO_DVR_SetAccessCameraInfo(user, options, &camera, OnState, &watch);
    }
    default: {
        constexpr ZAFO_DVR_TIME_WORDS kTime{2024, 5, 6, 7, 8, 9};
        ZAFO_DVR_VEHICLE_GPS_COND cond{.dwMode = options % 2U};
        if (cond.dwMode == ZAFO_GPS_BY_RANGE) {
            cond.uWhen.struRange.struStartTime = kTime;
            cond.uWhen.struRange.struStopTime = kTime;
        } else {
            cond.uWhen.struMoment.struTime = kTime;
        }
        return ZAFO_DVR_GetVehicleGpsInfo(user, &cond, OnGps, &watch);
    }
    }
}

// Takes what the ring holds, into a buffer of the command's record with bytes behind it that no call may
// write. Returns whether the exchange is over.
bool Drain(int32_t handle, const Converter& result, size_t& records) {
    std::vector<uint8_t> record(result.ClientSize() + kGuardSize, kGuard);
    int32_t status;
    while ((status = ZAFO_DVR_GetNextRemoteConfig(handle, record.data(),
                                                  static_cast<uint32_t>(result.ClientSize()))) ==
           LONGCFG_GETNEXT_RECORD) {
        ++records;
    }
    fuzz::Check(std::all_of(record.begin() + static_cast<ptrdiff_t>(result.ClientSize()), record.end(),
                            [](uint8_t byte) { return byte == kGuard; }),
                "a record fills only its buffer");
    uint32_t state = 0;
    fuzz::Check(ZAFO_DVR_GetRemoteConfigState(handle, &state), "the state can be read");
    return status == LONGCFG_GETNEXT_FINISHED || status == LONGCFG_GETNEXT_FAILED;
}

// Until the device has said everything and the session has had a while to take it in, or a <stop>.
void RunOut(fuzz::HostileDevice& device, int32_t handle, const Converter& result, size_t& records) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    while (!device.TakeStop() && !Drain(handle, result, records)) {
        const fuzz::HostileDevice::Progress progress = device.Now();
        if (progress.open == 0) break;
        if (progress.sending == 0 && !deadline) deadline = Clock::now() + kGrace;
        if (deadline && Clock::now() > *deadline) break;
        JORM_USleep(kPollPause);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Watch watch;
    auto& device = fuzz::HostileDevice::Get();
    fuzz::SpeedUpPeriods();
    if (size < 2) return 0;
    const std::span<const RemoteCommand> commands = AllRemoteCommands();
    const size_t which = data[0] % (commands.size() + 4);
    const uint8_t options = data[1];
    const bool listed = which < commands.size();
    // The fixed starts put nothing into the ring.
    const RemoteCommand& command = listed ? commands[which] : *FindRemoteCommand(ZAFO_REMOTE_RAID_SCAN);

    watch.handle = ZAFO_INVALID_HANDLE;
    watch.stopped = false;
    device.Play(data + 2, size - 2);
    const int32_t handle = listed ? StartListed(device.User(), command, options, watch)
                                  : StartFixed(device.User(), which - commands.size(), options, watch);
    if (handle == ZAFO_INVALID_HANDLE) return 0;
    watch.handle = handle;
    if (options & kSendsData) {
        static const uint8_t kData[] = "data for the device";
        ZAFO_DVR_SendRemoteConfig(handle, 0, kData, sizeof kData);
    }
    size_t records = 0;
    RunOut(device, handle, command.result, records);
    Drain(handle, command.result, records);
    fuzz::Check(records * command.result.WireSize() <= size, "no more records than came");
    fuzz::Check(options & kClosesByOtherName ? ZAFO_DVR_CloseLongCfgHandle(handle)
                                             : ZAFO_DVR_StopRemoteConfig(handle),
                "a session stops");
    watch.stopped = true;
    return 0;
}
