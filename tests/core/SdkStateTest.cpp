#include <quorvex/listen.h>

#include <cstring>

#include "base/baseengine/BaseModule.h"
#include "base/usercontrol/UserCtrl.h"
#include "device/Socket.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

class IdleSession : public CBaseSession {
public:
    bool Start() { return true; }

private:
    void SessionStop() override {}
};

// Starts one session of the first module, two of the second, and so on.
template <ModuleId... kModules>
void StartRisingNumbers(int32_t user) {
    int count = 0;
    for (const auto create :
         {+[](int32_t id) { return CBaseModule<IdleSession, kModules>::Create(id); }...}) {
        ++count;
        for (int started = 0; started < count; ++started)
            ASSERT_OK(create(user));
    }
}

template <typename Record>
std::vector<uint32_t> WordsOf(const Record& record) {
    std::vector<uint32_t> words(sizeof record / sizeof(uint32_t));
    std::memcpy(words.data(), &record, sizeof record);
    return words;
}

using SdkState = LibraryTest;

TEST_F(SdkState, CountsEachKindInItsOwnWord) {
    using enum ModuleId;
    const int32_t user = AddUser({}).value();
    StartRisingNumbers<Preview, Vod, Alarm, Format, FileSearch, LogSearch, Serial, Upgrade, VoiceTalk,
                       VoiceCast, EmailTest, Backup, InquestUpload>(user);
    ZAFO_DVR_SDK_LOAD load;
    std::memset(&load, 0xFF, sizeof load);
    IncListenCounter();
    EXPECT_OK(ZAFO_DVR_GetSDKState(&load));
    DecListenCounter();
    EXPECT_EQ(WordsOf(load),
              (std::vector<uint32_t>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13, 0, 0, 0, 0, 0, 0}));
    EXPECT_FAILS(ZAFO_DVR_GetSDKState(nullptr), ZAFO_ERR_PARAMETER);

    ASSERT_OK(ZAFO_DVR_Cleanup());
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_OK(ZAFO_DVR_GetSDKState(&load));
    EXPECT_EQ(WordsOf(load), std::vector<uint32_t>(21));
}

// The listening module counts its servers, and the last clean-up reaches it.
TEST_F(SdkState, CountsTheListeningServersOfEveryFormUntilCleanup) {
    const auto listening = [] {
        ZAFO_DVR_SDK_LOAD load{};
        EXPECT_OK(ZAFO_DVR_GetSDKState(&load));
        return load.dwListeningServers;
    };
    const uint16_t port = sim::FreePort();
    ASSERT_OK(ZAFO_DVR_StartListen(sim::kLoopback, port));
    const int32_t tcp = Valid(ZAFO_DVR_StartListen_V30("127.0.0.2", 0, nullptr, nullptr));
    Valid(ZAFO_DVR_StartServer("127.0.0.3", 0, ZAFO_SERVER_UDP));
    EXPECT_EQ(listening(), 3u);
    EXPECT_OK(ZAFO_DVR_StopListen_V30(tcp));
    EXPECT_EQ(listening(), 2u);

    ASSERT_OK(ZAFO_DVR_Cleanup());
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(listening(), 0u);
    EXPECT_FAILS(ZAFO_DVR_StopListen_V30(0), ZAFO_ERR_CALL_ORDER);
    EXPECT_OK(ZAFO_DVR_StartListen(sim::kLoopback, port));
    EXPECT_EQ(listening(), 1u);
    EXPECT_OK(ZAFO_DVR_StopListen());
}

TEST_F(SdkState, GivesTheLimits) {
    ZAFO_DVR_SDK_LIMITS limits;
    EXPECT_OK(ZAFO_DVR_GetSDKAbility(&limits));
    EXPECT_EQ(WordsOf(limits),
              (std::vector<uint32_t>{2048, 512, 512, 1024, 512, 512, 512, 512, 512, 512, 100, 10}));
    EXPECT_FAILS(ZAFO_DVR_GetSDKAbility(nullptr), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
