#include "base/globalcontrol/GlobalCtrl.h"
#include "export/ExportFrame.h"
#include "module/vod/VodSession.h"

using namespace quorvex;

namespace {

// The application's input, which may be absent or unaligned.
template <typename T>
std::optional<T> Input(const void* in) {
    if (!in) return std::nullopt;
    T value;
    std::memcpy(&value, in, sizeof value);
    return value;
}

template <typename T>
bool Output(void* out, T value) {
    return Answer(static_cast<T*>(out), value);
}

bool OutputFromPlayer(CNetVODSession& session, void* out, uint32_t (IPlayerInterface::*getter)()) {
    const auto player = session.Player().Require();
    return player && Required(out) && Output(out, ((*player).*getter)());
}

bool PlayControl(int32_t handle, uint32_t code, const void* in, void* out) {
    using Session = CNetVODSession;
    const auto run = [&](auto operation) -> bool { return CNetVODEngine::With(handle, operation); };
    const auto runWithInput = [&](auto operation) { return Required(in) && run(operation); };
    const auto word = [&] { return Input<uint32_t>(in).value_or(0); };
    const auto time = [&] { return Input<ZAFO_DVR_TIME_WORDS>(in); };

    switch (code) {
    case ZAFO_PLAY_START:
        return run([&](Session& s) { return s.PlayStart(word()) && (!out || Output(out, s.Totals().size)); });
    case ZAFO_PLAY_STOP: return run(&Session::PlayStop);
    case ZAFO_PLAY_PAUSE: return run(&Session::PlayPause);
    case ZAFO_PLAY_RESUME: return run(&Session::PlayRestart);
    case ZAFO_PLAY_FAST: return run(&Session::PlayFast);
    case ZAFO_PLAY_SLOW: return run(&Session::PlaySlow);
    case ZAFO_PLAY_NORMAL: return run(&Session::PlayNormal);
    case ZAFO_PLAY_FRAME: return run(&Session::PlayFrame);
    case ZAFO_PLAY_SOUND_ON:
    case ZAFO_PLAY_SOUND_OFF:
        return run([&](Session& s) {
            return s.Player().SetSound(code == ZAFO_PLAY_SOUND_ON, GetGlobalCtrl().IsAudioShareMode());
        });
    case ZAFO_PLAY_SET_VOLUME:
        return runWithInput([&](Session& s) { return s.Player().SetVolume(*Input<uint16_t>(in)); });
    case ZAFO_PLAY_SET_POSITION: return runWithInput([&](Session& s) { return s.SetPlayPos(word()); });
    case ZAFO_PLAY_GET_POSITION: return run([&](Session& s) { return Output(out, s.GetPlayPos()); });
    case ZAFO_PLAY_GET_PLAYED_TIME:
        return run([&](Session& s) { return OutputFromPlayer(s, out, &IPlayerInterface::GetPlayedTime); });
    case ZAFO_PLAY_GET_PLAYED_FRAMES:
        return run([&](Session& s) { return OutputFromPlayer(s, out, &IPlayerInterface::GetPlayedFrames); });
    case ZAFO_PLAY_GET_TOTAL_FRAMES: return run([&](Session& s) { return Output(out, s.Totals().frames); });
    case ZAFO_PLAY_GET_TOTAL_TIME: return run([&](Session& s) { return Output(out, s.Totals().time); });
    case ZAFO_PLAY_RESET_BUFFERS: return run([](Session& s) { s.Player().ResetBuffers(); });
    case ZAFO_PLAY_SKIP_B_FRAMES:
        return runWithInput([&](Session& s) { return s.Player().ThrowBFrame(word()); });
    case ZAFO_PLAY_GET_TOTAL_SIZE: return run([&](Session& s) { return Output(out, s.Totals().size); });
    case ZAFO_PLAY_SEND_VALUE: return runWithInput([&](Session& s) { return s.SendPlayValue(word()); });
    case ZAFO_PLAY_NO_OPERATION: return true;
    case ZAFO_PLAY_SET_TIME: return runWithInput([&](Session& s) { return s.SetPlayTime(*time()); });
    case ZAFO_PLAY_GET_SPAN_SIZE: return run([&](Session& s) { return Output(out, s.Totals().spanSize); });
    case ZAFO_PLAY_TURN_FORWARD: return run([&](Session& s) { return s.Turn(Direction::Forward, time()); });
    case ZAFO_PLAY_TURN_REVERSE: return run([&](Session& s) { return s.Turn(Direction::Reverse, time()); });
    case ZAFO_PLAY_SET_DECODED_FRAMES:
        return runWithInput([&](Session& s) {
            if (const auto player = s.Player().Get()) player->SetDecodeFrameType(word());
        });
    default: return Fail(ZAFO_ERR_UNSUPPORTED);
    }
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackControl_V40(int32_t lHandle, uint32_t dwCode, const void* pIn, uint32_t,
                                                 void* pOut, uint32_t*) {
    return LibraryCall([&] { return PlayControl(lHandle, dwCode, pIn, pOut); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackControl(int32_t lHandle, uint32_t dwCode, uint32_t dwIn, void* pOut) {
    const bool takesTime =
        dwCode == ZAFO_PLAY_SET_TIME || dwCode == ZAFO_PLAY_TURN_FORWARD || dwCode == ZAFO_PLAY_TURN_REVERSE;
    // The word in room for the largest input, so that no read of an input can run past it.
    uint8_t input[sizeof(ZAFO_DVR_TIME_WORDS)] = {};
    std::memcpy(input, &dwIn, sizeof dwIn);
    return LibraryCall([&] { return PlayControl(lHandle, dwCode, takesTime ? nullptr : input, pOut); });
}
