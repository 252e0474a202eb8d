#include "base/error/LastError.h"
#include "companions/Marlo/Control.h"
#include "module/player/HardDecodePlayer.h"
#include "player/PlayerOperations.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using enum PlayerStatus;

bool IsCardLibraryLoaded() {
    return ZAFO_DVR_RefreshSurface_Card();
}

class DecodeCard : public LibraryTest {
protected:
    void TearDown() override {
        ZAFO_DVR_ReleaseDevice_Card();
        LibraryTest::TearDown();
    }

    StandIn<sim::Marlo> marlo;
};

class CardPlayer : public DecodeCard {
protected:
    void SetUp() override {
        ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
        ASSERT_OK(player = CreateHardDecodePlayer(1));
        marlo.TakeCalls();
    }

    std::shared_ptr<IPlayerInterface> player;
};

TEST_F(DecodeCard, InitialisesOnceAndAppliesAnEarlierDisplaySetUp) {
    marlo.Output("HW_InitDecDevice", {2});
    EXPECT_OK(ZAFO_DVR_InitDDraw_Card(8, 9));
    for (int round = 0; round < 2; ++round) {
        uint32_t count = 0;
        EXPECT_OK(ZAFO_DVR_InitDevice_Card(&count));
        EXPECT_EQ(count, 2u);
    }
    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());
    EXPECT_EQ(marlo.TakeCalls(), (Texts{"HW_InitDecDevice()", "HW_ChannelOpen(0)", "HW_ChannelOpen(1)",
                                        "HW_InitDirectDraw(8, 9)", "HW_ChannelClose(100)",
                                        "HW_ChannelClose(101)", "HW_ReleaseDecDevice()"}));
    EXPECT_FALSE(IsCardLibraryLoaded());

    EXPECT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    EXPECT_EQ(marlo.Count("HW_InitDirectDraw"), 0u);
}

TEST_F(DecodeCard, AFailedInitialisationIsUndone) {
    for (const char* function : {"HW_InitDecDevice", "HW_ChannelOpen"}) {
        marlo.Answer(function, 5, 1);
        EXPECT_FAILS(ZAFO_DVR_InitDevice_Card(nullptr), ZAFO_ERR_CARD_CALL);
        EXPECT_EQ(ZAFO_DVR_GetCardLastError_Card(), 5u);
        EXPECT_EQ(LastError(), ZAFO_ERR_CARD_CALL);
        EXPECT_EQ(marlo.TakeCalls().back(), "HW_ReleaseDecDevice()");
        EXPECT_FALSE(IsCardLibraryLoaded());
    }
    EXPECT_FAILS(CreateHardDecodePlayer(-1), ZAFO_ERR_BAD_CHANNEL);
}

TEST_F(DecodeCard, CardWideCallsNeedTheCardsAndKeepTheirCode) {
    static uint32_t serial;
    const std::pair<ZAFO_BOOL (*)(), const char*> calls[] = {
        {[] { return ZAFO_DVR_RefreshSurface_Card(); }, "HW_RefreshSurface()"},
        {[] { return ZAFO_DVR_ClearSurface_Card(); }, "HW_ClearSurface()"},
        {[] { return ZAFO_DVR_RestoreSurface_Card(); }, "HW_RestoreSurface()"},
        {[] { return ZAFO_DVR_ReleaseDDraw_Card(); }, "HW_ReleaseDirectDraw()"},
        {[] { return ZAFO_DVR_SetDspErrMsg_Card(1, 2); }, "HW_SetDspDeadlockMsg(2, 1)"},
        {[] { return ZAFO_DVR_GetSerialNum_Card(3, &serial); }, "HW_GetDeviceSerialNo(103)"},
        {[] { return ZAFO_DVR_ResetDSP_Card(2); }, "HW_ResetDsp(2)"},
    };
    for (const auto& [call, text] : calls) {
        EXPECT_FAILS(call(), ZAFO_ERR_CALL_ORDER) << text;
    }

    ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    marlo.Output("HW_GetDeviceSerialNo", {4711});
    for (const auto& [call, text] : calls) {
        SCOPED_TRACE(text);
        marlo.Answer(FunctionOf(text), 9, 1);
        EXPECT_FAILS(call(), ZAFO_ERR_CARD_CALL);
        EXPECT_EQ(ZAFO_DVR_GetCardLastError_Card(), 9u);
        EXPECT_OK(call());
        EXPECT_EQ(ZAFO_DVR_GetCardLastError_Card(), 0u);
        EXPECT_EQ(marlo.TakeCalls().back(), text);
    }
    EXPECT_EQ(serial, 4711u);

    marlo.Answer("HW_InitDirectDraw", 9);
    EXPECT_FAILS(ZAFO_DVR_InitDDraw_Card(0, 1), ZAFO_ERR_CARD_CALL);
    EXPECT_FAILS(ZAFO_DVR_GetSerialNum_Card(0, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetSerialNum_Card(4, &serial), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_ResetDSP_Card(-1), ZAFO_ERR_PARAMETER);
    EXPECT_OK(ZAFO_DVR_ReleaseDDraw_Card());
}

TEST_F(CardPlayer, EachOperationReachesItsFunctionAndReportsARefusal) {
    for (const PlayerOperation& operation : PlayerOperations()) {
        ExpectOnlyCall(operation, *player, marlo, operation.cardCall);
        if (!operation.cardCall) continue;
        marlo.Answer(FunctionOf(operation.cardCall), 12, 1);
        EXPECT_FAILS(operation.run(*player) != Failed, ZAFO_ERR_CARD_CALL) << operation.cardCall;
        EXPECT_EQ(player->GetLastError(), 12u);
    }
}

TEST_F(CardPlayer, PlayAndAudioPreviewPrepareTheChannelFirst) {
    const DisplayBlock display{reinterpret_cast<ZAFO_HWND>(10), {11, 12, 13, 14, 15}};
    const std::string setDisplay = "HW_SetDisplayPara(101, 14, 15, 10, 11, 12, 13, 0)";
    const std::string setOutput = "SetDecoderAudioOutput(101, 1, 50)";
    EXPECT_EQ(player->Play(display), Done);
    EXPECT_EQ(player->SetAudioPreview(1), Done);
    EXPECT_EQ(marlo.TakeCalls(),
              (Texts{setDisplay, "HW_Play(101)", setOutput, "HW_SetAudioPreview(101, 1)"}));

    marlo.Answer("HW_SetDisplayPara", 1);
    marlo.Answer("SetDecoderAudioOutput", 1);
    EXPECT_EQ(player->Play(display), Failed);
    EXPECT_EQ(player->SetAudioPreview(1), Failed);
    EXPECT_EQ(marlo.TakeCalls(), (Texts{setDisplay, setOutput}));
}

TEST_F(CardPlayer, ReturnsTheCardsValues) {
    marlo.Answer("HW_InputData", 30, 1);
    EXPECT_EQ(player->InputData(Wire(100)), 30u);
    marlo.Answer("HW_InputData", 0, 1);
    EXPECT_FAILS(player->InputData(Wire(100)), ZAFO_ERR_CARD_CALL);

    marlo.Output("HW_GetPlayPos", {37});
    marlo.Output("HW_GetCurrentFrameTime", {1});
    marlo.Output("HW_GetPlayedFrames", {2});
    marlo.Output("HW_GetFileTime", {3});
    marlo.Output("HW_GetFileTotalFrames", {4});
    EXPECT_EQ(player->GetPlayPos(), 0.37f);
    EXPECT_EQ(player->GetSpecialData(), 1u);
    EXPECT_EQ(Words({player->GetPlayedTime(), player->GetPlayedFrames(), player->GetFileTime(),
                     player->GetFileTotalFrames()}),
              Words({1, 2, 3, 4}));
    EXPECT_EQ(player->GetPictureSize().value().height, 288);
    marlo.Answer("HW_GetCurrentFrameTime", 1);
    EXPECT_FAILS(player->GetPlayedTime(), ZAFO_ERR_CARD_CALL);
    EXPECT_FAILS(player->GetSpecialData(), ZAFO_ERR_CARD_CALL);

    player->PlaySound();
    marlo.Answer("HW_StopSound", 1, 1);
    player->StopSound();
    EXPECT_EQ(player->GetSoundState(), IPlayerInterface::SoundState::Exclusive);
    player->StopSound();
    EXPECT_EQ(player->GetSoundState(), IPlayerInterface::SoundState::Silent);
}

TEST_F(CardPlayer, TakesFreeChannelsInOrderAndSharesAChosenOne) {
    std::vector<std::shared_ptr<IPlayerInterface>> players;
    for (const int32_t expected : {0, 2, 3}) {
        EXPECT_EQ(players.emplace_back(CreateHardDecodePlayer(-1))->GetPort(), expected);
    }
    EXPECT_FAILS(CreateHardDecodePlayer(-1), ZAFO_ERR_BAD_CHANNEL);
    EXPECT_FAILS(CreateHardDecodePlayer(4), ZAFO_ERR_BAD_CHANNEL);

    uint32_t handle = 0;
    CreateHardDecodePlayer(2)->GetChannelHandle(handle);
    EXPECT_EQ(handle, 102u);
    EXPECT_EQ(CreateHardDecodePlayer(-1)->GetPort(), 2);
}

TEST_F(CardPlayer, ThePlayerAfterTheSixtyFourthIsRefusedAndHoldsNothing) {
    std::vector<std::shared_ptr<IPlayerInterface>> players(63);
    for (auto& each : players) {
        ASSERT_TRUE(each = CreateHardDecodePlayer(2));
    }
    EXPECT_FAILS(CreateHardDecodePlayer(2), ZAFO_ERR_OUT_OF_RESOURCES);
    players.clear();
    player = nullptr;
    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());
    EXPECT_FALSE(IsCardLibraryLoaded());
}

TEST_F(CardPlayer, ItsDrawCallbackEndsWithIt) {
    int draws = 0;
    player->RigisterDrawFun([&](void* context) { draws += context == this; });
    marlo->Draw(1, this);
    player = nullptr;
    EXPECT_TRUE(marlo->Draw(1, this));
    EXPECT_EQ(draws, 1);
}

TEST_F(CardPlayer, OutlivesAResetAndTheReleaseOfTheCards) {
    EXPECT_OK(ZAFO_DVR_ResetDSP_Card(1));
    player->Stop();
    EXPECT_EQ(marlo.TakeCalls(), (Texts{"HW_ChannelClose(101)", "HW_ResetDsp(1)", "HW_Stop(4294967295)"}));

    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());
    EXPECT_EQ(marlo.Count("HW_ChannelClose"), 3u);
    EXPECT_FAILS(ZAFO_DVR_ReleaseDevice_Card(), ZAFO_ERR_CALL_ORDER);
    EXPECT_TRUE(IsCardLibraryLoaded());
    EXPECT_FAILS(player->Stop() != Failed, ZAFO_ERR_CALL_ORDER);

    // Its end must not free a channel that another player has taken since.
    marlo.Output("HW_InitDecDevice", {2});
    ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    const auto first = CreateHardDecodePlayer(0), second = CreateHardDecodePlayer(1);
    player = nullptr;
    EXPECT_FAILS(CreateHardDecodePlayer(-1), ZAFO_ERR_BAD_CHANNEL);
}

using CardLibrary = LibraryTest;

TEST_F(CardLibrary, AbsentOrWithoutItsFunctions) {
    EXPECT_FAILS(ZAFO_DVR_InitDevice_Card(nullptr), ZAFO_ERR_LOAD_CARD);
    EXPECT_FAILS(ZAFO_DVR_ReleaseDevice_Card(), ZAFO_ERR_CALL_ORDER);
    EXPECT_FALSE(CreateHardDecodePlayer(-1));

    const AnyStandIn wrongLibrary("Pellow", ZAFO_LIBRARY_DECODE_CARD);
    EXPECT_FAILS(ZAFO_DVR_InitDevice_Card(nullptr), ZAFO_ERR_CARD_FUNCTION);
}

TEST_F(CardLibrary, APlayerFailsEachCallWhoseFunctionIsMissing) {
    StandIn<sim::MarloBasic> marlo;
    ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    const auto player = CreateHardDecodePlayer(1);
    ASSERT_TRUE(player);
    marlo.TakeCalls();
    for (const PlayerOperation& operation : PlayerOperations()) {
        if (!operation.cardCall) continue;
        EXPECT_FAILS(operation.run(*player) != Failed, ZAFO_ERR_CARD_FUNCTION) << operation.cardCall;
    }
    EXPECT_FAILS(player->Play({}) != Failed, ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->SetAudioPreview(1) != Failed, ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->InputData(Wire(8)), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->GetSpecialData(), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->GetPlayedTime(), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->GetPlayPos(), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(player->GetPictureSize(), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_EQ(marlo.TakeCalls(), Texts{});

    uint32_t handle = 0;
    EXPECT_EQ(player->GetChannelHandle(handle), Done);
    EXPECT_EQ(handle, 101u);
    EXPECT_FAILS(ZAFO_DVR_InitDDraw_Card(1, 2), ZAFO_ERR_CARD_FUNCTION);
    EXPECT_FAILS(ZAFO_DVR_RefreshSurface_Card(), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_ResetDSP_Card(0), ZAFO_ERR_CALL_ORDER);
    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());
}

}  // namespace
}  // namespace quorvex::test
