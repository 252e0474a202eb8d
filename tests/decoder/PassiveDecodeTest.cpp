/*
 * Drives passive decoding, in which the caller pushes stream blocks to the decoder through a
 * session. The start sends 0x40538, whose link stays open: the device returns status records on
 * it, and the blocks go out over it, each after an announcement unless the device asked for direct
 * data. A test calls Hold before the start so that the device keeps the link, then takes the
 * device's end from WaitForLink. Statuses arrive in the background, so they are polled with
 * Eventually.
 */
#include <quorvex/callbacks.h>
#include <quorvex/passive_decode.h>
#include <quorvex/sdk.h>

#include <thread>
#include <vector>

#include "support/DeviceTest.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

using PassiveDecode = DeviceTest;

// A record is 16 bytes, the status word and three zero words; the cuts below count on that size.
Wire Status(uint32_t status) {
    return Words({status, 0, 0, 0});
}

TEST_F(PassiveDecode, StatusRecordsMayBeCutAnywhere) {
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{.wPort = 9000, .struSource = {"10.1.2.3"}, .byStreamMode = 2};
    // Channel 0x103 has a second byte set, so the expected 3 shows that the rest is cut off.
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 0x103, &param));
    auto& link = device.WaitForLink(0x40538);
    // The channel's low byte; then protocol, port, address first part first, mode, no restart, and 1.
    EXPECT_EQ(device.LastRequest(0x40538).body,
              Wire(40).U8(0, 3).U16(4, 0).U16(6, 9000).Put(8, Hex("0A010203")).U8(32, 2).U8(34, 1));
    // Before the first record there is no status to give, and the call fails just as it does after
    // the stop. Comparing with -1 turns the status into the success flag that the macro takes.
    EXPECT_FAILS(ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) != -1, ZAFO_ERR_CALL_ORDER);

    // Two records and half of a third; the rest of it comes with the next block.
    const Wire stream = Status(ZAFO_PASSIVE_HEARTBEAT) + Status(ZAFO_PASSIVE_DECODE_ERROR) + Status(77);
    // 40 bytes are two records and 8 bytes of the third. The newest whole record counts, so the
    // decode error replaces the heartbeat.
    link.Send(stream.Slice(0, 40));
    EXPECT_TRUE(Eventually(
        [&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == ZAFO_PASSIVE_DECODE_ERROR; }));
    // The word 77 was in the first half. Had the session dropped that half, these 8 zero bytes
    // alone could not produce it.
    link.Send(stream.Slice(40));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == 77; }));
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) != -1, ZAFO_ERR_CALL_ORDER);
}

// A plain logout leaves the session open, and the next login may get the same ID. The session's stop
// belongs to the login that it began with, so none goes out under the new one.
TEST_F(PassiveDecode, AStopAfterItsLoginEndedSendsNothingUnderTheNextLoginOfItsId) {
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    device.WaitForLink(0x40538);
    ASSERT_OK(ZAFO_DVR_Logout(user));
    // Asserted, because with a different ID the check for stop requests would prove nothing.
    ASSERT_EQ(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr), user);
    // The stop still succeeds for the caller, as it ends the session locally; 0x40539 would be its
    // request to the device.
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_TRUE(device.Requests(0x40539).empty());
}

TEST_F(PassiveDecode, RefusesBlocksOutsideItsBuffer) {
    // The 1 is the device's wish for direct data.
    device.Hold(0x40538, {}, 1);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{.byStreamMode = 1};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    auto& link = device.WaitForLink(0x40538);
    // One byte over the limit, so the same buffer serves for the refused size and for the largest
    // one allowed.
    const std::vector<uint8_t> block(ZAFO_MAX_PASSIVE_DECODE_BLOCK + 1, 0x5A);
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, block.data(), ZAFO_MAX_PASSIVE_DECODE_BLOCK + 1),
                 ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, nullptr, 10), ZAFO_ERR_PARAMETER);
    // The largest block goes out unannounced, since the device asked for direct data.
    ASSERT_OK(ZAFO_DVR_MatrixSendData(handle, block.data(), ZAFO_MAX_PASSIVE_DECODE_BLOCK));
    // These are the first bytes on the link, so neither of the refused calls has sent anything
    // ahead of them.
    EXPECT_EQ(link.Read(ZAFO_MAX_PASSIVE_DECODE_BLOCK), Wire(ZAFO_MAX_PASSIVE_DECODE_BLOCK, 0x5A));
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, block.data(), 1), ZAFO_ERR_CALL_ORDER);
}

TEST_F(PassiveDecode, ABlockGivenUpOnStillGoesOutWholeWhenTheDeviceAsks) {
    // A tenth of the wait leaves the announcement ample time to go out.
    SpeedUp(10);
    TolerateSilence(10);
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    auto& link = device.WaitForLink(0x40538);
    const Wire first = Pattern(100);
    // The device stays silent after the announcement, so the send runs out of time and fails.
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, first.data(), first.Size32()), ZAFO_ERR_SEND);
    // The announcement is five words: its own length of 20, the block's length and three zeros.
    EXPECT_EQ(link.Read(20), Words({20, 100, 0, 0, 0}));
    // The late go-ahead still releases the block of the failed call. All 100 bytes must arrive
    // before the next announcement, or the device would lose its place in the stream.
    link.Send(Status(ZAFO_PASSIVE_READY));
    EXPECT_EQ(link.Read(100), first);

    const Wire second = Pattern(50, 1);
    {
        // The send waits for the device's go-ahead, so the device's side needs a thread of its
        // own. The closing brace joins it, which finishes its reads before the session is stopped.
        const std::jthread decoder([&] {
            EXPECT_EQ(link.Read(20), Words({20, 50, 0, 0, 0}));
            link.Send(Status(ZAFO_PASSIVE_READY));
            EXPECT_EQ(link.Read(50), second);
        });
        EXPECT_OK(ZAFO_DVR_MatrixSendData(handle, second.data(), second.Size32()));
    }
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
}

TEST_F(PassiveDecode, LogoutClosesTheUsersSessions) {
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    auto& link = device.WaitForLink(0x40538);
    // A status has to arrive first. Without one the status call would fail with the same error,
    // and the failure after the logout would say nothing about the logout.
    link.Send(Status(ZAFO_PASSIVE_HEARTBEAT));
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == ZAFO_PASSIVE_HEARTBEAT; }));
    ASSERT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_FAILS(ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) != -1, ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_MatrixStopPassiveDecode(handle), ZAFO_ERR_CALL_ORDER);
    // The login is over, so the member must not go on naming it.
    user = ZAFO_INVALID_HANDLE;
}

TEST_F(PassiveDecode, ALostLinkWithoutReconnectionIsReported) {
    // The setting names no user, so it outlasts this session; the last line of the test turns
    // reconnection on again.
    ZAFO_DVR_SetReconnect(10, ZAFO_FALSE);
    device.Hold(0x40538);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    device.WaitForLink(0x40538).HangUp();
    // The exception carries the user and the session's handle, which tells the caller which
    // session to stop.
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_PASSIVE_DECODE),
              (Exception{ZAFO_EXCEPTION_PASSIVE_DECODE, user, handle}));
    EXPECT_EQ(device.Count(0x40538), 1u);  // no second link
    // The session waits for its stop.
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    ZAFO_DVR_SetReconnect(5000, ZAFO_TRUE);
}

TEST_F(PassiveDecode, StartFailsWhenTheDeviceMustWait) {
    // The device answers with 25 and keeps no link, so the start has to give up and return -1
    // without a session.
    device.Reply(0x40538, 25);
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
    EXPECT_EQ(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param), -1);
    EXPECT_NO_HANDLE(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(PassiveDecode, ControlCarriesItsWordsAfterTheChannelField) {
    device.Reply(0x4053A);
    // The caller's size of 1 is ignored: 28 goes out, three words and 16 further bytes, of which
    // the last eight are zero here. The channel 0x105 is again cut to its low byte, in a field of
    // four.
    ZAFO_DVR_PASSIVE_DECODE_CONTROL control{
        .dwSize = 1, .dwCode = 2, .dwParameter = 3, .byMoreParameters = {1, 2, 3, 4, 5, 6, 7, 8}};
    ASSERT_OK(ZAFO_DVR_MatrixPassiveDecodeControl(user, 0x105, &control));
    EXPECT_EQ(device.LastRequest(0x4053A).body,
              Hex("05000000") + Words({28, 2, 3}) + Hex("01020304 05060708 00000000 00000000"));
    EXPECT_FAILS(ZAFO_DVR_MatrixPassiveDecodeControl(user, 1, nullptr), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
