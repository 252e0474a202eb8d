// The player of a playback with a window, and the controls that came before it had opened. Any thread may
// call it. What returns nothing does nothing without a player.
#pragma once

#include "base/baseengine/CallbackSlot.h"
#include "base/session/DeviceSession.h"
#include "module/player/PictureCapture.h"
#include "module/vod/VodRequest.h"

namespace quorvex {

class VodPlayer {
public:
    VodPlayer(CDeviceSession& session, ZAFO_HWND window) : m_session(session), m_window(window) {}

    // Succeeds without a player when there is no window.
    bool Open(Bytes head, Direction direction);
    void Close();

    std::shared_ptr<IPlayerInterface> Get() const;
    // The same, with error 12 for none.
    std::shared_ptr<IPlayerInterface> Require() const;

    bool MayPlay() const { return m_window != nullptr; }
    // Offers the block to a full player for up to 40 s, or until it is no longer wanted.
    void InputData(Bytes block, const std::function<bool()>& giveUp);
    // False when there is nothing to wait for.
    bool MarkEnd();
    bool IsDrained();
    void ResetBuffers();
    bool Play(Direction direction);

    // These are kept for a player that has not opened yet.
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool SetSound(bool on, bool shared);
    bool SetVolume(uint16_t volume);
    bool ThrowBFrame(uint32_t count);

    bool RigisterDrawFun(ZAFO_DRAW_CALLBACK callback, void* user);
    bool CaptureNextPicture(const char* path);
    std::optional<ZAFO_DVR_TIME_WORDS> OsdTime();

private:
    struct Sound {
        bool on = false;
        bool off = false;
    };
    struct Pending {
        int speed = 0;
        bool singleFrame = false;
        uint32_t skippedBFrames = 0;
        Sound exclusive;
        Sound shared;
        std::optional<uint16_t> volume;
    };

    std::shared_ptr<IPlayerInterface> Create();
    bool StartPlaying(IPlayerInterface& player, Bytes head, Direction direction);
    void ApplyPendingControls(IPlayerInterface& player);
    // The player; or null, after note(m_pending).
    std::shared_ptr<IPlayerInterface> GetOrNote(const std::function<void(Pending&)>& note);

    CDeviceSession& m_session;
    const ZAFO_HWND m_window;
    mutable std::mutex m_lock;
    Pending m_pending;
    NextPictureCapture m_capture;
    CallbackSlot<ZAFO_DRAW_CALLBACK> m_onDraw{m_session.Gate()};
    std::shared_ptr<IPlayerInterface> m_player;
};

}  // namespace quorvex
