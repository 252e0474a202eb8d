#include <quorvex/callbacks.h>
#include <quorvex/version.h>

#include <thread>

#include "base/baseengine/Closers.h"
#include "base/baseengine/Exceptions.h"
#include "base/globalcontrol/CompanionLibrary.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/usercontrol/AsyncLogon.h"
#include "base/usercontrol/UserTable.h"
#include "export/ExportFrame.h"
#include "jorm/Event.h"
#include "jorm/Thread.h"
#include "jorm/WaitChain.h"
#include "module/monitor/ListenEngine.h"
#include "module/voice/VoiceCastEngine.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

TEST(Lifecycle, IsCounted) {
    EXPECT_FAILS(ZAFO_DVR_Cleanup(), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_FAILS(ZAFO_DVR_SetLogPrint(1), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_FAILS(ZAFO_DVR_SetDVRMessage(0, nullptr), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_EQ(ZAFO_DVR_GetSDKVersion(), 0xFFFFFFFF);
    EXPECT_EQ(ZAFO_DVR_GetSDKBuildVersion(), 0xFFFFFFFF);

    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_NONE);
    ASSERT_OK(ZAFO_DVR_Init());
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(ZAFO_DVR_GetSDKVersion(), 0x00040002u);
    EXPECT_EQ(ZAFO_DVR_GetSDKBuildVersion(), 0x04020533u);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_FAILS(ZAFO_DVR_Cleanup(), ZAFO_ERR_NOT_INITIALIZED);
}

#if !QUORVEX_VERSION_AT_LEAST(4, 2, 5) || QUORVEX_VERSION_AT_LEAST(4, 2, 6) || \
    QUORVEX_VERSION_AT_LEAST(5, 0, 0)
#error "the compile-time version is not a number that #if can compare"
#endif

TEST(Lifecycle, ReportsTheVersionOfItsHeaders) {
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(ZAFO_DVR_GetSDKBuildVersion(), QUORVEX_VERSION_NUMBER);
    EXPECT_EQ(ZAFO_DVR_GetSDKVersion(), QUORVEX_VERSION_MAJOR << 16 | QUORVEX_VERSION_MINOR);
    EXPECT_EQ(QUORVEX_VERSION_NUMBER, 0x04020533u);
    EXPECT_STREQ(QUORVEX_VERSION_STRING, "4.2.5.51");
    ASSERT_OK(ZAFO_DVR_Cleanup());
}

TEST(Lifecycle, ServesSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([] {
            for (int round = 0; round < 25; ++round) {
                EXPECT_OK(ZAFO_DVR_Init());
                EXPECT_OK(ZAFO_DVR_SetRecvTimeOut(2000));
                EXPECT_EQ(GetGlobalCtrl().GetRecvTimeOut(), 2000u);
                EXPECT_OK(ZAFO_DVR_Cleanup());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FAILS(ZAFO_DVR_Cleanup(), ZAFO_ERR_NOT_INITIALIZED);
}

TEST(Lifecycle, TheLastCleanupRestoresMostSettings) {
    GlobalCtrl& settings = GetGlobalCtrl();
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_OK(ZAFO_DVR_SetReconnect(1234, ZAFO_FALSE));
    EXPECT_FALSE(settings.GetReconnect().enabled);
    EXPECT_EQ(settings.GetReconnect().intervalMs, 1234u);
    EXPECT_OK(ZAFO_DVR_SetConnectTime(400, 1));
    EXPECT_OK(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_QOS, "a/b"));
    settings.SetShowMode({1, 0xFF00FF});
    settings.SetPushModeParam({1, 1, {9}});
    EXPECT_OK(ZAFO_DVR_SetRecvTimeOut(2000));
    settings.EnableRelogon(false);
    settings.SetCapturePictureMode(1);
    settings.SetNetworkEnvironment(true);
    settings.SetAudioMode(true);
    // Without an address besides the loopback, there is no choice to forget.
    const bool bound = ZAFO_DVR_SetValidIP(0, ZAFO_TRUE);
    EXPECT_EQ(GetLocalAddresses().IsValidIPSet(), bound);
    ASSERT_OK(ZAFO_DVR_Cleanup());

    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_TRUE(settings.GetReconnect().enabled);
    EXPECT_EQ(settings.GetReconnect().intervalMs, 5000u);
    EXPECT_EQ(settings.GetConnectTime(), 3000u);
    EXPECT_EQ(GetCompanionPath(Companion::Qos), "Pellow.dll");
    EXPECT_EQ(settings.GetShowMode().mode, 0u);
    EXPECT_EQ(settings.GetShowMode().colourKey, 0xFF00FFu);
    EXPECT_EQ(WireOf(settings.GetPushModeParam()), Wire(20).U8(0, 1).U8(1, 1));
    EXPECT_EQ(settings.GetRecvTimeOut(), 5000u);
    EXPECT_TRUE(settings.IsRelogonEnabled());
    EXPECT_EQ(settings.GetCapturePictureMode(), 0u);
    EXPECT_FALSE(settings.GetNetworkEnvironment());
    EXPECT_FALSE(settings.IsAudioShareMode());
    EXPECT_FALSE(GetLocalAddresses().IsValidIPSet());
    settings.SetPushModeParam({.byUdpSharing = 2});
    ASSERT_OK(ZAFO_DVR_Cleanup());
}

TEST(Lifecycle, CleanupWaitsForACallbackThatCanNeitherEndNorRestartTheLibrary) {
    struct Progress {
        Gate entered;
        std::atomic<bool> done = false;
    } progress;
    const auto callback = [](uint32_t, int32_t, int32_t, void* user) ZAFO_CALL {
        EXPECT_FAILS(ZAFO_DVR_Cleanup(), ZAFO_ERR_CALL_ORDER);
        static_cast<Progress*>(user)->entered.Open();
        EXPECT_TRUE(Eventually([] { return !CheckInit(); }));
        EXPECT_FAILS(ZAFO_DVR_Init(), ZAFO_ERR_CALL_ORDER);
        static_cast<Progress*>(user)->done = true;
    };
    ASSERT_OK(ZAFO_DVR_Init());
    ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, callback, &progress));
    PostException(ZAFO_EXCEPTION_DEVICE_LOST, 0, 0);
    EXPECT_TRUE(progress.entered.Wait());
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_TRUE(progress.done);
}

// What an export that checked the count just before the last clean-up lowered it goes on to do: each of
// these would start a thread of the library, and none may after that clean-up.
TEST(Lifecycle, NothingStartsBehindTheLastCleanup) {
    const auto exceptionCallback = [](uint32_t, int32_t, int32_t, void*) ZAFO_CALL {};
    const auto loginCallback = [](int32_t, uint32_t, ZAFO_DVR_DEVICE_INFO*, void*) ZAFO_CALL {};
    ASSERT_OK(ZAFO_DVR_Init());
    ASSERT_OK(ZAFO_DVR_Cleanup());
    ASSERT_EQ(RunningLibraryThreads(), 0u);

    const LOGIN_RECORD login;
    const std::pair<const char*, std::function<bool()>> starts[] = {
        {"asynchronous login", [&] { return PostAsyncLogon(login, loginCallback, nullptr).has_value(); }},
        {"user", [&] { return EnterUser(login, User::State::LoggedIn) != nullptr; }},
        {"listening server",
         [] { return GetListenEngine().StartListen_V30("127.0.0.1", 0, nullptr, nullptr).has_value(); }},
        {"old listening server", [] { return GetListenEngine().StartListen("127.0.0.1", 0); }},
        {"broadcast", [] { return ClientAudioStart(nullptr, nullptr); }},
        {"exception",
         [&] {
             SetExceptionCallBack(0, nullptr, exceptionCallback, nullptr);
             return PostException(ZAFO_EXCEPTION_DEVICE_LOST, 0, 0);
         }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(start());
        EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_NOT_INITIALIZED);
        EXPECT_EQ(RunningLibraryThreads(), 0u);
    }
    std::atomic<bool> closed = false;
    CloseLater([&] { closed = true; });
    EXPECT_EQ(RunningLibraryThreads(), 0u);
    EXPECT_FALSE(closed);

    // The next life forgets the callback that came too late for the last one.
    ASSERT_OK(ZAFO_DVR_Init());
    const size_t threads = RunningLibraryThreads();
    EXPECT_TRUE(PostException(ZAFO_EXCEPTION_DEVICE_LOST, 0, 0));
    EXPECT_EQ(RunningLibraryThreads(), threads);
    ASSERT_OK(ZAFO_DVR_Cleanup());
}

// A join that would close a ring goes to a closer, which runs what comes after it only once the thread has
// ended, and the last clean-up waits for that closer.
TEST(Lifecycle, ARefusedJoinEndsOnACloserBeforeTheLastCleanupReturns) {
    ASSERT_OK(ZAFO_DVR_Init());
    const WaitNode& stopper = WaitChain::ThisThread();
    Event waiting;
    Event release;
    std::atomic<bool> ended = false;
    std::atomic<bool> after = false;
    std::atomic<bool> afterTheEnd = false;
    Thread thread;
    ASSERT_TRUE(thread.Start([&] {
        {
            const ScopedWait wait(stopper);
            EXPECT_TRUE(wait);
            waiting.Set();
            release.Wait();
        }
        ended = true;
    }));
    ASSERT_TRUE(waiting.Wait());
    JoinOrCloseLater(thread, [&] {
        afterTheEnd = ended.load();
        after = true;
    });
    EXPECT_FALSE(thread.Joinable()) << "the closer takes the thread over";
    EXPECT_FALSE(after);
    release.Set();
    // Until the thread has left its wait, the clean-up's own wait for the closers would close a ring with it.
    ASSERT_TRUE(Eventually([&] { return ended.load(); }));
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_TRUE(after);
    EXPECT_TRUE(afterTheEnd);
    EXPECT_EQ(RunningLibraryThreads(), 0u);
}

TEST(ErrorTexts, FollowTheCallingThreadsError) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "No error"},
        {3, "SDK is not initialized."},
        {100, "Failed to load the Intercom SDK from current directory"},
        {102, "Unknown Error"},
        {202, "Number of virtual disks  has reached its limit."},
        {314, "The lane conflicts with the data rule. "},
        {328, "Unknown Error"},
        {405, "RTSP no defined."},
        {695, "outtofmem"},
        {951, "reach max allowed window overlap number"},
        {1504, "The number of task has exceeded the max limit"},
        {1505, "Unknown Error"},
        {-1, "Unknown Error"},
    };
    for (const auto& [code, text] : cases) {
        SetLastError(code);
        std::thread([] { SetLastError(ZAFO_ERR_SEND); }).join();
        int32_t reported = 0;
        EXPECT_STREQ(ZAFO_DVR_GetErrorMsg(&reported), text);
        EXPECT_EQ(reported, code);
        EXPECT_STREQ(ZAFO_DVR_GetErrorMsg(nullptr), text);
    }
}

using ExportFrame = LibraryTest;

TEST_F(ExportFrame, MapsResultsAndContainsExceptions) {
    const auto refuse = []() -> std::optional<int32_t> { return Fail(ZAFO_ERR_SEND); };
    EXPECT_NO_HANDLE(LibraryCall(refuse), ZAFO_ERR_SEND);
    EXPECT_EQ(LibraryCallOr(-7, refuse), -7);
    // A success as the device's status 1 leaves it, with the caller's error 102 before the call.
    const auto answered = [] {
        SetLastError(ZAFO_ERR_NONE);
        return true;
    };
    SetLastError(ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_EQ(LibraryCallKeepingPriorError(answered), ZAFO_TRUE);
    EXPECT_EQ(LastError(), ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_NO_HANDLE(LibraryCallKeepingPriorError(refuse), ZAFO_ERR_SEND);
    const auto answeredFromTables = [] {
        SetLastError(ZAFO_ERR_UNSUPPORTED);
        return true;
    };
    EXPECT_EQ(LibraryCallKeepingItsError(answeredFromTables), ZAFO_TRUE);
    EXPECT_EQ(LastError(), ZAFO_ERR_UNSUPPORTED);
    SetLastError(ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_EQ(LibraryCallKeepingItsError(answered), ZAFO_TRUE);
    EXPECT_EQ(LastError(), ZAFO_ERR_NONE);

    EXPECT_EQ(LibraryCall([] { return std::optional(0); }), 0);
    EXPECT_EQ(LastError(), ZAFO_ERR_NONE);
    EXPECT_FAILS(LibraryCall([]() -> std::optional<void*> { throw 1; }), ZAFO_ERR_INTERNAL);
    EXPECT_FAILS(LibraryCall([] { throw std::bad_alloc(); }), ZAFO_ERR_OUT_OF_RESOURCES);
}

}  // namespace
}  // namespace quorvex::test
