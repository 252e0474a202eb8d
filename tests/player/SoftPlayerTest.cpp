#include <quorvex/player.h>

#include "companions/Lumora/Control.h"
#include "module/player/SoftDecodePlayer.h"
#include "module/player/SoftPlayerDLinker.h"
#include "player/PlayerOperations.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using enum PlayerStatus;
using SoundState = IPlayerInterface::SoundState;

bool IsPlayerLibraryLoaded() {
    return ZAFO_DVR_IsSupport() != -1;
}

class SoftPlayer : public LibraryTest {
protected:
    StandIn<sim::Lumora> lumora;
    // A second player shows that calls and callbacks go by port.
    std::shared_ptr<IPlayerInterface> other = CreateSoftDecodePlayer();
    std::shared_ptr<IPlayerInterface> player = CreateSoftDecodePlayer();
};

TEST_F(SoftPlayer, EachOperationReachesItsFunctionAndReportsARefusal) {
    lumora.Answer("Vistel_GetLastError", 12);
    for (const PlayerOperation& operation : PlayerOperations()) {
        ExpectOnlyCall(operation, *player, lumora, operation.softCall);
        if (!operation.softCall) continue;
        lumora.Answer(FunctionOf(operation.softCall), 0, 1);
        EXPECT_FAILS(operation.run(*player) != Failed, 512) << operation.softCall;
    }
}

TEST_F(SoftPlayer, PlaysInTheWindowAndTakesWholeBlocks) {
    EXPECT_EQ(player->Play({reinterpret_cast<ZAFO_HWND>(UINTPTR_MAX), {1, 2, 3, 4, 5}}), Done);
    EXPECT_EQ(lumora.LastCall("Vistel_Play").text, "Vistel_Play(1, " + std::to_string(UINTPTR_MAX) + ")");

    EXPECT_EQ(player->InputData(Pattern(100)), 100u);
    EXPECT_EQ(lumora.DataOf("Vistel_InputData"), Pattern(100));
    lumora.Answer("Vistel_InputData", 0);
    lumora.Answer("Vistel_GetLastError", 11);
    EXPECT_FAILS(player->InputData(Pattern(100)), 511);
}

TEST_F(SoftPlayer, ReturnsTheLibrarysValues) {
    const std::pair<const char*, uint32_t (IPlayerInterface::*)()> getters[] = {
        {"Vistel_GetPlayedTime", &IPlayerInterface::GetPlayedTime},
        {"Vistel_GetPlayedFrames", &IPlayerInterface::GetPlayedFrames},
        {"Vistel_GetFileTime", &IPlayerInterface::GetFileTime},
        {"Vistel_GetFileTotalFrames", &IPlayerInterface::GetFileTotalFrames},
        {"Vistel_GetSourceBufferRemain", &IPlayerInterface::GetSourceBufferRemain},
        {"Vistel_GetLastError", &IPlayerInterface::GetLastError},
    };
    for (const auto& [function, get] : getters) {
        lumora.Answer(function, 77, 1);
        EXPECT_EQ((*player.*get)(), 77u) << function;
    }

    lumora.Answer("Vistel_GetPlayPos", 25);
    EXPECT_EQ(player->GetPlayPos(), 0.25f);
    lumora.Answer("Vistel_GetSdkVersion", 0x07010203);
    EXPECT_EQ(player->GetSdkVersion(), 0x07010203u);
    lumora.Answer("Vistel_GetDisplayBuf", 15);
    uint32_t count = 0;
    EXPECT_EQ(player->GetDisplayBuf(count), Done);
    EXPECT_EQ(count, 15u);
    const PictureSize size = player->GetPictureSize().value();
    EXPECT_EQ(std::pair(size.width, size.height), std::pair(352, 288));
    uint16_t word = 0;
    EXPECT_FAILS(player->GetPortWord(word) != Failed, ZAFO_ERR_PLAYER_FUNCTION);

    lumora.Answer("Vistel_GetLastError", 3);
    for (const uint32_t none : {0u, 0xFFFFFFFFu}) {
        lumora.Answer("Vistel_GetSpecialData", none);
        EXPECT_FAILS(player->GetSpecialData(), 503);
    }
    lumora.Answer("Vistel_GetSpecialData", 0x3C8A5A8F);
    EXPECT_EQ(player->GetSpecialData(), 0x3C8A5A8Fu);
}

TEST_F(SoftPlayer, ASnapshotNeverClaimsMoreThanItsBuffer) {
    Wire target(8);
    size_t written = 0;
    EXPECT_EQ(player->GetJPEG(target, written), Done);
    EXPECT_EQ(target.Slice(0, written), Text("JPEG"));
    lumora.Output("Vistel_GetJPEG", {9});
    player->GetJPEG(target, written);
    EXPECT_EQ(written, 8u);
}

TEST_F(SoftPlayer, ExclusiveSoundIsOneForAllPlayersAndOutlivesThem) {
    player->PlaySoundShare();
    EXPECT_EQ(player->GetSoundState(), SoundState::Shared);
    lumora.Answer("Vistel_PlaySound", 0, 1);
    EXPECT_EQ(other->PlaySound(), Failed);
    EXPECT_EQ(other->GetSoundState(), SoundState::Silent);

    EXPECT_EQ(other->PlaySound(), Done);
    other = nullptr;
    lumora.Answer("Vistel_StopSound", 0, 1);
    EXPECT_FAILS(player->StopSound() != Failed, ZAFO_ERR_PLAYER_CALL);
    EXPECT_EQ(player->GetSoundState(), SoundState::Exclusive);

    EXPECT_EQ(player->StopSound(), Done);
    EXPECT_EQ(player->GetSoundState(), SoundState::Shared);
    player->StopSoundShare();
    EXPECT_EQ(player->GetSoundState(), SoundState::Silent);
}

TEST_F(SoftPlayer, RelaysEachCallbackToItsOwnPlayer) {
    Texts events;
    other->SetDisplayCallBack([&](const Picture&) { events.push_back("other"); });
    player->SetDisplayCallBack([&](const Picture& picture) {
        events.push_back(ToHex(picture.data) + " " + std::to_string(picture.size.width) + "x" +
                         std::to_string(picture.size.height) + " " + std::to_string(picture.frameType));
    });
    player->SetDecCallBack(
        [&](Bytes frame, const void* information) { events.push_back(information ? ToHex(frame) : ""); });
    player->RigisterDrawFun([&](void* context) { events.push_back(context == this ? "draw" : ""); });
    player->SetFileEndCallback([&] {
        events.push_back("end");
        throw std::runtime_error("must not reach the library");
    });

    lumora->ShowPicture(1, Hex("a1a2"), 7);
    lumora->DecodeFrame(1, Hex("b1"));
    lumora->Draw(1, this);
    lumora->EndFile(1);
    // The library refuses to forget the relay, and calls it once more.
    lumora.Answer("Vistel_SetDisplayCallBack", 0);
    player->SetDisplayCallBack({});
    EXPECT_TRUE(lumora->ShowPicture(1, Hex("c1"), 7));
    EXPECT_EQ(events, (Texts{"a1a2 352x288 7", "b1", "draw", "end"}));
}

TEST_F(SoftPlayer, MayEndInsideItsOwnCallback) {
    other = nullptr;
    player->RigisterDrawFun([&](void*) {
        player = nullptr;
        EXPECT_EQ(lumora.Count("Vistel_FreePort"), 1u) << "its port was freed under the running callback";
    });
    lumora->Draw(1, nullptr);
    EXPECT_TRUE(Eventually([] { return !IsPlayerLibraryLoaded(); }));
    EXPECT_EQ(lumora.LastCall("Vistel_FreePort").text, "Vistel_FreePort(1)");
}

TEST_F(SoftPlayer, FailedCreationsHoldNothing) {
    lumora.Answer("Vistel_GetPort", 0, 1);
    EXPECT_FAILS(CreateSoftDecodePlayer(), ZAFO_ERR_PLAYER_CALL);

    std::vector players{std::move(player), std::move(other)};
    while (players.size() < 512) {
        ASSERT_TRUE(players.emplace_back(CreateSoftDecodePlayer()));
    }
    EXPECT_FALSE(CreateSoftDecodePlayer());

    players.resize(1);
    EXPECT_TRUE(IsPlayerLibraryLoaded());
    players.clear();
    EXPECT_FALSE(IsPlayerLibraryLoaded());
    EXPECT_EQ(lumora.Count("Vistel_FreePort"), 512u);
}

TEST_F(SoftPlayer, AReleaseWithoutAnInitialisationLeavesThePlayersTheirLibrary) {
    other = nullptr;
    EXPECT_FAILS(ZAFO_DVR_ReleaseDDrawDevice(), ZAFO_ERR_CALL_ORDER);
    EXPECT_EQ(lumora.Count("Vistel_ReleaseDDrawDevice"), 0u);
    EXPECT_TRUE(IsPlayerLibraryLoaded());
}

using PlayerLibrary = LibraryTest;

TEST_F(PlayerLibrary, Absent) {
    EXPECT_FAILS(CreateSoftDecodePlayer(), ZAFO_ERR_LOAD_PLAYER);
    EXPECT_FAILS(ZAFO_DVR_InitDDrawDevice(), ZAFO_ERR_LOAD_PLAYER);
    EXPECT_NO_HANDLE(ZAFO_DVR_IsSupport(), ZAFO_ERR_CALL_ORDER);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetDDrawDeviceTotalNums(), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_SetDDrawDevice(0, 0), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(SoftPlayerStopSound(), ZAFO_ERR_CALL_ORDER);
}

TEST_F(PlayerLibrary, MissingFunctionsFailAloneAndTheRestPlays) {
    StandIn<sim::LumoraBasic> lumora;
    const auto player = CreateSoftDecodePlayer();
    ASSERT_TRUE(player);
    EXPECT_FAILS(player->SetSecretKey(1, Wire(16)) != Failed, ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(player->GetPlayedTime(), ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(player->GetSpecialData(), ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(player->GetSdkVersion(), ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(player->StopSound() != Failed, ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_InitDDrawDevice(), ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(ZAFO_DVR_ReleaseDDrawDevice(), ZAFO_ERR_CALL_ORDER);

    EXPECT_EQ(player->OpenStream(Wire(40)), Done);
    lumora.Answer("Vistel_Play", 0);
    EXPECT_FAILS(player->Play({}) != Failed, 500);
    SoftPlayerDropDisplayHolds();
}

TEST_F(PlayerLibrary, AFailedReleaseKeepsTheHoldOfItsInitialisation) {
    StandIn<sim::LumoraBasic> lumora;
    EXPECT_FAILS(ZAFO_DVR_InitDDrawDevice(), ZAFO_ERR_PLAYER_FUNCTION);
    EXPECT_FAILS(ZAFO_DVR_ReleaseDDrawDevice(), ZAFO_ERR_CALL_ORDER);
    EXPECT_TRUE(LoadedPlayerLibrary());
    SoftPlayerDropDisplayHolds();
    EXPECT_FALSE(LoadedPlayerLibrary());
}

TEST_F(PlayerLibrary, EachDisplayInitialisationHoldsItUntilItsRelease) {
    StandIn<sim::Lumora> lumora;
    EXPECT_NO_HANDLE(ZAFO_DVR_IsSupport(), ZAFO_ERR_CALL_ORDER);
    lumora.Answer("Vistel_InitDDrawDevice", 0, 1);
    EXPECT_FAILS(ZAFO_DVR_InitDDrawDevice(), ZAFO_ERR_PLAYER_CALL);
    EXPECT_OK(ZAFO_DVR_InitDDrawDevice());
    EXPECT_OK(ZAFO_DVR_ReleaseDDrawDevice());

    EXPECT_EQ(ZAFO_DVR_IsSupport(), 0x1FF);
    lumora.Answer("Vistel_GetCaps", 0x12);
    EXPECT_EQ(ZAFO_DVR_IsSupport(), 0x12);
    lumora.Answer("Vistel_GetDDrawDeviceTotalNums", 2);
    EXPECT_EQ(ZAFO_DVR_GetDDrawDeviceTotalNums(), 2);
    EXPECT_OK(ZAFO_DVR_SetDDrawDevice(5, 1));
    EXPECT_EQ(lumora.LastCall("Vistel_SetDDrawDevice").text, "Vistel_SetDDrawDevice(5, 1)");
    lumora.Answer("Vistel_SetDDrawDevice", 0);
    EXPECT_FAILS(ZAFO_DVR_SetDDrawDevice(5, 1), ZAFO_ERR_PLAYER_CALL);

    EXPECT_OK(ZAFO_DVR_ReleaseDDrawDevice());
    EXPECT_FALSE(IsPlayerLibraryLoaded());
}

}  // namespace
}  // namespace quorvex::test
