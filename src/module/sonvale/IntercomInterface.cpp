#include "module/sonvale/IntercomInterface.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Thread.h"

namespace quorvex {
namespace {

thread_local bool t_inCallback = false;

bool IsStarted(const std::map<int32_t, bool>& states, int32_t port) {
    const auto found = states.find(port);
    return found != states.end() && found->second;
}

// A callback returns into the library's code, so that code must never go once a callback has let go of it.
void KeepLoadedForGood() {
    [[maybe_unused]] static const auto* volatile const kept =
        new Library(LoadCompanionLibrary(Companion::Intercom));
}

}  // namespace

// What the library gets as the user value of a callback.
struct IntercomInterface::Receiver : std::enable_shared_from_this<Receiver> {
    static void ZAFO_CALL OnAudio(const SonvaleApi::Audio* audio, void* user) {
        if (!audio || !audio->data) return;
        const std::shared_ptr<Receiver> self = static_cast<Receiver*>(user)->shared_from_this();
        const bool wasInCallback = std::exchange(t_inCallback, true);
        RunGuarded([&] { self->callback(BytesAt(audio->data, audio->length)); });
        t_inCallback = wasInCallback;
    }

    static void ZAFO_CALL OnDecoded(const SonvaleApi::DecodedAudio* decoded, void* user) {
        if (decoded && decoded->kind == 0) OnAudio(&decoded->audio, user);
    }

    Callback callback;
};

template <typename Function, typename... Arguments>
bool IntercomInterface::Call(const char* action, Function function, int32_t port, Arguments... arguments) {
    if (port < 0) return Fail(ZAFO_ERR_PARAMETER);
    if (!function) return Fail(ZAFO_ERR_INTERCOM_UNSUPPORTED);
    return Succeeded(action, port, function(port, arguments...));
}

IntercomInterface::~IntercomInterface() {
    const LastErrorKeeper keeper;
    while (!m_capturing.empty())
        CloseCapture(m_capturing.begin()->first);
    while (!m_playing.empty())
        ClosePlay(m_playing.begin()->first);
    if (t_inCallback) KeepLoadedForGood();
}

std::optional<SoundCardInfo> IntercomInterface::GetSoundCardInfo() {
    if (!m_api->getSoundCardNum || !m_api->getOneSoundCardInfo) return Fail(ZAFO_ERR_INTERCOM_UNSUPPORTED);
    SoundCardInfo info{};
    if (m_api->getSoundCardNum(&info.cardCount) == 0) {
        LogError("Get Sound Card  failed");
        return Fail(ZAFO_ERR_INTERCOM_NO_DEVICE);
    }
    for (uint32_t index = 0; index < info.cardCount; ++index) {
        if (m_api->getOneSoundCardInfo(index + 1, &info.firstUsableCard) > 0) return info;
    }
    LogError("Get Sound Card Info failed");
    return Fail(ZAFO_ERR_INTERCOM_NO_DEVICE);
}

bool IntercomInterface::CreateHandles(IntercomPorts& ports, SoundCardRecord card) {
    ports = {};
    return CreateHandle("create capture handle", m_api->createCaptureHandle, ports.capture, card,
                        m_capturing) &&
           CreateHandle("create play handle", m_api->createPlayHandle, ports.play, card, m_playing);
}

bool IntercomInterface::RegisterOutputDataCallBack(int32_t capturePort, IntercomCode code,
                                                   Callback callback) {
    if (!callback) return Fail(ZAFO_ERR_PARAMETER);
    return Call("register output data callback", m_api->registerOutputDataCallBack, capturePort,
                static_cast<uint32_t>(code), Receiver::OnAudio, Keep(std::move(callback)));
}

bool IntercomInterface::RegisterCaptureDataCallBack(int32_t capturePort, Callback callback) {
    if (!callback) return Fail(ZAFO_ERR_PARAMETER);
    return Call("register capture data callback", m_api->registerCaptureDataCallBack, capturePort,
                Receiver::OnAudio, Keep(std::move(callback)));
}

bool IntercomInterface::RegisterDecodeDataCallBack(int32_t playPort, Callback callback) {
    if (!callback) return Fail(ZAFO_ERR_PARAMETER);
    return Call("register decode data callback", m_api->registerDecodeDataCallBack, playPort,
                Receiver::OnDecoded, Keep(std::move(callback)));
}

bool IntercomInterface::OpenStream(int32_t playPort, IntercomCode code) {
    return Call("open stream", m_api->openStream, playPort, static_cast<uint32_t>(code));
}

bool IntercomInterface::InputStreamData(int32_t playPort, Bytes frame) {
    return Call("input stream data", m_api->inputStreamData, playPort, frame.data(),
                static_cast<uint32_t>(frame.size()));
}

bool IntercomInterface::SetVolume(int32_t playPort, float volume) {
    return Call("set volume", m_api->setVolume, playPort, volume);
}

bool IntercomInterface::Start(const IntercomPorts& ports) {
    if (ports.capture < 0 || ports.play < 0) return Fail(ZAFO_ERR_PARAMETER);
    if (!Call("start capture", m_api->startCapture, ports.capture)) return false;
    m_capturing[ports.capture] = true;
    if (!Call("start play", m_api->startPlay, ports.play)) return false;
    m_playing[ports.play] = true;
    return true;
}

bool IntercomInterface::IsCapturing(int32_t capturePort) const {
    return IsStarted(m_capturing, capturePort);
}

bool IntercomInterface::Stop(IntercomPorts& ports) {
    const bool captureStopped = !IsStarted(m_capturing, ports.capture) || CloseCapture(ports.capture);
    const bool playStopped = !IsStarted(m_playing, ports.play) || ClosePlay(ports.play);
    ports = {};
    return captureStopped && playStopped;
}

int32_t IntercomInterface::LibraryError(int32_t port) const {
    constexpr int32_t kNotSupported = ZAFO_ERR_INTERCOM_UNSUPPORTED - ZAFO_ERR_INTERCOM_NONE;
    return m_api->getLastError ? m_api->getLastError(port) : kNotSupported;
}

bool IntercomInterface::Succeeded(const char* action, int32_t port, int32_t answer) {
    if (answer != 0) return true;
    const int32_t code = LibraryError(port);
    LogError("Intercom %s failed, port[%d] error[%d]", action, port, code);
    return Fail(IntercomErrorToLastError(code));
}

bool IntercomInterface::CreateHandle(const char* action,
                                     SonvaleApi::Function<int32_t*, SoundCardRecord*> create, int32_t& port,
                                     SoundCardRecord& card, PortStates& states) {
    if (!create) return Fail(ZAFO_ERR_INTERCOM_UNSUPPORTED);
    int32_t created = IntercomPorts::kNone;
    const int32_t answer = create(&created, &card);
    if (!Succeeded(action, created, created < 0 ? 0 : answer)) return false;
    port = created;
    states[port] = false;
    return true;
}

bool IntercomInterface::CloseCapture(int32_t port) {
    const bool started = m_capturing.extract(port).mapped();
    const bool stopped = !started || Call("stop capture", m_api->stopCapture, port);
    return Call("release capture handle", m_api->releaseCaptureHandle, port) && stopped;
}

bool IntercomInterface::ClosePlay(int32_t port) {
    const bool started = m_playing.extract(port).mapped();
    const bool stopped = !started || Call("stop play", m_api->stopPlay, port);
    return Call("release play handle", m_api->releasePlayHandle, port) && stopped;
}

void* IntercomInterface::Keep(Callback callback) {
    Receiver& receiver = *m_receivers.emplace_back(std::make_shared<Receiver>());
    receiver.callback = std::move(callback);
    return &receiver;
}

std::unique_ptr<IntercomInterface> CreateIntercomInterface() {
    CompanionHold<SonvaleApi> api = CompanionLibrary<SonvaleApi>::Acquire();
    if (!api) return Fail(ZAFO_ERR_LOAD_INTERCOM);
    return std::make_unique<IntercomInterface>(std::move(api));
}

}  // namespace quorvex
