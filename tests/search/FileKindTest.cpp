#include "search/SearchTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

Wire HostTimes() {
    return WireOf(kStart) + WireOf(kStop);
}

Wire FileV30() {
    return Wire(80)
        .Text(0, "ch01_12")
        .Words(32, {kStartSeconds, kStopSeconds, 99})
        .Text(44, "card")
        .U8(76, 1);
}

Wire HostFile(size_t size) {
    return Wire(size).Text(0, "ch01_12").Put(100, HostTimes()).LittleU32(148, 99);
}

TEST_F(SearchTest, TheOlderFileSearch) {
    ServeOne(kFiles, Wire(44).Fill(0, 32, 'n').Words(32, {0, kStopSeconds, 7}));
    const auto file = First(ZAFO_DVR_FindNextFile_Card, ZAFO_DVR_FindFile(user, 2, 7, &kStart, &kStop));
    EXPECT_EQ(Sent(kFiles), Wire(32).Words(0, {2, 9}) + Times());
    EXPECT_EQ(WireOf(file), Wire(184).Fill(0, 32, 'n').Put(124, WireOf(kStop)).LittleU32(148, 7));

    Valid(ZAFO_DVR_FindFileByCard(user, 2, 7, 1, "123456789012345678901", &kStart, &kStop));
    EXPECT_EQ(Sent(kFiles), Words({2, 7, 1}) + Text("12345678901234567890") + Times());

    Login({.version = 0x0300209B});
    const auto cond = WithTimes<ZAFO_DVR_FILE_SEARCH_COND>();
    ServeOne(kFiles, Wire(44).Text(0, "7"));
    EXPECT_EQ(First(ZAFO_DVR_FindNextFile_V30, ZAFO_DVR_FindFile_V30(user, &cond)).byNameNumber, 240);
}

TEST_F(SearchTest, EachPollGetsItsFormOfANewerFile) {
    Login({.version = 0x0300209C});
    Serve(kFilesV30, Records(4, FileV30() + FileV30() + FileV30() + FileV30().U8(77, 1).U8(78, 3)));
    const ZAFO_DVR_FILE_SEARCH_COND_V40 cond{1, 2, 3, 4, "c", kStart, kStop, {5, 6, 7}, 8, 9, {10}};
    const int32_t handle = ZAFO_DVR_FindFile_V40(user, &cond);
    EXPECT_EQ(Sent(kFilesV30), Wire(148)
                                   .Words(0, {1, 2, 3, 4})
                                   .Text(16, "c")
                                   .Put(36, Times())
                                   .Words(84, {0x05060700, 9})
                                   .U8(92, 10));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFile, handle)), HostFile(152));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFile_V30, handle)),
              HostFile(188).Text(152, "card").U8(184, 1).U8(185, 12));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFile_V40, handle)),
              HostFile(320).Text(152, "card").U8(184, 1).U8(185, 12));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFile_V40, handle)),
              HostFile(320).U8(184, 1).U8(186, 3).LittleU32(188, 0x63617264));
}

TEST_F(SearchTest, BadConditionsSendNothing) {
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFile(user, 1, 0, &kStop, &kStart), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFile(user, 1, 0, nullptr, &kStop), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFileByCard(user, 1, 0, 1, nullptr, &kStart, &kStop), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFile_V30(user, nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindRecordLabel(user, nullptr), 17);
    const ZAFO_DVR_EVENT_SEARCH_COND timeless{};
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFileByEvent(user, &timeless), 17);
    const auto sizeless = WithTimes<ZAFO_DVR_NVR_FILE_SEARCH_COND>();
    EXPECT_NO_HANDLE(ZAFO_DVR_FindFile_PCNVR(user, &sizeless), 17);
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(SearchTest, EventsByMajorType) {
    struct Case {
        uint16_t type;
        Wire cond, request, record, result;  // each from the start of its union
    };
    const Case cases[] = {
        {0, Wire().U8(0, 1).U8(9, 1).U8(64, 1), Hex("0102"), Words({5}), Hex("05")},
        {1, Wire().U8(127, 1), Wire().U8(15, 0x80), Words({5}), Hex("05")},
        {2, Wire().U8(63, 1).U8(64, 9), Wire().U16(7, 0x8009), Words({5, 0x06000000}) + Text("r"),
         Hex("05000000 06000000 72")},
        {3, Hex("07"), Hex("07"), Words({0x01020000, 0, 3, 0x00040005}),
         Hex("01020000 00000000 03000000 0400 0500")},
        {100, Wire().U8(0, 72).Text(4, "s").U8(36, 2).U8(72, 3).U8(76, 4),
         Words({72}).Text(4, "s").U32(36, 2).U32(72, 3).U8(76, 4),
         Words({1, 2, 0x03040000}).Text(12, "s").U32(44, 5),
         Wire().U8(0, 1).U8(4, 2).U16(8, 0x0304).Text(12, "s").U8(44, 5)},
        {4, Hex("01"), {}, Words({5}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto cond = WithTimes<ZAFO_DVR_EVENT_SEARCH_COND>();
        cond.wMajorType = c.type;
        cond.byField52 = 8;
        std::memcpy(&cond.uByType, c.cond.data(), c.cond.size());
        ServeOne(
            0x90413,
            Wire(256).U16(0, c.type).Words(4, {kStartSeconds, kStopSeconds}).U8(13, 2).Put(56, c.record));
        const auto event = First(ZAFO_DVR_FindNextEvent, ZAFO_DVR_FindFileByEvent(user, &cond));
        EXPECT_EQ(WireOf(event),
                  Wire(456).LittleU16(0, c.type).Put(4, HostTimes()).U8(61, 1).Put(152, c.result));

        // The bias leads from the local times to UTC, in whatever zone the test runs.
        const Wire sent = Sent(0x90413);
        const int64_t bias = static_cast<int16_t>(sent.U16At(12));
        EXPECT_EQ(sent, Wire(336)
                            .U16(0, c.type)
                            .Words(4, {kStartSeconds + 60 * bias, kStopSeconds + 60 * bias})
                            .U16(12, sent.U16At(12))
                            .U8(14, 8)
                            .Put(80, c.request));
    }
}

TEST_F(SearchTest, SmartSearchPacksItsGrid) {
    auto cond = WithTimes<ZAFO_DVR_SMART_SEARCH_COND>();
    cond.byChannel = 3;
    cond.byGrid[1][9] = cond.byGrid[63][95] = 1;
    cond.byField6196 = 4;
    ServeOne(0x1110c1, Times() + Wire(64, 0xFF));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_SearchNextInfo, ZAFO_DVR_SmartSearch(user, &cond))),
              HostTimes() + Wire(16));
    EXPECT_EQ(Sent(0x1110c1), Wire(832).U8(0, 3).Put(4, Times()).U8(65, 2).U8(819, 0x80).U8(820, 4));
}

TEST_F(SearchTest, PicturesLabelsAndDirectories) {
    const ZAFO_DVR_PICTURE_SEARCH_COND picture{0, 2, 3, 4, {}, {5}, kStart, kStop, {}};
    ServeOne(0x111148, Wire(144).Text(0, "p").Words(64, {kStartSeconds, 6}).U8(111, 7).U8(112, 8));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextPicture, ZAFO_DVR_FindPicture(user, &picture))),
              Wire(164).Text(0, "p").Put(64, WireOf(kStart)).U8(88, 6).U8(131, 7));
    EXPECT_EQ(Sent(0x111148), Wire(140).Words(0, {140, 2, 0x03040000}).U8(12, 5).Put(52, Times()));

    const ZAFO_DVR_LABEL_SEARCH_COND label{0, 2, kStart, kStop, {3}, 4, {}};
    ServeOne(0x111158, Wire(148).Text(0, "l").U32(40, kStartSeconds).Fill(44, 65, 9));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextLabel, ZAFO_DVR_FindRecordLabel(user, &label))),
              Wire(168).Text(0, "l").Put(40, WireOf(kStart)).Fill(64, 64, 9));
    EXPECT_EQ(Sent(0x111158), Wire(136).Words(0, {136, 2}).Put(8, Times()).U8(56, 3).U8(96, 4));

    const ZAFO_DVR_DIRECTORY_SEARCH_COND server{{"192.168.1.2", ""}, 3260, {}};
    ServeOne(0x1110f0, Wire(148, 'd'));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextDirectory, ZAFO_DVR_FindIpSanDirectory(user, &server))),
              Wire(148).Fill(0, 128, 'd'));
    EXPECT_EQ(Sent(0x1110f0), Wire(36).U32(0, 0x0201A8C0).U16(24, 3260));
}

TEST_F(SearchTest, PcRecorderFiles) {
    const ZAFO_DVR_NVR_FILE_SEARCH_COND cond{368, {"10.0.0.1", ""}, 80,   {}, "a", "b", 1, 2, 3, 4,
                                             {5}, kStart,           kStop};
    ServeOne(
        0x116003,
        Wire(104).Text(0, "ch01_12").Words(48, {kStartSeconds, kStopSeconds, 99}).Text(60, "t").U8(100, 6));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_FindNextFile_PCNVR, ZAFO_DVR_FindFile_PCNVR(user, &cond))),
              HostFile(196).Text(152, "t").U8(192, 6).U8(193, 12));
    EXPECT_EQ(Sent(0x116003), Wire(196)
                                      .U32(0, 0x0A000001)
                                      .U16(24, 80)
                                      .Text(28, "a")
                                      .Text(92, "b")
                                      .Words(140, {1, 2, 3, 4})
                                      .U8(156, 5) +
                                  Times());
}

TEST_F(SearchTest, InquestFilesByVersion) {
    const ZAFO_DVR_INQUEST_SEARCH_COND cond{5};
    ServeOne(0x30d21, Wire(36, 'f') + Words({6}));
    EXPECT_EQ(WireOf(First(ZAFO_DVR_InquestFindNextFile, ZAFO_DVR_InquestFindFile_V30(user, &cond))),
              Wire(36, 'f').LittleU32(36, 6));
    EXPECT_EQ(Sent(0x30d21), Wire(24).U8(0, 5));
    Login({.version = 0x0300209B});
    Serve(0x30d06, {});
    Valid(ZAFO_DVR_InquestFindFile_V30(user, &cond));
    EXPECT_EQ(Sent(0x30d06), Wire(80).U32(0, 5));
}

TEST_F(SearchTest, BlackListAndSnapshots) {
    const ZAFO_VCA_BLACKLIST_COND person{};
    ServeOne(0x115004, Wire(176).U32(4, 7));
    EXPECT_EQ(First(ZAFO_DVR_FindNextBlackList, ZAFO_DVR_FindBlackList(user, &person)).dwField4, 7u);
    EXPECT_EQ(Sent(0x115004).size(), 140u);

    const auto plain = WithTimes<ZAFO_DVR_SNAP_PIC_COND>();
    const auto advanced = WithTimes<ZAFO_DVR_SNAP_PIC_ADVANCED_COND>();
    ServeOne(0x11500a, Wire(6196).U32(0, 8));
    ServeOne(0x11500b, Wire(6196).U32(0, 9));
    EXPECT_EQ(First(ZAFO_DVR_FindNextSnapPic, ZAFO_DVR_FindSnapPicture(user, &plain)).dwField0, 8u);
    EXPECT_EQ(First(ZAFO_DVR_FindNextSnapPic, ZAFO_DVR_AdvanceFindSnapPicture(user, &advanced)).dwField0, 9u);
    EXPECT_EQ(Sent(0x11500a), Wire(64).Put(4, Times()));
    EXPECT_EQ(Sent(0x11500b), Wire(120).Put(4, Times()));
}

TEST_F(SearchTest, AStoredPictureGoesToAFileOrABuffer) {
    const Wire picture = Pattern(5000);
    device.Reply(0x111149, picture);
    const TempFolder folder;
    EXPECT_OK(ZAFO_DVR_GetPicture(user, "p1", folder.Path("p.jpg").c_str()));
    EXPECT_EQ(Sent(0x111149), Text("p1"));
    EXPECT_EQ(folder.Read("p.jpg"), picture);
    EXPECT_FAILS(ZAFO_DVR_GetPicture(user, "p1", folder.Path("no/p.jpg").c_str()), 34);

    uint32_t length = 0;
    EXPECT_OK(ZAFO_DVR_GetPicture_V30(user, "p1", nullptr, 0, &length));
    Wire buffer(length);
    EXPECT_FAILS(ZAFO_DVR_GetPicture_V30(user, "p1", buffer.data(), 4999, nullptr), 43);
    EXPECT_FAILS(ZAFO_DVR_GetPicture_V30(user, "p1", buffer.data(), 0, &length), 17);
    EXPECT_FAILS(ZAFO_DVR_GetPicture_V30(user, "p1", nullptr, 0, nullptr), 17);
    EXPECT_OK(ZAFO_DVR_GetPicture_V30(user, "p1", buffer.data(), length, nullptr));
    EXPECT_EQ(buffer, picture);
}

}  // namespace
}  // namespace quorvex::test
