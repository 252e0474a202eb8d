#include <quorvex/work_state.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using WorkStateTest = DeviceTest;

const Wire kIPv6 = Hex("20010db8 00000000 00000000 00000001");

TEST_F(WorkStateTest, TheLastOfEveryPartOfTheNewestFormArrives) {
    const size_t channel = 400 + 63 * 172;
    const size_t client = channel + 12 + 5 * 24;
    device.Reply(0x111070, Wire(11704)
                               .U32(0, 0x01020304)
                               .Words(388, {5, 6, 7})
                               .Put(channel, Hex("010203 55"))
                               .Words(channel + 4, {8, 9})
                               .Put(client, Hex("04030201"))
                               .Put(client + 4, kIPv6)
                               .U32(channel + 156, 10)
                               .U8(channel + 160, 11)
                               .U8(11567, 1)
                               .U8(11663, 1)
                               .U32(11664, 12)
                               .U8(11668, 1));
    const auto state = std::make_unique<ZAFO_DVR_WORKSTATE_V30>();
    std::memset(state.get(), 0xee, sizeof *state);
    ASSERT_OK(ZAFO_DVR_GetDVRWorkState_V30(user, state.get()));
    EXPECT_EQ(device.LastRequest(0x111070).body, Wire());

    EXPECT_EQ(state->dwDeviceState, 0x01020304u);
    EXPECT_EQ(WireOf(state->struDisk[32]), Wire().LittleU32(0, 5).LittleU32(4, 6).LittleU32(8, 7));
    const ZAFO_DVR_CHANNEL_STATE_V30& last = state->struChannel[63];
    EXPECT_EQ(Wire(last.byState, 4), Hex("01020300"));
    EXPECT_EQ(Words({last.dwField4, last.dwField8, last.dwField876, last.byField880}), Words({8, 9, 10, 11}));
    EXPECT_STREQ(last.struClient[5].sIPv4, "1.2.3.4");
    EXPECT_STREQ(last.struClient[5].sIPv6, "2001:db8::1");
    EXPECT_STREQ(last.struClient[4].sIPv4, "0.0.0.0");
    ZAFO_DVR_CHANNEL_STATE_V30 silent{};
    for (ZAFO_DVR_IPADDR& address : silent.struClient)
        address = {"0.0.0.0", "::"};
    EXPECT_EQ(WireOf(state->struChannel[0]), WireOf(silent));
    EXPECT_EQ(
        Words({state->byAlarmIn[159], state->byAlarmIn[158], state->byAlarmOut[95], state->dwField57744}),
        Words({1, 0, 1, 12}));
    EXPECT_EQ(Words({state->byFlag[0], state->byFlag[1]}), Words({1, 0}));
    EXPECT_EQ(Wire(state->byReserved57750, 10), Wire(10));
}

TEST_F(WorkStateTest, TheOlderFormsKeepTheirChannelsAndAlarms) {
    Login({.version = 0x010214CE});
    const size_t channel = 100 + 15 * 36;
    device.Reply(0x40000, Wire(700)
                              .U32(0, 3)
                              .Words(88, {4, 5, 6})
                              .Put(channel, Hex("070809 55"))
                              .Words(channel + 4, {10, 11})
                              .Put(channel + 12 + 5 * 4, Hex("04030201"))
                              .U8(691, 1)
                              .U8(695, 1)
                              .U32(696, 12));
    ZAFO_DVR_WORKSTATE older;
    std::memset(&older, 0xee, sizeof older);
    ASSERT_OK(ZAFO_DVR_GetDVRWorkState(user, &older));
    EXPECT_EQ(older.dwDeviceState, 3u);
    EXPECT_EQ(WireOf(older.struDisk[7]), Wire().LittleU32(0, 4).LittleU32(4, 5).LittleU32(8, 6));
    EXPECT_EQ(WireOf(older.struDisk[8]), Wire(12));
    EXPECT_EQ(Wire(older.struChannel[15].byState, 4), Hex("07080900"));
    EXPECT_EQ(Words({older.struChannel[15].dwField4, older.struChannel[15].dwField8}), Words({10, 11}));
    EXPECT_EQ(older.struChannel[15].dwClientIPv4[5], 0x04030201u);
    EXPECT_EQ(Words({older.byAlarmIn[15], older.byAlarmOut[3], older.dwField792}), Words({1, 1, 12}));

    const auto state = std::make_unique<ZAFO_DVR_WORKSTATE_V30>();
    std::memset(state.get(), 0xee, sizeof *state);
    ASSERT_OK(ZAFO_DVR_GetDVRWorkState_V30(user, state.get()));
    EXPECT_EQ(device.Count(0x111070), 0u);
    EXPECT_STREQ(state->struChannel[15].struClient[5].sIPv4, "1.2.3.4");
    EXPECT_EQ(state->struChannel[15].dwField876, 0u);
    EXPECT_EQ(Words({state->byAlarmIn[15], state->byAlarmIn[16], state->byAlarmOut[3], state->byAlarmOut[4]}),
              Words({1, 0, 1, 0}));
    EXPECT_EQ(WireOf(state->struChannel[16]), Wire(sizeof state->struChannel[16]));
}

TEST_F(WorkStateTest, AnAnalysisDeviceNamesItsChannelsSources) {
    const size_t channel = 8 + 15 * 52;
    device.Reply(0x111240, Wire(1000)
                               .U32(0, 1000)
                               .Put(4, Hex("0102"))
                               .U8(channel, 3)
                               .Put(channel + 4, Hex("0a000009"))
                               .Put(channel + 8, kIPv6)
                               .U16(channel + 28, 4)
                               .U16(channel + 30, 5)
                               .U8(channel + 32, 6));
    ZAFO_VCA_DEV_WORKSTATUS state;
    std::memset(&state, 0xee, sizeof state);
    ASSERT_OK(ZAFO_DVR_GetVcaDevWorkState(user, &state));
    EXPECT_EQ(state.dwSize, sizeof state);
    EXPECT_EQ(Wire(state.byState, 2), Hex("0102"));
    const ZAFO_VCA_CHANNEL_WORKSTATUS& last = state.struChannel[15];
    EXPECT_EQ(Words({last.byField0, last.wField148, last.wField150, last.byField152}), Words({3, 4, 5, 6}));
    EXPECT_STREQ(last.struAddress.sIPv4, "10.0.0.9");
    EXPECT_STREQ(last.struAddress.sIPv6, "2001:db8::1");
}

}  // namespace
}  // namespace quorvex::test
