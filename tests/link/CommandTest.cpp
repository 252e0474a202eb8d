#include <future>

#include "base/protocol/ProtocolSocket.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/session/CommandRunner.h"
#include "base/usercontrol/UserCtrl.h"
#include "support/DeviceTest.h"
#include "support/Wine.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kCommand = 0x20100;
constexpr DeviceCommand kConfigFile{0x20A01, {.fileVerdictWaitMs = kConfigFileVerdictWaitMs}};
constexpr DeviceCommand kMatrixFile{0x1111ED, {.fileHeadSize = 16}};
constexpr DeviceCommand kFixedLength{0x20501, {.announcedLength = 56}};

class CommandTest : public DeviceTest {
protected:
    CommandTest() : DeviceTest({.form = sim::LoginForm::Hashed}) {}
};

TEST_F(CommandTest, SendsTheRequestHeaderAndTheBody) {
    device.Reply(kCommand);
    EXPECT_OK(SimpleCommandToDvr(UserDevice(), kCommand, Hex("aabb"), {.requestFlag = 7}));
    EXPECT_EQ(
        device.LastRequest().header.Fill(24, 6, 0),
        Wire(Hex("00000022 63000700 00000000 00020100 0100007f")) + Words({device.LastSession(), 0, 0}));
    EXPECT_EQ(device.LastRequest().body, Wire(Hex("aabb")));

    EXPECT_OK(SendWords(UserDevice(), kCommand, 1, -1, uint8_t{3}));
    EXPECT_EQ(device.LastRequest().body, Words({1, -1, 3}));
    EXPECT_OK(SimpleCommandToDvr(UserDevice(), kCommand, Pattern(300000)));
    EXPECT_TRUE(device.LastRequest().body == Pattern(300000));

    for (const auto& [version, checkByte] : {std::pair{0x0300209Bu, 90}, {0x0300209Cu, 99}}) {
        Login({.version = version});
        EXPECT_OK(SimpleCommandToDvr(UserDevice(), kCommand));
        EXPECT_EQ(device.LastRequest().header.U8At(4), checkByte);
    }
}

TEST_F(CommandTest, SendsTheIPv6Header) {
    sim::Device six({}, {sim::kLoopback6});
    six.Reply(kFixedLength.code);
    const int32_t sixUser = Valid(ZAFO_DVR_Login_V30("::1", six.Port(), sim::kUser, sim::kPassword, nullptr));
    EXPECT_OK(SimpleCommandToDvr(*Device::Find(sixUser), kFixedLength, Wire(24), {.requestFlag = 7}));
    EXPECT_EQ(six.LastRequest().header.Fill(24, 6, 0),
              Wire(Hex("00000048 63010000 00000000 00020501 00000000")) +
                  Words({six.LastSession(), 0, 0, 0, 0, 0, 1}));
}

TEST(ProtocolSocketTest, ALinkAnnouncesTheLengthThatItsCommandStates) {
    for (const auto& [announced, length] : {std::pair<uint16_t, uint32_t>{184, 184}, {56, 56}, {0, 36}}) {
        const ProtocolSocket socket({.command = kCommand,
                                     .facts = {.announcedLength = announced},
                                     .deviceAddress = JORM_MakeAddrByInt(0, 0)});
        const Wire request = socket.Request(kCommand, Words({1}));
        EXPECT_EQ(request.U32At(0), length);
        EXPECT_EQ(request.size(), 36u);
    }
}

TEST_F(CommandTest, ReturnsTheBodyAndItsLength) {
    Wire room(8, 0xEE);
    device.On(kCommand, sim::AnswerInPieces(Text("hello"), 3));
    EXPECT_EQ(SimpleCommandToDvr(UserDevice(), kCommand, {}, room), 5u);
    EXPECT_EQ(room, Text("hello") + Wire(3, 0xEE));
    device.Reply(kCommand);
    EXPECT_EQ(SimpleCommandToDvr(UserDevice(), kCommand, {}, room), 0u);
    // Bytes that come after the reply, in the same piece, are not part of its body.
    room = Wire(8, 0xEE);
    device.On(kCommand, sim::SendRaw(sim::ReplyFrame(sim::kStatusOk, Text("hey")) + Text("extra")));
    EXPECT_EQ(SimpleCommandToDvr(UserDevice(), kCommand, {}, room), 3u);
    EXPECT_EQ(room, Text("hey") + Wire(5, 0xEE));

    device.Reply(kCommand, Pattern(9));
    RECV_BUF reply{.buffer = room};
    EXPECT_FAILS(SendCommandUseHeartLink(UserDevice(), kCommand, {}, reply), 43);
    EXPECT_EQ(reply.length, 9u);
    EXPECT_EQ(reply.Body().size(), 8u);
}

TEST_F(CommandTest, AllocatesUpToTheLimitOfTheCommand) {
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(60000));
    const Wire limit = Pattern(3 << 20);
    device.Reply(kCommand, limit);
    EXPECT_TRUE(QueryDvr(UserDevice(), kCommand) == limit);
    device.Reply(kCommand, limit + Wire(1));
    EXPECT_FAILS(QueryDvr(UserDevice(), kCommand), 41);
    const DeviceCommand largeReplies{kCommand, {.replies = ReplySize::Large}};
    device.Reply(kCommand, limit + Wire(1));
    EXPECT_OK(QueryDvr(UserDevice(), largeReplies));
    device.On(kCommand, sim::SendRaw(Words({(30 << 20) + 17, 0, 1, 0})));
    EXPECT_FAILS(QueryDvr(UserDevice(), largeReplies), 41);
}

TEST_F(CommandTest, AResetIsAFailedReceive) {
    if (UnderWine()) GTEST_SKIP() << kWineCannotReset;
    device.On(kCommand, sim::Reset());
    EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), 9);
}

TEST_F(CommandTest, TurnsStatusesAndFaultsIntoErrors) {
    const std::pair<sim::Handler, uint32_t> cases[] = {
        {sim::Answer(4), 2},
        {sim::Answer(13, Text("why")), 23},
        {sim::Answer(67), 99},
        {sim::Answer(2), 2},
        {sim::Answer(150), 150},
        {sim::HangUp(), 73},
        {sim::SendRawAndHangUp(Words({24, 0, 1, 0, 0})), 73},
        {sim::SendRaw(Words({15, 0, 1, 0})), 41},
    };
    for (const auto& [answer, error] : cases) {
        device.On(kCommand, answer);
        EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), error);
    }
    for (const Wire& sent : {Wire(), Words({24, 0, 1, 0, 0})}) {
        device.On(kCommand, sim::SendRaw(sent));
        EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand, {}, {.timeoutMs = 30}), 10);
    }
    EXPECT_FAILS(Device::Find(user + 1), 102);
    device.Stop();
    EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), 7);
}

// A status that the device's table maps to no error still refuses: every road gives it an error.
TEST_F(CommandTest, AStatusThatStandsForNoErrorStillFailsWithOne) {
    const std::pair<uint32_t, uint32_t> statuses[] = {
        {0, ZAFO_ERR_BAD_DATA}, {39, ZAFO_ERR_WRONG_CREDENTIALS}, {100, ZAFO_ERR_WRONG_CREDENTIALS}};
    for (const auto& [status, error] : statuses) {
        SCOPED_TRACE(status);
        device.Reply(kCommand, status);
        EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), error);

        device.Once(kConfigFile.code, [status](const sim::Request&, sim::Connection& link) {
            link.Read(1);
            link.Reply(status);
        });
        EXPECT_FAILS(SendFileCommandToDvr(UserDevice(), kConfigFile, Wire(1)), error);

        // The keep-alive that tells whether another thread has logged in again already.
        device.Reply(kCommand, 30);
        device.Reply(sim::kKeepAlive, status);
        EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), error);
        EXPECT_EQ(device.Count(sim::kLogin), 0u) << "a refused keep-alive is no forgotten login";
        device.Reply(sim::kKeepAlive);
    }
}

TEST_F(CommandTest, WaitsLongerForSlowCommands) {
    constexpr DeviceCommand kSlowest{0x20140, Pace::Slowest};
    EXPECT_EQ(GetCommandTimeout(kSlowest, 0), 60000u);
    EXPECT_EQ(GetCommandTimeout(kSlowest, 2000), 2000u);
    EXPECT_EQ(GetCommandTimeout({0x116131, Pace::Slower}, 0), 30000u);
    EXPECT_EQ(GetCommandTimeout({0xFF2222, Pace::Slow}, 0), 15000u);
    EXPECT_EQ(GetCommandTimeout(kCommand, 0), 5000u);
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(0x40000000));
    EXPECT_EQ(GetCommandTimeout(kSlowest, 0), 0xFFFFFFFFu);
}

TEST_F(CommandTest, LogsInAgainOnceForAllThreadsThatWereForgotten) {
    device.Reply(kCommand);
    device.SetIdentity({.version = 0x040028C1, .channels = 16, .form = sim::LoginForm::Hashed});
    device.ForgetLogins();
    std::vector<std::future<bool>> calls;
    for (int i = 0; i < 8; ++i) {
        calls.push_back(
            std::async(std::launch::async, [&] { return SimpleCommandToDvr(UserDevice(), kCommand); }));
    }
    for (auto& call : calls)
        EXPECT_TRUE(call.get());
    EXPECT_EQ(device.Count(sim::kLogin), 1u);
    EXPECT_EQ(GetDeviceFacts(user)->version, 0x040028C1u);
    EXPECT_EQ(GetDeviceFacts(user)->info.channelCount, 16);
    // As the next call finds them with the user.
    EXPECT_EQ(UserDevice().Facts().version, 0x040028C1u);
    EXPECT_EQ(UserDevice().Facts().info.channelCount, 16);
}

// A call holds its login from its start, yet a new login made meanwhile by another call is what its later
// commands go under: the old session would only be refused and cost one more login.
TEST_F(CommandTest, ACallThatBeganBeforeANewLoginSendsItsLaterCommandsUnderIt) {
    device.Reply(kCommand);
    const Device held = UserDevice();
    device.ForgetLogins();
    ASSERT_TRUE(SimpleCommandToDvr(UserDevice(), kCommand));
    ASSERT_EQ(device.Count(sim::kLogin), 1u);
    device.ClearRequests();
    EXPECT_TRUE(SimpleCommandToDvr(held, kCommand));
    EXPECT_EQ(device.Commands(), std::vector{kCommand});
}

TEST_F(CommandTest, GivesUpOnLoggingInAgain) {
    device.Reply(kCommand, 30);
    EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), 47);
    EXPECT_EQ(device.Count(kCommand), 4u);

    device.SetIdentity({.password = "changed"});
    device.ForgetLogins();
    EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), 1);

    device.ClearRequests();
    ASSERT_OK(ZAFO_DVR_EnableRelogon(0, 0));
    EXPECT_FAILS(SimpleCommandToDvr(UserDevice(), kCommand), 47);
    EXPECT_EQ(device.Commands(), std::vector{kCommand});
}

TEST_F(CommandTest, IsNotRepeatedOnTheDeviceThatInheritsTheId) {
    device.HoldUnanswered(kCommand);
    auto call = std::async(std::launch::async, [found = UserDevice()] {
        return SimpleCommandToDvr(found, kCommand) ? 0 : ZAFO_DVR_GetLastError();
    });
    sim::Connection& link = device.WaitForLink(kCommand);
    const int32_t oldId = user;
    Login();
    ASSERT_EQ(user, oldId);
    link.Reply(30);
    EXPECT_EQ(call.get(), 102u);
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(CommandTest, SendsAFileInTwoSteps) {
    const Wire file = Pattern(200000);
    ByteRecorder received;
    const auto takeFile = [&](size_t size, uint32_t status) {
        return [&received, size, status](const sim::Request& request, sim::Connection& link) {
            const Wire all = request.body + link.Read(size);
            received.Add(all.data(), all.size());
            link.Reply(status);
        };
    };
    device.Once(kConfigFile.code, takeFile(file.size(), 30));
    device.Once(kConfigFile.code, takeFile(file.size(), 1));
    EXPECT_OK(SendFileCommandToDvr(UserDevice(), kConfigFile, file));
    device.Once(kMatrixFile.code, takeFile(file.size() - 16, 50));
    EXPECT_FAILS(SendFileCommandToDvr(UserDevice(), kMatrixFile, file), 80);
    EXPECT_EQ(device.LastRequest().body, file.Slice(0, 16));
    const Wire announced = Words({200000}) + file;
    EXPECT_TRUE(received.All() == announced + announced + file);

    device.Once(kConfigFile.code, sim::SendRaw(Packet(Wire(7))));
    EXPECT_FAILS(SendFileCommandToDvr(UserDevice(), kConfigFile, Wire(1)), 11);
    EXPECT_FAILS(SendFileCommandToDvr(UserDevice(), kConfigFile, {}), 17);
    EXPECT_FAILS(SendFileCommandToDvr(UserDevice(), kMatrixFile, Wire(15)), 17);
}

TEST_F(CommandTest, APushModeUserIsServedByItsCarrier) {
    struct Carrier final : PushModeCarrier {
        bool SendCommandUseHeartLink(int32_t handle, uint32_t command, Bytes body, RECV_BUF& reply) override {
            const Wire echo = Words({handle, command}) + body;
            return CopyBytes(*reply.Reserve(echo.size(), 100), echo) > 0;
        }
        bool StopCmsWork(int32_t handle) override { return (stopped = handle) >= 0; }
        int32_t stopped = -1;
    } carrier;
    LOGIN_RECORD record = *GetLoginRecord(user);
    record.device.pushMode = true;
    record.carrier = &carrier;
    const int32_t pushUser = *AddUser(record);
    ASSERT_OK(SetCmsHandle(pushUser, 5));

    EXPECT_EQ(QueryDvr(*Device::Find(pushUser), kCommand, Words({9})), Words({5, kCommand, 9}));
    EXPECT_OK(ZAFO_DVR_Logout(pushUser));
    EXPECT_EQ(carrier.stopped, 5);
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(CommandTest, ReadsLengthPrefixedAndHttpReplies) {
    struct Case {
        bool http;
        Wire sent;
        uint32_t error;
        size_t length = 0;
    };
    const auto http = [](const std::string& length, const char* body) {
        return Text("HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\n\r\n" + body);
    };
    const Case cases[] = {
        {false, Wire().LittleU32(0, 7).Text(4, "abc"), 0, 3},
        {false, Wire().LittleU32(0, 4), 0, 0},
        {false, Wire().LittleU32(0, 3), 43},
        {true, http("0000005", "hello"), 0, 49},
        {true, http("24", "123456789012345678901234"), 0, 63},
        {true, http("25", ""), 97},
        {true, http("99999999999999999999999", ""), 97},
        {true, http("0", ""), 97},
        {true, http("-1", ""), 97},
        {true, http("5x", ""), 97},
        {true, http("5", "hel"), 9},
        {true, Text("HTTP/1.1 200 OK\r\n\r\n"), 97},
        {true, Text("HTTP/1.1"), 9},
        {true, Wire(64, 'x'), 97},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        device.On(kCommand, [sent = test.sent](const sim::Request&, sim::Connection& link) {
            link.SendInPieces(sent, 20);
            link.FinishSending();
        });
        ProtocolSocket socket(LinkParamOf(*GetLoginRecord(user), kCommand));
        uint8_t room[64];
        RECV_BUF reply{.buffer = room, .hostOrderLength = true, .http = test.http};
        ASSERT_OK(socket.Open() && socket.SendRequest(kCommand, {}));
        if (test.error) {
            EXPECT_FAILS(socket.ReceiveContent(reply), test.error);
        } else {
            EXPECT_OK(socket.ReceiveContent(reply));
            EXPECT_EQ(Wire(room, reply.length), test.sent.Slice(test.sent.size() - test.length));
        }
    }
}

}  // namespace
}  // namespace quorvex::test
