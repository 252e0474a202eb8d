// The decoder state rows, served from the status record of a decoder that lacks their commands.
#include <quorvex/config/wall.h>
#include <quorvex/decoder_status.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class OlderDecoderRows : public DeviceTest {
protected:
    void SetUp() override {
        // Channels from 3: two of them have a byte at 5124 and three one at 5156.
        Login({.version = 0x040028C1, .firstChannel = 3, .loginBytes = {{55, 2}, {56, 3}}});
        // Two VGA outputs, one BNC and one HDMI: numbers 1, 2, 9 and 25.
        device.Reply(0x11000, Wire(196).U8(6, 2).U8(7, 1).U8(109, 1));
        Wire status = Wire(3492).U32(0, 3492).U8(3364, 0x05);
        for (size_t i = 0; i < 24; ++i)
            status.U8(1668 + 68 * i, 10 + i).U8(1668 + 68 * i + 20, 0x20 + i);
        for (size_t i = 0; i < 32; ++i)
            status.U8(3300 + i, 0x50 + i).U8(3332 + i, 0x60 + i);
        device.Reply(0x40541, status);
    }

    static Wire Output(uint8_t first, uint32_t number) {
        return Wire(108).U8(0, first).U8(40, first + 0x20 - 10).LittleU32(80, number);
    }
};

TEST_F(OlderDecoderRows, OutputsAreFoundByTheirNumbers) {
    const uint32_t numbers[] = {25, 2, 7};
    Wire items(3 * 108);
    uint32_t statuses[3];
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE, 3, numbers, sizeof numbers,
                                       statuses, items.data(), items.Size32()));
    EXPECT_EQ(items, Output(13, 25) + Output(11, 2) + Wire(108));
    EXPECT_EQ(WireOf(statuses), Hex("00000000 00000000 11000000"));
    EXPECT_EQ(device.Commands(), (std::vector<uint32_t>{0x11000, 0x40541}));
    EXPECT_EQ(device.LastRequest(0x11000).body, Words({0x200}));

    Wire all(4 + 4 * 112);
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE, ZAFO_ALL_ITEMS, nullptr, 0,
                                       nullptr, all.data(), all.Size32()));
    EXPECT_EQ(all.Slice(0, 4 + 4 * 108),
              Wire().LittleU32(0, 4) + Output(10, 1) + Output(11, 2) + Output(12, 9) + Output(13, 25));
    Wire small(4 + 4 * 112 - 1);
    EXPECT_FAILS(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE, ZAFO_ALL_ITEMS, nullptr, 0,
                                          nullptr, small.data(), small.Size32()),
                 ZAFO_ERR_PARAMETER);
}

TEST_F(OlderDecoderRows, ByteStatesBecomeWordsForEachChannel) {
    const uint32_t channels[] = {4, 3, 5};
    uint32_t words[3];
    uint32_t statuses[3];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_9115, channels, words, statuses));
    EXPECT_EQ(WireOf(words), Wire().LittleU32(0, 0x51).LittleU32(4, 0x50).LittleU32(8, 0));
    EXPECT_EQ(WireOf(statuses), Hex("00000000 00000000 11000000"));

    Wire all(4 + 3 * 8);
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_9116, ZAFO_ALL_ITEMS, nullptr, 0, nullptr,
                                       all.data(), all.Size32()));
    EXPECT_EQ(all.Slice(0, 16),
              Wire().LittleU32(0, 3).LittleU32(4, 0x60).LittleU32(8, 0x61).LittleU32(12, 0x62));
    uint32_t short1[1];
    EXPECT_FAILS(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_9115, 2, channels, sizeof channels, nullptr,
                                          short1, sizeof short1),
                 ZAFO_ERR_PARAMETER);
}

TEST_F(OlderDecoderRows, TheBitStateIsOneBitOfAByte) {
    const struct {
        uint32_t bit;
        uint32_t value;
    } cases[] = {{1, 1}, {2, 0}, {3, 1}, {8, 0}};
    for (const auto& [bit, value] : cases) {
        SCOPED_TRACE(bit);
        uint32_t state[1] = {7};
        ASSERT_OK(GetItems(user, ZAFO_CFG_GET_9117, bit, state));
        EXPECT_EQ(state[0], value);
    }
    for (const uint32_t bit : {0U, 9U}) {
        uint32_t state[1];
        EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_9117, bit, state), ZAFO_ERR_PARAMETER);
    }
    EXPECT_TRUE(device.Requests(0x111944).empty());
}

TEST_F(OlderDecoderRows, ADeviceWithTheCommandsIsAsked) {
    Login({.version = 0x040028C1, .loginBytes = {{65, 0x20}}});
    device.Reply(0x111944, Words({1}));
    uint32_t state[1];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_9117, 3U, state));
    EXPECT_EQ(device.Commands(), std::vector<uint32_t>{0x111944});
    EXPECT_EQ(device.LastRequest(0x111944).body, Words({0}));
    EXPECT_EQ(state[0], 1u);
}

}  // namespace
}  // namespace quorvex::test
