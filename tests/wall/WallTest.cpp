#include <quorvex/config/wall.h>
#include <quorvex/matrix_control.h>
#include <quorvex/matrix_plans.h>
#include <quorvex/matrix_scenes.h>
#include <quorvex/matrix_systems.h>
#include <quorvex/vcs.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Wall = DeviceTest;

TEST_F(Wall, WindowListMustLeadWithItsCount) {
    ZAFO_DVR_WALL_WINDOW windows[1];
    const Wire rest = Wire(56).U32(0, 56).U16(14, 7) + Words({1});
    device.Reply(0x111924, Words({3}) + rest);
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_WALL_WINDOW, 1U, windows), ZAFO_ERR_PARAMETER);
    device.Reply(0x111924, Words({1}) + rest);
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_WALL_WINDOW, 1U, windows));
    EXPECT_EQ(windows[0].wField12[1], 7);
}

TEST_F(Wall, CameraListsNeverTrustACount) {
    ZAFO_DVR_MATRIX_CAMERA cameras[2];
    ZAFO_DVR_MATRIX_LIST list{.pItems = cameras, .dwItemsSize = sizeof cameras};
    const Wire camera = Wire(108).U32(0, 108).U32(36, 5).U8(88, 9);
    for (const Wire& reply : {Words({2}) + camera, Words({0x40000000}), Words({3}) + Wire(324)}) {
        device.Reply(0x111501, reply);
        EXPECT_FAILS(ZAFO_DVR_MatrixGetAllCameraInfo(user, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    }
    device.Reply(0x111501, Words({1}) + camera);
    ASSERT_OK(ZAFO_DVR_MatrixGetAllCameraInfo(user, &list));
    device.Reply(0x111503);
    EXPECT_FAILS(ZAFO_DVR_MatrixAddCamera(user, 2, cameras, 255), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_MatrixAddCamera(user, 1, cameras, 128));
    EXPECT_EQ(device.LastRequest(0x111503).body, Words({1}) + camera);
}

TEST_F(Wall, SceneKeepsWithinTheArraysAndUsesCodesOnOlderDevices) {
    Login({.version = 0x040028C1});
    const Wire head = Wire(56).U32(0, 56).U16(42, 1);
    const Wire whole = head + Wire(140).U8(4, 3).U32(12, 3);
    ZAFO_DVR_SCENE_OUTPUT output{};
    ZAFO_DVR_MATRIX_SCENE_CFG scene{.pOutputs = &output};
    device.Reply(0x111908, head);
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSceneCfg(user, 1, &scene), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(0x111908, whole);
    EXPECT_FAILS(ZAFO_DVR_MatrixGetSceneCfg(user, 1, &scene), ZAFO_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(output.byOutput, 0);
    ASSERT_OK(ZAFO_DVR_MatrixGetSceneCfg(user, 1, &scene));
    device.Reply(0x111907);
    ASSERT_OK(ZAFO_DVR_MatrixSetSceneCfg(user, 1, &scene));
    EXPECT_EQ(device.LastRequest(0x111907).body, Words({1}) + whole);
    EXPECT_EQ(output.dwResolution, 1024U * 65536 + 768 * 128 + 60);
}

TEST_F(Wall, SignalsAndPlansOrderAddressesDifferently) {
    ZAFO_DVR_VCS_INPUT_SIGNAL signal{.dwSize = sizeof signal};
    signal.struDecode.struSource.struAddress = {"1.2.3.4"};
    device.Reply(0x1119A9);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_VCS_INPUT_SIGNAL, signal));
    EXPECT_EQ(device.LastRequest(0x1119A9).body,
              Words({1}) + Wire(344).U32(0, 344).U32(48, 252).U32(152, 0x01020304));
    ZAFO_DVR_MATRIX_PLAN_DECODE plan;
    device.Reply(0x4055C, Wire(7404).U32(0, 7404).U32(8 + 264 + 112, 0x04030201));
    ASSERT_OK(ZAFO_DVR_MatrixGetPlanDecode(user, 1, &plan));
    EXPECT_STREQ(plan.struSlots[1].struEntry.struSource.struAddress.sIPv4, "1.2.3.4");
}

TEST_F(Wall, OlderDevicesGetOlderForms) {
    Login({.version = 0x0300209C});
    const auto join = std::make_unique<ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41>();
    device.Reply(0x4055E, Wire(3532).U32(0, 3532).U8(4 + 44 * 9, 3).U8(4 + 44 * 9 + 12, 8));
    ASSERT_OK(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(user, join.get()));
    EXPECT_EQ(join->struEntries[0].bySubSystem, 255);
    EXPECT_EQ(join->struEntries[9].bySubSystem, 9);
    EXPECT_EQ(join->struEntries[9].struSlots[1].byField0[0], 8);

    device.Reply(0x1119B3);
    ASSERT_OK(
        Control(user, ZAFO_CONTROL_VCS_SCREEN, ZAFO_DVR_VCS_SCREEN_REMOTE{80, {1, 2, 3, 4}, 3, {5, 6}}));
    EXPECT_EQ(device.LastRequest(0x1119B3).body, Wire(84).Words(0, {0x10002, 80, 3}).U8(12, 4).U8(16, 5));
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_VCS_SCREEN, nullptr, 0), ZAFO_ERR_PARAMETER);
}

TEST_F(Wall, ProtocolCountAndFileLengthAreTamed) {
    ZAFO_DVR_PTZ_PROTOCOL_LIST list;
    device.Reply(0x4055D, Wire(4008).U32(4, 999));
    ASSERT_OK(ZAFO_DVR_GetPTZProtocol_Ex(user, 1, &list));
    EXPECT_EQ(list.dwCount, 200U);
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID id{};
    for (const uint32_t size : {16U, 40U}) {
        uint32_t length = 1;
        device.Reply(0x1111EC, Wire(size));
        ASSERT_OK(ZAFO_DVR_MatrixGetConfigFile(user, &id, nullptr, 0, &length));
        EXPECT_EQ(length, size == 16 ? 0 : size);
    }
}

}  // namespace
}  // namespace quorvex::test
