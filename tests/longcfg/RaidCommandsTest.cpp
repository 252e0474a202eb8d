#include <quorvex/raid.h>

#include <cstring>

#include "support/CommandCases.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using RaidCommandsTest = DeviceTest;

template <typename Record>
Record Filled() {
    Record record;
    std::memset(&record, 0xee, sizeof record);
    return record;
}

TEST_F(RaidCommandsTest, RequestsCarryTheirRecordsWithoutALengthWord) {
    auto array = Filled<ZAFO_DVR_ARRAY_PARAM>();
    std::memset(array.wField2, 0, sizeof array.wField2);
    array.byField0[0] = 1;
    array.byField0[1] = 2;
    array.wField2[0] = 0x0a0b;
    array.wField2[16] = 0x0304;
    std::memset(array.byField36, 5, sizeof array.byField36);
    const Wire arrayOnWire = Wire(72).Put(0, Hex("0102 0a0b")).U16(34, 0x0304).Fill(36, 17, 5);

    auto disk = Filled<ZAFO_DVR_VD_PARAM>();
    disk.wField0 = 1;
    disk.dwField4 = 4;
    disk.dwField8 = 5;
    const Wire diskOnWire = Wire(44).U16(0, 1).Fill(2, 2, 0xee).U32(4, 4).U32(8, 5).Fill(12, 16, 0xee);

    auto spare = Filled<ZAFO_DVR_SPARE_DISK>();
    spare.wField0 = 1;
    spare.wField2 = 2;
    spare.byField4 = 3;

    auto kind1 = Filled<ZAFO_DVR_VD_PARAM_EX>();
    kind1.byKind = 1;
    kind1.uParam.struKind1 = {6, 7, {}, 8, "name"};
    std::memcpy(kind1.uParam.struKind1.sField8, "sixteen-letters!", 16);

    const CommandCase cases[] = {
        {0x111101, arrayOnWire, [&](int32_t u) { return ZAFO_DVR_CreateArray(u, &array); }},
        {0x111103, arrayOnWire, [&](int32_t u) { return ZAFO_DVR_RebuildArray(u, &array); }},
        {0x111104, arrayOnWire, [&](int32_t u) { return ZAFO_DVR_MigrateArray(u, &array); }},
        {0x111102, Hex("01020304"), [](int32_t u) { return ZAFO_DVR_DelArray(u, 0x01020304); }},
        {0x111111, diskOnWire, [&](int32_t u) { return ZAFO_DVR_CreateVD(u, &disk); }},
        {0x111112, Words({8}), [](int32_t u) { return ZAFO_DVR_DelVD(u, 8); }},
        {0x111113, Words({9}), [](int32_t u) { return ZAFO_DVR_RepairVD(u, 9); }},
        {0x111100, Hex("0001 0002 03") + Wire(7),
         [&](int32_t u) { return ZAFO_DVR_SetSpareDisk(u, &spare); }},
        {0x11621c,
         Wire(292).U8(0, 1).Words(4, {6, 7}).Text(12, "sixteen-letters").U32(28, 8).Text(32, "name"),
         [&](int32_t u) { return ZAFO_DVR_CreateVDEx(u, &kind1); }},
    };
    ExpectCommandCases(device, user, cases);
}

TEST_F(RaidCommandsTest, ListsAreConvertedEntryByEntry) {
    const auto disks = std::make_unique<ZAFO_DVR_PHYSICAL_DISK_LIST>();
    std::memset(disks.get(), 0xee, sizeof *disks);
    const Wire disk = Wire(172).U16(0, 1).Fill(2, 42, 'd').Words(44, {2, 3}).Fill(52, 16, 'e').U16(68, 4);
    device.Reply(0x111123, Words({2}) + Wire(172) + Wire(disk).Fill(70, 102, 0x55));
    EXPECT_OK(ZAFO_DVR_GetPDList(user, disks.get()));
    EXPECT_EQ(WireOf(*disks), Wire(2760)
                                  .LittleU32(0, 2760)
                                  .LittleU32(4, 2)
                                  .LittleU16(180, 1)
                                  .Fill(182, 42, 'd')
                                  .LittleU32(224, 2)
                                  .LittleU32(228, 3)
                                  .Fill(232, 16, 'e')
                                  .LittleU16(248, 4));
    EXPECT_EQ(device.LastRequest(0x111123).body, Wire());

    const auto arrays = std::make_unique<ZAFO_DVR_ARRAY_LIST>();
    const Wire array = Wire(192)
                           .U16(0, 1)
                           .Put(2, Hex("0203"))
                           .Words(4, {4, 5, 6, 7})
                           .Text(20, "sixteen-letters!")
                           .Put(36, Hex("0809"))
                           .U16(70, 10)
                           .U16(72, 11)
                           .Put(104, Hex("0c0d000e"));
    device.Reply(0x111105, Words({1}) + Wire(array).Fill(38, 2, 0x55).Fill(108, 84, 0x55));
    EXPECT_OK(ZAFO_DVR_GetArrayList(user, arrays.get()));
    EXPECT_EQ(WireOf(*arrays), Wire(1544)
                                   .LittleU32(0, 1544)
                                   .LittleU32(4, 1)
                                   .LittleU16(8, 1)
                                   .Put(10, Hex("0203"))
                                   .LittleU32(12, 4)
                                   .LittleU32(16, 5)
                                   .LittleU32(20, 6)
                                   .LittleU32(24, 7)
                                   .Text(28, "sixteen-letters!")
                                   .Put(44, Hex("0809"))
                                   .LittleU16(78, 10)
                                   .LittleU16(80, 11)
                                   .Put(112, Hex("0c0d0e00")));

    ZAFO_DVR_ARRAY_SPACE_LIST space{};
    device.Reply(0x111116, Wire(36).U8(0, 2).Put(20, Hex("0001 02 00000000 00 00000003 00000004")));
    EXPECT_OK(ZAFO_DVR_GetArraySpaceAlloc(user, 5, &space));
    EXPECT_EQ(WireOf(space).Slice(0, 36),
              Wire(36).U8(0, 2).Put(20, Hex("0100 02")).LittleU32(28, 3).LittleU32(32, 4));
    EXPECT_EQ(device.LastRequest(0x111116).body, Words({5}));
}

TEST_F(RaidCommandsTest, AListThatDoesNotFitLeavesTheCallersRecord) {
    const auto disks = std::make_unique<ZAFO_DVR_PHYSICAL_DISK_LIST>();
    const auto arrays = std::make_unique<ZAFO_DVR_ARRAY_LIST>();
    const struct {
        uint32_t command;
        Wire reply;
        std::function<ZAFO_BOOL()> call;
    } cases[] = {
        {0x111123, Words({3}) + Wire(2 * 172), [&] { return ZAFO_DVR_GetPDList(user, disks.get()); }},
        {0x111123, Wire(3), [&] { return ZAFO_DVR_GetPDList(user, disks.get()); }},
        {0x111123, Words({0x01000000}) + Wire(172), [&] { return ZAFO_DVR_GetPDList(user, disks.get()); }},
        {0x111105, Words({2}) + Wire(192), [&] { return ZAFO_DVR_GetArrayList(user, arrays.get()); }},
        {0x111105, Words({0x01555556}), [&] { return ZAFO_DVR_GetArrayList(user, arrays.get()); }},
    };
    for (const auto& c : cases) {
        device.Reply(c.command, c.reply);
        EXPECT_FAILS(c.call(), ZAFO_ERR_VERSION_MISMATCH);
    }
    EXPECT_EQ(WireOf(*disks), Wire(sizeof *disks));
    EXPECT_EQ(WireOf(*arrays), Wire(sizeof *arrays));
}

TEST_F(RaidCommandsTest, TheRaidConfigurationTravelsWithItsLengthWord) {
    auto config = Filled<ZAFO_DVR_RAID_CFG>();
    const Wire onWire =
        Wire(48).U32(0, 48).Words(4, {0x00010002, 0x00030004}).Put(12, Hex("05060708 0009 000a 0b"));
    device.Reply(0x111121, Wire(onWire).Fill(21, 27, 0x55));
    EXPECT_OK(GetRecord(user, ZAFO_CFG_GET_RAID, config));
    EXPECT_EQ(WireOf(config),
              Wire(48).LittleU32(0, 48).LittleU16(4, 1).LittleU16(6, 2).LittleU16(8, 3).LittleU16(10, 4).Put(
                  12, Hex("05060708 0900 0a00 0b")));

    device.Reply(0x111121, Wire(onWire).U32(0, 47));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_RAID, config), ZAFO_ERR_VERSION_MISMATCH);

    device.Reply(0x111122, Wire());
    EXPECT_OK(SetRecord(user, ZAFO_CFG_SET_RAID, config));
    EXPECT_EQ(device.LastRequest(0x111122).body.Slice(device.LastRequest(0x111122).body.size() - 48), onWire);
}

}  // namespace
}  // namespace quorvex::test
