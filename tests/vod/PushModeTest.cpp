// A playback on a link that the device opened. The test stands in for the listening server.
#include "base/usercontrol/UserCtrl.h"
#include "module/vod/VodSession.h"
#include "vod/VodTest.h"

namespace quorvex::test {
namespace {

TEST_F(VodTest, ControlsForADeviceOpenedLinkFollowItsAnswer) {
    JORM_ADDR_T address = *GetDeviceAddress(user);
    JORM_SetAddrPort(address, 0);
    Socket listener = Socket::Tcp(address.family);
    ASSERT_TRUE(JORM_Bind(listener, address) && JORM_Listen(listener, 1) &&
                JORM_GetSocketAddr(listener, &address, nullptr));
    auto& link = device.Dial(JORM_GetAddrPort(address));
    Socket socket = JORM_Accept(listener, nullptr, kWaitForever);
    const auto start = [](int32_t handle) {
        return ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_START, 0, nullptr) != ZAFO_FALSE;
    };

    EXPECT_FAILS(VOD3GStart({kCommandPlayByName, user, {.head = Buffer(101)}}, socket, start), 11);
    const auto handle = VOD3GStart({kCommandPlayByName, user, {.totalSize = 1000}}, socket, start);
    ASSERT_OK(handle);
    EXPECT_TRUE(link.WaitForRequest(0x30103).isPush);
    link.Send(FrameOf(20, Pattern(250)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetPlayBackPos(*handle) == 25; }));
}

}  // namespace
}  // namespace quorvex::test
