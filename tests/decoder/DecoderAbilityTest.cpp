// The binary decoder abilities, against answers and records written out by hand.
#include <quorvex/ability.h>

#include <vector>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAbility = 0x11000;

class DecoderAbility : public DeviceTest {
protected:
    Wire Ask(uint32_t type, size_t outputSize) {
        Wire output(outputSize);
        EXPECT_OK(ZAFO_DVR_GetDeviceAbility(user, type, nullptr, 0, output.data(), output.Size32()));
        return output;
    }
};

TEST_F(DecoderAbility, FlagWordsSpreadOverOneByteAFlag) {
    device.Reply(kAbility, Wire(196).U32(124, 0x80000001).U32(128, 0x00000002).Text(132, "hdmi"));
    const Wire record = Ask(0x200, 276);
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({0x200}));
    EXPECT_EQ(record.LittleU32At(0), 276u);
    Wire flags(64);
    flags.U8(0, 1).U8(31, 1).U8(33, 1);
    EXPECT_EQ(record.Slice(124, 64), flags);
    EXPECT_EQ(record.TextAt(188), "hdmi");
}

TEST_F(DecoderAbility, BoardsOfEachTypeTurnTheirOwnWords) {
    Wire answer = Wire(25144);
    answer.U8(24, 1).U8(24 + 15, 5);                           // type 1: the device means the opposite
    answer.U8(24 + 208, 1);                                    // and so 0 reads as 1
    answer.U8(24 + 416, 3).U16(24 + 416 + 8, 0x0102);          // an output's bandwidth
    answer.U8(24 + 624, 6).Words(24 + 624 + 8, {0x00030004});  // an alarm host's two counts
    answer.U8(24 + 832, 9).U16(24 + 832 + 12 + 30, 0x0506);    // a cascade's last fibre
    answer.U16(24990, 0x0708).U16(24992, 0x090A).U16(25142, 0x0B0C);
    device.Reply(kAbility, answer);
    const Wire record = Ask(0x230, 25624);
    EXPECT_EQ(record.LittleU32At(0), 25624u);
    EXPECT_EQ(record.U8At(24 + 15), 0);
    EXPECT_EQ(record.U8At(24 + 208 + 15), 1);
    EXPECT_EQ(record.LittleU16At(24 + 416 + 8), 0x0102);
    EXPECT_EQ(record.LittleU16At(24 + 624 + 8), 3);
    EXPECT_EQ(record.LittleU16At(24 + 624 + 10), 4);
    EXPECT_EQ(record.LittleU16At(24 + 832 + 12 + 30), 0x0506);
    EXPECT_EQ(record.LittleU16At(24990), 0x0708);
    EXPECT_EQ(record.LittleU16At(24992), 0x090A);
    EXPECT_EQ(record.LittleU16At(25622), 0x0B0C);
}

TEST_F(DecoderAbility, OlderInterfacesAreRebuiltAsResolutionLists) {
    Login({.version = 0x04012E04});
    // The first interface supports the codes of flags 0 to 37.
    const Wire older = Wire(80)
                           .Put(0, Hex("0102030405"))
                           .Put(5, Hex("FFFFFFFF3F"))
                           .U8(15, 0x81)
                           .U8(16, 0xAB)
                           .U8(16 + 8 * 7 + 7, 0xCD);
    device.Reply(kAbility, Wire(552).U8(4, 6).U8(5, 7).Put(8, older));
    const Wire record = Ask(0x270, 4032);
    EXPECT_EQ(device.LastRequest(kAbility).body, Words({0x220}));
    EXPECT_EQ(record.LittleU32At(0), 4032u);
    EXPECT_EQ(record.Slice(4, 2), Hex("0607"));
    const Wire entry = record.Slice(8, 660);
    EXPECT_EQ(entry.Slice(0, 5), Hex("0102030405"));
    EXPECT_EQ(entry.Slice(520, 8), Hex("0100000000000001"));
    EXPECT_EQ(entry.U8At(528), 0xAB);
    EXPECT_EQ(entry.U8At(528 + 12 * 7 + 7), 0xCD);

    const auto list = [&](size_t at) {
        std::vector<uint32_t> words;
        for (size_t i = 0; i < 32 && entry.LittleU32At(at + 4 * i) != 0; ++i)
            words.push_back(entry.LittleU32At(at + 4 * i));
        return words;
    };
    const std::vector<uint32_t> first = list(8), second = list(136), third = list(264), fourth = list(392);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.front(), 0x03212C3Cu);  // 800 x 600 at 60
    EXPECT_EQ(first.back(), 0x0501E03Cu);   // 1280 x 960 at 60
    ASSERT_EQ(second.size(), 13u);
    EXPECT_EQ(second.back(), 0x07821C18u);  // 1920 x 1080 at 24
    ASSERT_EQ(third.size(), 13u);
    EXPECT_EQ(third.back(), 0x07821C18u);
    EXPECT_EQ(fourth, (std::vector<uint32_t>{0x0501683C, 0x17821C3C}));
}

}  // namespace
}  // namespace quorvex::test
