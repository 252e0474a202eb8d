// A live view over RTSP, with the transport, transform and player stand-ins in place of those libraries. The
// input starts with the view's choices and the 40-byte stream header that the transport announces; then come
// the device's replies (to the port query) up to "<rtsp>"; then what the transport reports of the stream, one
// event after another: a kind byte, a little-endian 16-bit length and that many bytes.
#include <quorvex/callbacks.h>
#include <quorvex/preview.h>
#include <quorvex/sdk.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "StandInPath.h"
#include "base/protocol/rtsp/TransUnitMgr.h"
#include "companions/Cordane/Control.h"
#include "companions/Lumora/Control.h"
#include "companions/Morvik/Control.h"
#include "jorm/Library.h"
#include "jorm/bytes/ByteReader.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kHeaderSize = 40;
constexpr std::string_view kTransportMark = "<rtsp>";
// A login reply that announces the RTSP road for the main and sub streams, and for streams 2 and 4 alone of
// the others.
constexpr size_t kProtocolByte = 58;
constexpr uint8_t kRtspAndPrivate = 0xF1;
constexpr size_t kRtspStreamsByte = 69;
constexpr uint8_t kRtspStreams = 0x05;
constexpr uint32_t kStreamTypes = 6;
constexpr uint32_t kLinkModes = ZAFO_LINK_RTSP_HTTP + 1;
constexpr int32_t kChannel = 1;
constexpr auto kStartWait = std::chrono::milliseconds(2000);
constexpr auto kStartStep = std::chrono::milliseconds(1);
// Something that a player can be given as its window: it is only passed on.
const auto kWindow = reinterpret_cast<ZAFO_HWND>(uintptr_t{0x1000});

enum class Event : uint8_t {
    Data,
    Describe,
    Ssrc,
    HeartbeatLost,
    OtherMessage,
    Save,
    StopView,
    StopInside,
    Log,
    Control  // what the application does with the view meanwhile
};
constexpr uint8_t kEvents = 10;

struct Choices {
    uint32_t linkMode = 0;
    uint32_t streamType = 0;
    bool zeroChannel = false;
    bool callbackAtStart = false;
    bool player = false;
    bool recordStream = false;
    bool longRequest = false;
    bool startFails = false;
    bool sessionFails = false;
    // The application chooses the local address again, which the transport then learns.
    bool addressChosen = false;
    // The start returns at once, and the transport announces no header until the input says. Data would wait
    // for the view to be ready, and is left out.
    bool lateHeader = false;
    int32_t transportError = 0;
    // The transport is loaded again for the view, which its start may refuse.
    bool reload = false;
    std::optional<int32_t> initResult;
    bool addressRefused = false;
    // The library's settings for every view.
    uint32_t audioMode = ZAFO_AUDIO_EXCLUSIVE;
    uint32_t showMode = ZAFO_SHOW_NORMAL;
    uint32_t captureMode = ZAFO_CAPTURE_BMP;
};
constexpr size_t kChoiceSize = 4;

struct StandIn {
    sim::CallScript* script;
    void* control;
};

// While it runs, the library takes the stand-in for the companion of its type.
StandIn Load(const char* name, uint32_t libraryType) {
    const std::string path = STAND_IN_PREFIX + std::string(name) + STAND_IN_SUFFIX;
    const JORM_HANDLE module = JORM_LoadLibrary(path);
    fuzz::Check(module != nullptr, "a stand-in loads");
    const auto script =
        reinterpret_cast<sim::GetCallScript>(JORM_GetProcAddress(module, sim::kGetCallScriptName));
    const auto control = reinterpret_cast<sim::GetControl>(JORM_GetProcAddress(module, sim::kGetControlName));
    fuzz::Check(ZAFO_DVR_LoadAdditionalLib(libraryType, path.c_str()), "the library takes a stand-in");
    return {script(), control ? control() : nullptr};
}

struct Companions {
    StandIn transport = Load(sim::Cordane::kName, sim::Cordane::kLibraryType);
    StandIn transform = Load(sim::Morvik::kName, sim::Morvik::kLibraryType);
    StandIn player = Load(sim::Lumora::kName, sim::Lumora::kLibraryType);

    sim::Cordane& Transport() const { return *static_cast<sim::Cordane*>(transport.control); }

    void Forget() const {
        for (const StandIn& standIn : {transport, transform, player})
            standIn.script->Reset();
    }
};

// What the transport has passed on in this input, and the header it announced; none when it comes later,
// from the input's own describe text.
std::string sent;
// What the device itself sends in this input: a view that keeps the private protocol receives its stream
// there, and hands it on as it came, with no transform.
std::string played;
std::string header;
std::atomic<int32_t> runningView = ZAFO_INVALID_HANDLE;
std::atomic<int32_t> stoppedView = ZAFO_INVALID_HANDLE;
// The next callback stops its own view.
std::atomic<bool> stopInside = false;

void Stop() {
    const int32_t view = runningView.exchange(ZAFO_INVALID_HANDLE);
    if (view == ZAFO_INVALID_HANDLE) return;
    fuzz::Check(ZAFO_DVR_StopRealPlay(view), "a live view stops");
    stoppedView = view;
}

void Arrived(int32_t view) {
    fuzz::Check(view != stoppedView, "no data comes after the stop");
    if (stopInside.exchange(false)) Stop();
}

bool IsAnnounced(std::string_view head) {
    return head.size() == kHeaderSize && (header.empty() || head == header);
}

bool WasSent(std::string_view data) {
    return sent.find(data) != std::string::npos;
}

bool WasPlayed(std::string_view data) {
    return played.find(data) != std::string::npos;
}

std::string_view View(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), data ? size : 0};
}

// The standard callback gets the device's own packets.
void ZAFO_CALL TouchStandard(int32_t view, uint32_t type, const uint8_t* data, uint32_t size, void*) {
    Arrived(view);
    const std::string_view bytes = View(data, size);
    if (type == ZAFO_STREAM_HEADER) {
        fuzz::Check(IsAnnounced(bytes), "the standard header is the one the device announced");
    } else {
        fuzz::Check(WasSent(bytes) || WasPlayed(bytes), "a packet holds only bytes that came");
    }
}

// The data callback gets what the transform made of the transport's bytes, each byte inverted, or the
// device's own stream as it came.
void ZAFO_CALL TouchConverted(int32_t view, uint32_t type, const uint8_t* data, uint32_t size, void*) {
    Arrived(view);
    const sim::Block converted = sim::Morvik::Converted(sim::Block(data, data + (data ? size : 0)));
    const std::string_view bytes = View(converted.data(), converted.size());
    if (type == ZAFO_STREAM_HEADER) {
        fuzz::Check(size == kHeaderSize, "a header has 40 bytes");
    } else {
        fuzz::Check(WasSent(bytes) || WasPlayed(View(data, size)),
                    "converted data holds only bytes that came");
    }
}

Choices Choose(ByteReader& input) {
    const uint8_t link = input.U8();
    const uint8_t flags = input.U8();
    const uint8_t error = input.U8();
    Choices choices{
        .linkMode = (link & 0x0F) % kLinkModes,
        .streamType = (link >> 4 & 0x07) % kStreamTypes,
        .zeroChannel = (link & 0x80) != 0,
        .callbackAtStart = (flags & 0x01) != 0,
        .player = (flags & 0x02) != 0,
        .recordStream = (flags & 0x04) != 0,
        .longRequest = (flags & 0x08) != 0,
        .startFails = (flags & 0x10) != 0,
        .sessionFails = (flags & 0x20) != 0,
        .addressChosen = (flags & 0x40) != 0,
    };
    // Around the library's own error codes, and its few small ones.
    constexpr int32_t kAroundErrors = 100395;
    constexpr uint8_t kSmallFrom = 240;
    choices.transportError = error >= kSmallFrom ? error - kSmallFrom : kAroundErrors + error % 60;
    const uint8_t loading = input.U8();
    choices.reload = (loading & 0x01) != 0;
    if (loading & 0x02) choices.initResult = loading & 0x04 ? -1 : 1;
    choices.addressRefused = (loading & 0x08) != 0;
    if (loading & 0x10) choices.audioMode = ZAFO_AUDIO_SHARED;
    if (loading & 0x20) choices.showMode = ZAFO_SHOW_OVERLAY;
    if (loading & 0x40) choices.captureMode = ZAFO_CAPTURE_JPEG;
    choices.lateHeader = (loading & 0x80) != 0;
    return choices;
}

void Script(const Companions& companions, const Choices& choices) {
    sim::CallScript& transport = *companions.transport.script;
    if (choices.sessionFails) transport.Answer("Cordane_CreateSessionEx", -1, 1);
    if (choices.startFails) {
        transport.Answer("Cordane_Start", -1, 1);
        transport.Answer("Cordane_GetLastErrorByTls", choices.transportError, 1);
    }
    if (!choices.reload) return;
    CTransUnitMgr::UnloadTransUnitLib();
    if (choices.initResult) transport.Answer("Cordane_InitLib", *choices.initResult, 1);
    if (choices.addressRefused) transport.Answer("Cordane_SetLocalIP", -1, 1);
}

int32_t StartView(const fuzz::HostileDevice& device, const Choices& choices) {
    const ZAFO_REAL_DATA_CALLBACK atStart = choices.callbackAtStart ? TouchConverted : nullptr;
    if (choices.zeroChannel) {
        const uint32_t sub = choices.streamType == 1 ? ZAFO_LINK_SUB_STREAM : 0;
        const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = kChannel,
                                              .dwLinkWord = choices.linkMode | sub,
                                              .pWindow = choices.player ? kWindow : nullptr};
        return ZAFO_DVR_ZeroStartPlay(device.User(), &info, atStart, nullptr, !choices.lateHeader);
    }
    const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = kChannel,
                                      .dwStreamType = choices.streamType,
                                      .dwLinkMode = choices.linkMode,
                                      .pWindow = choices.player ? kWindow : nullptr,
                                      .dwBlocking = !choices.lateHeader,
                                      .dwRecordStream = choices.recordStream,
                                      .byRequestForm = choices.longRequest,
                                      .byProtocolType = 1};
    return ZAFO_DVR_RealPlay_V40(device.User(), &info, atStart, nullptr);
}

std::atomic<bool> viewLost = false;

void ZAFO_CALL OnException(uint32_t type, int32_t, int32_t view, void*) {
    if (type == ZAFO_EXCEPTION_LIVE_VIEW && view == runningView) viewLost = true;
}

// The session that the view started, as its start call names it.
std::optional<int32_t> TransportSession(const Companions& companions) {
    constexpr std::string_view kStart = "Cordane_Start(";
    std::optional<int32_t> session;
    for (const sim::CompanionCall& call : companions.transport.script->Calls()) {
        if (call.function == "Cordane_Start") session = std::stoi(call.text.substr(kStart.size()));
    }
    return session;
}

std::string PathOf(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::string SavePath() {
    return PathOf("quorvex-fuzz-rtsp.bin");
}

void ZAFO_CALL Draw(int32_t view, void*, void*) {
    fuzz::Check(view != stoppedView, "no drawing comes after the stop");
}

// A picture as the player shows it, of a frame type that the input picks.
void Show(const Companions& companions, int32_t view, Bytes how) {
    const int32_t port = ZAFO_DVR_GetRealPlayerIndex(view);
    if (port < 0) return;
    auto& player = *static_cast<sim::Lumora*>(companions.player.control);
    player.ShowPicture(port, sim::Block(how.begin(), how.end()), how.size() > 1 ? how[1] % 8 : 1);
    player.Draw(port, nullptr);
}

// The calls on a running view, the first byte picking one and the rest its argument.
void Control(const Companions& companions, int32_t view, Bytes how) {
    const uint8_t call = how.empty() ? 0 : how[0];
    const uint32_t argument = how.size() > 1 ? how[1] : 0;
    ZAFO_DVR_TIME_WORDS time{};
    switch (call % 16) {
    case 0: ZAFO_DVR_RealPlayPause(view); break;
    case 1: ZAFO_DVR_RealPlayRestart(view, kWindow); break;
    case 2: ZAFO_DVR_OpenSound(view); break;
    case 3: ZAFO_DVR_CloseSound(); break;
    case 4: ZAFO_DVR_OpenSoundShare(view); break;
    case 5: ZAFO_DVR_CloseSoundShare(view); break;
    case 6: ZAFO_DVR_Volume(view, static_cast<uint16_t>(argument << 8)); break;
    case 7: ZAFO_DVR_SetPlayerBufNumber(view, argument); break;
    case 8: ZAFO_DVR_ThrowBFrame(view, argument % 4); break;
    case 9: ZAFO_DVR_GetRealPlayOsdTime(view, &time); break;
    case 10:
        ZAFO_DVR_CapturePicture(view, PathOf("quorvex-fuzz-rtsp.picture").c_str());
        Show(companions, view, how);
        break;
    case 11: ZAFO_DVR_CapturePictureBlock(view, PathOf("quorvex-fuzz-rtsp.block").c_str(), 0); break;
    case 12:
        ZAFO_DVR_RigisterDrawFun(view, argument % 2 ? nullptr : Draw, nullptr);
        Show(companions, view, how);
        break;
    case 13: ZAFO_DVR_SetStandardDataCallBack(view, argument % 2 ? nullptr : TouchStandard, nullptr); break;
    case 14: ZAFO_DVR_SetRealDataCallBack(view, argument % 2 ? nullptr : TouchConverted, nullptr); break;
    default: ZAFO_DVR_MakeKeyFrame(fuzz::HostileDevice::Get().User(), kChannel); break;
    }
}

void Save(int32_t view, Bytes how) {
    if (how.empty() || how[0] % 2 == 0) {
        ZAFO_DVR_SaveRealData_V30(view, how.empty() ? 0 : how[0] >> 1 & 0x0F, SavePath().c_str());
    } else {
        ZAFO_DVR_StopSaveRealData(view);
    }
}

// A text as the transport hands it on: none for an empty one.
const char* TextOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

void Report(const Companions& companions, int32_t session, bool withData, ByteReader& events) {
    while (events.Remaining() > 0) {
        const auto event = static_cast<Event>(events.U8() % kEvents);
        const size_t length = std::min<size_t>(events.LittleU16(), events.Remaining());
        const Bytes bytes = events.Take(length);
        const std::string text(bytes.begin(), bytes.end());
        sim::Cordane& transport = companions.Transport();
        switch (event) {
        case Event::Data:
            if (!withData) break;
            sent += text;
            transport.SendData(session, sim::Block(bytes.begin(), bytes.end()));
            break;
        case Event::Describe:
            transport.Notify(session, sim::Cordane::kDescribeMessage, TextOrNull(text));
            break;
        case Event::Ssrc: transport.Notify(session, sim::Cordane::kSsrcMessage, TextOrNull(text)); break;
        case Event::HeartbeatLost:
            transport.Notify(session, sim::Cordane::kHeartbeatTimeoutMessage, nullptr);
            break;
        case Event::OtherMessage:
            transport.Notify(session, bytes.empty() ? 0 : bytes[0],
                             TextOrNull(text.substr(std::min<size_t>(1, text.size()))));
            break;
        case Event::Save:
            if (const int32_t view = runningView; view != ZAFO_INVALID_HANDLE) Save(view, bytes);
            break;
        case Event::StopView: Stop(); break;
        case Event::StopInside: stopInside = true; break;
        // Its text is the transport's, never a format.
        case Event::Log: transport.WriteLog(bytes.empty() ? 0 : bytes[0] % 5, text.c_str()); break;
        case Event::Control:
            if (const int32_t view = runningView; view != ZAFO_INVALID_HANDLE)
                Control(companions, view, bytes);
            break;
        }
    }
}

// The player of a view over RTSP opened its stream with the header, and was given only bytes that came.
void CheckPlayer(const Companions& companions) {
    for (const sim::CompanionCall& call : companions.player.script->Calls()) {
        const std::string_view data = View(call.data.data(), call.data.size());
        if (call.function == "Vistel_OpenStream" || call.function == "Vistel_OpenStreamEx")
            fuzz::Check(IsAnnounced(data), "the player opens the stream with the device's header");
        if (call.function == "Vistel_InputData")
            fuzz::Check(WasSent(data), "the player gets only bytes that came");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    static const Companions companions = [&] {
        sim::Identity identity;
        identity.loginBytes[kProtocolByte] = kRtspAndPrivate;
        identity.loginBytes[kRtspStreamsByte] = kRtspStreams;
        device.Become(identity);
        // A lost stream is reported, not linked again behind the input's back.
        ZAFO_DVR_SetReconnect(0, false);
        ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, nullptr);
        fuzz::SpeedUpPeriods();
        // So that a loaded transport learns the address.
        ZAFO_DVR_SetValidIP(0, true);
        Companions loaded;
        // The library lets go of the stand-ins before their own clean-up at exit, which comes first.
        std::atexit([] { ZAFO_DVR_Cleanup(); });
        auto& transform = *static_cast<sim::Morvik*>(loaded.transform.control);
        transform.Reset();
        transform.DeliverInline(true);
        return loaded;
    }();
    if (size < kChoiceSize + kHeaderSize) return 0;

    ByteReader input(Bytes(data, size));
    const Choices choices = Choose(input);
    const Bytes announced = input.Take(kHeaderSize);
    header.assign(announced.begin(), choices.lateHeader ? announced.begin() : announced.end());
    const std::string_view rest(reinterpret_cast<const char*>(input.Rest().data()), input.Rest().size());
    const size_t mark = std::min(rest.find(kTransportMark), rest.size());
    const std::string_view replies = rest.substr(0, mark);
    ByteReader events(Bytes(reinterpret_cast<const uint8_t*>(rest.data()) + mark, rest.size() - mark)
                          .subspan(std::min(kTransportMark.size(), rest.size() - mark)));

    companions.Forget();
    ZAFO_DVR_SetAudioMode(choices.audioMode);
    ZAFO_DVR_SetShowMode(choices.showMode, 0);
    ZAFO_DVR_SetCapturePictureMode(choices.captureMode);
    companions.Transport().SetStreamHeader(
        choices.lateHeader ? sim::Block() : sim::Block(announced.begin(), announced.end()));
    viewLost = false;
    Script(companions, choices);
    sent.clear();
    stoppedView = ZAFO_INVALID_HANDLE;
    stopInside = false;

    played.assign(replies);
    device.Play(reinterpret_cast<const uint8_t*>(replies.data()), replies.size());
    const int32_t view = StartView(device, choices);
    runningView = view;
    if (choices.addressChosen) ZAFO_DVR_SetValidIP(0, true);
    if (view != ZAFO_INVALID_HANDLE) {
        ZAFO_DVR_SetStandardDataCallBack(view, TouchStandard, nullptr);
        if (!choices.callbackAtStart) ZAFO_DVR_SetRealDataCallBack(view, TouchConverted, nullptr);
    }
    std::optional<int32_t> session = TransportSession(companions);
    // A start in the background has its session soon, unless it fails first.
    for (auto limit = kStartWait;
         choices.lateHeader && view != ZAFO_INVALID_HANDLE && !session && !viewLost && limit.count() > 0;
         limit -= kStartStep) {
        std::this_thread::sleep_for(kStartStep);
        session = TransportSession(companions);
    }
    if (session) Report(companions, *session, !choices.lateHeader, events);
    Stop();
    if (session) CheckPlayer(companions);
    // As every input finds it.
    companions.Forget();
    CTransUnitMgr::LoadTransUnitLib();
    return 0;
}
