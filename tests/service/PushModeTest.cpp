// The sessions' side of a device's call-back. The test stands in for the registration and the listening
// server.
#include "base/baseengine/ModuleRegistry.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/screenpic/PicView.h"
#include "module/screenpic/PictureSession.h"
#include "module/transfer/NetFormat.h"
#include "module/transfer/NetSerial.h"
#include "module/transfer/NetUpgrade.h"
#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

class PushModeTest : public ServiceTest, private PushModeCarrier {
protected:
    struct Call {
        sim::Connection& link;
        Socket socket;
    };

    PushModeTest() {
        LOGIN_RECORD record = *GetLoginRecord(user);
        record.device.pushMode = true;
        record.carrier = this;
        pushUser = *AddUser(record);
        JORM_SetAddrPort(record.address, 0);
        m_listener = Socket::Tcp(record.address.family);
        EXPECT_TRUE(JORM_Bind(m_listener, record.address) && JORM_Listen(m_listener, 4) &&
                    JORM_GetSocketAddr(m_listener, &m_address, nullptr));
    }

    Call CallBack() {
        return {device.Dial(JORM_GetAddrPort(m_address)), JORM_Accept(m_listener, nullptr, kWaitForever)};
    }

    static bool Accept() { return true; }

    static int32_t FormatState(int32_t handle) {
        int32_t unused = 0, state = -9;
        ZAFO_DVR_GetFormatProgress(handle, &unused, &unused, &state);
        return state;
    }

    int32_t pushUser = -1;
    std::map<uint32_t, Wire> requests;
    std::map<uint32_t, Wire> replies;
    std::function<void(const Wire& request)> beforeReply;
    Recorder<Wire> received;

private:
    bool SendCommandUseHeartLink(int32_t, uint32_t command, Bytes body, RECV_BUF& reply) override {
        requests[command] = Wire(body.data(), body.size());
        if (!replies.contains(command)) return Fail(ZAFO_ERR_UNSUPPORTED);
        if (beforeReply) beforeReply(requests[command]);
        CopyBytes(*reply.Reserve(replies[command].size(), SIZE_MAX), replies[command]);
        return true;
    }
    bool StopCmsWork(int32_t) override { return true; }

    Socket m_listener;
    JORM_ADDR_T m_address{};
};

TEST_F(PushModeTest, OnlyAWaitingSessionOfThatUserTakesALink) {
    replies[kFormat] = {};
    Valid(ZAFO_DVR_FormatDisk(pushUser, 0));
    const int32_t handle = Valid(ZAFO_DVR_FormatDisk(pushUser, 3));
    EXPECT_EQ(requests[kFormat], Wire(8).U32(0, 3).U16(4, handle));
    EXPECT_EQ(FormatState(handle), -1);

    Call call = CallBack();
    EXPECT_FALSE(Format3GStart(user, handle, call.socket, Accept));
    EXPECT_OK(Format3GStart(pushUser, handle, call.socket, Accept));
    EXPECT_EQ(FormatState(handle), 0);

    device.Hold(kFormat);
    const int32_t direct = Valid(ZAFO_DVR_FormatDisk(user, 0));
    Call intruder = CallBack();
    EXPECT_FAILS(Format3GStart(pushUser, handle, intruder.socket, Accept), 12);
    EXPECT_FAILS(Format3GStart(user, direct, intruder.socket, Accept), 12);
    EXPECT_TRUE(intruder.socket.IsOpen());
    EXPECT_EQ(FormatState(direct), 0);

    call.link.Send(Report({29}));
    EXPECT_BECOMES(FormatState(handle), 1);
    EXPECT_OK(ZAFO_DVR_Logout_V30(pushUser));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(PushModeTest, AFailedAnswerEndsTheSession) {
    replies[kFormat] = {};
    const int32_t handle = Valid(ZAFO_DVR_FormatDisk(pushUser, 0));
    Call call = CallBack();
    EXPECT_FALSE(Format3GStart(pushUser, handle, call.socket, [] { return false; }));
    EXPECT_FAILS(ZAFO_DVR_CloseFormatHandle(handle), 12);
}

TEST_F(PushModeTest, ALogoutEndsASessionThatAwaitsItsLink) {
    replies[kFormat] = {};
    const int32_t handle = Valid(ZAFO_DVR_FormatDisk(pushUser, 0));
    EXPECT_EQ(GetModuleCounter(ModuleId::Format), 1u);
    EXPECT_OK(ZAFO_DVR_Logout_V30(pushUser));
    EXPECT_EQ(GetModuleCounter(ModuleId::Format), 0u);
    EXPECT_FAILS(ZAFO_DVR_CloseFormatHandle(handle), 12);
}

TEST_F(PushModeTest, ASerialLinkMayOvertakeTheReplyAndIsNeverMadeAgain) {
    Call call = CallBack();
    replies[kSerial] = {};
    beforeReply = [&](const Wire& request) {
        EXPECT_OK(Serial3GStart(pushUser, request.U16At(4), call.socket, Accept));
    };
    const int32_t handle = Valid(ZAFO_DVR_SerialStart(pushUser, 2, nullptr, nullptr));
    EXPECT_EQ(requests[kSerial], Wire(8).U32(0, 2).U16(4, handle));
    EXPECT_OK(ZAFO_DVR_SerialSend(handle, 7, "x", 1));
    EXPECT_EQ(call.link.ReadPacket(), Words({7}) + Text("x"));
    call.link.HangUp();
    EXPECT_EQ(exceptions.Next(), (Exception{0x8004, pushUser, handle}));
}

TEST_F(PushModeTest, AnUpgradeResumesOnlyTheSameFile) {
    const Wire firmware = Pattern(1500).U8(2, 0);
    const std::string path = FileOf(firmware);
    const auto reply = [](uint32_t offset, size_t headLength, const Wire& head) {
        return Wire(8).U32(0, offset).U16(4, headLength) + head;
    };
    const Wire head = firmware.Slice(0, 64);
    const std::pair<Wire, uint32_t> cases[] = {
        {reply(1000, 64, head), 1000},
        {Words({0}), 0},
        {reply(1000, 64, Wire(head).U8(63, ~head[63])), 0},
        {reply(1000, 65, head), 0},
        {reply(1000, 1501, firmware + Wire(1)), 0},
        {reply(1501, 64, head), 0},
    };
    for (const auto& [answer, expected] : cases) {
        replies[kUpgrade] = answer;
        const int32_t handle = Valid(ZAFO_DVR_AdapterUpgrade(pushUser, path.c_str()));
        EXPECT_EQ(requests[kUpgrade], Wire(12).U16(0, handle).U32(4, 1500));
        Call call = CallBack();
        EXPECT_OK(Upgrade3GStart(pushUser, handle, call.socket, [&](uint32_t offset) {
            return JORM_Send(call.socket, Words({offset})) == 4;
        }));
        const Wire stream =
            Words({expected}) + (expected ? firmware.Slice(expected) : Words({1504}) + firmware);
        EXPECT_EQ(call.link.Read(stream.size()), stream);
        call.link.Send(Report({1}));
        EXPECT_BECOMES(ZAFO_DVR_GetUpgradeState(handle), 1);
    }
    replies[kUpgrade] = reply(1000, 2049, {});
    EXPECT_NO_HANDLE(ZAFO_DVR_Upgrade(pushUser, path.c_str()), 11);
}

void ZAFO_CALL OnPicture(int32_t, uint32_t, const uint8_t* data, uint32_t length, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Wire(data, length));
}

TEST_F(PushModeTest, AnOfferedViewCanBeDeclinedOrGivenACallback) {
    Call call = CallBack();
    EXPECT_FAILS(PicView3GStart(5000, call.socket, [](int32_t) { return true; }), 17);
    EXPECT_FALSE(PicView3GStart(pushUser, call.socket, [](int32_t) { return false; }));
    EXPECT_TRUE(CPicUploadEngine::All().empty());

    EXPECT_OK(PicView3GStart(pushUser, call.socket, [&](int32_t handle) {
        return ZAFO_DVR_SetPicViewDataCallBack(handle, OnPicture, &received) != ZAFO_FALSE;
    }));
    call.link.Send(Report({1, 42}));
    EXPECT_EQ(received.Next(), Words({42}));
    call.link.FinishSending();
    EXPECT_TRUE(call.link.WaitForClose());
    EXPECT_TRUE(device.Requests().empty());
    EXPECT_EQ(exceptions.Count(), 0u);
}

}  // namespace
}  // namespace quorvex::test
