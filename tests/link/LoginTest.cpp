#include <quorvex/login.h>

#include <atomic>
#include <future>
#include <random>
#include <thread>

#include "base/protocol/ProtocolSocket.h"
#include "base/session/CommandRunner.h"
#include "base/usercontrol/UserCtrl.h"
#include "jorm/ByteOrder.h"
#include "jorm/Thread.h"
#include "jorm/bytes/Bytes.h"
#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using sim::kLogin;
using sim::LoginForm;

ZAFO_DVR_LOGIN_INFO InfoFor(const sim::Device& device, std::string_view password = sim::kPassword) {
    ZAFO_DVR_LOGIN_INFO info{.wPort = device.Port()};
    SetText(info.sDeviceAddress, device.Address());
    SetText(info.sUserName, sim::kUser);
    SetText(info.sPassword, password);
    return info;
}

// Keeps the processor, where a sleep would give it up for far longer than asked.
void SpinFor(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

int32_t LogIn(const sim::Device& device, ZAFO_DVR_DEVICE_INFO* info = nullptr) {
    return ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, info);
}

class LoginTest : public LibraryTest {
protected:
    sim::Device device{{.form = LoginForm::Hashed}};
};

TEST_F(LoginTest, SpeaksEachCredentialFormOverBothFamilies) {
    struct Case {
        LoginForm form;
        std::vector<uint32_t> commands;
        uint8_t lastCheckByte;
    };
    const Case cases[] = {{LoginForm::Hashed, {kLogin}, 90},
                          {LoginForm::Enciphered, {kLogin, sim::kEncipheredLogin}, 90},
                          {LoginForm::Challenge, {kLogin, kLogin}, 99}};
    for (const char* address : {sim::kLoopback, sim::kLoopback6}) {
        for (const Case& test : cases) {
            // A name that needs both blocks of its field.
            const sim::Identity identity{.form = test.form, .user = "a-user-name-of-22-char"};
            sim::Device peer(identity, {address});
            const int32_t user = Valid(
                ZAFO_DVR_Login_V30(address, peer.Port(), identity.user.c_str(), sim::kPassword, nullptr));
            EXPECT_EQ(peer.Commands(), test.commands);
            EXPECT_EQ(peer.LastRequest().header.U8At(4), test.lastCheckByte);
            EXPECT_OK(ZAFO_DVR_Logout(user));
            EXPECT_EQ(peer.LastRequest(sim::kLogout).session, peer.LastSession());
            EXPECT_NO_HANDLE(
                ZAFO_DVR_Login_V30(address, peer.Port(), identity.user.c_str(), "wrong", nullptr), 1);
        }
    }
}

TEST_F(LoginTest, SendsTheLoginHeader) {
    Valid(LogIn(device));
    EXPECT_EQ(device.LastRequest().header.Fill(28, 6, 0),
              Wire(Hex("00000054 5a000000 00000000 00010000 04012e05 00000000 0100007f 000000000000 0100")));

    sim::Device six({.form = LoginForm::Hashed}, {sim::kLoopback6});
    Valid(LogIn(six));
    EXPECT_EQ(six.LastRequest().header.Fill(28, 6, 0),
              Wire(Hex("00000064 5a010000 00000000 00010000 04012e05 00000000 00000000 000000000000 0000"
                       "00000000 00000000 00000000 00000001")));
}

TEST_F(LoginTest, ReadsEachGenerationOfTheReply) {
    struct Case {
        size_t size;
        uint8_t typeByte;
        const char* publicTail;  // from byte 48
        const char* storedTail;
        uint32_t protocol;
    };
    // Each byte from 53 on holds its own offset, but for the main protocol code f1 and a zero at 70.
    const Case cases[] = {
        {58, 9, "373839 09 3536 01 0000 0000 000000 0900 0000 00 0000",
         "09 3536 373839 01 0000000000 0000 0900", 0x0F0F},
        {60, 9, "373839 09 3536 01 0000 0200 000000 0900 0000 00 0000",
         "09 3536 373839 01 0000000000 0000 0900", 0xF13B},
        {80, 0, "373839 00 3536 42 0000 0200 3f3e3d 4140 0000 00 4748",
         "00 3536 373839 42 3f3e00003d 0047 4140", 0xF13B},
        {92, 0, "373839 00 3536 3b 3c3e 0200 3f4041 4342 4445 21 4748",
         "00 3536 373839 3b 3f40444541 2147 4342", 0xF13D},
    };
    for (const Case& test : cases) {
        Wire body = Wire(92).U32(0, 77).Fill(4, 48, 'S').U8(52, test.typeByte);
        for (size_t offset = 53; offset < 92; ++offset)
            body.U8(offset, offset);
        device.Reply(kLogin, 1, body.U8(58, 0xF1).U8(70, 0).Slice(0, test.size), 0x03010203);

        ZAFO_DVR_DEVICE_INFO info;
        std::memset(&info, 0xEE, sizeof info);
        const LOGIN_RECORD login = *GetLoginRecord(Valid(LogIn(device, &info)));
        EXPECT_EQ(WireOf(info), Wire(48, 'S') + Hex(test.publicTail) + Wire(11)) << test.size;
        EXPECT_EQ(WireOf(login.device.info), Wire(48, 'S') + Hex(test.storedTail)) << test.size;
        EXPECT_EQ(login.device.protocol, test.protocol);
        EXPECT_EQ(login.device.version, 0x03010203u);
        EXPECT_EQ(login.sessionId, 77u);
        EXPECT_EQ(WireOf(login.streamKey), Text("PlainFlowMarker1"));
    }
}

TEST_F(LoginTest, TheOldestCallFillsOnlyItsOwnRecord) {
    struct {
        ZAFO_DVR_BASIC_DEVICE_INFO info;
        uint8_t behind = 0xEE;
    } guarded;
    Valid(ZAFO_DVR_Login(device.Address(), device.Port(), sim::kUser, sim::kPassword, &guarded.info));
    EXPECT_EQ(TextOf(guarded.info.sSerialNumber), "QVX-SIM-0001");
    EXPECT_EQ(guarded.info.byChannelCount, 4);
    EXPECT_EQ(guarded.behind, 0xEE);
}

TEST_F(LoginTest, LowersTheVersionTwiceForAnOldDevice) {
    device.Reply(kLogin, 6, {}, 0x01050000);
    EXPECT_NO_HANDLE(LogIn(device), 6);
    const auto requests = device.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].header.U32At(16), 0x010214CFu);
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_EQ(requests[2].header.U32At(16), 0x01001284u);
    EXPECT_EQ(requests[2].body, Wire(48));
}

TEST_F(LoginTest, EndsWithAnErrorWhateverTheDeviceAnswers) {
    struct Case {
        sim::Handler answer;
        uint32_t error;
        size_t requests;
    };
    const Case cases[] = {
        {sim::Answer(100, Text("YWJj")), 1, 4},
        {sim::Answer(1000, Text("YWJj")), 1, 4},
        {sim::Answer(100, Text(sim::Base64(Wire(65, 'x')))), 11, 1},
        {sim::Answer(100, Text("YWJ")), 11, 1},
        {sim::Answer(100), 11, 1},
        {sim::Answer(100, Text("\r\n")), 11, 1},
        {sim::SendRawAndHangUp(Words({32, 0, 100, 0})), 73, 1},
        {sim::Answer(39), 1, 2},
        {sim::Answer(6, {}, 0x04012E05), 6, 1},
        {sim::Answer(Wire(1025)), 43, 1},
        {sim::SendRaw(Words({15, 0, 1, 0})), 43, 1},
        {sim::HangUp(), 73, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        device.ClearRequests();
        device.Intercept(test.answer);
        EXPECT_NO_HANDLE(LogIn(device), test.error);
        EXPECT_EQ(device.Requests().size(), test.requests);
    }
    device.Stop();
    EXPECT_NO_HANDLE(LogIn(device), 7);
    EXPECT_EQ(GetUserCount(), 0u);
}

TEST_F(LoginTest, RefusesBadArgumentsWithoutConnecting) {
    const uint16_t port = device.Port();
    for (const char* address :
         {"", "0.0.0.0", "0177.0.0.1", "localhost", "127.000.000.00001", "1.2.3.4.5", "::x"}) {
        EXPECT_NO_HANDLE(ZAFO_DVR_Login_V30(address, port, "a", "b", nullptr), 17) << address;
    }
    EXPECT_NO_HANDLE(ZAFO_DVR_Login_V30(nullptr, port, "a", "b", nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_Login_V30("127.0.0.1", port, std::string(64, 'a').c_str(), "b", nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_Login_V30("127.0.0.1", port, "a", std::string(17, 'b').c_str(), nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_Login_V40(nullptr, nullptr), 17);
    ZAFO_DVR_LOGIN_INFO info = InfoFor(device);
    info.dwAsynchronous = 1;
    EXPECT_NO_HANDLE(ZAFO_DVR_Login_V40(&info, nullptr), 17);
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(LoginTest, ResolvesAHostNameAtLoginAndAgainAtReLogin) {
    // A letter and a dot make it a name to the library; the resolver reads it as 127.0.0.1.
    const char* name = "127.0x0.0.1";
    if (!JORM_GetAddrInfo(name)) GTEST_SKIP() << "this system's resolver does not read hexadecimal parts";
    const int32_t user = Valid(ZAFO_DVR_Login_V30(name, device.Port(), sim::kUser, sim::kPassword, nullptr));
    EXPECT_EQ(JORM_GetAddrString(GetLoginRecord(user)->address), "127.0.0.1");

    device.Reply(0x20100);
    device.ForgetLogins();
    EXPECT_OK(SimpleCommandToDvr(*Device::Find(user), 0x20100));
    EXPECT_EQ(device.Count(kLogin), 2u);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
}

TEST_F(LoginTest, SpeaksFromTheChosenLocalAddress) {
    char texts[ZAFO_MAX_LOCAL_ADDRESSES][16];
    uint32_t count = 0;
    ASSERT_OK(ZAFO_DVR_GetLocalIP(texts, &count, nullptr));
    if (count == 0) GTEST_SKIP() << "this computer has no IPv4 address besides the loopback";
    const std::string chosen = texts[count - 1];
    ASSERT_OK(ZAFO_DVR_SetValidIP(count - 1, ZAFO_TRUE));

    Recorder<std::string> peers;
    device.On(0x20100, [&](const sim::Request&, sim::Connection& link) {
        peers.Add(link.Peer().address);
        link.Reply();
    });
    const int32_t user = Valid(LogIn(device));
    EXPECT_OK(SimpleCommandToDvr(*Device::Find(user), 0x20100));
    EXPECT_EQ(peers.All(), std::vector{chosen});

    // Least significant byte first, in the login header and in the command's.
    const uint32_t address = JORM_Ntohl(*JORM_GetAddr4(*JORM_MakeAddr(kFamilyIPv4, chosen, 0)));
    EXPECT_EQ(device.LastRequest(kLogin).header.Slice(24, 4), Wire(4).LittleU32(0, address));
    EXPECT_EQ(device.LastRequest(0x20100).header.Slice(16, 4), Wire(4).LittleU32(0, address));
    EXPECT_OK(ZAFO_DVR_Logout(user));
}

TEST_F(LoginTest, AConnectionOpenedWhileTheChoiceChangesBindsToAnAddress) {
    char texts[ZAFO_MAX_LOCAL_ADDRESSES][16];
    uint32_t count = 0;
    ASSERT_OK(ZAFO_DVR_GetLocalIP(texts, &count, nullptr));
    if (count == 0) GTEST_SKIP() << "this computer has no IPv4 address besides the loopback";

    std::atomic<bool> done = false;
    std::thread chooser([&] {
        for (bool bind = true; !done; bind = !bind)
            ZAFO_DVR_SetValidIP(count - 1, bind);
    });
    constexpr int kConnections = 400;
    int failures = 0;
    for (int i = 0; i < kConnections; ++i) {
        ProtocolSocket socket(
            {.deviceAddress = *JORM_MakeAddr(kFamilyIPv4, device.Address(), device.Port())});
        failures += socket.Open() ? 0 : 1;
    }
    done = true;
    chooser.join();
    EXPECT_EQ(failures, 0) << "last error " << ZAFO_DVR_GetLastError();
}

TEST_F(LoginTest, UsesTheStartOfFieldsThatAreFull) {
    device.SetIdentity({.user = std::string(32, 'u'), .password = std::string(16, 'p')});
    ZAFO_DVR_LOGIN_INFO info = InfoFor(device, std::string(64, 'p'));
    SetText(info.sUserName, std::string(64, 'u'));
    info.sDeviceAddress[128] = 'x';
    Valid(ZAFO_DVR_Login_V40(&info, nullptr));
    EXPECT_EQ(info.sDeviceAddress[128], '\0');
}

TEST_F(LoginTest, HandsOutIdsInTurn) {
    for (int32_t id = 0; id < 3; ++id)
        EXPECT_EQ(LogIn(device), id);
    EXPECT_OK(ZAFO_DVR_Logout_V30(1));
    EXPECT_FAILS(CheckUserIndex(1), 102);
    EXPECT_FAILS(CheckUserIndex(2048), 17);
    EXPECT_FAILS(ZAFO_DVR_Logout_V30(1), 47);
    EXPECT_FAILS(ZAFO_DVR_Logout(-1), 17);
    EXPECT_EQ(LogIn(device), 3);
    EXPECT_EQ(FindUserByAddress("127.0.0.1"), 0);
    EXPECT_EQ(FindUserByAddress("127.0.0.2"), std::nullopt);

    device.Stop();
    for (const int32_t id : {0, 2, 3})
        EXPECT_OK(ZAFO_DVR_Logout_V30(id));
    device.Start();
    EXPECT_EQ(LogIn(device), 0);
}

TEST_F(LoginTest, HoldsAFullTableAndGivesTheLoginBeyondItBack) {
    for (int32_t id = 0; id < 2048; ++id)
        ASSERT_EQ(LogIn(device), id);
    EXPECT_NO_HANDLE(LogIn(device), 46);
    EXPECT_EQ(device.LastRequest(sim::kLogout).session, device.LastSession());

    // The last clean-up frees them all without a word to the device.
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(GetUserCount(), 0u);
    EXPECT_EQ(device.Count(sim::kLogout), 1u);
}

// A device that doesn't answer holds up neither the last clean-up nor the next start-up.
TEST_F(LoginTest, TheLastCleanupEndsALoginOnItsWayAndLeavesNothingOfIt) {
    ZAFO_DVR_SetRecvTimeOut(60000);
    device.On(kLogin, sim::StaySilent());
    auto login = std::async(std::launch::async, [&] {
        const int32_t user = LogIn(device);
        return std::pair(user, ZAFO_DVR_GetLastError());
    });
    ASSERT_TRUE(Eventually([&] { return device.Count(kLogin) == 1; }));

    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(login.get(), std::pair(ZAFO_INVALID_HANDLE, uint32_t{ZAFO_ERR_NOT_INITIALIZED}));
    EXPECT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(GetUserCount(), 0u);
}

TEST_F(LoginTest, KeepsThePasswordOutOfTheLog) {
    const TempFolder folder;
    ASSERT_OK(ZAFO_DVR_SetLogToFile(3, folder.Path().c_str(), ZAFO_TRUE));
    EXPECT_OK(ZAFO_DVR_Logout_V30(Valid(LogIn(device))));
    device.Reply(kLogin, 3);
    EXPECT_NO_HANDLE(LogIn(device), 1);
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_OK(ZAFO_DVR_Init());

    const std::string log = folder.ReadText(folder.Files().at(0));
    EXPECT_NE(log.find(" out, device_ver=040120110805, protocol=0x"), std::string::npos) << log;
    EXPECT_EQ(log.find(sim::kPassword), std::string::npos);
}

class AsyncLoginTest : public LoginTest {
protected:
    struct Result {
        int32_t user;
        uint32_t result;
        std::string serial;
        uint32_t error;
    };

    int32_t Begin(std::string_view password = sim::kPassword) {
        ZAFO_DVR_LOGIN_INFO info = InfoFor(device, password);
        info.cbLoginResult = OnResult;
        info.pUser = this;
        info.dwAsynchronous = 1;
        return Valid(ZAFO_DVR_Login_V40(&info, nullptr));
    }

    static void ZAFO_CALL OnResult(int32_t user, uint32_t result, ZAFO_DVR_DEVICE_INFO* info, void* self) {
        auto& test = *static_cast<AsyncLoginTest*>(self);
        const Result report{user, result, info ? info->sSerialNumber : "", ZAFO_DVR_GetLastError()};
        if (test.inCallback) test.inCallback(user);
        test.results.Add(report);
    }

    std::function<void(int32_t user)> inCallback;
    Recorder<Result> results;
    Gate entered;
    Gate leave;
};

TEST_F(AsyncLoginTest, ReportsSuccessAndFailure) {
    const int32_t good = Begin();
    const Result success = results.Next();
    EXPECT_EQ(success.user, good);
    EXPECT_EQ(success.result, 1u);
    EXPECT_EQ(success.serial, "QVX-SIM-0001");
    EXPECT_EQ(GetLoginRecord(good)->sessionId, device.LastSession());

    const int32_t bad = Begin("wrong");
    const Result failure = results.Next();
    EXPECT_EQ(failure.result, 0u);
    EXPECT_EQ(failure.serial, "");
    EXPECT_EQ(failure.error, 1u);
    EXPECT_FAILS(CheckUserIndex(bad), 102);
    EXPECT_OK(ZAFO_DVR_Logout_V30(bad));
    EXPECT_EQ(device.Count(sim::kLogout), 0u);
}

TEST_F(AsyncLoginTest, TheCallbackMayLogOutButNotCleanUp) {
    inCallback = [](int32_t user) {
        EXPECT_OK(CheckUserIndex(user));
        EXPECT_FAILS(ZAFO_DVR_Cleanup(), 12);
        EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    };
    Begin();
    results.Next();
    EXPECT_EQ(device.Count(sim::kLogout), 1u);
}

TEST_F(AsyncLoginTest, LogoutWaitsForTheLoginAndItsCallback) {
    inCallback = [this](int32_t) {
        entered.Open();
        leave.Wait();
    };
    device.HoldUnanswered(kLogin);
    const int32_t user = Begin();
    auto logout =
        std::async(std::launch::async, [&] { return ZAFO_DVR_Logout_V30(user) && results.Count() == 1; });
    device.WaitForLink(kLogin).Reply(Wire(92));
    entered.Wait();
    EXPECT_EQ(logout.wait_for(30ms), std::future_status::timeout);
    leave.Open();
    EXPECT_TRUE(logout.get());
    EXPECT_EQ(device.Count(sim::kLogout), 1u);
}

TEST_F(AsyncLoginTest, ANestedCleanupFailsTheQueuedLoginsAndReportsEach) {
    constexpr size_t kWorkers = 128;
    constexpr size_t kQueued = 3;
    ASSERT_OK(ZAFO_DVR_Init());
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(60000));
    device.On(kLogin, sim::StaySilent());
    for (size_t i = 0; i < kWorkers + kQueued; ++i)
        Begin();
    for (size_t i = 0; i < kWorkers; ++i)
        device.WaitForRequest(kLogin);

    // A login that is refused shows that the clean-up has begun. The ones before it are queued as well.
    auto cleanup = std::async(std::launch::async, ZAFO_DVR_Cleanup);
    size_t posted = kWorkers + kQueued;
    EXPECT_TRUE(Eventually([&] {
        ZAFO_DVR_LOGIN_INFO info = InfoFor(device);
        info.cbLoginResult = OnResult;
        info.pUser = this;
        info.dwAsynchronous = 1;
        const bool accepted = ZAFO_DVR_Login_V40(&info, nullptr) != -1;
        posted += accepted;
        return !accepted && ZAFO_DVR_GetLastError() == 41;
    }));
    device.ResetConnections();
    EXPECT_TRUE(cleanup.get());
    EXPECT_EQ(results.Count(), posted);
    EXPECT_EQ(device.Count(kLogin), kWorkers);
    EXPECT_EQ(GetUserCount(), posted);
    EXPECT_OK(ZAFO_DVR_Logout_V30(kWorkers));

    device.On(kLogin, nullptr);
    Begin();
    results.WaitFor([](const Result& report) { return report.result == 1; });
}

// An asynchronous login and the last clean-up, set off a random few microseconds apart: the clean-up
// returns only once the login it let in has been reported, a login that it cut short reports 3, and
// nothing of the library runs on after it.
TEST_F(AsyncLoginTest, TheLastCleanupEndsALoginOnItsWayAndLeavesNoThread) {
    constexpr uint32_t kReplyDelaysMs[] = {0, 100, 350};
    constexpr int kRoundsEach = 40;
    constexpr uint32_t kLongestHeadStartUs = 300;
    for (const uint32_t delayMs : kReplyDelaysMs) {
        device.On(kLogin, [delayMs](const sim::Request&, sim::Connection& link) {
            if (!link.WaitForClose(std::chrono::milliseconds(delayMs))) link.Reply(Wire(92));
        });
        for (int round = 0; round < kRoundsEach; ++round) {
            const uint32_t seed = std::random_device()();
            SCOPED_TRACE(testing::Message() << "reply after " << delayMs << " ms, seed " << seed);
            std::minstd_rand random(seed);
            const bool loginFirst = random() % 2 == 0;
            const auto headStart = std::chrono::microseconds(random() % kLongestHeadStartUs);
            results.Clear();

            std::atomic<bool> go = false;
            auto login = std::async(std::launch::async, [&] {
                while (!go) {
                }
                if (!loginFirst) SpinFor(headStart);
                ZAFO_DVR_LOGIN_INFO info = InfoFor(device);
                info.cbLoginResult = OnResult;
                info.pUser = this;
                info.dwAsynchronous = 1;
                const int32_t user = ZAFO_DVR_Login_V40(&info, nullptr);
                return std::pair(user, ZAFO_DVR_GetLastError());
            });
            go = true;
            if (loginFirst) SpinFor(headStart);
            ASSERT_OK(ZAFO_DVR_Cleanup());
            const size_t reported = results.Count();
            const auto [user, error] = login.get();

            if (user == ZAFO_INVALID_HANDLE) {
                EXPECT_EQ(error, ZAFO_ERR_NOT_INITIALIZED);
                EXPECT_EQ(reported, 0u);
            } else {
                ASSERT_EQ(reported, 1u) << "the clean-up returned before the login's report";
                const Result report = results.All().at(0);
                EXPECT_TRUE(report.result == 1 || report.error == ZAFO_ERR_NOT_INITIALIZED) << report.error;
            }
            EXPECT_EQ(RunningLibraryThreads(), 0u);
            EXPECT_EQ(results.Count(), reported);
            ASSERT_OK(ZAFO_DVR_Init());
            EXPECT_EQ(GetUserCount(), 0u);
        }
    }
}

class KeepAliveTest : public LoginTest {
protected:
    KeepAliveTest() { SpeedUp(10000); }
};

TEST_F(KeepAliveTest, ReportsEachFailedRoundAndTheRecoveryOnce) {
    const int32_t user = Valid(LogIn(device));
    EXPECT_EQ(device.WaitForRequest(sim::kKeepAlive).session, device.LastSession());
    EXPECT_EQ(exceptions.Count(), 0u);

    device.Once(sim::kKeepAlive, sim::Reset());
    device.Once(sim::kKeepAlive, sim::Reset());
    EXPECT_EQ(WaitForException(0x8017), (Exception{0x8017, user, user}));
    EXPECT_EQ(WaitForException(0x8000), (Exception{0x8000, user, user}));
    WaitForException(0x8000);
    device.ClearRequests();
    for (int round = 0; round < 3; ++round)
        device.WaitForRequest(sim::kKeepAlive);
    EXPECT_EQ(exceptions.Count(), 3u);
}

TEST_F(KeepAliveTest, LogsInAgainWhenTheDeviceHasForgotten) {
    const int32_t user = Valid(LogIn(device));
    device.ForgetLogins();
    WaitForException(0x8017);
    EXPECT_EQ(device.Count(kLogin), 2u);
    EXPECT_EQ(GetLoginRecord(user)->sessionId, device.LastSession());
}

TEST_F(KeepAliveTest, LogoutInterruptsAQuestionThatGetsNoAnswer) {
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(1000000));
    device.HoldUnanswered(sim::kKeepAlive);
    const int32_t user = Valid(LogIn(device));
    sim::Connection& question = device.WaitForLink(sim::kKeepAlive);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(question.WaitForClose());
    EXPECT_EQ(exceptions.Count(), 0u);
}

}  // namespace
}  // namespace quorvex::test
