// The video wall's lists on the batch road, and the scenes that hold a wall's layout.
#include <quorvex/config/wall.h>
#include <quorvex/matrix_scenes.h>

#include <memory>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using WallLists = DeviceTest;

TEST_F(WallLists, ExtendedWindowsLeadWithTheirCount) {
    const Wire window =
        Wire(48).U32(0, 48).U8(4, 4).U8(8, 8).Words(12, {12, 16}).U16(26, 0x2627).U32(28, 28).U16(32, 0x3233);
    device.Reply(0x111926, Words({2}) + window + Wire(window).U32(12, 0x112) + Words({1, 1}));
    const uint32_t numbers[] = {1, 2};
    ZAFO_DVR_WALL_WINDOW_EX windows[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_WALL_WINDOW_EX, numbers, windows));
    EXPECT_EQ(device.LastRequest(0x111926).body, Words({2, 1, 2}));
    EXPECT_EQ(windows[0].byReserved5[3], 0);  // bytes 8..11 do not travel
    EXPECT_EQ(windows[0].wField20[3], 0x2627);
    EXPECT_EQ(windows[0].wField32, 0x3233);
    EXPECT_EQ(windows[1].dwField12, 0x112u);

    device.Reply(0x111925);
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_WALL_WINDOW_EX, numbers, windows));
    EXPECT_EQ(device.LastRequest(0x111925).body,
              Words({2, 1, 2}) + Wire(window).U8(8, 0) + Wire(window).U8(8, 0).U32(12, 0x112));
}

TEST_F(WallLists, ASceneKeepsItsFlagTheOtherWayRound) {
    const Wire scene = Wire(116).U32(0, 116).U8(4, 4).U8(35, 35).U8(36, 0).U8(37, 37).U8(38, 38);
    device.Reply(0x11192C, scene + Wire(scene).U8(36, 7) + Words({1, 1}));
    const uint32_t numbers[] = {1, 2};
    ZAFO_DVR_WALL_SCENE scenes[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_WALL_SCENE, numbers, scenes));
    EXPECT_EQ(scenes[0].byField36, 1);
    EXPECT_EQ(scenes[1].byField36, 0);
    EXPECT_EQ(scenes[0].byField37, 37);
    EXPECT_EQ(scenes[0].byReserved38[0], 0);

    scenes[0].byField36 = 5;
    scenes[1].byField36 = 0;
    device.Reply(0x11192B);
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_WALL_SCENE, numbers, scenes));
    EXPECT_EQ(device.LastRequest(0x11192B).body,
              Words({2, 1, 2}) + Wire(scene).U8(38, 0) + Wire(scene).U8(36, 1).U8(38, 0));

    // Every scene, led by the count.
    device.Reply(0x11192C, Words({1}) + scene + Words({1}));
    Wire all(4 + 2 * (116 + 4));
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_WALL_SCENE, ZAFO_ALL_ITEMS, nullptr, 0, nullptr,
                                       all.data(), all.Size32()));
    EXPECT_EQ(all.LittleU32At(0), 1u);
    EXPECT_EQ(all.U8At(4 + 36), 1);
    device.Reply(0x11192C, Words({0}));
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_WALL_SCENE, ZAFO_ALL_ITEMS, nullptr, 0, nullptr,
                                       all.data(), all.Size32()));
    EXPECT_EQ(all.LittleU32At(0), 0u);
    device.Reply(0x11192C, Words({2}) + scene + Words({1}));
    EXPECT_FAILS(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_WALL_SCENE, ZAFO_ALL_ITEMS, nullptr, 0, nullptr,
                                          all.data(), all.Size32()),
                 ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(WallLists, OutputsCarryTheirSizeWordEachWay) {
    const Wire output = Wire(80).U32(0, 80).U32(4, 0x0405).U8(15, 15).U8(16, 16);
    device.Reply(0x11192A, output + Words({1}));
    const uint32_t numbers[] = {3};
    ZAFO_DVR_WALL_OUTPUT outputs[1];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_WALL_OUTPUT, numbers, outputs));
    EXPECT_EQ(outputs[0].dwField4, 0x0405u);
    EXPECT_EQ(outputs[0].byField8[7], 15);
    EXPECT_EQ(outputs[0].byReserved16[0], 0);
    device.Reply(0x111929);
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_WALL_OUTPUT, numbers, outputs));
    EXPECT_EQ(device.LastRequest(0x111929).body, Words({1, 3}) + Wire(output).U8(16, 0));

    outputs[0].dwSize = 79;
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_SET_WALL_OUTPUT, numbers, outputs), ZAFO_ERR_PARAMETER);
    device.Reply(0x11192A, Wire(output).U32(0, 81) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_WALL_OUTPUT, numbers, outputs), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(WallLists, TheBitStateIsOneWordWhateverTheCount) {
    Login({.loginBytes = {{65, 0x20}}});
    device.Reply(0x111944, Words({0x01020304}));
    uint32_t state[2] = {7, 7};
    const uint32_t bits[2] = {1, 2};
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_9117, 2, bits, sizeof bits, nullptr, state,
                                       sizeof state));
    EXPECT_EQ(state[0], 0x01020304u);
    EXPECT_EQ(state[1], 7u);
}

class Scenes : public DeviceTest {
protected:
    ZAFO_DVR_MATRIX_SCENE_CFG SceneOf(ZAFO_DVR_SCENE_WINDOW* windows, uint16_t windowCount,
                                      ZAFO_DVR_SCENE_OUTPUT* outputs, uint16_t outputCount) {
        return {.dwSize = 68,
                .wWindowCount = windowCount,
                .wOutputCount = outputCount,
                .pWindows = windows,
                .pOutputs = outputs};
    }
};

TEST_F(Scenes, WindowsCarryTheSourcesThatTheirModeNames) {
    const Wire head = Wire(56).U32(0, 56).U8(4, 4).U8(36, 0).U16(40, 3).U16(42, 1).U8(55, 0x55);
    const Wire one = Wire(2000)
                         .U8(0, 1)
                         .U8(5, 5)
                         .U8(6, 6)
                         .U8(8, 8)
                         .U32(12, 0x04030201)
                         .U16(36, 554)
                         .U8(43, 43)
                         .U32(44, 0x08070605)
                         .U16(68, 555)
                         .U8(127, 0x7F);
    const Wire listed = Wire(2000)
                            .U8(0, 2)
                            .U16(8, 0x0809)
                            .U8(10, 10)
                            .U32(12 + 124 * 15 + 8, 0x04030201)
                            .U16(12 + 124 * 15 + 64, 9)
                            .U8(12 + 124 * 15 + 123, 0x7B)
                            .U8(1999, 0x99);
    const Wire other = Wire(2000).U8(0, 3).U8(5, 5).U8(8, 8).U8(1999, 0x99);
    const Wire output =
        Wire(140).U8(0, 1).U8(4, 2).U32(12, 0x0401803C).U8(123, 0x7B).U8(130, 0x82).U16(138, 0x8A);
    device.Reply(0x111908, head + one + listed + other + output);

    const auto windows = std::make_unique<ZAFO_DVR_SCENE_WINDOW[]>(3);
    ZAFO_DVR_SCENE_OUTPUT outputs[1];
    ZAFO_DVR_MATRIX_SCENE_CFG scene = SceneOf(windows.get(), 3, outputs, 1);
    ASSERT_OK(ZAFO_DVR_MatrixGetSceneCfg(user, 6, &scene));
    EXPECT_EQ(device.LastRequest(0x111908).body, Words({6}));
    EXPECT_EQ(scene.dwSize, sizeof scene);
    EXPECT_EQ(scene.byField44[11], 0x55);

    const ZAFO_DVR_SCENE_ONE_SOURCE& single = windows[0].uSources.struOne;
    EXPECT_EQ(windows[0].byField1[4], 5);
    EXPECT_EQ(windows[0].byReserved6[0], 0);
    EXPECT_EQ(single.byField0[0], 8);
    EXPECT_STREQ(single.struSource.struFirstAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(single.struSource.wFirstPort, 554);
    EXPECT_EQ(single.struSource.byField146[5], 43);
    EXPECT_STREQ(single.struSource.struSecondAddress.sIPv4, "5.6.7.8");
    EXPECT_EQ(single.struSource.wSecondPort, 555);
    EXPECT_EQ(single.struSource.byField298[57], 0x7F);

    const ZAFO_DVR_SCENE_SOURCE_LIST& list = windows[1].uSources.struList;
    EXPECT_EQ(list.wField0, 0x0809);
    EXPECT_EQ(list.byField2, 10);
    EXPECT_STREQ(list.struEntries[15].struSource.struFirstAddress.sIPv4, "1.2.3.4");
    EXPECT_EQ(list.struEntries[15].struSource.wSecondPort, 9);
    EXPECT_EQ(list.struEntries[15].struSource.byField298[57], 0x7B);
    EXPECT_EQ(list.byField5828[3], 0x99);

    EXPECT_EQ(WireOf(windows[2]), Wire(sizeof windows[2]).U8(0, 3).U8(5, 5));
    EXPECT_EQ(outputs[0].dwResolution, 0x0401803Cu);
    EXPECT_EQ(outputs[0].wField132[3], 0x8A);

    device.Reply(0x111907);
    ASSERT_OK(ZAFO_DVR_MatrixSetSceneCfg(user, 6, &scene));
    EXPECT_EQ(device.LastRequest(0x111907).body,
              Words({6}) + head + Wire(one).U8(6, 0) + listed + Wire(2000).U8(0, 3).U8(5, 5) + output);
}

TEST_F(Scenes, ASetNeedsAnArrayForEachCount) {
    ZAFO_DVR_SCENE_OUTPUT output{};
    ZAFO_DVR_MATRIX_SCENE_CFG scene = SceneOf(nullptr, 1, &output, 1);
    EXPECT_FAILS(ZAFO_DVR_MatrixSetSceneCfg(user, 1, &scene), ZAFO_ERR_PARAMETER);
    scene.wWindowCount = 0;
    scene.dwSize = 56;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetSceneCfg(user, 1, &scene), ZAFO_ERR_PARAMETER);
    EXPECT_TRUE(device.Commands().empty());
    scene.dwSize = sizeof scene;
    device.Reply(0x111907);
    ASSERT_OK(ZAFO_DVR_MatrixSetSceneCfg(user, 1, &scene));
    EXPECT_EQ(device.LastRequest(0x111907).body, Words({1}) + Wire(56).U32(0, 56).U16(42, 1) + Wire(140));
}

TEST_F(Scenes, SmallScenesCommands) {
    device.Reply(0x111909);
    ASSERT_OK(ZAFO_DVR_MatrixSceneControl(user, 1, 2, 3));
    EXPECT_EQ(device.LastRequest(0x111909).body, Words({1, 2, 3}));
    device.Reply(0x11190A, Words({0x01020304}));
    uint32_t mode = 0;
    ASSERT_OK(ZAFO_DVR_MatrixGetCurrentSceneMode(user, &mode));
    EXPECT_EQ(device.LastRequest(0x11190A).body, Wire());
    EXPECT_EQ(mode, 0x01020304u);
    EXPECT_FAILS(ZAFO_DVR_MatrixGetCurrentSceneMode(user, nullptr), ZAFO_ERR_PARAMETER);
    device.Reply(0x11190A, Wire(3));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetCurrentSceneMode(user, &mode), ZAFO_ERR_VERSION_MISMATCH);
}

}  // namespace
}  // namespace quorvex::test
