// Logouts, stops, starts and callback setters race the deliveries of real sessions: live views, alarms,
// voice talks and playbacks. Whatever the interleaving, no callback starts once the call that ends it has
// returned, no session outlives its user, and the user value that a setter replaced may be freed when it
// returns. Every round draws its own seed, which a failure names.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>
#include <quorvex/playback.h>
#include <quorvex/preview.h>
#include <quorvex/voice.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "base/baseengine/Exceptions.h"
#include "module/messcallback/MsgCallBack.h"
#include "support/DeviceTest.h"
#include "support/SessionStreams.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kTalk = 0x111030;
constexpr uint32_t kLogout = 0x10100;
constexpr auto kBlockPause = 1ms;
constexpr auto kLogoutAnswer = 100ms;
constexpr auto kStartDelayMs = 40;       // a start begins this long after the logout, at most
constexpr auto kLateWindow = 30ms;       // time for a callback that should not come to show itself
constexpr auto kInsideCallback = 200us;  // so that a setter has a call to wait for
constexpr int kRounds = 3;
constexpr int kReplacements = 30;

enum class Kind { LiveView, Alarm, Voice, Playback };
constexpr Kind kKinds[] = {Kind::LiveView, Kind::Alarm, Kind::Voice, Kind::Playback};

// What the calls of one start, or of one user value given to a setter, report to. Probes live as long as
// the test, so that a late call is counted rather than undefined.
struct Probe {
    int32_t user = ZAFO_INVALID_HANDLE;
    std::atomic<int32_t> handle = ZAFO_INVALID_HANDLE;
    std::atomic<bool> ended = false;  // the call that ends its calls has returned
    std::atomic<int> calls = 0;
    std::atomic<int> late = 0;
    // Runs in a call until it returns true.
    std::function<bool(Probe&)> action;
    std::atomic<bool> acted = false;

    void Call() {
        if (ended) ++late;
        ++calls;
        if (action && !acted && action(*this)) acted = true;
    }
    // For a setter's user value: the call must also be over when the setter returns.
    void CallAndLinger() {
        Call();
        std::this_thread::sleep_for(kInsideCallback);
        if (ended) ++late;
    }
};

void ZAFO_CALL OnStream(int32_t, uint32_t, const uint8_t*, uint32_t, void* probe) {
    static_cast<Probe*>(probe)->Call();
}

void ZAFO_CALL OnTalk(int32_t, const char*, uint32_t, uint32_t, void* probe) {
    static_cast<Probe*>(probe)->Call();
}

void ZAFO_CALL LingerOnAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t, void* probe) {
    static_cast<Probe*>(probe)->CallAndLinger();
}

void ZAFO_CALL LingerOnAlarmWithUser(int32_t, const char*, const void*, uint32_t, void* probe) {
    static_cast<Probe*>(probe)->CallAndLinger();
}

void ZAFO_CALL LingerOnException(uint32_t, int32_t, int32_t, void* probe) {
    static_cast<Probe*>(probe)->CallAndLinger();
}

int32_t ZAFO_CALL LingerOnRegistration(int32_t, const ZAFO_DVR_PUSH_DEVICE_INFO*,
                                       ZAFO_DVR_PUSH_HEARTBEAT_PARAM*, void* probe) {
    static_cast<Probe*>(probe)->CallAndLinger();
    return 0;
}

int32_t ZAFO_CALL LingerOnLiveViewOffer(int32_t, int32_t, const ZAFO_DVR_LIVE_VIEW_OFFER*, void* probe) {
    static_cast<Probe*>(probe)->CallAndLinger();
    return 0;
}

class Interleavings;
using Scenario = std::function<void(Interleavings& test, std::minstd_rand& random)>;

struct Row {
    const char* name;
    Scenario run;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class Interleavings : public DeviceTest, public testing::WithParamInterface<Row> {
public:
    void SetUp() override {
        DeviceTest::SetUp();
        Teach();
        ASSERT_OK(ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, this));
        ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, this));
    }

    void TearDown() override {
        m_streams.Stop();
        DeviceTest::TearDown();
    }

    // A user of its own for the scenario, beside the fixture's, so that IDs are not given again.
    int32_t LogIn() {
        return Valid(
            ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr));
    }

    Probe& NewProbe(int32_t owner) {
        const std::lock_guard lock(m_mutex);
        Probe& probe = m_probes.emplace_back();
        probe.user = owner;
        return probe;
    }

    // The handle, or -1.
    int32_t Start(Kind kind, int32_t owner, Probe& probe) {
        const int32_t handle = StartOnly(kind, owner, probe);
        probe.handle = handle;
        if (handle < 0) probe.ended = true;
        return handle;
    }

    static bool Stop(Kind kind, int32_t handle) {
        switch (kind) {
        case Kind::LiveView: return ZAFO_DVR_StopRealPlay(handle);
        case Kind::Alarm: return ZAFO_DVR_CloseAlarmChan_V30(handle);
        case Kind::Voice: return ZAFO_DVR_StopVoiceCom(handle);
        case Kind::Playback: return ZAFO_DVR_StopPlayBack(handle);
        }
        return false;
    }

    bool StopAndEnd(Kind kind, Probe& probe) {
        const bool stopped = Stop(kind, probe.handle);
        if (stopped) probe.ended = true;
        return stopped;
    }

    bool LogOutAndEnd(int32_t owner) {
        const bool loggedOut = ZAFO_DVR_Logout_V30(owner);
        if (!loggedOut) return false;
        const std::lock_guard lock(m_mutex);
        for (Probe& probe : m_probes) {
            if (probe.user == owner) probe.ended = true;
        }
        m_loggedOut.insert(owner);
        return true;
    }

    bool IsLoggedOut(int32_t owner) {
        const std::lock_guard lock(m_mutex);
        return m_loggedOut.contains(owner);
    }

    static bool Delivers(Probe& probe) {
        return Eventually([&] { return probe.calls > 0; });
    }

    int Late() {
        std::this_thread::sleep_for(kLateWindow);
        const std::lock_guard lock(m_mutex);
        int late = 0;
        for (const Probe& probe : m_probes)
            late += probe.late;
        return late;
    }

    // Runs in the exception callback until it returns true.
    void OnNextException(std::function<bool()> action) {
        const std::lock_guard lock(m_mutex);
        m_onException = std::move(action);
    }

private:
    void Teach() {
        device.On(kTalk, [this](const sim::Request&, sim::Connection& link) {
            link.Reply();
            m_streams.Stream(link, Packet(Words({1}) + Pattern(80)));
        });
        device.On(kLogout, [](const sim::Request&, sim::Connection& link) {
            std::this_thread::sleep_for(kLogoutAnswer);
            link.Reply();
        });
    }

    int32_t StartOnly(Kind kind, int32_t owner, Probe& probe) {
        switch (kind) {
        case Kind::LiveView: {
            const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
            return ZAFO_DVR_RealPlay_V40(owner, &info, OnStream, &probe);
        }
        case Kind::Alarm: {
            {
                const std::lock_guard lock(m_mutex);
                m_alarms[owner] = &probe;
            }
            return ZAFO_DVR_SetupAlarmChan_V30(owner);
        }
        case Kind::Voice: return ZAFO_DVR_StartVoiceCom_MR_V30(owner, 1, OnTalk, &probe);
        case Kind::Playback: {
            const ZAFO_DVR_TIME_WORDS from{2024, 5, 6, 7, 8, 9};
            const ZAFO_DVR_TIME_WORDS to{2024, 5, 6, 8, 0, 0};
            const int32_t handle = ZAFO_DVR_PlayBackByTime(owner, 1, &from, &to, nullptr);
            if (handle >= 0) {
                ZAFO_DVR_SetPlayDataCallBack(handle, OnStream, &probe);
                ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_START, 0, nullptr);
            }
            return handle;
        }
        }
        return ZAFO_INVALID_HANDLE;
    }

    Probe* AlarmProbeOf(int32_t owner) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_alarms.find(owner);
        return found == m_alarms.end() ? nullptr : found->second;
    }

    static void ZAFO_CALL OnAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO* alarmer, const void*, uint32_t,
                                  void* test) {
        if (Probe* probe = static_cast<Interleavings*>(test)->AlarmProbeOf(alarmer->lUserID)) probe->Call();
    }

    static void ZAFO_CALL OnException(uint32_t, int32_t, int32_t, void* test) {
        static_cast<Interleavings*>(test)->RunExceptionAction();
    }

    void RunExceptionAction() {
        std::unique_lock lock(m_mutex);
        const std::function<bool()> action = m_onException;
        lock.unlock();
        if (!action || !action()) return;
        lock.lock();
        m_onException = nullptr;
    }

    SessionStreams m_streams{device, {.liveViewBytes = 100, .playbackBytes = 100, .pause = kBlockPause}};
    std::mutex m_mutex;
    std::deque<Probe> m_probes;
    std::map<int32_t, Probe*> m_alarms;
    std::set<int32_t> m_loggedOut;
    std::function<bool()> m_onException;
};

// A logout that begins while a start of the same user is on its way.
void LogoutRacesAStart(Interleavings& test, std::minstd_rand& random, Kind kind) {
    const int32_t user = test.LogIn();
    Probe& probe = test.NewProbe(user);
    const auto delay = std::chrono::milliseconds(random() % kStartDelayMs);
    auto start = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(delay);
        const int32_t handle = test.Start(kind, user, probe);
        return std::pair(handle, ZAFO_DVR_GetLastError());
    });
    EXPECT_OK(test.LogOutAndEnd(user));
    const auto [handle, error] = start.get();
    // Whatever the start answered, nothing of it outlives the logout.
    if (handle < 0) {
        EXPECT_EQ(error, ZAFO_ERR_NOT_LOGGED_IN);
    } else {
        EXPECT_FAILS(Interleavings::Stop(kind, handle), ZAFO_ERR_CALL_ORDER);
    }
}

// Lets threads go on together. Not std::latch: the C++ library's latch for Windows waits without a futex,
// and its waiter was seen under Wine to miss the last arrival and wait for ever.
class StartLine {
public:
    explicit StartLine(int count) : m_left(count) {}

    void ArriveAndWait() {
        std::unique_lock lock(m_mutex);
        if (--m_left == 0) return m_allThere.notify_all();
        m_allThere.wait(lock, [this] { return m_left == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_allThere;
    int m_left;
};

void TwoThreadsStopOneHandle(Interleavings& test, std::minstd_rand&, Kind kind) {
    const int32_t user = test.LogIn();
    Probe& probe = test.NewProbe(user);
    const int32_t handle = Valid(test.Start(kind, user, probe));
    EXPECT_TRUE(Interleavings::Delivers(probe));
    StartLine ready(2);
    const auto stop = [&] {
        ZAFO_DVR_Login_V30(nullptr, 0, nullptr, nullptr, nullptr);  // an error that a lost race leaves alone
        ready.ArriveAndWait();
        const bool stopped = test.StopAndEnd(kind, probe);
        return std::pair(stopped, ZAFO_DVR_GetLastError());
    };
    auto other = std::async(std::launch::async, stop);
    const auto results = std::array{stop(), other.get()};
    EXPECT_NE(results[0].first, results[1].first);
    for (const auto& [stopped, error] : results) {
        if (!stopped) {
            EXPECT_TRUE(error == ZAFO_ERR_PARAMETER || error == ZAFO_ERR_CALL_ORDER) << error;
        }
    }
    EXPECT_FAILS(Interleavings::Stop(kind, handle), ZAFO_ERR_CALL_ORDER);
    EXPECT_OK(test.LogOutAndEnd(user));
}

// Each session's callback stops the next one, of another kind, while all three are inside.
void CallbacksStopARing(Interleavings& test, std::minstd_rand& random) {
    std::array<Kind, 3> ring{Kind::LiveView, Kind::Voice, Kind::Playback};
    std::shuffle(ring.begin(), ring.end(), random);
    const int32_t user = test.LogIn();
    std::array<Probe*, 3> probes{};
    for (Probe*& probe : probes)
        probe = &test.NewProbe(user);
    const auto allStarted = [&] {
        return std::ranges::all_of(probes, [](const Probe* one) { return one->handle >= 0; });
    };
    std::atomic<size_t> inside = 0;
    for (size_t index = 0; index < ring.size(); ++index) {
        Probe& next = *probes[(index + 1) % ring.size()];
        const Kind nextKind = ring[(index + 1) % ring.size()];
        probes[index]->action = [&, nextKind](Probe&) {
            if (!allStarted()) return false;
            ++inside;
            EXPECT_TRUE(Eventually([&] { return inside == ring.size(); }));
            EXPECT_TRUE(test.StopAndEnd(nextKind, next));
            return true;
        };
    }
    for (size_t index = 0; index < ring.size(); ++index)
        Valid(test.Start(ring[index], user, *probes[index]));
    EXPECT_TRUE(Eventually(
        [&] { return std::ranges::all_of(probes, [](Probe* one) { return one->ended.load(); }); }));
    EXPECT_OK(test.LogOutAndEnd(user));
}

// The user's other sessions go on delivering while one of its callbacks logs out.
void LogoutFromACallback(Interleavings& test, std::minstd_rand& random, const char* from) {
    const int32_t user = test.LogIn();
    std::map<Kind, Probe*> probes;
    for (const Kind kind : kKinds)
        probes[kind] = &test.NewProbe(user);
    const auto logOut = [&test, user](Probe&) { return test.LogOutAndEnd(user); };
    const std::string trigger = from;
    if (trigger == "alarm") probes[Kind::Alarm]->action = logOut;
    if (trigger == "voice") probes[Kind::Voice]->action = logOut;

    std::vector<Kind> order(std::begin(kKinds), std::end(kKinds));
    std::shuffle(order.begin(), order.end(), random);
    std::map<Kind, int32_t> handles;
    for (const Kind kind : order)
        handles[kind] = test.Start(kind, user, *probes[kind]);
    if (trigger == "exception") {
        Probe& any = *probes[Kind::LiveView];
        test.OnNextException([&test, user] { return test.LogOutAndEnd(user); });
        EXPECT_TRUE(Interleavings::Delivers(any));
        PostException(ZAFO_EXCEPTION_VOICE, user, handles[Kind::Voice]);
    }
    EXPECT_TRUE(Eventually([&] { return test.IsLoggedOut(user); }));
    for (const auto& [kind, handle] : handles) {
        if (handle >= 0) {
            EXPECT_FALSE(Interleavings::Stop(kind, handle));
        }
    }
}

// A callback of one session starts another for the same user, which is then stopped as any other.
void StartFromACallback(Interleavings& test, std::minstd_rand& random) {
    const Kind outer = kKinds[random() % std::size(kKinds)];
    Kind inner = kKinds[random() % std::size(kKinds)];
    if (outer == Kind::Alarm && inner == Kind::Alarm) inner = Kind::Voice;  // one user's alarms share a probe
    const int32_t user = test.LogIn();
    Probe& probe = test.NewProbe(user);
    Probe& started = test.NewProbe(user);
    std::atomic<int32_t> handle = ZAFO_INVALID_HANDLE;
    probe.action = [&](Probe&) {
        handle = test.Start(inner, user, started);
        return true;
    };
    Valid(test.Start(outer, user, probe));
    EXPECT_TRUE(Eventually([&] { return probe.acted.load(); }));
    EXPECT_GE(handle, 0) << ZAFO_DVR_GetLastError();
    if (handle >= 0) {
        EXPECT_TRUE(test.StopAndEnd(inner, started));
    }
    EXPECT_TRUE(test.StopAndEnd(outer, probe));
    EXPECT_OK(test.LogOutAndEnd(user));
}

// Each replaced user value is ended as soon as its setter returns, and then no call may use it.
void ReplaceWhileDelivering(Interleavings& test, const std::function<void(Probe*)>& set,
                            const std::function<void()>& deliver) {
    std::atomic<bool> replacing = true;
    auto deliveries = std::async(std::launch::async, [&] {
        while (replacing)
            deliver();
    });
    Probe* current = nullptr;
    for (int count = 0; count < kReplacements; ++count) {
        Probe& next = test.NewProbe(ZAFO_INVALID_HANDLE);
        set(&next);
        if (current) current->ended = true;
        current = &next;
        Interleavings::Delivers(next);
    }
    replacing = false;
    deliveries.get();
    set(nullptr);
    current->ended = true;
}

void ReplaceACallback(Interleavings& test, std::minstd_rand&, const char* which) {
    const std::string name = which;
    const int32_t user = test.LogIn();
    Probe& alarms = test.NewProbe(user);
    if (name == "message" || name == "message with user") Valid(test.Start(Kind::Alarm, user, alarms));
    const auto idle = [] { std::this_thread::sleep_for(1ms); };
    if (name == "message") {
        ReplaceWhileDelivering(
            test,
            [](Probe* probe) { ZAFO_DVR_SetDVRMessageCallBack_V30(probe ? LingerOnAlarm : nullptr, probe); },
            idle);
    } else if (name == "message with user") {
        ReplaceWhileDelivering(
            test,
            [](Probe* probe) {
                ZAFO_DVR_SetDVRMessageCallBack(probe ? LingerOnAlarmWithUser : nullptr, probe);
            },
            idle);
    } else if (name == "exception") {
        ReplaceWhileDelivering(
            test,
            [](Probe* probe) {
                ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, probe ? LingerOnException : nullptr, probe);
            },
            [user] {
                PostException(ZAFO_EXCEPTION_ALARM, user, 0);
                std::this_thread::sleep_for(kInsideCallback);
            });
    } else if (name == "register") {
        const ZAFO_DVR_PUSH_DEVICE_INFO pushed{};
        ReplaceWhileDelivering(
            test,
            [](Probe* probe) { ZAFO_DVR_SetRegisterCallBack(probe ? LingerOnRegistration : nullptr, probe); },
            [&] { GetMsgCallBackInstance().InvokeRegisterCallBack(user, pushed, nullptr); });
    } else {
        const ZAFO_DVR_LIVE_VIEW_OFFER offer{};
        ReplaceWhileDelivering(
            test,
            [](Probe* probe) {
                ZAFO_DVR_SetPreviewResponseCallBack(probe ? LingerOnLiveViewOffer : nullptr, probe);
            },
            [&] { GetMsgCallBackInstance().InvokePreviewResponseCallBack(user, 0, offer); });
    }
    EXPECT_OK(test.LogOutAndEnd(user));
}

// Calls on the handles go on from two threads while a third stops them.
void PerHandleCallsOverlapTheStop(Interleavings& test, std::minstd_rand& random) {
    const int32_t user = test.LogIn();
    Probe& talkProbe = test.NewProbe(user);
    Probe& viewProbe = test.NewProbe(user);
    const int32_t talk = Valid(test.Start(Kind::Voice, user, talkProbe));
    const int32_t view = Valid(test.Start(Kind::LiveView, user, viewProbe));
    const Wire audio = Pattern(80);
    const auto send = [&] {
        return ZAFO_DVR_VoiceComSendData(talk, reinterpret_cast<const char*>(audio.data()), audio.Size32());
    };
    const auto set = [&] { return ZAFO_DVR_SetRealDataCallBack(view, OnStream, &test.NewProbe(user)); };
    std::atomic<bool> stopped = false;
    const auto repeat = [&](const std::function<ZAFO_BOOL()>& call) {
        return std::async(std::launch::async, [&stopped, call] {
            while (!stopped)
                call();
        });
    };
    auto sending = repeat(send);
    auto setting = repeat(set);
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 20));
    EXPECT_TRUE(test.StopAndEnd(Kind::Voice, talkProbe));
    EXPECT_TRUE(test.StopAndEnd(Kind::LiveView, viewProbe));
    EXPECT_OK(test.LogOutAndEnd(user));
    stopped = true;
    sending.get();
    setting.get();
    EXPECT_FAILS(send(), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(set(), ZAFO_ERR_CALL_ORDER);
}

Row Each(const char* name, void (*run)(Interleavings&, std::minstd_rand&, Kind), Kind kind) {
    return {name, [=](Interleavings& test, std::minstd_rand& random) { run(test, random, kind); }};
}

Row Each(const char* name, void (*run)(Interleavings&, std::minstd_rand&, const char*), const char* which) {
    return {name, [=](Interleavings& test, std::minstd_rand& random) { run(test, random, which); }};
}

const Row kScenarios[] = {
    Each("LogoutRacesALiveViewStart", LogoutRacesAStart, Kind::LiveView),
    Each("LogoutRacesAnAlarmStart", LogoutRacesAStart, Kind::Alarm),
    Each("LogoutRacesAVoiceStart", LogoutRacesAStart, Kind::Voice),
    Each("LogoutRacesAPlaybackStart", LogoutRacesAStart, Kind::Playback),
    Each("TwoThreadsStopALiveView", TwoThreadsStopOneHandle, Kind::LiveView),
    Each("TwoThreadsStopAnAlarm", TwoThreadsStopOneHandle, Kind::Alarm),
    Each("TwoThreadsStopAVoiceTalk", TwoThreadsStopOneHandle, Kind::Voice),
    Each("TwoThreadsStopAPlayback", TwoThreadsStopOneHandle, Kind::Playback),
    {"CallbacksStopARing", CallbacksStopARing},
    Each("LogoutFromAnAlarmCallback", LogoutFromACallback, "alarm"),
    Each("LogoutFromAVoiceCallback", LogoutFromACallback, "voice"),
    Each("LogoutFromAnExceptionCallback", LogoutFromACallback, "exception"),
    {"StartFromACallback", StartFromACallback},
    Each("ReplaceTheMessageCallback", ReplaceACallback, "message"),
    Each("ReplaceTheMessageCallbackWithUser", ReplaceACallback, "message with user"),
    Each("ReplaceTheExceptionCallback", ReplaceACallback, "exception"),
    Each("ReplaceTheRegisterCallback", ReplaceACallback, "register"),
    Each("ReplaceTheLiveViewOfferCallback", ReplaceACallback, "offer"),
    {"PerHandleCallsOverlapTheStop", PerHandleCallsOverlapTheStop},
};

TEST_P(Interleavings, HoldTheirGuarantees) {
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const uint32_t seed = std::random_device()();
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::minstd_rand random(seed);
        GetParam().run(*this, random);
        EXPECT_EQ(Late(), 0) << "calls after the call that ended them returned";
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Interleavings, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quorvex::test
