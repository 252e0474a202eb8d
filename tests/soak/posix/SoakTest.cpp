// Many threads use one device while it misbehaves and others pull their handles away. Afterwards the
// process has the threads and descriptors that it had before.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>
#include <quorvex/config.h>
#include <quorvex/config/network.h>
#include <quorvex/login.h>
#include <quorvex/playback.h>
#include <quorvex/preview.h>
#include <quorvex/sdk.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sim/device/Device.h"
#include "support/Expect.h"
#include "support/Recorder.h"
#include "support/SessionStreams.h"
#include "support/posix/ProcessState.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr size_t kWorkers = 4;
constexpr auto kDefaultLength = 3s;
constexpr auto kBlockPause = 2ms;
constexpr auto kFaultPause = 150ms;
constexpr int kInitCycles = 100;

struct ProcessCounts {
    size_t threads = ThreadCount();
    size_t descriptors = DescriptorCount();

    bool operator==(const ProcessCounts&) const = default;
};

void PrintTo(const ProcessCounts& counts, std::ostream* out) {
    *out << counts.threads << " threads, " << counts.descriptors << " descriptors";
}

// QUORVEX_SOAK_SECONDS makes the run as long as wanted.
std::chrono::milliseconds SoakLength() {
    const char* seconds = std::getenv("QUORVEX_SOAK_SECONDS");
    if (!seconds) return kDefaultLength;
    return std::chrono::seconds(std::strtoul(seconds, nullptr, 10));
}

// The device's side of the streams: it goes on sending until the library goes away or the soak ends.
class StreamingDevice {
public:
    StreamingDevice() { TeachNetworkRecord(device); }

    // Ends the streams first: a stopped device stays silent, but its handlers would keep sending.
    ~StreamingDevice() {
        m_streams.Stop();
        device.Stop();
    }

    sim::Device device;

private:
    SessionStreams m_streams{device, {.liveViewBytes = 1000, .playbackBytes = 500, .pause = kBlockPause}};
};

// One worker's handles, which another thread may take away at any moment. Whoever exchanges a handle
// for -1 owns it and closes it.
struct Handles {
    std::atomic<int32_t> user = ZAFO_INVALID_HANDLE;
    std::atomic<int32_t> view = ZAFO_INVALID_HANDLE;
    std::atomic<int32_t> playback = ZAFO_INVALID_HANDLE;
    std::atomic<int32_t> alarm = ZAFO_INVALID_HANDLE;
};

void CloseView(std::atomic<int32_t>& slot) {
    if (const int32_t handle = slot.exchange(ZAFO_INVALID_HANDLE); handle >= 0) ZAFO_DVR_StopRealPlay(handle);
}

void ClosePlayback(std::atomic<int32_t>& slot) {
    if (const int32_t handle = slot.exchange(ZAFO_INVALID_HANDLE); handle >= 0) ZAFO_DVR_StopPlayBack(handle);
}

void CloseAlarm(std::atomic<int32_t>& slot) {
    if (const int32_t handle = slot.exchange(ZAFO_INVALID_HANDLE); handle >= 0) {
        ZAFO_DVR_CloseAlarmChan_V30(handle);
    }
}

void LogOut(std::atomic<int32_t>& slot) {
    if (const int32_t user = slot.exchange(ZAFO_INVALID_HANDLE); user >= 0) ZAFO_DVR_Logout_V30(user);
}

void ZAFO_CALL CountBytes(int32_t, uint32_t, const uint8_t*, uint32_t size, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(size);
}

void ZAFO_CALL CountAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(1);
}

class Soak : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_OK(ZAFO_DVR_Init());
        ASSERT_OK(ZAFO_DVR_SetDVRMessageCallBack_V30(CountAlarm, &m_alarms));
        // Short limits, so that stalls and lost links are noticed within the run.
        ZAFO_DVR_SetConnectTime(500, 1);
        ZAFO_DVR_SetRecvTimeOut(1000);
        ZAFO_DVR_SetReconnect(300, 1);
    }

    void TearDown() override { ZAFO_DVR_Cleanup(); }

    void Work(Handles& handles, uint32_t seed) {
        std::minstd_rand random(seed);
        while (Running()) {
            const sim::Device& device = m_device->device;
            ZAFO_DVR_DEVICE_INFO info{};
            const int32_t user =
                ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, &info);
            if (user < 0) {
                Pause();
                continue;
            }
            handles.user = user;
            for (int step = 0; step < 8 && Running() && handles.user == user; ++step) {
                Step(handles, user, random() % 4);
            }
            CloseView(handles.view);
            ClosePlayback(handles.playback);
            CloseAlarm(handles.alarm);
            LogOut(handles.user);
        }
    }

    void Step(Handles& handles, int32_t user, uint32_t kind) {
        switch (kind) {
        case 0: {
            const ZAFO_DVR_LIVEVIEW_INFO view{.lChannel = 1, .dwBlocking = 1};
            handles.view = ZAFO_DVR_RealPlay_V40(user, &view, CountBytes, &m_bytes);
            Pause();
            CloseView(handles.view);
            break;
        }
        case 1: {
            const ZAFO_DVR_TIME_WORDS from{2024, 5, 6, 7, 8, 9};
            const ZAFO_DVR_TIME_WORDS to{2024, 5, 6, 8, 0, 0};
            const int32_t playback = ZAFO_DVR_PlayBackByTime(user, 1, &from, &to, nullptr);
            handles.playback = playback;
            if (playback >= 0) {
                ZAFO_DVR_SetPlayDataCallBack(playback, CountBytes, &m_bytes);
                ZAFO_DVR_PlayBackControl(playback, ZAFO_PLAY_START, 0, nullptr);
            }
            Pause();
            ClosePlayback(handles.playback);
            break;
        }
        case 2:
            handles.alarm = ZAFO_DVR_SetupAlarmChan_V30(user);
            Pause();
            CloseAlarm(handles.alarm);
            break;
        default: {
            ZAFO_DVR_NET_CFG cfg{};
            uint32_t returned = 0;
            ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg, &returned);
            break;
        }
        }
    }

    // Pulls handles and logins away from the workers.
    void Interfere(std::array<Handles, kWorkers>& all, uint32_t seed) {
        std::minstd_rand random(seed);
        while (Running()) {
            Handles& handles = all[random() % kWorkers];
            switch (random() % 4) {
            case 0: CloseView(handles.view); break;
            case 1: ClosePlayback(handles.playback); break;
            case 2: CloseAlarm(handles.alarm); break;
            default: LogOut(handles.user); break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        }
    }

    void Misbehave(uint32_t seed) {
        std::minstd_rand random(seed);
        sim::Device& device = m_device->device;
        while (Running()) {
            std::this_thread::sleep_for(kFaultPause);
            switch (random() % 4) {
            case 0: device.ResetConnections(); break;
            case 1: device.ForgetLogins(); break;
            case 2: device.Restart(); break;
            default:
                device.Intercept(sim::StaySilent());
                std::this_thread::sleep_for(kFaultPause);
                device.Intercept(nullptr);
                break;
            }
        }
    }

    // The device's own threads end a moment after the library closes their connections.
    static void ExpectBackTo(const ProcessCounts& before) {
        Eventually([&] { return ProcessCounts() == before; });
        EXPECT_EQ(ProcessCounts(), before);
    }

    bool Running() const { return std::chrono::steady_clock::now() < m_end; }

    static void Pause() { std::this_thread::sleep_for(20ms); }

    std::optional<StreamingDevice> m_device{std::in_place};
    std::chrono::steady_clock::time_point m_end = std::chrono::steady_clock::now() + SoakLength();
    std::atomic<uint64_t> m_bytes = 0;
    std::atomic<uint64_t> m_alarms = 0;
};

TEST_F(Soak, SurvivesFaultsAndGivesBackWhatItTook) {
    // Taken with the library running but idle, and no device yet.
    m_device.reset();
    const ProcessCounts before;
    m_device.emplace();

    std::array<Handles, kWorkers> handles;
    std::vector<std::thread> threads;
    for (size_t index = 0; index < kWorkers; ++index) {
        threads.emplace_back([&, index] { Work(handles[index], static_cast<uint32_t>(index + 1)); });
    }
    threads.emplace_back([&] { Interfere(handles, 100); });
    threads.emplace_back([&] { Misbehave(200); });
    for (std::thread& thread : threads)
        thread.join();

    m_device.reset();
    ZAFO_DVR_Cleanup();
    ASSERT_OK(ZAFO_DVR_Init());
    ExpectBackTo(before);
    EXPECT_GT(m_bytes.load(), 0u);
    EXPECT_GT(m_alarms.load(), 0u);
}

TEST_F(Soak, RepeatedUseBetweenInitAndCleanupLeavesNothingBehind) {
    const ProcessCounts before;
    for (int cycle = 0; cycle < kInitCycles; ++cycle) {
        ZAFO_DVR_DEVICE_INFO info{};
        const sim::Device& device = m_device->device;
        const int32_t user =
            Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, &info));
        ZAFO_DVR_NET_CFG cfg{};
        uint32_t returned = 0;
        EXPECT_OK(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg, &returned));
        const ZAFO_DVR_LIVEVIEW_INFO view{.lChannel = 1, .dwBlocking = 1};
        EXPECT_OK(ZAFO_DVR_StopRealPlay(Valid(ZAFO_DVR_RealPlay_V40(user, &view, CountBytes, &m_bytes))));
        EXPECT_OK(ZAFO_DVR_Logout_V30(user));
        ZAFO_DVR_Cleanup();
        ASSERT_OK(ZAFO_DVR_Init());
    }
    ExpectBackTo(before);
}

}  // namespace
}  // namespace quorvex::test
