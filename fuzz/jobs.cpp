// What a device sends on the link of a job that runs in the background: a format, an upgrade (of a device or
// of a video control system), a serial channel, a T1 or network-flow test, a face-database search, a remote
// configuration or a download. The first byte picks the job, the second what the application asks of it;
// the rest is what the device sends, cut at each "<next>" and delivered as it says (Delivery). A <stop> ends
// the job there; otherwise it runs until the library lets go of the link or the job reports its end. One
// upgrade meets a device in push mode, which answers over its registration and then opens the link itself.
#include <quorvex/callbacks.h>
#include <quorvex/download.h>
#include <quorvex/face.h>
#include <quorvex/jobs.h>
#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/playback.h>
#include <quorvex/remote_config.h>
#include <quorvex/serial.h>
#include <quorvex/upgrade.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "jorm/Period.h"
#include "jorm/Time.h"
#include "module/longcfg/RemoteCommands.h"
#include "sim/device/Ciphers.h"
#include "sim/device/Connection.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kPollPause = 1000;
constexpr std::chrono::milliseconds kGrace(200);
constexpr size_t kFirmwareSize = 1024;
constexpr size_t kShortFirmwareSize = 16;
constexpr int32_t kUpgradeRunning = 2;
constexpr int32_t kT1Running = 2;
constexpr int32_t kFormatRunning = 0;
constexpr uint32_t kUpgradePace = 100;
constexpr uint8_t kPushUpgrade = 4;

// A job's handle, and whether it has ended by itself.
struct Job {
    int32_t handle = ZAFO_INVALID_HANDLE;
    std::function<bool()> ended = [] { return false; };
    std::function<void()> stop;
};

// The last handle for which the library posted an exception: a lost link, for the jobs that have no state
// to ask.
std::atomic<int32_t> lostHandle = ZAFO_INVALID_HANDLE;

void ZAFO_CALL OnException(uint32_t, int32_t, int32_t handle, void*) {
    lostHandle = handle;
}

bool Lost(int32_t handle) {
    return lostHandle == handle;
}

// The job of this input once it was stopped, which must call back no more. Jobs of several modules may have
// the same handle, so it is forgotten before the next input.
std::atomic<int32_t> stoppedJob = ZAFO_INVALID_HANDLE;

void CheckRunning(int32_t handle) {
    fuzz::Check(handle != stoppedJob, "no callback comes after the stop");
}

// The copies let the sanitizer see a length that reaches too far.
void ZAFO_CALL OnSerial(int32_t handle, const char* data, uint32_t length, void*) {
    CheckRunning(handle);
    const std::vector<char> copy(data, data + length);
}

void ZAFO_CALL OnAlarmHostSerial(int32_t handle, int32_t, int32_t, const char* data, uint32_t length, void*) {
    CheckRunning(handle);
    const std::vector<char> copy(data, data + length);
}

void ZAFO_CALL OnFlow(int32_t handle, const ZAFO_DVR_NETWORK_FLOW_REPORT* report, void*) {
    CheckRunning(handle);
    const ZAFO_DVR_NETWORK_FLOW_REPORT copy = *report;
    static_cast<void>(copy);
}

void ZAFO_CALL OnT1(int32_t, uint32_t, const uint8_t* data, uint32_t length, void*) {
    if (data) const std::vector<uint8_t> copy(data, data + length);
}

// Each kind of search has its own record, with the picture right behind it.
template <typename Result>
void ZAFO_CALL OnResult(int32_t handle, uint32_t reserved, uint32_t, const void* result, uint32_t length,
                        void*) {
    CheckRunning(handle);
    fuzz::Check(reserved == 0 && result && length >= sizeof(Result), "a result holds its record");
    Result record;
    std::memcpy(&record, result, sizeof record);
    const auto* bytes = static_cast<const uint8_t*>(result);
    fuzz::Check(record.dwSize == sizeof record, "the record's size is set");
    fuzz::Check(length - sizeof record == record.dwPictureLength,
                "the picture is all that follows the record");
    fuzz::Check(record.pPicture == (record.dwPictureLength ? bytes + sizeof record : nullptr),
                "the record points to its picture");
    const std::vector<uint8_t> copy(bytes, bytes + length);
}

void ZAFO_CALL OnRemote(uint32_t type, const void* buffer, uint32_t length, void*) {
    // A status may be a number in place of a pointer.
    if (type == LONGCFG_CB_STATUS || !buffer) return;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    const std::vector<uint8_t> copy(bytes, bytes + length);
}

void ZAFO_CALL OnPlayData(int32_t, uint32_t, const uint8_t* data, uint32_t length, void*) {
    if (data) const std::vector<uint8_t> copy(data, data + length);
}

std::filesystem::path Scratch(const char* name) {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("quorvex-fuzz-jobs-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder / name;
}

// Or one too short for an alarm host's head.
const std::string& Firmware(bool whole = true) {
    static const auto write = [](const char* name, size_t size) {
        const std::filesystem::path file = Scratch(name);
        std::ofstream(file, std::ios::binary) << std::string(size, 'f');
        return file.string();
    };
    static const std::string paths[] = {write("firmware", kFirmwareSize), write("short", kShortFirmwareSize)};
    return paths[whole ? 0 : 1];
}

Job Format(int32_t user, uint8_t) {
    const int32_t handle = ZAFO_DVR_FormatDisk(user, 0);
    return {handle,
            [handle] {
                int32_t disk = 0, percent = 0, state = 0;
                return !ZAFO_DVR_GetFormatProgress(handle, &disk, &percent, &state) ||
                       state != kFormatRunning;
            },
            [handle] { ZAFO_DVR_CloseFormatHandle(handle); }};
}

std::atomic<uint32_t> dvcsState = ZAFO_UPGRADE_RUNNING;

void ZAFO_CALL OnDvcsProgress(int32_t handle, const ZAFO_DVR_DVCS_UPGRADE_PROGRESS* progress, uint32_t size,
                              void*) {
    CheckRunning(handle);
    fuzz::Check(size == sizeof *progress, "the progress is one record");
    dvcsState = progress->dwState;
}

// A video control system, which upgrades itself and reports its progress.
Job DvcsUpgrade(int32_t user) {
    static const ZAFO_DVR_DVCS_UPGRADE_PARAM param{.dwSize = sizeof param};
    dvcsState = ZAFO_UPGRADE_RUNNING;
    const int32_t handle = ZAFO_DVR_StartUpgrade(user, &param, OnDvcsProgress, nullptr);
    return {handle, [handle] { return Lost(handle) || dvcsState != ZAFO_UPGRADE_RUNNING; },
            [user, handle] { ZAFO_DVR_StopUpgrade(user, &param, handle); }};
}

// The upgrade's state, step and progress are whatever the device reported, so only their reading is checked.
Job UpgradeJob(int32_t handle) {
    return {handle,
            [handle] {
                int32_t subStep = 0;
                fuzz::Check(ZAFO_DVR_GetUpgradeStep(handle, &subStep) >= 0 || subStep == 0,
                            "a step that can't be read leaves the sub-step alone");
                ZAFO_DVR_GetUpgradeProgress(handle);
                return ZAFO_DVR_GetUpgradeState(handle) != kUpgradeRunning;
            },
            [handle] { ZAFO_DVR_CloseUpgradeHandle(handle); }};
}

// The choice picks the kind of upgrade and what the application gives with it.
Job Upgrade(int32_t user, uint8_t choice) {
    switch (choice % 8) {
    case 1: return UpgradeJob(ZAFO_DVR_AdapterUpgrade(user, Firmware().c_str()));
    case 2:
    case 6: {
        // A record of the wrong size is refused before the device hears of it.
        const ZAFO_DVR_OPTICAL_UPGRADE_PARAM param{
            .dwSize = choice % 8 == 2 ? uint32_t{sizeof param} : 0U, .byField4 = choice, .wField22 = choice};
        return UpgradeJob(ZAFO_DVR_OpticalUpgrade(user, Firmware().c_str(), &param));
    }
    case 3:
    case 7: return DvcsUpgrade(user);
    case 5: return UpgradeJob(ZAFO_DVR_VcalibUpgrade(user, -choice, Firmware().c_str()));
    default: {
        // An alarm host is given seconds after its probe, which would be nearly all of an input's time.
        const FastPeriods fast(kUpgradePace);
        return UpgradeJob(ZAFO_DVR_Upgrade(user, Firmware(choice % 16 < 8).c_str()));
    }
    }
}

void ZAFO_CALL OnAlgoDebug(int32_t handle, int32_t, const char* data, uint32_t length, void*) {
    CheckRunning(handle);
    const std::vector<char> copy(data, data + length);
}

// The choice picks the kind of channel, and how much the application sends on it at once: up to several
// packets.
Job Serial(int32_t user, uint8_t choice) {
    constexpr size_t kSendStep = 300;
    static const std::vector<char> data(UINT8_MAX / 4 * kSendStep, 'd');
    const auto length = static_cast<uint32_t>(choice / 4 * kSendStep);
    const auto job = [&](int32_t handle, auto send, ZAFO_BOOL(ZAFO_CALL * stop)(int32_t)) -> Job {
        if (handle != ZAFO_INVALID_HANDLE && length > 0) send(handle, choice, data.data(), length);
        return {handle, [handle] { return Lost(handle); }, [handle, stop] { stop(handle); }};
    };
    switch (choice % 4) {
    case 1:
        return job(ZAFO_DVR_AlarmHostSerialStart(user, 1, OnAlarmHostSerial, nullptr),
                   ZAFO_DVR_AlarmHostSerialSend, ZAFO_DVR_AlarmHostSerialStop);
    case 3:
        return job(ZAFO_DVR_AlgoDebugStart(user, 1, OnAlgoDebug, nullptr), ZAFO_DVR_AlgoDebugSend,
                   ZAFO_DVR_AlgoDebugStop);
    default:
        return job(ZAFO_DVR_SerialStart(user, 1 + choice % 4 / 2, OnSerial, nullptr), ZAFO_DVR_SerialSend,
                   ZAFO_DVR_SerialStop);
    }
}

Job Flow(int32_t user, uint8_t) {
    const ZAFO_DVR_NETWORK_FLOW_PARAM param{};
    const int32_t handle = ZAFO_DVR_StartNetworkFlowTest(user, &param, OnFlow, nullptr);
    return {handle, [handle] { return Lost(handle); }, [handle] { ZAFO_DVR_StopNetworkFlowTest(handle); }};
}

Job T1(int32_t user, uint8_t) {
    const ZAFO_DVR_T1_TEST_PARAM param{.cbData = OnT1};
    const int32_t handle = ZAFO_DVR_StartT1Test(user, &param);
    return {handle,
            [handle] {
                int32_t status = 0;
                return !ZAFO_DVR_GetT1TestStatus(handle, &status) || status != kT1Running;
            },
            [handle] { ZAFO_DVR_StopTT1Test(handle); }};
}

// The choice picks the kind of search and what it compares with: a model, words, or neither.
int32_t StartSearch(int32_t user, uint8_t choice) {
    const uint32_t mode = choice / 4 % 3;
    switch (choice % 4) {
    case 0: {
        const ZAFO_VCA_FACE_INQUIRE_COND cond{.dwField0 = choice};
        return ZAFO_DVR_InquireFaceDBRecord(user, &cond, OnResult<ZAFO_VCA_FACE_INQUIRE_RESULT>, nullptr);
    }
    case 1: {
        ZAFO_VCA_FACE_SEARCH_COND cond{.dwField0 = choice};
        cond.struSubject.dwMode = mode;
        return ZAFO_DVR_SearchFaceDB(user, &cond, OnResult<ZAFO_VCA_FACE_SEARCH_RESULT>, nullptr);
    }
    case 2: {
        const ZAFO_VCA_SNAP_RECORD cond{};
        return ZAFO_DVR_InquireSnapDBRecord(user, choice, &cond, OnResult<ZAFO_VCA_SNAP_INQUIRE_RESULT>,
                                            nullptr);
    }
    default: {
        ZAFO_VCA_SNAP_SEARCH_COND cond{};
        cond.struSubject.dwMode = mode;
        return ZAFO_DVR_SearchSnapDB(user, &cond, OnResult<ZAFO_VCA_SNAP_SEARCH_RESULT>, nullptr);
    }
    }
}

Job FaceSearch(int32_t user, uint8_t choice) {
    const int32_t handle = StartSearch(user, choice);
    return {handle,
            [handle] {
                uint32_t progress = 0;
                return !ZAFO_DVR_GetSearchFaceDBProgress(handle, &progress) || progress >= 100;
            },
            [handle] { fuzz::Check(ZAFO_DVR_StopSearchDB(handle), "a search stops"); }};
}

// The records are taken as they come, into a buffer of the command's own size.
Job RemoteConfig(int32_t user, uint8_t choice) {
    const RemoteCommand& command = AllRemoteCommands()[choice % AllRemoteCommands().size()];
    const std::vector<uint8_t> input(command.condition.ClientSize());
    const int32_t handle =
        ZAFO_DVR_StartRemoteConfig(user, command.command, input.data(), static_cast<uint32_t>(input.size()),
                                   choice % 2 ? OnRemote : nullptr, nullptr);
    const size_t recordSize = command.result.ClientSize();
    return {handle,
            [handle, recordSize] {
                std::vector<uint8_t> record(std::max<size_t>(recordSize, 1));
                const int32_t status =
                    ZAFO_DVR_GetNextRemoteConfig(handle, record.data(), static_cast<uint32_t>(record.size()));
                uint32_t state = 0;
                if (status != LONGCFG_GETNEXT_RECORD && status != LONGCFG_GETNEXT_WAIT) return true;
                return !ZAFO_DVR_GetRemoteConfigState(handle, &state) ||
                       state == ZAFO_SDK_CALLBACK_STATUS_SUCCESS || state == ZAFO_SDK_CALLBACK_STATUS_FAILED;
            },
            [handle] { ZAFO_DVR_StopRemoteConfig(handle); }};
}

// A file that the device offers, chosen or fixed.
Job FileDownload(int32_t user, uint8_t choice) {
    const ZAFO_DVR_TRANSFER_COND chosen{.dwSize = sizeof chosen};
    const std::string path = Scratch("file").string();
    const int32_t handle =
        choice % 2
            ? ZAFO_DVR_StartDownload(user, ZAFO_DOWNLOAD_FIXED_FILE, nullptr, 0, path.c_str())
            : ZAFO_DVR_StartDownload(user, ZAFO_DOWNLOAD_CHOSEN_FILE, &chosen, sizeof chosen, path.c_str());
    return {handle,
            [handle] {
                uint32_t percent = 0;
                const int32_t state = ZAFO_DVR_GetDownloadState(handle, &percent);
                fuzz::Check(state < 0 || percent <= 100, "progress is a percentage");
                return state != ZAFO_DOWNLOAD_RUNNING;
            },
            [handle] { ZAFO_DVR_StopDownload(handle); }};
}

// A recording.
Job Download(int32_t user, uint8_t choice) {
    if (choice % 4 >= 2) return FileDownload(user, choice);
    const int32_t handle = ZAFO_DVR_GetFileByName(user, "recording", Scratch("download").string().c_str());
    if (handle == ZAFO_INVALID_HANDLE) return {};
    ZAFO_DVR_SetPlayDataCallBack(handle, OnPlayData, nullptr);
    uint32_t unused = 0;
    ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_START, 0, &unused);
    return {handle,
            [handle] {
                const int32_t position = ZAFO_DVR_GetDownloadPos(handle);
                return position < 0 || position >= 100;
            },
            [handle] { ZAFO_DVR_StopGetFile(handle); }};
}

// The jobs of which the device tells only a status word.
Job StatusWord(int32_t user, uint8_t choice) {
    using Query = ZAFO_BOOL(ZAFO_CALL*)(int32_t, uint32_t*);
    const auto job = [](int32_t handle, Query query, ZAFO_BOOL(ZAFO_CALL * close)(int32_t)) -> Job {
        return {handle,
                [handle, query] {
                    uint32_t status = 0;
                    return !query(handle, &status) || status == ZAFO_JOB_LINK_LOST;
                },
                [handle, close] { close(handle); }};
    };
    switch (choice % 3) {
    case 0: return job(ZAFO_DVR_ExpandDisk(user, 1), ZAFO_DVR_GetExpandProgress, ZAFO_DVR_CloseExpandHandle);
    case 1:
        return job(ZAFO_DVR_RaidFastConfig(user, "array"), ZAFO_DVR_FastConfigProcess,
                   ZAFO_DVR_CloseFastConfig);
    default: return job(ZAFO_DVR_StartEmailTest(user), ZAFO_DVR_GetEmailTestProgress, ZAFO_DVR_StopEmailTest);
    }
}

// A device in push mode: it registered at the listening server and is reached only over that connection,
// where it answers each request with the next of its replies. It is logged out at the end of the input, so
// that the next one meets none.
class RegisteredDevice {
public:
    explicit RegisteredDevice(std::vector<std::string> replies)
        : m_link(sim::Socket::Connect({sim::kLoopback, fuzz::ListeningPort()})) {
        constexpr size_t kAnswerSize = 48;
        const sim::Wire key = sim::Encipher(sim::RegistrationKey(), sim::Wire(16));
        m_link.Send(sim::PushFrame({.command = sim::kLogin},
                                   sim::Wire(152).Fill(8, 32, 'p').Put(40, key).Text(56, "PUSHED")));
        const sim::Wire answer = m_link.Read(kAnswerSize);
        fuzz::Check(answer.size() == kAnswerSize && answer.U8At(6) == sim::kStatusOk,
                    "a registration is accepted");
        m_user = static_cast<int32_t>(answer.U32At(24));
        m_answering = std::thread([this, replies = std::move(replies)] {
            for (size_t next = 0; m_link.ReadRequest(); ++next)
                m_link.Reply(next < replies.size() ? sim::Wire(replies[next].data(), replies[next].size())
                                                   : sim::Wire());
        });
    }
    ~RegisteredDevice() {
        ZAFO_DVR_Logout_V30(m_user);
        m_answering.join();
    }

    int32_t User() const { return m_user; }

private:
    sim::Connection m_link;
    int32_t m_user = ZAFO_INVALID_HANDLE;
    std::thread m_answering;
};

std::vector<std::string> Pieces(std::string_view script) {
    constexpr std::string_view kSeparator = "<next>";
    std::vector<std::string> pieces;
    for (size_t at = 0;;) {
        const size_t end = script.find(kSeparator, at);
        pieces.emplace_back(script.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return pieces;
        at = end + kSeparator.size();
    }
}

// An upgrade of a device in push mode, which says how much of the file it holds already and then calls back
// for the rest. The script's pieces: the device's answer to the upgrade, its answer to the question of its
// identity, and what it sends on the link that it opens, delivered as it says.
void PushUpgrade(std::string_view script) {
    constexpr uint32_t kUpgradeLink = 0x30b00;
    std::vector<std::string> pieces = Pieces(script);
    const std::string onLink = pieces.size() > 2 ? pieces[2] : std::string();
    RegisteredDevice registered(std::move(pieces));
    const int32_t handle = ZAFO_DVR_AdapterUpgrade(registered.User(), Firmware().c_str());
    if (handle == ZAFO_INVALID_HANDLE) return;

    sim::Connection link(sim::Socket::Connect({sim::kLoopback, fuzz::ListeningPort()}));
    link.Send(sim::PushFrame(
        {.command = kUpgradeLink},
        sim::Wire(8).U32(0, static_cast<uint32_t>(registered.User())).U16(4, static_cast<uint16_t>(handle))));
    // Whether the device may resume, or must start over.
    link.ReadRequest();
    bool stopped = false;
    const fuzz::Delivery::Ending ending = fuzz::Delivery(onLink).Perform(link, [&] {
        if (!std::exchange(stopped, true)) ZAFO_DVR_CloseUpgradeHandle(handle);
    });
    if (stopped) return;
    // So that no read waits for a time-out.
    if (ending == fuzz::Delivery::Ending::Open) link.FinishSending();
    const auto deadline = std::chrono::steady_clock::now() + kGrace;
    while (ZAFO_DVR_GetUpgradeState(handle) == kUpgradeRunning && std::chrono::steady_clock::now() < deadline)
        JORM_USleep(kPollPause);
    ZAFO_DVR_CloseUpgradeHandle(handle);
}

using Start = Job (*)(int32_t user, uint8_t choice);
constexpr Start kStarts[] = {Format,     Upgrade,      Serial,   Flow,      T1,
                             FaceSearch, RemoteConfig, Download, StatusWord};

// A job whose link stays open after everything was sent may still be working through it, so it gets a grace
// to end by itself.
void RunOut(fuzz::HostileDevice& device, const Job& job) {
    if (job.handle == ZAFO_INVALID_HANDLE) return;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    while (!device.TakeStop() && !job.ended()) {
        const fuzz::HostileDevice::Progress progress = device.Now();
        if (progress.open == 0) break;
        if (progress.sending == 0 && !deadline) deadline = Clock::now() + kGrace;
        if (deadline && Clock::now() > *deadline) break;
        JORM_USleep(kPollPause);
    }
    job.stop();
    stoppedJob = job.handle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    fuzz::SpeedUpPeriods();
    static const bool watching = ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, nullptr);
    fuzz::Check(watching, "the exception callback is set");
    if (size < 2) return 0;
    lostHandle = ZAFO_INVALID_HANDLE;
    stoppedJob = ZAFO_INVALID_HANDLE;
    // This one speaks over connections of its own.
    if (kStarts[data[0] % std::size(kStarts)] == Upgrade && data[1] % 8 == kPushUpgrade) {
        device.Play(nullptr, 0);
        PushUpgrade(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
        return 0;
    }
    device.Play(data + 2, size - 2);
    RunOut(device, kStarts[data[0] % std::size(kStarts)](device.User(), data[1]));
    return 0;
}
