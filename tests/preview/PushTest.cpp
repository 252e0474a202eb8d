#include "PreviewTest.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "companions/Pellow/Control.h"
#include "module/preview/PushPreview.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

class PushView : public PreviewTest {
protected:
    PushView() { listener.Listen(); }
    ~PushView() override { GetGlobalCtrl().SetPushModeParam(m_usualPushMode); }

    // Plays the listening server. The device's end of the connection is then `peer`.
    int32_t Offer(PREVIEW_PARA_EX para, Sink* receiver, bool accepted = true) {
        if (para.userId < 0) para.userId = user;
        para.head = Head();
        Socket socket = Socket::Tcp(kFamilyIPv4);
        JORM_ConnectWithTimeOut(socket, *JORM_MakeAddr(kFamilyIPv4, sim::kLoopback, listener.Port()),
                                kWaitForever);
        peer = &m_peers.emplace_back(listener.Accept().value());
        const auto handle = Preview3GStart(para, socket, [&](int32_t offered) {
            if (receiver) {
                EXPECT_OK(ZAFO_DVR_SetRealDataCallBack(offered, Sink::Callback, receiver));
            }
            return accepted;
        });
        EXPECT_EQ(socket.IsOpen(), !handle);
        return handle.value_or(-1);
    }

    // The address that the library chooses for itself is one of this machine's.
    void SendDatagram(const Wire& bytes) {
        const std::string local = GetLocalAddresses().GetLocalIPv4Text();
        sim::Socket::Udp().SendTo({local.empty() ? sim::kLoopback : local, udpPort}, bytes);
    }

    sim::Socket listener = sim::Socket::Tcp();
    sim::Socket* peer = nullptr;
    const uint16_t udpPort = sim::FreeUdpPort();

private:
    std::deque<sim::Socket> m_peers;
    const ZAFO_DVR_PUSH_MODE_PARAM m_usualPushMode = GetGlobalCtrl().GetPushModeParam();
};

TEST_F(PushView, IsLostWithItsConnectionAndMovesToTheNext) {
    SpeedUp(50);
    TolerateSilence(50);
    view = Valid(Offer({}, &sink));
    peer->Send(Text("one"));
    sink.stream.WaitForSize(3);
    peer->Close();
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW).handle, view);

    EXPECT_EQ(Offer({.reconnectHandle = view}, nullptr), view);
    peer->Send(Text("two"));
    EXPECT_EQ(sink.blocks.WaitForCount(4),
              (std::vector<Sink::Block>{{1, Head()}, {2, Text("one")}, {1, Head()}, {2, Text("two")}}));
    peer->Close();
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW).handle, view);
}

TEST_F(PushView, ADeviceCanMoveOnlyItsOwn) {
    auto& link = Play(&sink);
    const int32_t pushed = Valid(Offer({}, nullptr));
    const int32_t stranger =
        Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr));
    EXPECT_NO_HANDLE(Offer({.reconnectHandle = view}, nullptr), ZAFO_ERR_CALL_ORDER);
    EXPECT_NO_HANDLE(Offer({.userId = stranger, .reconnectHandle = pushed}, nullptr), ZAFO_ERR_CALL_ORDER);
    EXPECT_NO_HANDLE(Offer({.reconnectHandle = 600}, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(Offer({.userId = 2000}, nullptr), ZAFO_ERR_NOT_LOGGED_IN);
    link.Send(Text("x"));
    EXPECT_EQ(sink.stream.WaitForSize(1), Text("x"));

    EXPECT_EQ(Offer({.reconnectHandle = pushed}, nullptr, false), -1);
    EXPECT_FAILS(ZAFO_DVR_StopRealPlay(pushed), ZAFO_ERR_CALL_ORDER);
}

TEST_F(PushView, ASharedPortSortsDatagramsByKeyAndOutlastsItsOpener) {
    GetGlobalCtrl().SetPushModeParam({.byUdpSharing = 1});
    view = Valid(Offer({.udp = true, .udpPort = udpPort, .key = 11}, &sink));
    Valid(Offer({.udp = true, .udpPort = udpPort, .key = 22}, &second));
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));
    for (const Wire& datagram : {Wire(), Wire(7), Words({0, 33, 1}), Words({0, 22, 2}), Words({0, 11, 3})}) {
        SendDatagram(datagram);
    }
    EXPECT_EQ(sink.stream.WaitForSize(4), Words({3}));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_EQ(folder.Read("saved"), Head() + Words({0, 11, 3}));

    SendDatagram(Words({0, 22, 4}));
    EXPECT_EQ(second.stream.WaitForSize(8), Words({2, 4}));
}

TEST_F(PushView, QosRepairsTheStreamAndAnswersOnTheDevicesConnection) {
    EXPECT_NO_HANDLE(Offer({.udp = true, .udpPort = udpPort, .qos = 1}, nullptr), ZAFO_ERR_LOAD_TRANSFORM);
    StandIn<sim::Pellow> pellow;
    view = Valid(Offer({.udp = true, .udpPort = udpPort, .qos = 1}, &sink));
    SendDatagram(Wire(7));
    SendDatagram(Words({0, 0, 5}));
    EXPECT_EQ(sink.blocks.WaitForCount(2), (std::vector<Sink::Block>{{1, Head()}, {2, Words({5})}}));
    EXPECT_TRUE(pellow->SendFeedback(0, Wire(8) + Text("again")));
    EXPECT_EQ(peer->Receive().value(), Text("again"));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
}

}  // namespace
}  // namespace quorvex::test
