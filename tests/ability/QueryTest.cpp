// ZAFO_DVR_GetDeviceAbility with the parse switch off, and its binary types.
#include <quorvex/ability.h>

#include "module/ability/query/DecoderAbilityRecords.h"
#include "module/ability/query/OutputAbilityRecords.h"
#include "module/config/vcs/VcsRecords.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAbility = 0x11000;
constexpr size_t kCompressionSize = 160232;

class Query : public DeviceTest {
protected:
    // The output is at an odd address, and dirty.
    ZAFO_BOOL Ask(uint32_t type, size_t outputSize, const Wire& input = {}) {
        Wire guarded(outputSize + 2, 0xEE);
        const ZAFO_BOOL result = ZAFO_DVR_GetDeviceAbility(user, type, input.data(), input.Size32(),
                                                           &guarded[1], static_cast<uint32_t>(outputSize));
        EXPECT_EQ(guarded.back(), 0xEE);
        output = guarded.Slice(1, outputSize);
        return result;
    }

    Wire output;
};

TEST_F(Query, HandsOnTheRequestAndTheAnswerAsTheyAre) {
    for (const uint32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 609, 0x7777}) {
        device.Reply(kAbility, Text("<a> b"));
        ASSERT_OK(Ask(type, 8, Text("<q/>")));
        EXPECT_EQ(device.LastRequest(kAbility).body, Words({type}) + Text("<q/>"));
        EXPECT_EQ(output, Wire(8).Text(0, "<a> b"));
        EXPECT_OK(Ask(type, 5));
        EXPECT_FAILS(Ask(type, 4), ZAFO_ERR_BUFFER_TOO_SMALL);

        device.Reply(kAbility, 13);
        EXPECT_FAILS(Ask(type, 8), ZAFO_ERR_UNSUPPORTED);
        EXPECT_EQ(output, Wire(8));
    }
}

TEST_F(Query, ConvertsTheRecordsOfDecodersAndWalls) {
    constexpr uint32_t kNewer = 0x04012E05;
    constexpr uint32_t kOlder = kNewer - 1;
    const struct {
        uint32_t type, version, wordSent;
        Converter map;
    } cases[] = {
        {0x200, kNewer, 0x200, ConvertDecoderAbility200}, {0x210, kNewer, 0x210, ConvertDecoderAbility210},
        {0x211, kNewer, 0x211, ConvertDecoderAbility211}, {0x220, kNewer, 0x220, ConvertDecoderAbility220},
        {0x240, kNewer, 0x240, ConvertDecoderAbility240}, {0x260, kOlder, 0x200, ConvertDecoderAbility260Old},
        {0x270, kNewer, 0x270, ConvertDecoderAbility270}, {0x270, kOlder, 0x220, ConvertDecoderAbility270Old},
        {0x271, kNewer, 0x271, ConvertAbility271},        {0x600, kNewer, 0x600, ConvertVcsAbility600},
        {0x610, kNewer, 0x610, ConvertVcsAbility610}};
    for (const auto& [type, version, wordSent, map] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << type << " on " << version);
        ExpectSoundMap(map);
        const Wire answer = SampleWireRecord(map).value();
        Wire record(map.ClientSize());
        ASSERT_OK(map.FromWire(answer, record));

        Login({.version = version});
        device.Reply(kAbility, answer);
        ASSERT_OK(Ask(type, record.size()));
        EXPECT_EQ(device.LastRequest(kAbility).body, Words({wordSent}));
        EXPECT_EQ(output, record);
        EXPECT_FAILS(Ask(type, record.size() - 1), ZAFO_ERR_BUFFER_TOO_SMALL);
    }
}

TEST_F(Query, RefusesBadArgumentsWithoutAskingTheDevice) {
    char buffer[8];
    EXPECT_FAILS(ZAFO_DVR_GetDeviceAbility(user + 1, 1, nullptr, 0, buffer, 8), ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_FAILS(ZAFO_DVR_GetDeviceAbility(user, 1, nullptr, 0, nullptr, 8), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetDeviceAbility(user, 1, nullptr, 0, buffer, 0), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetDeviceAbility(user, 1, nullptr, 4, buffer, 8), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x110, 1024, Wire(3)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x110, 1024), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x400, kCompressionSize, Wire(3)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x400, kCompressionSize), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x401, kCompressionSize, Wire(139).LittleU32(24, 116)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x401, kCompressionSize, Wire(140)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Ask(0x402, kCompressionSize - 1, Wire(4)), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_FAILS(Ask(0x230, 25623), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_TRUE(device.Commands().empty());
}

Wire Table(uint32_t type, uint32_t count, const Wire& entries) {
    return Wire(40, 0xAA).U32(0, type).U32(36, count) + entries;
}

TEST_F(Query, SpreadsTheCompressionTablesOverTheRecord) {
    const Wire entry = Wire(52, 0xAA).U32(0, 27).Fill(4, 32, 'n').U32(36, 0x01020304);
    const Wire answer = Words({2}) + Table(1, 1, entry) + Table(6, 2, Wire(52) + entry);
    const Wire converted = Wire().LittleU32(0, 27).Fill(4, 32, 'n').LittleU32(36, 0x01020304);
    const Wire record = Wire(kCompressionSize)
                            .LittleU32(0, kCompressionSize)
                            .LittleU32(4, 2)
                            .LittleU32(8, 1)
                            .LittleU32(44, 1)
                            .Put(48, converted)
                            .LittleU32(13360, 6)
                            .LittleU32(13396, 2)
                            .Put(13452, converted);
    const struct {
        uint32_t type;
        uint32_t command;
        Wire input;
        Wire body;
    } cases[] = {
        {0x400, 0x1110D0, Wire().LittleU32(0, 33), Words({33})},
        {0x402, 0x1110D1, Wire(6, 0xAA).LittleU32(0, 33), Wire(6).U32(0, 33)},
        {0x401, 0x111164,
         Wire(144).LittleU32(4, 5).Fill(8, 16, 7).LittleU32(24, 116).LittleU32(32, 9).U8(84, 0x81).LittleU16(
             124, 25),
         Wire(140)
             .Words(0, {140, 5})
             .U8(8, 7)
             .U32(24, 116)
             .U8(28, 1)
             .U32(32, 9)
             .U8(56, 1)
             .U8(84, 0x83)
             .U8(112, 1)
             .U16(124, 25)},
    };
    for (const auto& [type, command, input, body] : cases) {
        device.Reply(command, answer);
        ASSERT_OK(Ask(type, kCompressionSize, input));
        EXPECT_EQ(ZAFO_DVR_GetLastError(), 0u);
        EXPECT_EQ(device.LastRequest(command).body, body);
        EXPECT_EQ(output, record);
    }
}

TEST_F(Query, DistrustsTheCountsOfTheCompressionAnswer) {
    Wire full = Words({12});
    for (int i = 0; i < 12; ++i)
        full += Table(1, 256, Wire(256 * 52));
    device.Reply(0x1110D0, full);
    EXPECT_OK(Ask(0x400, kCompressionSize, Wire(4)));

    for (const Wire& answer :
         {Wire(), Words({1}), Words({13}) + Wire(13 * 40), Words({1}) + Table(1, 257, Wire(257 * 52)),
          Words({1}) + Table(1, 2, Wire(103))}) {
        device.Reply(0x1110D0, answer);
        EXPECT_FAILS(Ask(0x400, kCompressionSize, Wire(4)), ZAFO_ERR_BAD_DATA);
        EXPECT_EQ(output, Wire(kCompressionSize));
    }
}

// "size, then type:count:last entry" of each table.
std::string Summary(const Wire& record) {
    std::string text = std::to_string(record.LittleU32At(0));
    for (size_t table = 8; table < 8 + 13352 * record.LittleU32At(4); table += 13352) {
        const uint32_t count = record.LittleU32At(table + 36);
        const size_t last = table + 40 + 52 * (count - 1);
        text += " " + std::to_string(record.LittleU32At(table)) + ":" + std::to_string(count) + ":" +
                std::to_string(record.LittleU32At(last)) + "=" + record.TextAt(last + 4);
    }
    return text;
}

TEST_F(Query, BuiltInTablesStandInForADeviceWithoutItsOwn) {
    ASSERT_OK(Ask(0x400, kCompressionSize, Wire(4)));
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 23u);
    EXPECT_EQ(Summary(output),
              "160232 0:4:3=Third Stream 1:39:49=WSXGA+ 2:39:49=WSXGA+ 3:39:49=WSXGA+ 4:25:24=60 5:2:1=CBR "
              "6:27:4294967295=SelfDef 7:39:49=WSXGA+");

    device.Reply(0x1110D1, 57);
    ASSERT_OK(Ask(0x402, kCompressionSize, Wire(4)));
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 91u);
    EXPECT_EQ(Summary(output), "0 1:23:22=1920*1920");

    EXPECT_FAILS(Ask(0x401, kCompressionSize, Wire(140).LittleU32(24, 116)), ZAFO_ERR_UNSUPPORTED);
    device.Reply(0x1110D0, 4);
    EXPECT_FAILS(Ask(0x400, kCompressionSize, Wire(4)), ZAFO_ERR_NO_PERMISSION);
}

// Boards of types 1, 3, 6, 9 and 5 in the first slots, with their 16-bit numbers in the given order.
Wire Boards(Wire& (Wire::*number)(size_t, uint64_t)) {
    Wire bytes = Wire().Put(4, Pattern(20));
    size_t slot = 24;
    for (const auto& [type, numbers] :
         {std::pair(1, std::vector<size_t>{}), {3, {8}}, {6, {8, 10}}, {9, {12, 42}}, {5, {}}}) {
        bytes.U8(slot, type).U8(slot + 3, 77).U16(slot + 8, 0x0102).U16(slot + 10, 0x0304).U8(slot + 207, 9);
        for (const size_t offset : numbers)
            (bytes.*number)(slot + offset, 1000);
        slot += 208;
    }
    return bytes;
}

TEST_F(Query, ConvertsTheVideoPlatformRecordOfEitherGeneration) {
    Login({.version = 0x040028C1});
    device.Reply(kAbility, Boards(&Wire::U16)
                               .Words(24984, {0x01020304, 0x05060708})
                               .U16(24992, 9)
                               .U8(25141, 1)
                               .U16(25142, 0x12A2));
    ASSERT_OK(Ask(0x230, 25624, Text("ab")));
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({0x230}) + Wire(2));
    EXPECT_EQ(output, Boards(&Wire::LittleU16)
                          .LittleU32(0, 25624)
                          .U8(39, 1)
                          .Words(24984, {0x01020304, 0x05060807})
                          .LittleU16(24992, 9)
                          .U8(25141, 1)
                          .U16(25142, 0x12A2)
                          .LittleU16(25622, 0x12A2));

    Login({.version = 0x040028C0});
    device.Reply(kAbility, Boards(&Wire::U16).U32(16664, 0x01020304).U8(17303, 1));
    ASSERT_OK(Ask(0x230, 25624));
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({0x210}));
    Wire expected = Boards(&Wire::LittleU16).LittleU32(0, 25624).U32(24984, 0x01020300).U8(25623, 0);
    for (size_t slot = 0; slot < 80; ++slot)
        expected.U8(27 + 208 * slot, slot < 5 ? slot : 255);
    EXPECT_EQ(output, expected);
}

TEST_F(Query, ConvertsTheDecoderRecordIfItHasTheRightLength) {
    const Wire record = Pattern(1184).U32(0, 1184);
    Wire expected = Wire(record).LittleU32(0, 1184);
    for (const size_t list : {16, 148, 280, 412}) {
        for (size_t at = list; at < list + 128; at += 4)
            expected.LittleU32(at, record.U32At(at));
    }
    device.Reply(kAbility, record);
    ASSERT_OK(Ask(0x260, 1184));
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({0x260}));
    EXPECT_EQ(output, expected);

    device.Reply(kAbility, Wire(record).U32(0, 1180));
    EXPECT_FAILS(Ask(0x260, 1184), ZAFO_ERR_VERSION_MISMATCH);
}

}  // namespace
}  // namespace quorvex::test
