#include "module/vod/VodPlayer.h"

#include <algorithm>
#include <utility>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/PlayerSteps.h"
#include "module/player/SoftDecodePlayer.h"

namespace quorvex {
namespace {

constexpr int kMostSpeedSteps = 4;

}  // namespace

bool VodPlayer::Open(Bytes head, Direction direction) {
    if (!m_window) return true;
    const auto player = Create();
    if (!player || !StartPlaying(*player, head, direction)) return Failure();
    const std::lock_guard lock(m_lock);
    ApplyPendingControls(*player);
    m_player = player;
    return true;
}

std::shared_ptr<IPlayerInterface> VodPlayer::Create() {
    auto player = CreateSoftDecodePlayer();
    if (!player) {
        LogError("[%d] vod create player failed!", m_session.Handle());
        return Fail(ZAFO_ERR_LOAD_PLAYER);
    }
    const uint32_t version = player->GetSdkVersion().value_or(0);
    LogDebug("[%d]playback create player success, version is[v%x.%x.%x.%x]", m_session.Handle(),
             version >> 24, version >> 16 & 0xFF, version >> 8 & 0xFF, version & 0xFF);
    ApplyStreamKey(*player, m_session.GetDevice());
    m_capture.Attach(player);
    return player;
}

bool VodPlayer::StartPlaying(IPlayerInterface& player, Bytes head, Direction direction) {
    constexpr uint32_t kOpenMode = 1;
    constexpr uint32_t kDisplayBuffers = 3;
    player.SetStreamOpenMode(kOpenMode);
    if (!Succeeded(player.OpenStream(head))) return Failure();
    player.SetDisplayBuf(kDisplayBuffers);
    player.ResetSourceBuffer();
    if (Succeeded(player.Play({.window = m_window})) &&
        (direction == Direction::Forward || Succeeded(player.ReversePlay())))
        return true;
    const LastErrorKeeper keeper;
    player.Stop();
    player.CloseStream();
    return false;
}

void VodPlayer::ApplyPendingControls(IPlayerInterface& player) {
    for (int step = 0; step < m_pending.speed; ++step)
        player.Fast();
    for (int step = 0; step > m_pending.speed; --step)
        player.Slow();
    if (m_pending.singleFrame) player.OneByOne();
    if (m_pending.skippedBFrames > 0) player.ThrowBFrameNum(m_pending.skippedBFrames);
    if (m_pending.exclusive.off) player.StopSound();
    if (m_pending.exclusive.on) player.PlaySound();
    if (m_pending.shared.off) player.StopSoundShare();
    if (m_pending.shared.on) player.PlaySoundShare();
    if (m_pending.volume) player.SetVolume(*m_pending.volume);
}

void VodPlayer::Close() {
    std::unique_lock lock(m_lock);
    const auto player = std::exchange(m_player, nullptr);
    lock.unlock();
    LogInfo("vod %d in closePlay%p ", m_session.Handle(), static_cast<void*>(player.get()));
    if (!player) return;
    player->Stop();
    player->CloseStream();
}

std::shared_ptr<IPlayerInterface> VodPlayer::Get() const {
    // Without a window there is never a player, and a download asks for each frame.
    if (!m_window) return nullptr;
    const std::lock_guard lock(m_lock);
    return m_player;
}

std::shared_ptr<IPlayerInterface> VodPlayer::Require() const {
    if (auto player = Get()) return player;
    return Fail(ZAFO_ERR_CALL_ORDER);
}

std::shared_ptr<IPlayerInterface> VodPlayer::GetOrNote(const std::function<void(Pending&)>& note) {
    const std::lock_guard lock(m_lock);
    if (!m_player) note(m_pending);
    return m_player;
}

void VodPlayer::InputData(Bytes block, const std::function<bool()>& giveUp) {
    constexpr int kAttempts = 4000;
    constexpr uint32_t kPauseMs = 10;
    const auto player = Get();
    if (!player) return;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (player->InputData(block) || !m_session.Pause(kPauseMs) || giveUp()) return;
    }
}

bool VodPlayer::MarkEnd() {
    const auto player = Get();
    return player && Succeeded(player->InputEndOfStream());
}

bool VodPlayer::IsDrained() {
    constexpr uint32_t kNothingLeft = 0xFFFFFFFF;
    const auto player = Get();
    if (player && player->GetSourceBufferRemain() != kNothingLeft) return false;
    LogInfo("vod %d no data remain", m_session.Handle());
    return true;
}

void VodPlayer::ResetBuffers() {
    constexpr uint32_t kBufferTypes[] = {1, 3, 2, 4};
    const auto player = Get();
    if (!player) return;
    player->ResetSourceBuffer();
    for (const uint32_t type : kBufferTypes)
        player->ResetBuffer(type);
}

bool VodPlayer::Play(Direction direction) {
    const auto player = Get();
    return !player || Succeeded(direction == Direction::Forward ? player->Play({.window = m_window})
                                                                : player->ReversePlay());
}

bool VodPlayer::Fast() {
    const auto player =
        GetOrNote([](Pending& pending) { pending.speed = std::min(pending.speed + 1, kMostSpeedSteps); });
    return !player || Succeeded(player->Fast());
}

bool VodPlayer::Slow() {
    const auto player =
        GetOrNote([](Pending& pending) { pending.speed = std::max(pending.speed - 1, -kMostSpeedSteps); });
    return !player || Succeeded(player->Slow());
}

bool VodPlayer::OneByOne() {
    const auto player = GetOrNote([](Pending& pending) { pending.singleFrame = true; });
    return !player || Succeeded(player->OneByOne());
}

bool VodPlayer::SetSound(bool on, bool shared) {
    const auto player = GetOrNote([&](Pending& pending) {
        Sound& sound = shared ? pending.shared : pending.exclusive;
        sound = {.on = on, .off = sound.off || !on};
    });
    if (!player) return true;
    if (shared) return Succeeded(on ? player->PlaySoundShare() : player->StopSoundShare());
    return Succeeded(on ? player->PlaySound() : player->StopSound());
}

bool VodPlayer::SetVolume(uint16_t volume) {
    const auto player = GetOrNote([&](Pending& pending) { pending.volume = volume; });
    return !player || Succeeded(player->SetVolume(volume));
}

bool VodPlayer::ThrowBFrame(uint32_t count) {
    constexpr uint32_t kMostSkipped = 2;
    if (count > kMostSkipped) return Fail(ZAFO_ERR_PARAMETER);
    if (const auto player = GetOrNote([&](Pending& pending) { pending.skippedBFrames = count; }))
        player->ThrowBFrameNum(count);
    return true;
}

bool VodPlayer::RigisterDrawFun(ZAFO_DRAW_CALLBACK callback, void* user) {
    const auto player = Require();
    if (!player) return Failure();
    m_onDraw.Set(callback, user);
    if (!callback) return Succeeded(player->RigisterDrawFun({}));
    return Succeeded(player->RigisterDrawFun([this, owner = m_session.weak_from_this()](void* deviceContext) {
        if (const auto session = owner.lock()) m_onDraw(session->Handle(), deviceContext);
    }));
}

bool VodPlayer::CaptureNextPicture(const char* path) {
    if (!Get()) return Fail(m_window ? ZAFO_ERR_OUT_OF_RESOURCES : ZAFO_ERR_CALL_ORDER);
    m_capture.Request(path);
    return true;
}

std::optional<ZAFO_DVR_TIME_WORDS> VodPlayer::OsdTime() {
    const auto player = Require();
    if (!player) return Failure();
    return ReadOsdTime(*player, m_session.Handle());
}

}  // namespace quorvex
