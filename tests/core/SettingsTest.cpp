#include "base/globalcontrol/DeviceTime.h"
#include "base/globalcontrol/DeviceTypeNames.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using Settings = LibraryTest;

TEST_F(Settings, ClampTimeOuts) {
    GlobalCtrl& settings = GetGlobalCtrl();
    for (const auto& [asked, stored] : {std::pair{100u, 300u}, {301u, 301u}, {80000u, 75000u}}) {
        EXPECT_OK(ZAFO_DVR_SetConnectTime(asked, 5));
        EXPECT_EQ(settings.GetConnectTime(), stored);
    }
    EXPECT_EQ(settings.GetLongTimeOut(), 30000u);
    settings.SetNetworkEnvironment(true);
    EXPECT_EQ(settings.GetLongTimeOut(), 90000u);
    EXPECT_OK(ZAFO_DVR_SetRecvTimeOut(0));
    EXPECT_EQ(settings.GetRecvTimeOut(), 1000u);
    EXPECT_OK(ZAFO_DVR_SetRecvTimeOut(0x80000000));
    EXPECT_EQ(settings.GetLongTimeOut(), 0xFFFFFFFF);
}

TEST_F(Settings, StoreTheLocalBlockEvenWhenItsKeyIsRefused) {
    EXPECT_FAILS(ZAFO_DVR_SetSDKLocalConfig(nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetSDKLocalConfig(nullptr), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_LOCAL_SETTINGS given{.byWaveAudio = 7, .byLoginKeyBlock = {0, 0, 0, 0, 'x'}};
    EXPECT_OK(ZAFO_DVR_SetSDKLocalConfig(&given));
    EXPECT_EQ(GetGlobalCtrl().GetLocalConfigByte1(), 7);
    given.byLoginKeyBlock[3] = 'x';
    EXPECT_FAILS(ZAFO_DVR_SetSDKLocalConfig(&given), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_LOCAL_SETTINGS read;
    EXPECT_OK(ZAFO_DVR_GetSDKLocalConfig(&read));
    EXPECT_EQ(WireOf(read), WireOf(given));
    GetGlobalCtrl().SetSDKLocalConfig({});
}

TEST(DeviceTime, KnowsTheCalendar) {
    const std::pair<ZAFO_DVR_TIME_WORDS, bool> cases[] = {
        {{0, 1, 31, 23, 59, 59}, true},  {{2024, 12, 31, 24, 0, 0}, true},
        {{2024, 1, 1, 24, 0, 1}, false}, {{2024, 1, 1, 25, 0, 0}, false},
        {{2024, 1, 1, 0, 60, 0}, false}, {{2024, 1, 1, 0, 0, 60}, false},
        {{2024, 0, 1}, false},           {{2024, 13, 1}, false},
        {{2024, 1, 0}, false},           {{2024, 4, 31}, false},
        {{2024, 2, 29}, true},           {{2023, 2, 29}, false},
        {{1900, 2, 29}, false},          {{2000, 2, 29}, true},
    };
    for (const auto& [time, valid] : cases)
        EXPECT_EQ(CheckDeviceTime(time), valid) << WireOf(time);

    EXPECT_TRUE(CheckTimePair({2023, 12, 31, 23}, {2024, 1, 1}));
    EXPECT_TRUE(CheckTimePair({2024, 1, 1}, {2024, 1, 1}));
    EXPECT_FALSE(CheckTimePair({2024, 1, 1, 0, 0, 1}, {2024, 1, 1}));
    EXPECT_FALSE(CheckTimePair({2024, 1, 1}, {2024, 2, 30}));
}

TEST(DeviceTypeNames, CoverTheKnownCodes) {
    EXPECT_EQ(GetDeviceTypeName(0), "UNKNOWN TYPE");
    EXPECT_EQ(GetDeviceTypeName(211), "TYPE 211");
    EXPECT_EQ(GetDeviceTypeName(212), "UNKNOWN TYPE");
}

TEST(Periods, ShrinkButNeverVanish) {
    {
        const FastPeriods fast(100);
        EXPECT_EQ(Period(5s), 50u);
        EXPECT_EQ(Period(10ms), 1u);
    }
    EXPECT_EQ(Period(5s), 5000u);
}

}  // namespace
}  // namespace quorvex::test
