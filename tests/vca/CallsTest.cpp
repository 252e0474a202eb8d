// The analysis calls that have device commands of their own.
#include <quorvex/vca.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class VcaCalls : public DeviceTest {
protected:
    // The call, on channel 1, sends this behind the channel and takes the reply.
    void Expect(uint32_t command, const Wire& body, const Wire& reply,
                const std::function<ZAFO_BOOL()>& call) {
        SCOPED_TRACE(command);
        device.Reply(command, reply);
        ASSERT_OK(call());
        EXPECT_EQ(device.LastRequest(command).body, Words({1}) + body);
    }
};

TEST_F(VcaCalls, WritersSendTheirBodies) {
    ZAFO_VCA_TRACK_MODE track{.byMode = 1, .uBody = {.struByPoint = {{0.5F, 1}, 0x01020304, 0}}};
    const auto setTrack = [&] { return ZAFO_DVR_SetTrackMode(user, 1, &track); };
    Expect(0x100049, Hex("00000014 01000000 01f403e8 04030201 00000000"), {}, setTrack);
    track = {.byMode = 2, .uBody = {.struByWord = {7, 7, 0}}};
    Expect(0x100049, Hex("00000014 02000000 00000007 07000000 00000000"), {}, setTrack);
    track.byMode = 3;
    Expect(0x100049, Words({20, 0x03000000, 0, 0, 0}), {}, setTrack);

    const ZAFO_VCA_DRAW_MODE draw{99, 1, 2, 3, 4, {5, 6, 7, 8}};
    const ZAFO_DVR_PTZ_POSITION position{.struField36 = {.wField6 = 5}};
    const ZAFO_DVR_PATROL_TRACK patrol{.struPoint = {{}, {.wField0 = 5}}};
    const ZAFO_DVR_LIMIT_ANGLE limits{.struLimit = {{}, {}, {}, {.wField0 = 5}}};
    Expect(0x100045, Hex("0000000c 0102030405060708"), {},
           [&] { return ZAFO_DVR_SetVCADrawMode(user, 1, &draw); });
    Expect(0x10003E, Words({2, 3}), {}, [&] { return ZAFO_DVR_SetBehaviorParamKey(user, 1, 2, 3); });
    Expect(0x1000B8, Words({2}), {}, [&] { return ZAFO_DVR_SetSceneMode(user, 1, 2); });
    Expect(0x10004F, {}, {}, [&] { return ZAFO_VCA_RestartLib(user, 1); });
    Expect(0x100088, {}, {}, [&] { return ZAFO_DVR_ResetCounter(user, 1); });
    Expect(0x100090, Words({0xFF000000}) + Wire(84).U16(42, 5), {},
           [&] { return ZAFO_DVR_SetPtzPosition(user, 1, 255, &position); });
    Expect(0x100092, Words({0x02000000}) + Wire(100).U32(0, 100).U16(12, 5), {},
           [&] { return ZAFO_DVR_SetPatrolTrack(user, 1, 2, &patrol); });
    Expect(0x100096, Words({2}) + Wire(56).U16(28, 5), {},
           [&] { return ZAFO_DVR_SetPositionLimitAngle(user, 1, 2, &limits); });
    Expect(0x100098, Words({0x02000000}) + Wire(56).U16(28, 5), {},
           [&] { return ZAFO_DVR_SetPatrolLimitAngle(user, 1, 2, &limits); });

    EXPECT_FAILS(ZAFO_DVR_SetPtzPosition(user, 1, 256, &position), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetPatrolTrack(user, 1, -1, &patrol), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetTrackMode(user, 1, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(VcaCalls, SomeReadersTakeAShortReply) {
    ZAFO_VCA_TRACK_MODE track{};
    ZAFO_VCA_DRAW_MODE draw{};
    ZAFO_DVR_LIMIT_ANGLE limits{};
    Expect(0x10004A, {}, Wire(5).U8(4, 2), [&] { return ZAFO_DVR_GetTrackMode(user, 1, &track); });
    Expect(0x100046, {}, Wire(9, 7), [&] { return ZAFO_DVR_GetVCADrawMode(user, 1, &draw); });
    Expect(0x100099, Words({0x02000000}), Wire(1, 3),
           [&] { return ZAFO_DVR_GetPatrolLimitAngle(user, 1, 2, &limits); });
    EXPECT_EQ(Wire(&track, sizeof track), Wire(24).U8(0, 24).U8(4, 2));
    EXPECT_EQ(Wire(&draw, sizeof draw), Hex("0c000000 07070707 00000000"));
    EXPECT_EQ(limits.byField0, 3);
}

TEST_F(VcaCalls, TheOthersNeedTheirWholeRecord) {
    const auto read = [&](uint32_t command, const Wire& body, const Wire& reply,
                          const std::function<ZAFO_BOOL()>& call) {
        device.Reply(command, reply.Slice(0, reply.size() - 1));
        EXPECT_FAILS(call(), ZAFO_ERR_VERSION_MISMATCH) << command;
        Expect(command, body, reply, call);
    };
    uint32_t value = 0;
    uint32_t scene = 0;
    ZAFO_VCA_VERSION version{};
    ZAFO_DVR_PTZ_POSITION position{};
    ZAFO_DVR_PATROL_TRACK patrol{};
    ZAFO_DVR_LIMIT_ANGLE limits{};
    read(0x10003F, Words({2}), Words({5}), [&] { return ZAFO_DVR_GetBehaviorParamKey(user, 1, 2, &value); });
    read(0x1000B9, {}, Words({6}), [&] { return ZAFO_DVR_GetSceneMode(user, 1, &scene); });
    read(0x100034, {}, Wire(20).U16(8, 7), [&] { return ZAFO_DVR_GetVCAVersion(user, 1, &version); });
    read(0x100091, Words({0x02000000}), Wire(84),
         [&] { return ZAFO_DVR_GetPtzPosition(user, 1, 2, &position); });
    read(0x100093, Words({0x02000000}), Wire(100).U32(0, 100),
         [&] { return ZAFO_DVR_GetPatrolTrack(user, 1, 2, &patrol); });
    read(0x100097, Words({2}), Wire(56), [&] { return ZAFO_DVR_GetPositionLimitAngle(user, 1, 2, &limits); });
    EXPECT_EQ(value, 5U);
    EXPECT_EQ(scene, 6U);
    EXPECT_EQ(version.wField8, 7);
}

TEST_F(VcaCalls, VerifyCalibrationChecksItsBuffers) {
    const ZAFO_VCA_POINT point{0.5F, 1};
    const ZAFO_VCA_CALIBRATION_SAMPLE sample{.byField0 = 9, .fField20 = 2};
    ZAFO_VCA_RECT rect{};
    float measure = 0;
    Expect(0x100084, Hex("01f4 03e8"), Hex("0000 0000 0000 00fa"),
           [&] { return ZAFO_DVR_VerifyCalibration(user, 1, 1, &point, 8, &rect, 16); });
    EXPECT_FLOAT_EQ(rect.fHeight, 0.25F);
    Expect(0x100085, Words({0x09000000, 0, 0, 2000}), Words({1500}),
           [&] { return ZAFO_DVR_VerifyCalibration(user, 3, 1, &sample, 24, &measure, 4); });
    EXPECT_EQ(measure, 1.5000001F);

    EXPECT_FAILS(ZAFO_DVR_VerifyCalibration(user, 1, 1, &point, 7, &rect, 16), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_VerifyCalibration(user, 1, 1, &point, 8, &rect, 15), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_VerifyCalibration(user, 2, 1, &sample, 23, &measure, 4), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_VerifyCalibration(user, 4, 1, &sample, 24, &measure, 4), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
