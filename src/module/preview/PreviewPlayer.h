// The player of a live view, if it has one. Any thread may call any member, the player's own included.
// An operation that needs a player fails with error 12 when there is none.
#pragma once

#include "base/baseengine/CallbackSlot.h"
#include "base/session/DeviceSession.h"
#include "module/player/PictureCapture.h"
#include "module/player/PlayerSteps.h"
#include "module/preview/BlockSteps.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

// Error 42 when the library is set to the other mode.
bool CheckAudioMode(ZAFO_AUDIO_MODE mode);

class PreviewPlayer {
public:
    // Its open player is a step of the session's blocks.
    PreviewPlayer(CDeviceSession& session, BlockSteps& steps)
        : m_session(session), m_steps(steps), m_onDraw(session.Gate()) {}

    // Before anything else.
    void Configure(const PREVIEW_PARA& para);
    // Opens a player for the first link, if there is somewhere to show it.
    bool Begin(Bytes head);
    // Gives the player, which is kept across links, the header of a new one.
    void Continue(Bytes head);
    void InputDataToPlayer(Bytes block) {
        if (IsOpen()) Feed(block);
    }
    // False when there was none.
    bool ClosePreviewPlayer();

    bool RealPlayPause();
    bool RealPlayRestart(const DisplayBlock& display);
    bool SetPlayerBufNumber(uint32_t count);
    bool ThrowBFrame(uint32_t count);
    std::optional<int32_t> GetRealPlayerIndex() const;
    std::optional<ZAFO_DVR_TIME_WORDS> GetRealPlayOsdTime() const;
    bool RigisterDrawFun(ZAFO_DRAW_CALLBACK callback, void* user);

    bool OpenSound() const;
    bool CloseSound() const;
    bool OpenSoundShare() const;
    bool CloseSoundShare() const;
    bool SetVolume(uint32_t volume) const;

    bool CapturePicture(const char* path, bool reconnecting);
    bool CapturePictureBlock(const char* path) const;

    // These need a decode card.
    bool ResetPara(const ZAFO_DVR_CARD_DISPLAY& display) const;
    bool AudioPreview(int32_t on) const;
    std::optional<uint32_t> GetChanHandle() const;
    bool CapturePictureCard(const char* path) const;

private:
    using Player = std::shared_ptr<IPlayerInterface>;

    PlayerKind Kind() const { return m_cardChannel ? PlayerKind::Card : PlayerKind::Software; }
    Player Current() const;
    Player Current(PlayerKind kind) const;
    bool Sound(ZAFO_AUDIO_MODE mode, PlayerStatus (IPlayerInterface::*operation)()) const;
    void Feed(Bytes block);
    bool IsOpen() const { return m_steps.Takes(BlockSteps::Step::Player); }

    bool HasPlaceToShow() const;
    bool OpenPreviewPlayer();
    Player CreatePlayer();
    bool StartPlaying(IPlayerInterface& player);
    bool Install(const Player& player);

    CDeviceSession& m_session;
    BlockSteps& m_steps;
    CallbackSlot<ZAFO_DRAW_CALLBACK> m_onDraw;
    NextPictureCapture m_capture;
    std::optional<int32_t> m_cardChannel;
    // For the next player.
    std::atomic<uint32_t> m_displayBuffers = 1;
    std::atomic<uint32_t> m_thrownBFrames = 0;

    std::mutex m_openLock;
    DisplayBlock m_display;
    Buffer m_head;

    std::mutex m_feedLock;
    // Never held during a call to the player, which may be waiting for a callback that comes here.
    mutable std::mutex m_playerLock;
    Player m_player;
};

}  // namespace quorvex
