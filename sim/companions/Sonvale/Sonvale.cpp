#include <atomic>

#include "companions/Recorder.h"
#include "companions/Sonvale/Control.h"
#include "companions/Worker.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kFailed = 0;
constexpr int32_t kOk = 1;
constexpr int32_t kParameterError = 3;

struct SoundCard {
    uint32_t number;
    uint8_t rest[216];
};

struct Audio {
    const uint8_t* data;
    uint32_t length;
};

// Capture and output callbacks get only the first member.
struct DecodedAudio {
    Audio audio;
    uint32_t kind;
};

using AudioCallback = void(STAND_IN_CALL*)(const void* record, void* user);

struct Listener {
    std::atomic<AudioCallback> callback;
    std::atomic<void*> user;
};

struct Port {
    void Report(const Listener& listener, const Block& data, uint32_t kind = 0) const {
        const DecodedAudio record{{data.data(), static_cast<uint32_t>(data.size())}, kind};
        const AudioCallback callback = listener.callback;
        if (started && callback) callback(&record, listener.user);
    }

    std::atomic<bool> started;
    Listener pcm;
    Listener frames;
    Worker worker;
};

std::atomic<int> openHandles;

// The ports of one direction. Each member stands for the export that passes its name.
class Side {
public:
    explicit Side(int32_t firstPort) : m_first(firstPort) {}

    std::shared_ptr<Port> Find(int32_t port) { return m_ports.Find(port - m_first); }

    template <typename... Arguments>
    int32_t Check(const char* function, int32_t port, const Arguments&... arguments) {
        const bool exists = Find(port) != nullptr;
        const int32_t result = Record(function, exists ? kOk : kFailed, port, arguments...);
        return exists ? result : kFailed;
    }

    int32_t Create(const char* function, int32_t* port, const SoundCard* card) {
        if (Record(function, kOk, card->number) == kFailed) return kFailed;
        *port = m_first + m_ports.Add();
        ++openHandles;
        return kOk;
    }

    int32_t Release(const char* function, int32_t port) {
        if (Check(function, port) == kFailed) return kFailed;
        m_ports.Remove(port - m_first);
        --openHandles;
        return kOk;
    }

    int32_t SetStarted(const char* function, int32_t port, bool started) {
        if (Check(function, port) == kFailed) return kFailed;
        Find(port)->started = started;
        return kOk;
    }

    template <typename... Arguments>
    int32_t Listen(const char* function, int32_t port, Listener Port::*which, AudioCallback callback,
                   void* user, const Arguments&... arguments) {
        if (Check(function, port, arguments..., callback) == kFailed) return kFailed;
        Listener& listener = (*Find(port)).*which;
        listener.user = user;
        listener.callback = callback;
        return kOk;
    }

    bool RunIfStarted(int32_t port, const std::function<void(Port&)>& job) {
        const auto found = Find(port);
        return found && found->started && m_ports.Run(port - m_first, job);
    }

private:
    int32_t m_first;
    Objects<Port> m_ports;
};

Side capture(0);
Side play(Sonvale::kFirstPlayPort);

class Control final : public Sonvale {
    bool Speak(int32_t capturePort, const Block& pcm, const Block& frame) override {
        return capture.RunIfStarted(capturePort, [&](Port& port) {
            port.Report(port.pcm, pcm);
            port.Report(port.frames, frame);
        });
    }

    bool ReportDecoded(int32_t playPort, const Block& pcm, uint32_t kind) override {
        return play.RunIfStarted(playPort, [&](Port& port) { port.Report(port.pcm, pcm, kind); });
    }

    int OpenHandles() override { return openHandles; }
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    return static_cast<Sonvale*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_GetSoundCardNum(uint32_t* count) {
    *count = static_cast<uint32_t>(OutputOf(__func__, 1));
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_GetOneSoundCardInfo(uint32_t number, SoundCard* card) {
    const int32_t result = Record(__func__, kOk, number);
    if (result > 0) *card = {number};
    return result;
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_CreateCaptureHandle(int32_t* port, const SoundCard* card) {
    return capture.Create(__func__, port, card);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_RegisterOutputDataCallBack(int32_t port, uint32_t code,
                                                                      AudioCallback callback, void* user) {
    return capture.Listen(__func__, port, &Port::frames, callback, user, code);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_RegisterCaptureDataCallBack(int32_t port, AudioCallback callback,
                                                                       void* user) {
    return capture.Listen(__func__, port, &Port::pcm, callback, user);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_StartCapture(int32_t port) {
    return capture.SetStarted(__func__, port, true);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_StopCapture(int32_t port) {
    return capture.SetStarted(__func__, port, false);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_ReleaseCaptureHandle(int32_t port) {
    return capture.Release(__func__, port);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_CreatePlayHandle(int32_t* port, const SoundCard* card) {
    return play.Create(__func__, port, card);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_RegisterDecodeDataCallBack(int32_t port, AudioCallback callback,
                                                                      void* user) {
    return play.Listen(__func__, port, &Port::pcm, callback, user);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_OpenStream(int32_t port, uint32_t code) {
    return play.Check(__func__, port, code);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_InputStreamData(int32_t port, const uint8_t* data,
                                                           uint32_t length) {
    const auto found = play.Find(port);
    if (play.Check(__func__, port, BlockAt(data, length)) == kFailed || !found) return kFailed;
    Block pcm(2 * length);
    for (uint32_t i = 0; i < length; ++i)
        pcm[2 * i + 1] = data[i];
    found->worker.Post([found, pcm] { found->Report(found->pcm, pcm); });
    return kOk;
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_StartPlay(int32_t port) {
    return play.SetStarted(__func__, port, true);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_StopPlay(int32_t port) {
    return play.SetStarted(__func__, port, false);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_SetVolume(int32_t port, float volume) {
    return play.Check(__func__, port, volume);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_ReleasePlayHandle(int32_t port) {
    return play.Release(__func__, port);
}

STAND_IN_API int32_t STAND_IN_CALL SONVALE_GetLastError(int32_t port) {
    return Record(__func__, kParameterError, port);
}

}  // namespace quorvex::sim
