/*
 * Follows one UDP session through the loss of its command link. The session links again by itself
 * under the same handle, marks the new start as a restart and sends its blocks from a new datagram
 * socket. The device plays the command side, while the data socket receives the blocks.
 */
#include <quorvex/passive_decode.h>
#include <quorvex/sdk.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using PassiveRelink = DeviceTest;

TEST_F(PassiveRelink, AUdpSessionRelinksBothItsLinks) {
    ZAFO_DVR_SetReconnect(10, ZAFO_TRUE);
    sim::Socket data = sim::Socket::Udp();
    device.Hold(0x40538, {}, 1);  // blocks go out unannounced
    const ZAFO_DVR_PASSIVE_DECODE_PARAM param{
        .wProtocol = ZAFO_PASSIVE_UDP, .wPort = data.Port(), .struSource = {"10.1.2.3"}, .byStreamMode = 1};
    const int32_t handle = Valid(ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param));
    const Wire start =
        Wire(40).U8(0, 3).U16(4, 1).U16(6, data.Port()).Put(8, Hex("0A010203")).U8(32, 1).U8(34, 1);
    EXPECT_EQ(device.LastRequest(0x40538).body, start);
    auto& first = device.WaitForLink(0x40538);
    const Wire block = Pattern(300);
    ASSERT_OK(ZAFO_DVR_MatrixSendData(handle, block.data(), block.Size32()));
    const sim::Datagram before = data.ReceiveFrom().value();
    EXPECT_EQ(before.bytes, block);

    first.HangUp();
    auto& second = device.WaitForLink(0x40538);
    // Wait for the resumed status before sending, since until then the session may still be
    // between its two links.
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == ZAFO_PASSIVE_RESUMED; }));
    EXPECT_EQ(device.Count(0x40538), 2u);
    EXPECT_EQ(device.LastRequest(0x40538).body, Wire(start).U8(33, 1)) << "marked as a restart";

    // Over a datagram link of its own: the old one went with the old command link.
    const Wire next = Pattern(10300, 1);
    ASSERT_OK(ZAFO_DVR_MatrixSendData(handle, next.data(), next.Size32()));
    const sim::Datagram head = data.ReceiveFrom().value();
    // A block of 10300 bytes is split into datagrams of 10240 and 60 bytes, in order.
    EXPECT_EQ(head.bytes, next.Slice(0, 10240));
    // A different sender port shows that the old datagram socket was not reused.
    EXPECT_NE(head.sender.port, before.sender.port);
    EXPECT_EQ(data.ReceiveFrom().value().bytes, next.Slice(10240));

    // And the new command link carries the statuses.
    second.Send(Words({ZAFO_PASSIVE_PAUSED, 0, 0, 0}));
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_MatrixGetPassiveDecodeStatus(handle) == ZAFO_PASSIVE_PAUSED; }));
    // While the device reports a pause, even a single byte is refused, and the session itself
    // stays usable for its stop.
    EXPECT_FAILS(ZAFO_DVR_MatrixSendData(handle, block.data(), 1), ZAFO_ERR_DEVICE_BUSY);
    EXPECT_OK(ZAFO_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_TRUE(second.WaitForClose());
}

}  // namespace
}  // namespace quorvex::test
