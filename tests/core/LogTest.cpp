#include "base/sdklog/LogFile.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Debug.h"
#include "jorm/Runtime.h"
#include "support/LibraryTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

// Every digit becomes '#', so that times compare.
std::string Shape(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }, '#');
    return text;
}

std::string Line(std::string_view level, std::string_view message) {
    return "[####-##-## ##:##:##.###][" + std::string(level) + "] " + std::string(message) + "\r\n";
}

class Log : public LibraryTest {
protected:
    Log() { ZAFO_DVR_SetLogPrintAction(ZAFO_LOG_INFO, 0, 0, 0, 0); }
    ~Log() override { SetDebugSink(nullptr); }

    std::string OnlyFile() const { return folder.ReadText(folder.Files().at(0)); }

    TempFolder folder;
};

TEST_F(Log, WritesEveryQueuedLineBeforeTheFileIsSwitchedOff) {
    EXPECT_EQ(WriteSdkLog(LogLevel::Error, "unheard"), LogResult::NoTarget);
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_DEBUG, (folder.Path() + "\\made").c_str(), ZAFO_TRUE));
    std::string expected = "SDK V#.#.#.##\n";
    for (int count = 0; count < 1000; ++count) {
        LogError("%s", "an %s error");
        LogDebug("detail");
        LogInfo("chatter");
        expected += Line("ERR", "an %s error") + Line("DBG", "detail");
    }
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_OFF, nullptr, ZAFO_FALSE));

    const std::string written = folder.ReadText("made/PrivateSdkLog_1_W.log");
    // The banner has its own ending, a line feed alone, which readers check the first line against.
    EXPECT_TRUE(written.starts_with("SDK V4.2.5.51\n"));
    EXPECT_TRUE(Shape(written) == expected);
    EXPECT_EQ(WriteSdkLog(LogLevel::Info, "x"), LogResult::AboveLevel);
    EXPECT_EQ(WriteSdkLog(LogLevel::Debug, "x"), LogResult::NoTarget);
}

// The information level is the highest, so that every line is written.
TEST_F(Log, TheRuntimeSwitchesOnlyTheFileOnForEveryLevelAndThenStopsAll) {
    static std::string debugged;
    debugged.clear();
    SetDebugSink([](const char* text) { debugged += text; });
    ZAFO_DVR_SetLogPrintAction(ZAFO_LOG_ERROR, 0, 0, 0, 0);
    JORM_SetLogOutput(kLogToFile, folder.Path().c_str());
    LogDebug("detail");
    LogInfo("chatter");
    JORM_SetLogOutput(0, nullptr);
    LogError("after");

    EXPECT_EQ(Shape(OnlyFile()), "SDK V#.#.#.##\n" + Line("DBG", "detail") + Line("INF", "chatter"));
    EXPECT_EQ(debugged, "");
}

TEST_F(Log, RefusesWhatIsTooLong) {
    EXPECT_FAILS(ZAFO_DVR_SetLogToFile(1, std::string(257, 'f').c_str(), 0), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(WriteSdkLog(LogLevel::Info, "x"), LogResult::NoTarget);

    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_ERROR, folder.Path().c_str(), ZAFO_TRUE));
    const std::string longest(10237 - 31, 'a');
    EXPECT_EQ(WriteSdkLog(LogLevel::Error, "%sb", longest.c_str()), LogResult::TooLong);
    EXPECT_EQ(WriteSdkLog(LogLevel::Error, "%s", longest.c_str()), LogResult::Queued);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(Shape(OnlyFile()), "SDK V#.#.#.##\n" + Line("ERR", longest));
}

// A TRUE means that lines will be written, so every missing level is made, or the call fails.
TEST_F(Log, MakesEveryMissingLevelOfTheFolderOrFails) {
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_ERROR, (folder.Path() + "/one\\two/three").c_str(), ZAFO_TRUE));
    LogError("deep");
    ASSERT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_OFF, nullptr, ZAFO_FALSE));
    EXPECT_EQ(Shape(folder.ReadText("one/two/three/PrivateSdkLog_1_W.log")),
              "SDK V#.#.#.##\n" + Line("ERR", "deep"));

    const std::string underAFile = folder.Write("plain", "not a folder") + "/logs";
    EXPECT_FAILS(ZAFO_DVR_SetLogToFile(ZAFO_LOG_ERROR, underAFile.c_str(), ZAFO_TRUE), ZAFO_ERR_DIRECTORY);
    EXPECT_EQ(WriteSdkLog(LogLevel::Error, "x"), LogResult::NoTarget);
}

TEST_F(Log, OnlyTheConsoleOutlastsCleanup) {
    testing::internal::CaptureStdout();
    EXPECT_OK(ZAFO_DVR_SetLogToFile(ZAFO_LOG_ERROR, folder.Path().c_str(), ZAFO_TRUE));
    EXPECT_OK(ZAFO_DVR_SetLogPrintAction(5, ZAFO_LOG_TARGET_CONSOLE, ZAFO_TRUE, 0, 0));
    LogError("before");
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(WriteSdkLog(LogLevel::Error, "between"), LogResult::Stopped);
    EXPECT_OK(ZAFO_DVR_Init());
    LogError("after");
    LogDebug("above the level");
    EXPECT_OK(ZAFO_DVR_SetLogPrintAction(0, ZAFO_LOG_TARGET_CONSOLE, ZAFO_FALSE, 0, 0));
    const std::string console = testing::internal::GetCapturedStdout();

    for (const char* word : {"before", "after"})
        EXPECT_NE(console.find(word), std::string::npos) << word;
    for (const char* word : {"between", "above"})
        EXPECT_EQ(console.find(word), std::string::npos) << word;
    EXPECT_EQ(OnlyFile().find("after"), std::string::npos);
    EXPECT_FALSE(IsLogged(LogLevel::Error));
}

TEST_F(Log, DropsLinesRatherThanWaitForASlowTarget) {
    static Recorder<bool> released;
    static std::atomic<size_t> written;
    released.Clear();
    written = 0;
    SetDebugSink([](const char*) {
        released.WaitForCount(1);
        ++written;
    });
    ASSERT_OK(ZAFO_DVR_SetLogPrint(ZAFO_TRUE));

    const std::string message(1024 - 31 - 3, 'a');
    size_t queued = 0;
    while (queued < 3000 && WriteSdkLog(LogLevel::Error, "%s", message.c_str()) == LogResult::Queued)
        ++queued;
    EXPECT_EQ(queued, 2047u);  // 2 MB, less the banner
    released.Add(true);
    ASSERT_OK(ZAFO_DVR_SetLogPrint(ZAFO_FALSE));
    EXPECT_EQ(written, queued + 1);
}

TEST(LogFiles, CycleThroughTenAndKeepTheFirst) {
    const TempFolder folder;
    LogFile file;
    ASSERT_TRUE(file.SetLogFolder(folder.Path().c_str(), true, 2));
    for (const char& letter : std::string_view("aabbccddeeffgghhiijjkkl"))
        file.WriteLogFile({&letter, 1});
    file.Close();

    EXPECT_EQ(folder.Files().size(), 10u);
    EXPECT_EQ(folder.ReadText("PrivateSdkLog_1.log"), "aa");
    EXPECT_EQ(folder.ReadText("PrivateSdkLog_10.log"), "jj");
    EXPECT_EQ(folder.ReadText("PrivateSdkLog_2.log"), "kk");
    EXPECT_EQ(folder.ReadText("PrivateSdkLog_3_W.log"), "l");
}

TEST(LogFiles, AreAllKeptWithoutCyclingAndFollowTheFolder) {
    const TempFolder folder;
    const TempFolder moved;
    LogFile file;
    ASSERT_TRUE(file.SetLogFolder(folder.Path().c_str(), false, 10));
    for (int count = 0; count < 12; ++count)
        file.WriteLogFile("sixsix");
    ASSERT_TRUE(file.SetLogFolder(moved.Path().c_str(), false, 10));
    file.WriteLogFile("x");
    file.Close();

    ASSERT_EQ(folder.Files().size(), 12u);
    EXPECT_TRUE(Shape(folder.Files()[0]).starts_with("PrivateSdkLog_##_####_#########")) << folder.Files()[0];
    EXPECT_EQ(moved.ReadText("PrivateSdkLog_12_W.log"), "x");
}

}  // namespace
}  // namespace quorvex::test
