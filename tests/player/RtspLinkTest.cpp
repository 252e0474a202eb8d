#include <future>

#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/ICommandInterface.h"
#include "base/protocol/rtsp/TransUnitMgr.h"
#include "companions/Cordane/Control.h"
#include "jorm/Event.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

using sim::Cordane;
using Delivery = std::pair<Wire, uint32_t>;
using Deliveries = std::vector<Delivery>;

constexpr uint32_t kLiveView = 0x30000;
constexpr LinkFacts kRtspCapable{.rtspWhenAsked = true};

LINK_HANDLE Open(LinkType type = LinkType::RtspUdp) {
    // As a session does, so that the wait for the header is the interruptible one.
    static const Event kNeverSet;
    return OpenCommandConnection(
        {.type = type, .command = kLiveView, .facts = kRtspCapable, .cancel = &kNeverSet});
}

class RtspLink : public LibraryTest {
protected:
    bool Start(uint32_t timeoutMs = 0) {
        buffer = Wire(64).Text(0, "admin:secret").U8(63, 0xFF);
        reply = {.timeoutMs = timeoutMs, .buffer = buffer};
        return link->SendCommandWithRecv(0, Text("rtsp://camera/1"), reply);
    }

    void OpenPaused(LinkType type = LinkType::RtspUdp) {
        link = Open(type);
        link->SetRecvDataCallBack([this](Bytes data, uint32_t error) {
            deliveries.Add({Wire(data.data(), data.size()), error});
            if (afterDelivery) afterDelivery();
            return true;
        });
    }

    void OpenResumed(LinkType type = LinkType::RtspUdp) {
        OpenPaused(type);
        link->CallBackContrl(true);
    }

    std::future<void> SendLater(const Wire& data) {
        return std::async(std::launch::async, [this, data] { cordane->SendData(0, data); });
    }

    StandIn<Cordane> cordane;
    Recorder<Delivery> deliveries;
    std::function<void()> afterDelivery;
    Wire buffer;
    RECV_BUF reply;
    LINK_HANDLE link;
};

TEST_F(RtspLink, StartsASessionInTheModeOfItsTypeAndReturnsTheHeader) {
    cordane->SetStreamHeader(Pattern(40));
    for (const auto& [type, mode] : {std::pair{4, "1"}, {5, "2"}, {6, "3"}, {7, "0"}, {8, "4"}, {9, "2"}}) {
        ASSERT_OK(link = Open(static_cast<LinkType>(type)));
        ASSERT_OK(Start());
        EXPECT_EQ(buffer, Pattern(40) + Wire(24));
        EXPECT_EQ(reply.length, 40u);
        link->StopLinkInConnection();
        link = nullptr;

        Texts expected{"Cordane_CreateSessionEx(set, set, null)",
                       std::string("Cordane_Start(0, rtsp://camera/1, Quennet-1.00.00.081112, ") + mode +
                           ", YWRtaW46c2VjcmV0)",
                       "Cordane_Stop(0)", "Cordane_DestroySession(0)"};
        if (type == 4)
            expected.insert(expected.begin(), {"Cordane_SetWriteLogFun(set)", "Cordane_InitLib()"});
        EXPECT_EQ(cordane.TakeCalls(), expected);
    }
    ZAFO_DVR_Cleanup();
    EXPECT_EQ(cordane.TakeCalls(), Texts{"Cordane_FiniLib()"});
}

TEST_F(RtspLink, AFailedStartReportsTheLibrarysError) {
    link = Open();
    cordane.Answer("Cordane_Start", -1);
    for (const auto& [code, error] :
         {std::pair{100401, 401u}, {100446, 446u}, {100400, 7u}, {100447, 7u}, {1, 403u}, {2, 402u}}) {
        cordane.Answer("Cordane_GetLastErrorByTls", code);
        EXPECT_FAILS(Start(), error);
        EXPECT_EQ(reply.status, error);
    }
    reply.buffer = reply.buffer.first(39);
    EXPECT_FAILS(link->SendCommandWithRecv(0, Text("rtsp://camera/1"), reply), ZAFO_ERR_PARAMETER);
}

TEST_F(RtspLink, WaitsForAWholeHeaderUntilTheTimeOutOrAStop) {
    cordane->SetStreamHeader({});
    link = Open();
    const std::string describe = "a=header" + std::string(76, '1') + "Fa0";
    EXPECT_EQ(cordane->Notify(0, Cordane::kDescribeMessage, nullptr), -1);
    EXPECT_EQ(cordane->Notify(0, Cordane::kDescribeMessage, describe.c_str()), -1);
    EXPECT_FAILS(Start(1), ZAFO_ERR_RECEIVE_TIMEOUT);
    EXPECT_EQ(cordane->Notify(0, Cordane::kDescribeMessage, (describe + "9").c_str()), 0);
    EXPECT_OK(Start());
    EXPECT_EQ(buffer.Slice(37, 3), Wire(Hex("11 f0 09")));

    link = Open();
    auto started = std::async(std::launch::async, [&] { return Start(kWaitForever); });
    cordane.WaitForCalls("Cordane_Start", 3);
    link->CloseConnection();
    EXPECT_FALSE(started.get());
    EXPECT_EQ(cordane.Count("Cordane_DestroySession"), 2u);

    Event cancel;
    link = OpenCommandConnection(
        {.type = LinkType::RtspUdp, .command = kLiveView, .facts = kRtspCapable, .cancel = &cancel});
    started = std::async(std::launch::async, [&] { return Start(kWaitForever); });
    cordane.WaitForCalls("Cordane_Start", 4);
    cancel.Set();
    EXPECT_FALSE(started.get());
}

TEST_F(RtspLink, HoldsItsDataUntilResumedAndDropsThemWhenStopped) {
    OpenPaused();
    auto sent = SendLater(Hex("01"));
    EXPECT_EQ(sent.wait_for(20ms), std::future_status::timeout);
    link->CallBackContrl(true);
    sent.get();

    link->EnableCallBack(false);
    cordane->SendData(0, Hex("02"));
    link->EnableCallBack(true);
    link->CallBackContrl(false);
    sent = SendLater(Hex("03"));
    link->StopLinkInConnection();
    sent.get();
    EXPECT_EQ(deliveries.All(), (Deliveries{{Hex("01"), 0}}));
}

TEST_F(RtspLink, APausedLinkDeliversInTheEnd) {
    SpeedUp(1000);
    OpenPaused();
    cordane->SendData(0, Hex("01"));
    EXPECT_EQ(deliveries.Count(), 1u);
}

TEST_F(RtspLink, OnlyPrivateTcpIsDeframed) {
    const Wire packet = Wire(12).U32(8, 0x55667788);
    const Wire block = Wire(Hex("0300 1000")) + packet + Hex("03");
    for (const LinkType type : {LinkType::RtspPrivateTcp, LinkType::RtspTcp}) {
        link = nullptr;
        OpenResumed(type);
        cordane->SendData(0, block);
    }
    EXPECT_EQ(deliveries.All(), (Deliveries{{packet, 0}, {block, 0}}));
}

TEST_F(RtspLink, OnlyMulticastIsFilteredByTheAnnouncedSources) {
    const auto delivered = [&](const Wire& block) {
        deliveries.Clear();
        cordane->SendData(0, block);
        return deliveries.Count() == 1;
    };
    const auto from = [](uint32_t ssrc) { return Wire(12).U32(8, ssrc); };

    OpenResumed(LinkType::RtspMulticast);
    EXPECT_TRUE(delivered(from(7)));
    for (const char* ssrc : {"fedcba98", "2", "300"}) {
        EXPECT_EQ(cordane->Notify(0, Cordane::kSsrcMessage, ssrc), 0);
    }
    EXPECT_TRUE(delivered(from(0xFEDCBA98)));
    EXPECT_TRUE(delivered(from(0x300)));
    EXPECT_FALSE(delivered(from(2)));
    EXPECT_FALSE(delivered(from(0x300).Slice(0, 11)));

    link = nullptr;
    OpenResumed(LinkType::RtspUdp);
    cordane->Notify(0, Cordane::kSsrcMessage, "1");
    EXPECT_TRUE(delivered(from(7)));
}

TEST_F(RtspLink, OfTheOtherMessagesOnlyALostHeartbeatIsDelivered) {
    OpenResumed();
    EXPECT_EQ(cordane->Notify(0, 21, nullptr), 0);
    EXPECT_EQ(cordane->Notify(0, 24, nullptr), -1);
    EXPECT_EQ(cordane->Notify(0, Cordane::kHeartbeatTimeoutMessage, nullptr), 0);
    EXPECT_EQ(deliveries.All(), (Deliveries{{Wire(), ZAFO_ERR_SOCKET_CLOSED}}));
}

TEST_F(RtspLink, MayBeClosedInsideItsCallback) {
    OpenResumed(LinkType::RtspPrivateTcp);
    afterDelivery = [&] {
        link->StopLinkInConnection();
        link = nullptr;
        EXPECT_EQ(cordane.Count("Cordane_DestroySession"), 0u);
    };
    const Wire framed = Wire(16).U32(0, 0x03001000).U32(12, 0x55667788);
    cordane->SendData(0, framed + framed + framed);
    cordane.WaitForCalls("Cordane_DestroySession");
    EXPECT_EQ(cordane.Count("Cordane_Stop"), 1u);
    EXPECT_EQ(deliveries.Count(), 1u);
}

TEST_F(RtspLink, AFailedSessionUnloadsTheLibraryOnlyWhenNoLinkNeedsIt) {
    link = Open();
    cordane.Answer("Cordane_CreateSessionEx", -1);
    EXPECT_FAILS(Open(), ZAFO_ERR_OUT_OF_RESOURCES);
    EXPECT_EQ(cordane.Count("Cordane_FiniLib"), 0u);
    EXPECT_OK(Start());
    link = nullptr;
    EXPECT_EQ(cordane.Count("Cordane_FiniLib"), 1u);
}

TEST_F(RtspLink, TheLibraryLearnsTheChosenLocalAddresses) {
    if (!ZAFO_DVR_SetValidIP(0, ZAFO_TRUE)) GTEST_SKIP() << "this computer has no IPv4 address";
    cordane.Answer("Cordane_SetLocalIP", -1, 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(cordane.TakeCalls().back(), "Cordane_FiniLib()");

    ASSERT_OK(link = Open());
    EXPECT_OK(ZAFO_DVR_SetValidIP(0, ZAFO_TRUE));
    const auto calls = cordane.WaitForCalls("Cordane_SetLocalIP", 3);
    EXPECT_EQ((Texts{calls[0].text, calls[1].text, calls[2].text}),
              (Texts{"Cordane_SetLocalIP([16], 2)", "Cordane_SetLocalIP([16], 23)",
                     "Cordane_SetLocalIP([16], 2)"}));
    EXPECT_EQ(Wire(calls[2].data).TextAt(0), GetLocalAddresses().GetLocalIPv4Text());
}

TEST_F(RtspLink, TheOtherSessionControlsReachTheLibrary) {
    const auto library = CTransUnitMgr::LoadTransUnitLib().value();
    cordane.TakeCalls();
    library.Pause(1);
    library.Resume(1);
    library.SetUDPReTrans(1, 2);
    library.ChangeRate(1, 2);
    library.RandomPlay(1, 2, 3);
    library.PrivateTrans(1, {2, 3, 4, 5, 6});
    library.ResetDataCallback(1, nullptr);
    library.SetTcpPortRange(1, 2);
    library.SetUdpPortRange(3, 4);
    EXPECT_EQ(cordane.TakeCalls(),
              (Texts{"Cordane_Pause(1)", "Cordane_Resume(1)", "Cordane_SetUDPRetrans(1, 2)",
                     "Cordane_ChangeRate(1, 2)", "Cordane_RandomPlay(1, 2, 3)",
                     "Cordane_PrivateTrans(1, 2, 3, 4, 5, 6)", "Cordane_ResetDataCallBackEx(1, null)",
                     "Cordane_SetTCPPortRange(1, 2)", "Cordane_SetUDPPortRange(3, 4)"}));
}

using TransportLibrary = LibraryTest;

TEST_F(TransportLibrary, AbsentOrUnableToStart) {
    EXPECT_FAILS(Open(), ZAFO_ERR_LOAD_TRANSPORT);
    StandIn<Cordane> cordane;
    cordane.Answer("Cordane_InitLib", -1, 1);
    EXPECT_FAILS(Open(), ZAFO_ERR_LOAD_TRANSPORT);
    EXPECT_OK(Open());
}

}  // namespace
}  // namespace quorvex::test
