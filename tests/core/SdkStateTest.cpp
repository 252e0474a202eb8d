#include <cstring>

#include "base/baseengine/BaseModule.h"
#include "base/usercontrol/UserCtrl.h"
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

TEST_F(SdkState, GivesTheLimits) {
    ZAFO_DVR_SDK_LIMITS limits;
    EXPECT_OK(ZAFO_DVR_GetSDKAbility(&limits));
    EXPECT_EQ(WordsOf(limits),
              (std::vector<uint32_t>{2048, 512, 512, 1024, 512, 512, 512, 512, 512, 512, 100, 10}));
    EXPECT_FAILS(ZAFO_DVR_GetSDKAbility(nullptr), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
