#pragma once

#include <functional>
#include <map>

#include "jorm/bytes/Bytes.h"
#include "module/sonvale/SonvalePublic.h"

namespace quorvex {

// The library's numbers, in which the two G.711 laws are the other way round from a device's.
enum class IntercomCode : uint32_t { G711A = 1, G711Mu = 2, G722 = 3, G726 = 4, Mpeg = 5, Aac = 6 };

struct IntercomPorts {
    static constexpr int32_t kNone = -1;

    int32_t capture = kNone;
    int32_t play = kNone;
};

struct SoundCardInfo {
    uint32_t cardCount;
    SoundCardRecord firstUsableCard;
};

// One user of the audio intercom library, which stays loaded while there is any.
//
// A failure sets the last error: ZAFO_ERR_PARAMETER for a negative port or an empty callback, else a
// ZAFO_ERR_INTERCOM_ code. InputStreamData and SetVolume may run beside each other and the callbacks;
// the owner orders all other calls.
class IntercomInterface {
public:
    // Runs on a thread of the library, and may destroy the interface.
    using Callback = std::function<void(Bytes audio)>;

    explicit IntercomInterface(CompanionHold<SonvaleApi> api) : m_api(std::move(api)) {}
    IntercomInterface(const IntercomInterface&) = delete;
    IntercomInterface& operator=(const IntercomInterface&) = delete;
    // Stops and releases every port that is left, started or not, and keeps the last error.
    ~IntercomInterface();

    std::optional<SoundCardInfo> GetSoundCardInfo();
    // When only the play side fails, `ports` still names the capture port.
    bool CreateHandles(IntercomPorts& ports, SoundCardRecord card);

    // Each encoded frame of the microphone.
    bool RegisterOutputDataCallBack(int32_t capturePort, IntercomCode code, Callback callback);
    // The microphone's PCM.
    bool RegisterCaptureDataCallBack(int32_t capturePort, Callback callback);
    // The PCM of each frame given to InputStreamData.
    bool RegisterDecodeDataCallBack(int32_t playPort, Callback callback);

    bool OpenStream(int32_t playPort, IntercomCode code);
    bool InputStreamData(int32_t playPort, Bytes frame);
    // From 0 to 65535.
    bool SetVolume(int32_t playPort, float volume);

    // When only the play side fails, the capture keeps running.
    bool Start(const IntercomPorts& ports);
    bool IsCapturing(int32_t capturePort) const;
    // Stops and releases the sides that were started, whatever fails, and clears `ports`.
    bool Stop(IntercomPorts& ports);

    // The library's own code for the port's last failure, for a log line.
    int32_t LibraryError(int32_t port) const;

private:
    struct Receiver;
    // Whether each created port has been started.
    using PortStates = std::map<int32_t, bool>;

    template <typename Function, typename... Arguments>
    bool Call(const char* action, Function function, int32_t port, Arguments... arguments);
    bool Succeeded(const char* action, int32_t port, int32_t answer);
    bool CreateHandle(const char* action, SonvaleApi::Function<int32_t*, SoundCardRecord*> create,
                      int32_t& port, SoundCardRecord& card, PortStates& states);
    bool CloseCapture(int32_t port);
    bool ClosePlay(int32_t port);
    void* Keep(Callback callback);

    CompanionHold<SonvaleApi> m_api;
    PortStates m_capturing;
    PortStates m_playing;
    std::vector<std::shared_ptr<Receiver>> m_receivers;
};

// Fails with ZAFO_ERR_LOAD_INTERCOM when the library can't be loaded.
std::unique_ptr<IntercomInterface> CreateIntercomInterface();

}  // namespace quorvex
