// Two callbacks that wait for each other, each inside a call that waits. A callback of each kind that the
// library runs replaces the exception callback, which waits for the exception callback that is running,
// while that one makes a call that waits for the first: a stop, a logout or a setter. Whichever of the two
// waits second closes a ring and must not wait, so both return.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>
#include <quorvex/listen.h>
#include <quorvex/playback.h>
#include <quorvex/preview.h>
#include <quorvex/push.h>
#include <quorvex/voice.h>

#include <algorithm>
#include <future>
#include <vector>

#include "base/baseengine/Exceptions.h"
#include "module/messcallback/MsgCallBack.h"
#include "sim/device/RegistrationOffer.h"
#include "support/DeviceTest.h"
#include "support/SessionStreams.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kTalkStart = 0x111030;
constexpr uint8_t kTradeMessage = 4;
constexpr size_t kSenderPrefix = 125;
constexpr uint32_t kRegister = 0x10000;
constexpr uint32_t kLiveViewStart = 0x30000;
constexpr uint32_t kFaster = 50;
constexpr size_t kAnswerHeader = 20;

// Whose callback waits for the exception callback.
enum class Kind {
    LiveView,
    RelinkedLiveView,
    Playback,
    Voice,
    Alarm,
    Listen,
    Exception,
    Registration,
    DeviceRegistration,
    Offer
};

// A relinked view is one whose data comes on the link that its reconnection made.
constexpr Kind HandleKind(Kind kind) {
    return kind == Kind::RelinkedLiveView ? Kind::LiveView : kind;
}

struct KindName {
    Kind kind;
    const char* name;
};

constexpr KindName kKinds[] = {
    {Kind::LiveView, "LiveView"},
    {Kind::RelinkedLiveView, "RelinkedLiveView"},
    {Kind::Playback, "Playback"},
    {Kind::Voice, "Voice"},
    {Kind::Alarm, "Alarm"},
    {Kind::Listen, "Listen"},
    {Kind::Exception, "Exception"},
    {Kind::Registration, "Register"},
    {Kind::DeviceRegistration, "DeviceRegister"},
    {Kind::Offer, "Offer"},
};

// What the exception callback calls: it waits for the other callback, or for its thread.
struct WaitingCall {
    const char* name;
    // The only kind whose handle it takes, or none.
    std::optional<Kind> only;
    ZAFO_BOOL (*call)(int32_t user, int32_t handle);
};

const WaitingCall kCalls[] = {
    {"StopRealPlay", Kind::LiveView, [](int32_t, int32_t handle) { return ZAFO_DVR_StopRealPlay(handle); }},
    {"StopPlayBack", Kind::Playback, [](int32_t, int32_t handle) { return ZAFO_DVR_StopPlayBack(handle); }},
    {"StopVoiceCom", Kind::Voice, [](int32_t, int32_t handle) { return ZAFO_DVR_StopVoiceCom(handle); }},
    {"CloseAlarmChan", Kind::Alarm,
     [](int32_t, int32_t handle) { return ZAFO_DVR_CloseAlarmChan_V30(handle); }},
    {"StopListen", Kind::Listen, [](int32_t, int32_t handle) { return ZAFO_DVR_StopListen_V30(handle); }},
    {"SetRealDataCallBack", Kind::LiveView,
     [](int32_t, int32_t handle) { return ZAFO_DVR_SetRealDataCallBack(handle, nullptr, nullptr); }},
    {"SetStandardDataCallBack", Kind::LiveView,
     [](int32_t, int32_t handle) { return ZAFO_DVR_SetStandardDataCallBack(handle, nullptr, nullptr); }},
    {"SetPlayDataCallBack", Kind::Playback,
     [](int32_t, int32_t handle) { return ZAFO_DVR_SetPlayDataCallBack(handle, nullptr, nullptr); }},
    {"SetPlayDataCallBackV40", Kind::Playback,
     [](int32_t, int32_t handle) { return ZAFO_DVR_SetPlayDataCallBack_V40(handle, nullptr, nullptr); }},
    {"SetVoiceDataCallBack", Kind::Voice,
     [](int32_t, int32_t handle) { return ZAFO_DVR_SetVoiceDataCallBack(handle, 0, nullptr, nullptr); }},
    {"Logout", std::nullopt, [](int32_t user, int32_t) { return ZAFO_DVR_Logout_V30(user); }},
    // The registered device's own login, whose worker runs the registration callback.
    {"LogoutRegistered", Kind::DeviceRegistration,
     [](int32_t, int32_t registered) { return ZAFO_DVR_Logout_V30(registered); }},
    {"SetExceptionCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr); }},
    {"SetDVRMessage", std::nullopt, [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessage(0, nullptr); }},
    {"SetDVRMessageCallBackV30", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessageCallBack_V30(nullptr, nullptr); }},
    {"SetDVRMessageCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessageCallBack(nullptr, nullptr); }},
    {"SetDVRMessCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessCallBack(nullptr); }},
    {"SetDVRMessCallBackEX", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessCallBack_EX(nullptr); }},
    {"SetDVRMessCallBackNEW", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetDVRMessCallBack_NEW(nullptr); }},
    {"SetRegisterCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetRegisterCallBack(nullptr, nullptr); }},
    {"SetPreviewResponseCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetPreviewResponseCallBack(nullptr, nullptr); }},
    {"SetPlaybackResponseCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetPlaybackResponseCallBack(nullptr, nullptr); }},
    {"SetVoiceResponseCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetVoiceResponseCallBack(nullptr, nullptr); }},
    {"SetAlarmSetupResponseCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetAlarmSetupResponseCallBack(nullptr, nullptr); }},
    {"SetPicViewResponseCallBack", std::nullopt,
     [](int32_t, int32_t) { return ZAFO_DVR_SetPicViewResponseCallBack(nullptr, nullptr); }},
};

struct Pair {
    KindName kind;
    const WaitingCall* call;
};

void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.kind.name << "_" << pair.call->name;
}

std::vector<Pair> AllPairs() {
    std::vector<Pair> pairs;
    for (const KindName& kind : kKinds) {
        for (const WaitingCall& call : kCalls) {
            if (!call.only || *call.only == HandleKind(kind.kind)) pairs.push_back({kind, &call});
        }
    }
    return pairs;
}

// The two callbacks of one pair. The first of the kind is the one that replaces the exception callback,
// and an exception callback that comes while it waits makes the call.
struct Meeting {
    std::atomic<bool> kindIn = false;
    std::atomic<bool> exceptionIn = false;
    std::atomic<bool> kindReturned = false;
    std::atomic<bool> exceptionReturned = false;
};

class CallbackRings : public DeviceTest, public testing::WithParamInterface<Pair> {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        device.On(kTalkStart, [this](const sim::Request&, sim::Connection& link) {
            link.Reply();
            m_streams.Stream(link, Packet(Words({1}) + Pattern(80)));
        });
        m_user =
            Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr));
        ASSERT_OK(ZAFO_DVR_SetDVRMessageCallBack_V30(OnMessage, this));
        ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, this));
    }

    void TearDown() override {
        m_streams.Stop();
        if (m_listener.valid()) m_listener.get();
        if (GetParam().kind.kind == Kind::Listen) ZAFO_DVR_StopListen_V30(m_handle);
        if (m_server >= 0) ZAFO_DVR_StopListen_V30(m_server);
        ZAFO_DVR_SetRegisterCallBack(nullptr, nullptr);
        ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        ZAFO_DVR_SetDVRMessageCallBack_V30(nullptr, nullptr);
        ZAFO_DVR_Logout_V30(m_user);
        DeviceTest::TearDown();
    }

    // Starts the first callback of the kind, and returns its handle, or -1 for a kind without one.
    int32_t StartKind() {
        switch (GetParam().kind.kind) {
        case Kind::LiveView: {
            // Its first callback comes before it returns, and a stop from there ends the start.
            const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
            const int32_t handle = ZAFO_DVR_RealPlay_V40(m_user, &info, OnStream, this);
            return handle >= 0 ? handle : m_handle.load();
        }
        case Kind::RelinkedLiveView: {
            // The device drops the first link at once, and the view's watch reconnects it.
            SpeedUp(kFaster);
            device.Once(kLiveViewStart, [](const sim::Request&, sim::Connection& link) {
                link.Reply();
                link.HangUp();
            });
            const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
            return Valid(ZAFO_DVR_RealPlay_V40(m_user, &info, OnStream, this));
        }
        case Kind::Playback: {
            const ZAFO_DVR_TIME_WORDS from{2024, 5, 6, 7, 8, 9};
            const ZAFO_DVR_TIME_WORDS to{2024, 5, 6, 8, 0, 0};
            const int32_t handle = Valid(ZAFO_DVR_PlayBackByTime(m_user, 1, &from, &to, nullptr));
            EXPECT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, OnStream, this));
            EXPECT_OK(ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_START, 0, nullptr));
            return handle;
        }
        case Kind::Voice: return Valid(ZAFO_DVR_StartVoiceCom_MR_V30(m_user, 1, OnTalk, this));
        case Kind::Alarm: return Valid(ZAFO_DVR_SetupAlarmChan_V30(m_user));
        case Kind::Listen: return StartListen();
        case Kind::Exception: PostException(ZAFO_EXCEPTION_ALARM, m_user, 0); return ZAFO_INVALID_HANDLE;
        case Kind::Registration: InvokeLater([this] { Register(); }); return ZAFO_INVALID_HANDLE;
        case Kind::DeviceRegistration: RegisterDevice(); return ZAFO_INVALID_HANDLE;
        case Kind::Offer: InvokeLater([this] { Offer(); }); return ZAFO_INVALID_HANDLE;
        }
        return ZAFO_INVALID_HANDLE;
    }

    int32_t m_user = ZAFO_INVALID_HANDLE;
    std::atomic<int32_t> m_handle = ZAFO_INVALID_HANDLE;
    int32_t m_server = ZAFO_INVALID_HANDLE;
    Meeting m_meeting;

private:
    int32_t StartListen() {
        const uint16_t port = sim::FreePort();
        const int32_t server = Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback, port, OnMessage, this));
        const Wire frame = Wire(7).LittleU32(0, 7 + kSenderPrefix + 4).U8(6, kTradeMessage) +
                           Wire(kSenderPrefix) + Text("sale");
        InvokeLater([this, port, frame] {
            sim::Connection& link = device.Dial(port);
            link.Send(frame);
            link.ReadToEnd();
            link.HangUp();
        });
        return server;
    }

    void Register() {
        const ZAFO_DVR_PUSH_DEVICE_INFO pushed{};
        ZAFO_DVR_SetRegisterCallBack(OnRegistration, this);
        GetMsgCallBackInstance().InvokeRegisterCallBack(m_user, pushed, nullptr);
    }

    // A device dials a listening server and registers, so the callback runs on the registration's worker.
    void RegisterDevice() {
        const uint16_t port = sim::FreePort();
        EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(OnRegistration, this));
        m_server = Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback, port, nullptr, nullptr));
        const Wire offer = sim::OfferOf({.deviceId = std::string(32, 'd'),
                                         .password = "secret",
                                         .serial = "SN1",
                                         .address = 0xC0000207,
                                         .version = 0x0300209C});
        InvokeLater([this, port, offer] {
            sim::Connection& link = device.Dial(port);
            link.Send(sim::PushFrame({.command = kRegister}, offer));
            // The answer comes once the callback has returned; the link stays until the clean-up.
            link.Read(kAnswerHeader);
        });
    }

    void Offer() {
        const ZAFO_DVR_LIVE_VIEW_OFFER offer{};
        ZAFO_DVR_SetPreviewResponseCallBack(OnOffer, this);
        GetMsgCallBackInstance().InvokePreviewResponseCallBack(m_user, 0, offer);
    }

    void InvokeLater(std::function<void()> invoke) {
        m_listener = std::async(std::launch::async, std::move(invoke));
    }

    bool HasHandle() const {
        const auto& calls = kCalls;
        return std::ranges::any_of(
            calls, [](const WaitingCall& call) { return call.only == HandleKind(GetParam().kind.kind); });
    }

    // The kind's callback: calls for the exception callback, and replaces it once that one is in. A start
    // may not have returned yet, so the handle comes from the callback where it can.
    void KindCallback(int32_t handle = ZAFO_INVALID_HANDLE) {
        if (GetParam().kind.kind == Kind::RelinkedLiveView && !m_relinked) return;
        if (m_meeting.kindIn.exchange(true)) return;
        if (handle >= 0) m_handle = handle;
        if (HasHandle()) {
            EXPECT_TRUE(Eventually([&] { return m_handle >= 0; }));
        }
        PostException(ZAFO_EXCEPTION_ALARM, m_user, m_handle);
        EXPECT_TRUE(Eventually([&] { return m_meeting.exceptionIn.load(); }));
        ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, this);
        m_meeting.kindReturned = true;
    }

    void ExceptionCallback(uint32_t type) {
        if (type == ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED) m_relinked = true;
        if (GetParam().kind.kind == Kind::Exception && !m_meeting.kindIn) return KindCallback();
        if (!m_meeting.kindIn || m_meeting.exceptionIn.exchange(true)) return;
        GetParam().call->call(m_user, m_handle);
        m_meeting.exceptionReturned = true;
    }

    static void ZAFO_CALL OnStream(int32_t handle, uint32_t, const uint8_t*, uint32_t, void* test) {
        static_cast<CallbackRings*>(test)->KindCallback(handle);
    }

    static void ZAFO_CALL OnTalk(int32_t handle, const char*, uint32_t, uint32_t, void* test) {
        static_cast<CallbackRings*>(test)->KindCallback(handle);
    }

    static void ZAFO_CALL OnMessage(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                    void* test) {
        static_cast<CallbackRings*>(test)->KindCallback();
    }

    static int32_t ZAFO_CALL OnRegistration(int32_t user, const ZAFO_DVR_PUSH_DEVICE_INFO*,
                                            ZAFO_DVR_PUSH_HEARTBEAT_PARAM*, void* test) {
        const bool registered = GetParam().kind.kind == Kind::DeviceRegistration;
        static_cast<CallbackRings*>(test)->KindCallback(registered ? user : ZAFO_INVALID_HANDLE);
        return 0;
    }

    static int32_t ZAFO_CALL OnOffer(int32_t, int32_t, const ZAFO_DVR_LIVE_VIEW_OFFER*, void* test) {
        static_cast<CallbackRings*>(test)->KindCallback();
        return 0;
    }

    static void ZAFO_CALL OnException(uint32_t type, int32_t, int32_t, void* test) {
        static_cast<CallbackRings*>(test)->ExceptionCallback(type);
    }

    SessionStreams m_streams{device, {.liveViewBytes = 100, .playbackBytes = 100, .pause = 1ms}};
    std::future<void> m_listener;
    std::atomic<bool> m_relinked = false;
};

TEST_P(CallbackRings, BothCallsReturn) {
    m_handle = StartKind();
    ASSERT_TRUE(Eventually([&] { return m_meeting.kindIn.load(); })) << "the first callback never came";
    // A hang here is a ring that neither wait found.
    EXPECT_TRUE(Eventually([&] { return m_meeting.kindReturned && m_meeting.exceptionReturned; }))
        << "the kind's setter " << (m_meeting.kindReturned ? "returned" : "hangs")
        << ", the exception's call " << (m_meeting.exceptionReturned ? "returned" : "hangs");
}

INSTANTIATE_TEST_SUITE_P(Pairs, CallbackRings, testing::ValuesIn(AllPairs()),
                         [](const testing::TestParamInfo<Pair>& pair) {
                             return std::string(pair.param.kind.name) + "_" + pair.param.call->name;
                         });

}  // namespace
}  // namespace quorvex::test
