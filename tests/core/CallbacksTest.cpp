#include "base/baseengine/Exceptions.h"
#include "base/error/LastError.h"
#include "jorm/WindowMessage.h"
#include "module/messcallback/MsgCallBack.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

// What the callbacks were given, as one line each.
Recorder<std::string> g_calls;

template <typename... Values>
int32_t Note(const Values&... values) {
    std::ostringstream line;
    ((line << values << ' '), ...);
    g_calls.Add(line.str());
    return 42;
}

std::string_view TextAt(const void* data, size_t size) {
    return {static_cast<const char*>(data), size};
}

void* Tag(const char* text) {
    return const_cast<char*>(text);
}

const char* TagOf(void* user) {
    return static_cast<const char*>(user);
}

void ZAFO_CALL ByAddress(int32_t command, const char* address, const void* data, uint32_t size) {
    Note(command, address, TextAt(data, size));
}
void ZAFO_CALL ByUserId(int32_t command, int32_t userId, const void* data, uint32_t size) {
    Note(command, userId, TextAt(data, size));
}
void ZAFO_CALL WithPort(int32_t command, const char* address, const void* data, uint32_t size,
                        uint32_t port) {
    Note(command, address, TextAt(data, size), port);
}
void ZAFO_CALL WithUser(int32_t command, const char* address, const void* data, uint32_t size, void* user) {
    Note(command, address, TextAt(data, size), TagOf(user));
}
void ZAFO_CALL WithAlarmer(int32_t command, const ZAFO_DVR_ALARMER_INFO* alarmer, const void* data,
                           uint32_t size, void* user) {
    Note(command, alarmer->sSerialNumber, TextAt(data, size), TagOf(user));
}
void ZAFO_CALL OnException(uint32_t type, int32_t userId, int32_t handle, void* user) {
    Note(type, userId, handle, ZAFO_DVR_GetLastError(), TagOf(user));
}

class Callbacks : public LibraryTest {
protected:
    Callbacks() { g_calls.Clear(); }
    ~Callbacks() override { SetWindowMessageSink(nullptr); }

    std::string Deliver() {
        const ALARM_MSG_HEADER header{7, 3, "10.0.0.1", "10.0.0.2", 8000, 9000, {.sSerialNumber = "SN"}};
        g_calls.Clear();
        EXPECT_OK(store.DeliverAlarmMessage(header, BytesOfText("fire")));
        std::string calls;
        for (const std::string& call : g_calls.All())
            calls += call;
        return calls;
    }

    MsgCallBack& store = GetMsgCallBackInstance();
};

TEST_F(Callbacks, TheLastMessageFormWins) {
    EXPECT_EQ(Deliver(), "");
    ZAFO_DVR_SetDVRMessCallBack(ByAddress);
    EXPECT_EQ(Deliver(), "7 10.0.0.1 fire ");
    ZAFO_DVR_SetDVRMessCallBack_EX(ByUserId);
    EXPECT_EQ(Deliver(), "7 3 fire ");
    ZAFO_DVR_SetDVRMessCallBack_NEW(WithPort);
    EXPECT_EQ(Deliver(), "7 10.0.0.1 fire 8000 ");
    ZAFO_DVR_SetDVRMessageCallBack_V30(WithAlarmer, Tag("four"));
    EXPECT_EQ(Deliver(), "7 SN fire four ");
    ZAFO_DVR_SetDVRMessageCallBack(WithUser, Tag("three"));
    EXPECT_EQ(Deliver(), "7 10.0.0.1 fire three ");
    EXPECT_FAILS(store.DeliverAlarmMessage({}, {}), ZAFO_ERR_PARAMETER);
    ZAFO_DVR_SetDVRMessCallBack(nullptr);
    EXPECT_EQ(Deliver(), "");
}

TEST_F(Callbacks, EachQuestionHasItsOwnUserValueUntilCleanup) {
    ZAFO_DVR_SetRegisterCallBack(
        [](int32_t id, const ZAFO_DVR_PUSH_DEVICE_INFO* device, ZAFO_DVR_PUSH_HEARTBEAT_PARAM* beat,
           void* user) ZAFO_CALL { return Note(id, device->sDeviceID, beat == nullptr, TagOf(user)); },
        Tag("register"));
    ZAFO_DVR_SetPreviewResponseCallBack(
        [](int32_t id, int32_t handle, const ZAFO_DVR_LIVE_VIEW_OFFER* offer, void* user)
            ZAFO_CALL { return Note(id, handle, offer->dwChannel, TagOf(user)); },
        Tag("view"));
    ZAFO_DVR_SetPlaybackResponseCallBack(
        [](int32_t id, int32_t handle, const ZAFO_DVR_PLAYBACK_OFFER* offer, void* user)
            ZAFO_CALL { return Note(id, handle, +offer->byKind, TagOf(user)); },
        Tag("playback"));
    ZAFO_DVR_SetVoiceResponseCallBack(
        [](int32_t id, int32_t handle, uint32_t channel, uint8_t audio, void* user)
            ZAFO_CALL { return Note(id, handle, channel, +audio, TagOf(user)); },
        Tag("voice"));
    ZAFO_DVR_SetAlarmSetupResponseCallBack([](int32_t id, int32_t handle, void* user)
                                               ZAFO_CALL { return Note(id, handle, TagOf(user)); },
                                           Tag("alarm"));
    ZAFO_DVR_SetPicViewResponseCallBack([](const ZAFO_DVR_PICTURE_VIEW_OFFER* offer, void* user)
                                            ZAFO_CALL { return Note(offer->lUserID, TagOf(user)); },
                                        Tag("picture"));
    ZAFO_DVR_SetDVRMessCallBack(ByAddress);
    const auto askAll = [&] {
        return std::vector{
            store.InvokeRegisterCallBack(1, {"cam"}, nullptr), store.InvokePreviewResponseCallBack(1, 2, {3}),
            store.InvokePlaybackResponseCallBack(1, 2, {3}),   store.InvokeVoiceResponseCallBack(1, 2, 3, 4),
            store.InvokeAlarmSetupResponseCallBack(1, 2),      store.InvokePicViewResponseCallBack({1})};
    };
    EXPECT_EQ(askAll(), std::vector(6, 42));
    EXPECT_EQ(g_calls.All(), (std::vector<std::string>{"1 cam 1 register ", "1 2 3 view ", "1 2 3 playback ",
                                                       "1 2 3 4 voice ", "1 2 alarm ", "1 picture "}));

    ASSERT_OK(ZAFO_DVR_Cleanup());
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(askAll(), std::vector(6, -1));
    EXPECT_EQ(Deliver(), "");
}

TEST_F(Callbacks, AnExceptionGoesToTheWindowOrElseToTheCallback) {
    SetWindowMessageSink([](void* window, uint32_t message, uintptr_t type, intptr_t handle) {
        Note(TagOf(window), message, type, handle);
    });
    ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(1025, Tag("window"), OnException, Tag("user")));
    EXPECT_OK(PostException(ZAFO_EXCEPTION_VOICE, 5, 6, ZAFO_ERR_RECEIVE));
    EXPECT_EQ(LastError(), ZAFO_ERR_RECEIVE);
    EXPECT_EQ(g_calls.Next(), "window 1025 32769 6 ");

    ASSERT_OK(ZAFO_DVR_SetDVRMessage(0, nullptr));
    EXPECT_OK(PostException(ZAFO_EXCEPTION_ALARM, 5, 6, ZAFO_ERR_SEND));
    EXPECT_EQ(LastError(), ZAFO_ERR_NONE);
    EXPECT_EQ(g_calls.Next(), "32770 5 6 8 user ");
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(g_calls.Count(), 2u);
}

}  // namespace
}  // namespace quorvex::test
