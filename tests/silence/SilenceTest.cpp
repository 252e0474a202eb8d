// The sessions whose ticks, or whose own rules, count beside their link's time-outs, and the test of the
// table.
#include <quorvex/alarm.h>
#include <quorvex/listen.h>
#include <quorvex/preview.h>
#include <quorvex/serial.h>
#include <quorvex/voice.h>

#include <algorithm>
#include <thread>

#include "silence/Silence.h"
#include "sim/device/Protocol.h"
#include "sim/device/RegistrationOffer.h"

namespace quorvex::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSpeedUp = 10;
constexpr uint32_t kShortRecvTimeOutMs = 2000;
// The session's link waits from a moment before its start returns.
constexpr double kStartedBefore = 0.5;

constexpr uint32_t kLiveView = 0x30000;
constexpr uint32_t kZeroLiveView = 0x130000;
constexpr uint32_t kArmV30 = 0x111020;
constexpr uint32_t kAlarmHostSerial = 0x30603;
constexpr uint32_t kTalk = 0x111030;
constexpr uint32_t kRegister = 0x10000;

double SecondsSince(Clock::time_point begun) {
    const std::chrono::duration<double> real = Clock::now() - begun;
    return real.count() * kSpeedUp;
}

Clock::duration Hurried(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / kSpeedUp));
}

void ZAFO_CALL Ignore(int32_t, const char*, uint32_t, uint32_t, void*) {}

void ZAFO_CALL IgnoreSerial(int32_t, int32_t, int32_t, const char*, uint32_t, void*) {}

// The answer to a live view's start, with its stream's head.
Wire StreamReply() {
    return Words({40}) + Pattern(40).U8(0, 'H').U16(8, 0) + Wire(1);
}

sim::Connection& LiveView(Silence& test) {
    return test.Hold(kLiveView, StreamReply(), [](int32_t user) {
        const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
        return ZAFO_DVR_RealPlay_V40(user, &info, nullptr, nullptr);
    });
}

sim::Connection& ZeroChannel(Silence& test) {
    return test.Hold(kZeroLiveView, StreamReply(), [](int32_t user) {
        const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
        return ZAFO_DVR_ZeroStartPlay(user, &info, nullptr, nullptr, ZAFO_TRUE);
    });
}

sim::Connection& Alarm(Silence& test) {
    return test.Hold(kArmV30, {}, ZAFO_DVR_SetupAlarmChan_V30);
}

sim::Connection& AlarmHostSerial(Silence& test) {
    return test.Hold(kAlarmHostSerial, {}, [](int32_t user) {
        return ZAFO_DVR_AlarmHostSerialStart(user, 1, IgnoreSerial, nullptr);
    });
}

sim::Connection& Talk(Silence& test) {
    return test.Hold(kTalk, {},
                     [](int32_t user) { return ZAFO_DVR_StartVoiceCom_MR_V30(user, 1, Ignore, nullptr); });
}

// The long time-out is six receive time-outs: 30 s by default, 12 s with the short one. Where the ticks and
// the link's own time-outs raise one count, it reaches that many intervals in half the time or a tick more.
const Case kWatchedSessions[] = {
    {.name = "TcpLiveView",
     .rule = SilenceKind::LiveView,
     .start = LiveView,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_LIVE_VIEW>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    {.name = "ZeroChannel",
     .rule = SilenceKind::LiveView,
     .start = ZeroChannel,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_LIVE_VIEW>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    {.name = "ArmedAlarmLink",
     .rule = SilenceKind::Session,
     .start = Alarm,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_ALARM>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    // The link's time-out is the check interval, 20 s, and its first silent report is a loss already.
    {.name = "RegisteredDeviceLost",
     .rule = SilenceKind::Session,
     .start = [](Silence& test) -> sim::Connection& { return test.Register(); },
     .awaitReport = [](Silence& test) { test.AwaitLoss(); },
     .usual = {20, 32},
     .shortened = {20, 32}},
    {.name = "RegisteredDeviceLoggedOut",
     .rule = SilenceKind::Session,
     .start = [](Silence& test) -> sim::Connection& { return test.Register(); },
     .awaitReport = [](Silence& test) { test.AwaitLogOut(); },
     .usual = {20, 72},
     .shortened = {20, 72}},
    // Debug data shortly before the limit does not put it off: only statuses 2 and 20 do.
    {.name = "AlarmHostSerialDebugData",
     .rule = SilenceKind::Session,
     .start = AlarmHostSerial,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_SERIAL>,
     .usual = {30, 45},
     .shortened = {10, 15.5},
     .usualNudge = Nudge{Packet(Words({57, 1})), 27},
     .shortNudge = Nudge{Packet(Words({57, 1})), 7}},
    {.name = "AlarmHostSerialKeepAlive",
     .rule = SilenceKind::Session,
     .start = AlarmHostSerial,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_SERIAL>,
     .usual = {51, 62},
     .shortened = {16, 22},
     .usualNudge = Nudge{Packet(Words({2})), 21},
     .shortNudge = Nudge{Packet(Words({2})), 7}},
    // Audio starts the count again.
    {.name = "VoiceTalk",
     .rule = SilenceKind::Session,
     .start = Talk,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_VOICE>,
     .usual = {51, 62},
     .shortened = {16, 22},
     .usualNudge = Nudge{Packet(Words({1}) + Wire(80)), 21},
     .shortNudge = Nudge{Packet(Words({1}) + Wire(80)), 7}},
};

}  // namespace

std::span<const Case> WatchedSessions() {
    return kWatchedSessions;
}

sim::Connection& Silence::Register() {
    EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(OnRegister, this));
    const uint16_t port = sim::FreePort();
    Valid(ZAFO_DVR_StartListen_V30(device.Address(), port, nullptr, nullptr));
    auto& link = device.Dial(port);
    link.Send(sim::PushFrame({.command = kRegister}, sim::OfferOf({.deviceId = std::string(32, 'd'),
                                                                   .password = "secret",
                                                                   .serial = "SN1",
                                                                   .address = 0xC0000207,
                                                                   .version = 0x0300209C})));
    const Wire answer = link.Read(20);
    link.Read(answer.U32At(16));
    registered = WaitForException(ZAFO_EXCEPTION_DEVICE_REGISTERED).user;
    return link;
}

std::string NameOf(const testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Short" : "Usual");
}

TEST_P(Silence, IsReportedWhenTheSessionsRuleSays) {
    const auto& [row, shortened] = GetParam();
    SpeedUp(kSpeedUp);
    ASSERT_OK(ZAFO_DVR_SetReconnect(5000, ZAFO_FALSE));
    if (shortened) ZAFO_DVR_SetRecvTimeOut(kShortRecvTimeOutMs);

    sim::Connection& link = row.start(*this);
    const Clock::time_point begun = Clock::now();
    if (const std::optional<Nudge>& nudge = shortened ? row.shortNudge : row.usualNudge) {
        std::this_thread::sleep_until(begun + Hurried(nudge->at));
        ASSERT_TRUE(link.Send(nudge->block));
    }
    row.awaitReport(*this);
    const double seconds = SecondsSince(begun);
    RecordProperty("seconds", std::to_string(seconds));
    const Window& window = shortened ? row.shortened : row.usual;
    EXPECT_GE(seconds, window.from - kStartedBefore);
    EXPECT_LE(seconds, window.to);
}

INSTANTIATE_TEST_SUITE_P(Watched, Silence,
                         testing::Combine(testing::ValuesIn(kWatchedSessions), testing::Bool()), NameOf);

// A rule that no row runs is a rule that nothing checks.
TEST(SilenceRules, EachIsRunByARow) {
    for (const SilenceRule& rule : kSilenceRules) {
        const auto runs = [&](const Case& row) { return row.rule == rule.kind; };
        EXPECT_TRUE(std::ranges::any_of(WatchedSessions(), runs) || std::ranges::any_of(LinkSessions(), runs))
            << "no row runs the rule of kind " << static_cast<int>(rule.kind);
    }
}

}  // namespace quorvex::test
