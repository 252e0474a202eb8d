#include <quorvex/sdk.h>

#include "base/usercontrol/UserCtrl.h"
#include "search/SearchTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kLog = 0x30e00;
constexpr uint32_t kLogV30 = 0x111000;

Wire AllTime() {
    return Words({1970, 1, 1, 0, 0, 0, 2150, 1, 1, 0, 0, 0});
}

Wire EntryHead() {
    return Words({kStartSeconds, 1, 2}).Text(12, "a").Text(28, "b").U32(44, 0xC0A80102);
}

Wire Entry(uint32_t infoLength, size_t size = 4492) {
    return EntryHead().Words(68, {kStopSeconds, 20, 30, 5, 2, infoLength}).Fill(92, size - 92, 'i');
}

Wire HostEntry(size_t size) {
    return Wire(size)
        .Put(0, WireOf(kStart))
        .U8(24, 1)
        .U8(28, 2)
        .Text(32, "a")
        .Text(48, "b")
        .Text(64, "192.168.1.2");
}

size_t InfoSize(const ZAFO_DVR_LOG_RET_V30& entry) {
    return WireOf(entry).TextAt(232).size();
}

TEST_F(SearchTest, TheSelectModeChoosesTypesAndTimes) {
    Serve(kLog, {});
    const Wire bodies[] = {Words({0xFFFF, 0xFFFF}) + AllTime(), Words({5, 0xFFFF}) + AllTime(),
                           Words({0xFFFF, 0xFFFF}) + Times(), Words({5, 0xFFFF}) + Times(),
                           Wire(56).U32(0, 5)};
    for (int32_t mode = 0; mode < 5; ++mode) {
        Valid(ZAFO_DVR_FindDVRLog(user, mode, 5, 0, &kStart, &kStop));
        EXPECT_EQ(Sent(kLog), bodies[mode]) << mode;
    }
    Valid(ZAFO_DVR_FindDVRLog(user, 1, 5, 0, nullptr, nullptr));
    EXPECT_NO_HANDLE(ZAFO_DVR_FindDVRLog(user, 2, 5, 0, &kStart, nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindDVRLog_Matrix(user, 0, 0, 0, nullptr, nullptr, nullptr), 17);
}

TEST_F(SearchTest, AnOlderEntryWaitsForAPollThatSuitsIt) {
    Login({.version = 0x0300209B});
    const Wire entry = EntryHead().Words(48, {3, 0, 0, 0, 7});
    Serve(kLog, Records(2, entry + entry));
    const int32_t handle = ZAFO_DVR_FindPDCInfo(user, 5, &kStart, &kStop);
    EXPECT_EQ(Sent(kLog), Words({11, 5}) + Times());
    ZAFO_DVR_PDC_RET count;
    EXPECT_EQ(Await(ZAFO_DVR_FindNextPDCInfo, handle, count), 0);
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextLog, handle)), HostEntry(100).U8(80, 3).U8(96, 7));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextLog_V30, handle)), HostEntry(12072).U8(208, 3).U8(224, 7));
    EXPECT_OK(ZAFO_DVR_FindPDCClose(handle));
}

TEST_F(SearchTest, NewerEntriesAndPeopleCounts) {
    Serve(kLogV30, Records(3, Entry(3) + Entry(5000) + Entry(0)));
    const int32_t handle = ZAFO_DVR_FindDVRLog_V30(user, 0, 0, 0, nullptr, nullptr, 0);
    ZAFO_DVR_LOG_RET older;
    EXPECT_EQ(Await(ZAFO_DVR_FindNextLog, handle, older), 0);
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextLog_V30, handle)), HostEntry(12072)
                                                                   .Text(80, "::")
                                                                   .LittleU32(208, kStopSeconds)
                                                                   .U8(212, 20)
                                                                   .U8(216, 30)
                                                                   .U8(220, 5)
                                                                   .U8(224, 2)
                                                                   .U8(228, 3)
                                                                   .Text(232, "iii"));
    const auto overlong = First(ZAFO_DVR_FindNextLog_V30, handle);
    EXPECT_EQ(overlong.dwInfoLength, 5000u);
    EXPECT_EQ(InfoSize(overlong), 0u);
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextPDCInfo, handle)),
              Wire(312).Put(0, WireOf(kStart) + WireOf(kStop)).U8(48, 30).U8(52, 20));
}

TEST_F(SearchTest, OnlyTheLastSmartEntryOfAFrameMayBeShort) {
    Serve(0x111001, Records(2, Entry(20000, 11932) + Entry(50, 100)) + Records(2, Entry(1, 100)));
    const int32_t handle = ZAFO_DVR_FindDVRLog_V30(user, 3, 1, 2, &kStart, &kStop, 1);
    EXPECT_EQ(Sent(0x111001), Words({4, 162}) + Times());
    EXPECT_EQ(InfoSize(First(ZAFO_DVR_FindNextLog_V30, handle)), 11840u);
    EXPECT_EQ(InfoSize(First(ZAFO_DVR_FindNextLog_V30, handle)), 8u);
    ZAFO_DVR_LOG_RET_V30 entry;
    EXPECT_EQ(Await(ZAFO_DVR_FindNextLog_V30, handle, entry), 1004);
}

TEST_F(SearchTest, AMatrixEntryHasMoreTextAndOneFirmwareIsRenumbered) {
    const ZAFO_DVR_PLATFORM_LOG_INFO platform{{9}};
    Serve(0x111002, Records(3, Entry(3) + Entry(0xFFFFFFFF) + Entry(0).U32(8, 0x7C)));
    int32_t handle = ZAFO_DVR_FindDVRLog_Matrix(user, 3, 1, 2, &platform, &kStart, &kStop);
    EXPECT_EQ(Sent(0x111002), Wire(64).Words(0, {1, 2}).U8(8, 9) + Times());
    auto entry = First(ZAFO_DVR_FindNextLog_MATRIX, handle);
    EXPECT_EQ(InfoSize(entry), 58u);
    EXPECT_EQ(entry.dwValue[1], 20u);

    Login({.version = 0x0300209C});
    const STORED_DEVICE_INFO info = GetDeviceFacts(user)->info;
    const auto moved = [](uint32_t value, uint32_t own) { return value > own ? value + 32 - own : value; };
    ASSERT_LT(info.channelCount, 20);
    handle = ZAFO_DVR_FindDVRLog_Matrix(user, 0, 0, 0, &platform, nullptr, nullptr);
    entry = First(ZAFO_DVR_FindNextLog_MATRIX, handle);
    EXPECT_EQ(entry.dwValue[1], 52u - info.channelCount);
    EXPECT_EQ(entry.dwValue[3], moved(5, info.byte51));
    EXPECT_EQ(entry.dwValue[4], moved(2, info.byte52));
    EXPECT_EQ(InfoSize(First(ZAFO_DVR_FindNextLog_MATRIX, handle)), 4400u);
    EXPECT_EQ(First(ZAFO_DVR_FindNextLog_MATRIX, handle).dwValue[1], 20u);
}

TEST_F(SearchTest, APanelSearchRewritesItsCondition) {
    ServeOne(0x111003, Times()
                           .Fill(24, 32, 'u')
                           .U32(56, 0x0A000001)
                           .Words(80, {0x00010002, 0x00030000})
                           .U32(96, 1)
                           .Fill(100, 4400, 'i'));
    ZAFO_DVR_ALARMHOST_LOG_COND cond{1, 2, {}, {}, {}};
    EXPECT_NO_HANDLE(ZAFO_DVR_FindAlarmHostLog(user, 3, &cond), 17);
    const int32_t handle = ZAFO_DVR_FindAlarmHostLog(user, 1, &cond);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 17u) << "a success keeps the caller's error";
    const auto entry = First(ZAFO_DVR_FindNextAlarmHostLog, handle);
    EXPECT_EQ(Sent(0x111003), Wire(60).U32(0, 0x00010002).Put(4, AllTime()));
    EXPECT_EQ(cond.struStopTime.dwYear, 2150u);
    EXPECT_EQ(WireOf(entry), Wire(12060)
                                 .Put(0, WireOf(kStart))
                                 .Fill(24, 32, 'u')
                                 .Text(56, "10.0.0.1")
                                 .Text(72, "::")
                                 .U8(200, 1)
                                 .U8(202, 2)
                                 .U8(204, 3)
                                 .U8(216, 1)
                                 .Fill(220, 4400, 'i'));
    Valid(ZAFO_DVR_FindAlarmHostLog(user, 2, &cond));
    EXPECT_EQ(Sent(0x111003), Wire(60).Put(4, AllTime()));
}

TEST_F(SearchTest, FaceRecordsOfAnotherSizeComeEmptyWithAnError) {
    const Wire match = Wire(328).U32(0, 328).U16(4, 875).Words(8, {1, 2, 3}).U32(72, 4).U32(244, 5);
    Serve(0x11500c, Records(2, match + Wire(match).U32(0, 327)));
    const auto cond = WithTimes<ZAFO_DVR_SNAP_PIC_COND>();
    const int32_t matches = ZAFO_DVR_FindFaceMatchAlarm(user, &cond);
    const auto found = First(ZAFO_DVR_FindNextFaceMatchAlarm, matches);
    EXPECT_FLOAT_EQ(found.fSimilarity, 0.875f);
    EXPECT_EQ(Words({found.dwSize, found.dwField16, found.struBlackList.dwField4, found.dwField364}),
              Words({448, 3, 4, 5}));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFaceMatchAlarm, matches)), Wire(448));
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 6u);

    Serve(0x11501f, Records(2, Wire(128, 1) + Wire(128).Words(0, {128, 7})));
    const ZAFO_VCA_DATABASE_FIND_COND database{3, {}};
    const int32_t databases = ZAFO_DVR_FindDataBase(user, &database);
    EXPECT_EQ(Sent(0x11501f), Wire(16).U32(0, 3));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextDataBase, databases)), Wire(128));
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 6u);
    EXPECT_EQ(First(ZAFO_DVR_FindNextDataBase, databases).dwField4, 7u);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 0u);
}

}  // namespace
}  // namespace quorvex::test
