#include "module/preview/PreviewPlayer.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/HardDecodePlayer.h"
#include "module/player/SaveFile.h"
#include "module/player/SoftDecodePlayer.h"

namespace quorvex {
namespace {

constexpr uint32_t kRealTimeMode = 0;
constexpr uint32_t kMostThrownBFrames = 2;

void Shut(IPlayerInterface& player) {
    const LastErrorKeeper keeper;
    player.Stop();
    player.CloseStream();
}

}  // namespace

bool CheckAudioMode(ZAFO_AUDIO_MODE mode) {
    return GetGlobalCtrl().IsAudioShareMode() == (mode == ZAFO_AUDIO_SHARED) || Fail(ZAFO_ERR_SOUND_MODE);
}

void PreviewPlayer::Configure(const PREVIEW_PARA& para) {
    m_cardChannel = para.cardChannel;
    m_display = para.display;
}

bool PreviewPlayer::Begin(Bytes head) {
    const std::lock_guard lock(m_openLock);
    m_head.assign(head.begin(), head.end());
    return OpenPreviewPlayer();
}

void PreviewPlayer::Continue(Bytes head) {
    const std::lock_guard lock(m_openLock);
    m_head.assign(head.begin(), head.end());
    LogDebug("[%d] Head InputDataToPlayer", m_session.Handle());
    InputDataToPlayer(head);
}

void PreviewPlayer::Feed(Bytes block) {
    const std::lock_guard lock(m_feedLock);
    if (const Player player = Current()) FeedPlayer(*player, Kind(), block, m_session.StopSignal());
}

bool PreviewPlayer::HasPlaceToShow() const {
    if (!m_cardChannel) return m_display.window != nullptr;
    return m_display.cardWords[1] != 0 && m_display.cardWords[2] != 0;
}

bool PreviewPlayer::OpenPreviewPlayer() {
    if (!HasPlaceToShow()) return true;
    if (m_session.IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    const Player player = CreatePlayer();
    if (!player || !StartPlaying(*player)) return Failure();
    if (!Install(player)) {
        Shut(*player);
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    LogInfo("[%d] preview open player[%d] success!", m_session.Handle(), m_cardChannel.has_value());
    return true;
}

PreviewPlayer::Player PreviewPlayer::CreatePlayer() {
    Player player = m_cardChannel ? CreateHardDecodePlayer(*m_cardChannel) : CreateSoftDecodePlayer();
    if (!player) {
        LogError("[%d] preview create player[%d] failed", m_session.Handle(), m_cardChannel.has_value());
        return Fail(ZAFO_ERR_LOAD_PLAYER);
    }
    const uint32_t version = player->GetSdkVersion().value_or(0);
    LogDebug("[%d]preview create player success, version is[v%x.%x.%x.%x]", m_session.Handle(), version >> 24,
             version >> 16 & 0xFF, version >> 8 & 0xFF, version & 0xFF);
    m_capture.Attach(player);
    return player;
}

bool PreviewPlayer::StartPlaying(IPlayerInterface& player) {
    ApplyPlayerSettings(player, m_session.GetDevice());
    player.SetStreamOpenMode(kRealTimeMode);
    if (!Succeeded(player.OpenStream(m_head))) {
        LogError("[%d] preview player open stream[%d] failed!", m_session.Handle(),
                 m_cardChannel.has_value());
        return Failure();
    }
    player.SetDisplayBuf(std::max(m_displayBuffers.load(), 1u));
    if (const uint32_t thrown = m_thrownBFrames.exchange(0)) player.ThrowBFrameNum(thrown);
    player.ResetSourceBuffer();
    if (Succeeded(player.Play(m_display))) return true;

    LogError("[%d] preview player play[%d] failed!", m_session.Handle(), m_cardChannel.has_value());
    const LastErrorKeeper keeper;
    player.CloseStream();
    return Failure();
}

// The stop signal is set before the stop closes the player, so none can slip in behind that.
bool PreviewPlayer::Install(const Player& player) {
    const std::lock_guard lock(m_playerLock);
    if (m_session.IsStopping()) return false;
    m_player = player;
    m_steps.Turn(BlockSteps::Step::Player, true);
    return true;
}

bool PreviewPlayer::ClosePreviewPlayer() {
    Player player;
    {
        const std::scoped_lock lock(m_feedLock, m_playerLock);
        player.swap(m_player);
        m_steps.Turn(BlockSteps::Step::Player, false);
    }
    if (player) Shut(*player);
    return player != nullptr;
}

PreviewPlayer::Player PreviewPlayer::Current() const {
    const std::lock_guard lock(m_playerLock);
    if (!m_player) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_player;
}

PreviewPlayer::Player PreviewPlayer::Current(PlayerKind kind) const {
    if (kind != Kind()) return Fail(ZAFO_ERR_CALL_ORDER);
    return Current();
}

bool PreviewPlayer::RealPlayPause() {
    return ClosePreviewPlayer() || Fail(ZAFO_ERR_CALL_ORDER);
}

bool PreviewPlayer::RealPlayRestart(const DisplayBlock& display) {
    const std::lock_guard lock(m_openLock);
    if (IsOpen()) return Fail(ZAFO_ERR_CALL_ORDER);
    m_display = display;
    // A live view that is still linking opens the player when it has the header.
    return m_head.empty() || OpenPreviewPlayer();
}

bool PreviewPlayer::SetPlayerBufNumber(uint32_t count) {
    if (const Player player = Current()) return Succeeded(player->SetDisplayBuf(count));
    m_displayBuffers = count;
    return true;
}

bool PreviewPlayer::ThrowBFrame(uint32_t count) {
    if (count > kMostThrownBFrames) return Fail(ZAFO_ERR_PARAMETER);
    if (const Player player = Current()) return Succeeded(player->ThrowBFrameNum(count));
    m_thrownBFrames = count;
    return true;
}

std::optional<int32_t> PreviewPlayer::GetRealPlayerIndex() const {
    const Player player = Current();
    if (!player) return Failure();
    return player->GetPort();
}

std::optional<ZAFO_DVR_TIME_WORDS> PreviewPlayer::GetRealPlayOsdTime() const {
    const Player player = Current();
    if (!player) return Failure();
    return ReadOsdTime(*player, m_session.Handle());
}

bool PreviewPlayer::RigisterDrawFun(ZAFO_DRAW_CALLBACK callback, void* user) {
    const Player player = Current(PlayerKind::Software);
    if (!player) return Failure();
    m_onDraw.Set(callback, user);
    if (!callback) return Succeeded(player->RigisterDrawFun(nullptr));
    return Succeeded(player->RigisterDrawFun([this, owner = m_session.weak_from_this()](void* deviceContext) {
        if (const auto session = owner.lock()) m_onDraw(session->Handle(), deviceContext);
    }));
}

bool PreviewPlayer::Sound(ZAFO_AUDIO_MODE mode, PlayerStatus (IPlayerInterface::*operation)()) const {
    if (!CheckAudioMode(mode)) return Failure();
    const Player player = Current();
    return player && Succeeded((*player.*operation)());
}

bool PreviewPlayer::OpenSound() const {
    return Sound(ZAFO_AUDIO_EXCLUSIVE, &IPlayerInterface::PlaySound);
}

bool PreviewPlayer::CloseSound() const {
    return Sound(ZAFO_AUDIO_EXCLUSIVE, &IPlayerInterface::StopSound);
}

bool PreviewPlayer::OpenSoundShare() const {
    return Sound(ZAFO_AUDIO_SHARED, &IPlayerInterface::PlaySoundShare);
}

bool PreviewPlayer::CloseSoundShare() const {
    return Sound(ZAFO_AUDIO_SHARED, &IPlayerInterface::StopSoundShare);
}

bool PreviewPlayer::SetVolume(uint32_t volume) const {
    const Player player = Current();
    return player && Succeeded(player->SetVolume(volume));
}

bool PreviewPlayer::CapturePicture(const char* path, bool reconnecting) {
    if (!Current() || !CheckFileName(path)) return Failure();
    if (reconnecting) return Fail(ZAFO_ERR_CALL_ORDER);
    m_capture.Request(path);
    return true;
}

bool PreviewPlayer::CapturePictureBlock(const char* path) const {
    const Player player = Current();
    return player && CaptureShownPicture(*player, path, m_session.Handle());
}

bool PreviewPlayer::ResetPara(const ZAFO_DVR_CARD_DISPLAY& display) const {
    const Player player = Current(PlayerKind::Card);
    return player && Succeeded(player->SetDisplayPara(display));
}

bool PreviewPlayer::AudioPreview(int32_t on) const {
    const Player player = Current(PlayerKind::Card);
    return player && Succeeded(player->SetAudioPreview(on));
}

std::optional<uint32_t> PreviewPlayer::GetChanHandle() const {
    const Player player = Current(PlayerKind::Card);
    uint32_t handle = 0;
    if (!player || !Succeeded(player->GetChannelHandle(handle))) return Failure();
    return handle;
}

bool PreviewPlayer::CapturePictureCard(const char* path) const {
    const Player player = Current(PlayerKind::Card);
    return player && CaptureCardPicture(*player, path, m_session.Handle());
}

}  // namespace quorvex
