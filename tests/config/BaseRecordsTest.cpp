// The irregular records of the first two protocol generations, and the newer ones on older devices.
#include <quorvex/quorvex.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kOldest = 0x01020000;
constexpr uint32_t kOlder = 0x02010000;

Wire Sized(uint32_t size) {
    return Wire(size).U32(0, size);
}

Wire ClientSized(uint32_t size) {
    return Wire(size).LittleU32(0, size);
}

class BaseRecords : public DeviceTest {
protected:
    Wire Get(uint32_t command, size_t size) {
        Wire record(size);
        uint32_t returned = 0;
        EXPECT_OK(ZAFO_DVR_GetDVRConfig(user, command, 1, record.data(), record.Size32(), &returned));
        return record;
    }
    ZAFO_BOOL Set(uint32_t command, Wire record) {
        return ZAFO_DVR_SetDVRConfig(user, command, 1, record.data(), record.Size32());
    }
    // The record of the last set, without the channel before it.
    Wire Sent(uint32_t command, size_t size) {
        const Wire body = device.LastRequest(command).body;
        return body.Slice(body.size() - size);
    }
};

TEST_F(BaseRecords, PictureIsClampedOnTheWireAndInTheCallersRecord) {
    Login({.version = 0x040028C1});
    device.Reply(0x110011, Wire());
    ZAFO_DVR_PICTURE_EX_CFG cfg{.dwSize = sizeof cfg, .struPosition108 = {800, 600}, .byField440 = 7};
    cfg.struRect7644[3] = {700, 570, 100, 100};
    cfg.byCell[63][95] = 1;
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_PICTURE_EX, cfg));
    EXPECT_EQ(Sent(0x110011, 1968), Sized(1968)
                                        .U16(108, 704)
                                        .U16(110, 576)
                                        .U32(360, 7)
                                        .U8(1375, 0x80)
                                        .U16(1924, 700)
                                        .U16(1926, 570)
                                        .U16(1928, 4)
                                        .U16(1930, 6));
    EXPECT_EQ(cfg.struRect7644[3].wHeight, 6);
}

TEST_F(BaseRecords, TwoMasksTravelInOtherEntries) {
    Login({.version = kOlder});
    device.Store(0x20900, 0x20901, Sized(132).U32(44, 5).Words(76, {9, 8}));
    const Wire record = Get(126, 132);
    EXPECT_EQ(record, ClientSized(132).LittleU32(44, 9).U8(51, 1).LittleU32(76, 9).U8(83, 1));
    ASSERT_OK(Set(127, Wire(record).LittleU32(76, 1)));
    EXPECT_EQ(Sent(0x20901, 132), Sized(132).Words(44, {9, 8}).Words(76, {9, 8}));
}

TEST_F(BaseRecords, DuplicateNamesAreRefusedBeforeTheSizeWord) {
    Login({.version = 0x040028C1});
    const std::string full(32, 'n');
    EXPECT_FAILS(Set(1007, Wire(25348).Text(4, full).Text(36, "a").Text(24556, full)),
                 ZAFO_ERR_DUPLICATE_USER);
    EXPECT_FAILS(Set(1007, Wire(25348).Text(4, "a").Text(796, "b")), ZAFO_ERR_PARAMETER);
}

TEST_F(BaseRecords, OlderDevicesAreServedThroughOlderRecords) {
    const struct {
        uint32_t version, command, deviceGet;
        Wire wire, client;
    } cases[] = {
        {kOlder, 1004, 0x20220, Sized(268).U8(10, 9).U8(72, 9).U32(264, 3),
         ClientSized(508).U8(10, 6).U8(104, 6).LittleU32(488, 3).U32(492, 0xFFFFFFFF).U8(497, 1)},
        {kOlder, 1024, 0x20410, Sized(272).U32(44, 8).U8(64, 2).U8(161, 0x80).U8(208, 4),
         ClientSized(1020).U8(47, 1).U8(172, 2).U8(379, 1).U8(748, 4)},
        {kOlder, 1026, 0x20420, Sized(152).U8(136, 2), ClientSized(280).U8(232, 2)},
        {kOlder, 1028, 0x20700, Sized(36).U16(16, 2).U32(28, 3), ClientSized(1372).U8(16, 2).U8(48, 3)},
        {kOlder, 1030, 0x20234, Sized(212).U16(160, 2), ClientSized(420).U8(160, 2)},
        {kOlder, 1032, 0x20610, Sized(92).U32(24, 2).U8(76, 3), ClientSized(356).U8(24, 2).U8(124, 3)},
        {kOlder, 1034, 0x20900, Sized(132).Words(124, {2, 1}), ClientSized(3204).U8(1504, 2).U8(1508, 1)},
        {kOlder, 1036, 0x20310, Sized(116).U32(20, 0x0302010A).U32(80, 2),
         ClientSized(492).Text(100, "0.0.0.0").Text(244, "10.1.2.3").Text(388, "0.0.0.0").U8(456, 2)},
        {kOlder, 1042, 0x20230, Sized(64).U8(17, 2).U8(48, 1), ClientSized(784).U8(25, 1).U8(528, 1)},
        {kOldest, 1042, 0x20230, Sized(64).U8(17, 2), ClientSized(784).U8(17, 2)},
        {kOlder, 1044, 0x20600, Sized(24).U16(6, 2), ClientSized(288).U8(6, 2)},
        {kOlder, 1046, 0x20602, Sized(24).U8(23, 2), ClientSized(288).U8(23, 2)},
        {kOlder, 1012, 0x90400, Sized(344).U8(180, 1).U8(308, 2).U8(341, 3).U8(342, 4),
         ClientSized(564).U8(324, 1).U8(148, 2).U8(485, 3).U8(484, 4)},
        {kOlder, 1010, 0x2011A, Wire(196).U8(0, 9).U8(1, 1).U16(2, 80).U8(4, 7),
         Wire(1900).U8(0, 1).U8(1, 9).U8(1696, 7).U8(1872, 80)},
        {kOlder, 1114, 0x1110D5, Sized(244).U8(4, 1).U16(8, 3), ClientSized(320).U8(6, 1)},
        {kOlder, 1002, 0x20232, Sized(556).U32(244, 1 << 21).U16(536, 5).U8(555, 6),
         ClientSized(7752).U8(74, 24).U8(2421, 1).U8(7668, 5).U8(7687, 6)},
        {kOldest, 1002, 0x20200, Sized(196).U32(52, 7).U32(148, 2).U16(188, 5),
         ClientSized(7752).U8(74, 24).U8(112, 7).U8(7241, 1).U8(7680, 5)},
        {kOldest, 204, 0x20210, Sized(28).U8(4, 1).U8(16, 3).U32(24, 13),
         ClientSized(36).U32(16, 0xFFFFFFFF).U8(20, 1).U8(28, 13).U32(32, 0xFFFFFFFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Login({.version = c.version, .loginBytes = {{64, 0}}});
        device.Reply(c.deviceGet, c.wire);
        device.Reply(c.deviceGet + 1, Wire());
        EXPECT_EQ(Get(c.command, c.client.size()), c.client);
        EXPECT_OK(Set(c.command + 1, c.client));
        EXPECT_EQ(Sent(c.deviceGet + 1, c.wire.size()), c.wire);
    }
}

TEST_F(BaseRecords, OlderUserListsMarkTheRightsTheyLack) {
    ZAFO_DVR_USER_EX_CFG cfg;
    const Wire list = Sized(1220).Text(4, "admin").Words(52, {0x1008, 1, 2, 4});
    Login({.version = kOlder});
    device.Store(0x20802, 0x20803, list);
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_USERS_EX, cfg));
    EXPECT_EQ(WireOf(cfg.struUser[0]).Slice(48, 256),
              Wire(256).U8(3, 1).U8(32, 1).U8(66, 1).U8(128, 1).U8(193, 1));
    EXPECT_EQ(cfg.struUser[1].byChannelRights8[15], 0xFF);
    EXPECT_EQ(cfg.struUser[2].byChannelRights8[15], 0);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_USERS_EX, cfg));
    EXPECT_EQ(Sent(0x20803, 1220), list);

    Login({.version = kOldest});
    device.Reply(0x20800, Sized(1028));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_USERS_EX, cfg));
    EXPECT_EQ(cfg.struUser[0].byChannelRights1[0], 0xFF);
    EXPECT_EQ(Get(202, 5444).LittleU32At(180), 65535u);
}

TEST_F(BaseRecords, CompressionDoesWithoutTheEventRecord) {
    Login({.version = kOlder});
    const Wire dual = Sized(36).U8(4, 3).U16(16, 2).U8(20, 1).U32(28, 5);
    device.Reply(0x20218, dual);
    device.Reply(0x20219, Wire());
    const Wire record = Get(1040, 116);
    EXPECT_EQ(record, ClientSized(116)
                          .U8(4, 1)
                          .U8(16, 2)
                          .U16(20, 0xFFFF)
                          .Put(32, Wire(28, 0xFF))
                          .U16(76, 0xFFFF)
                          .U8(96, 5)
                          .U16(104, 0xFFFF));
    ASSERT_OK(Set(1041, record));
    EXPECT_EQ(Sent(0x20219, 36), dual);
}

// Only a device that does not know the event record may leave it out; any other failure ends the call.
TEST_F(BaseRecords, CompressionFailsWhenTheEventRecordFailsOtherwise) {
    Login({.version = kOldest});
    device.Reply(0x20210, Sized(28).U8(4, 1));
    device.Reply(0x20211, Wire());
    Wire record(116);
    uint32_t returned = 0;
    const auto get = [&] {
        return ZAFO_DVR_GetDVRConfig(user, 1040, 1, record.data(), record.Size32(), &returned);
    };
    device.Reply(0x20212, 7);
    EXPECT_FAILS(get(), ZAFO_ERR_BAD_CHANNEL);
    EXPECT_EQ(record, Wire(116));
    device.Reply(0x20212, 13);
    ASSERT_OK(get());
    EXPECT_EQ(record.LittleU32At(0), 116u);

    device.Reply(0x20213, 7);
    EXPECT_FAILS(Set(1041, record), ZAFO_ERR_BAD_CHANNEL);
    device.Reply(0x20213, 13);
    EXPECT_OK(Set(1041, record));
    EXPECT_EQ(device.LastRequest(0x20211).body.Slice(4, 8), Hex("0000001c 01000000"));
}

TEST_F(BaseRecords, ServerListsFallBackOnTheNetworkRecord) {
    Login({.version = kOlder});
    const Wire network = Sized(264).U32(60, 0x0A010203).U8(76, 7);
    device.Store(0x20100, 0x20101, network);
    EXPECT_EQ(Get(1038, 5508).Slice(152, 1), Wire(1, 7));
    const Wire record = Get(1010, 1900);
    EXPECT_EQ(record, Wire(1900).U8(0, 1).Text(116, "10.1.2.3").LittleU16(180, 7070));
    ASSERT_OK(Set(1011, Wire(record).Text(116, "10.1.2.4")));
    EXPECT_EQ(Sent(0x20101, 264), Wire(network).U8(63, 4));
    ASSERT_OK(Set(1039, ClientSized(5508).U8(152, 8)));
    EXPECT_EQ(Sent(0x20101, 264), Wire(network).U8(63, 4).U8(76, 8));
}

TEST_F(BaseRecords, WhatAnOlderRecordCannotHoldIsRefused) {
    Login({.version = kOldest});
    EXPECT_FAILS(Set(205, ClientSized(36).U8(28, 14)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Set(1039, ClientSized(5508).U8(348, 1)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Set(1011, Wire(1900).U8(1, 10)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Set(1011, Wire(1900)), ZAFO_ERR_UNSUPPORTED);
}

}  // namespace
}  // namespace quorvex::test
