#include "module/player/SoftDecodePlayer.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>

#include "base/baseengine/MemPool.h"
#include "base/companion/CompanionClient.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/SoftPlayerDLinker.h"

namespace quorvex {
namespace {

constexpr size_t kPlayersPerChunk = 32;
constexpr size_t kMaxPlayers = 512;
constexpr uint32_t kStreamBufferSize = 2 * 1024 * 1024;
// The library's own codes are reported from here up.
constexpr uint32_t kPlayerErrorBase = ZAFO_ERR_PLAYER_NONE;
constexpr uint32_t kNoSpecialData = 0xFFFFFFFF;

// The library gives exclusive sound to one port at a time, and stops it without naming one.
std::atomic<bool> exclusiveSound = false;

using DecodeCallbacks = CallbackTable<IPlayerInterface::DecodeCallback>;
using DisplayCallbacks = CallbackTable<IPlayerInterface::DisplayCallback>;
using DrawCallbacks = CallbackTable<IPlayerInterface::DrawCallback>;
using FileEndCallbacks = CallbackTable<IPlayerInterface::FileEndCallback>;

void ZAFO_CALL DecodeRelay(int32_t port, const uint8_t* frame, int32_t size, const void* information, void*,
                           void*) {
    DecodeCallbacks::Instance().Visit(
        port, [&](auto& callback) { callback(BytesAt(frame, std::max(size, 0)), information); });
}

void ZAFO_CALL DisplayRelay(int32_t port, const uint8_t* data, int32_t size, int32_t width, int32_t height,
                            int32_t, int32_t frameType, void*) {
    const Picture picture{BytesAt(data, std::max(size, 0)), {width, height}, frameType};
    DisplayCallbacks::Instance().Visit(port, [&](auto& callback) { callback(picture); });
}

void ZAFO_CALL DrawRelay(int32_t port, void* deviceContext, void*) {
    DrawCallbacks::Instance().Visit(port, [&](auto& callback) { callback(deviceContext); });
}

void ZAFO_CALL FileEndRelay(int32_t port, void*) {
    FileEndCallbacks::Instance().Visit(port, [](auto& callback) { callback(); });
}

// How a call into the library went.
struct Outcome {
    int32_t port = 0;
    PlayerStatus status = PlayerStatus::Done;
    std::optional<uint32_t> refusal;  // the library's code

    // Logs a refusal as a failure of what the format describes.
    PlayerStatus Logged(const char* format, ...) const QUORVEX_PRINTF(2, 3) {
        if (!refusal) return status;
        char call[512];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(call, sizeof call, format, arguments);
        va_end(arguments);
        LogError("[%d]%s failed[%d]", port, call, *refusal);
        return status;
    }
};

class ISoftDecodePlayer final : public IPlayerInterface {
public:
    explicit ISoftDecodePlayer(PlayerLibrary library) : m_library(std::move(library)) {}

    ~ISoftDecodePlayer() override {
        if (m_port == kNoPort) return;
        DropCallbacks();
        if (m_library->FreePort) m_library->FreePort(m_port);
    }

    bool TakePort() {
        if (int32_t port = kNoPort; m_library->GetPort && m_library->GetPort(&port)) {
            m_port = port;
            return true;
        }
        LogError("ISoftDecodePlayer[%#08" PRIxPTR "] get player port failed", AddressOf(m_library->GetPort));
        return Fail(ZAFO_ERR_PLAYER_CALL);
    }

    void DropCallbacks() const {
        DecodeCallbacks::Instance().Remove(m_port);
        DisplayCallbacks::Instance().Remove(m_port);
        DrawCallbacks::Instance().Remove(m_port);
        FileEndCallbacks::Instance().Remove(m_port);
    }

    PlayerStatus OpenFile(const char* path) override {
        return Call(m_library->OpenFile, path).Logged("Vistel_OpenFile[%s]", path);
    }
    PlayerStatus CloseFile() override { return Call(m_library->CloseFile).Logged("Vistel_CloseFile"); }
    PlayerStatus CloseStream() override { return Call(m_library->CloseStream).Logged("Vistel_CloseStream"); }
    PlayerStatus CloseStreamEx() override {
        return Call(m_library->CloseStreamEx).Logged("Vistel_CloseStreamEx");
    }
    PlayerStatus SetStreamOpenMode(uint32_t mode) override {
        return Call(m_library->SetStreamOpenMode, mode).Logged("Vistel_SetStreamOpenMode[%d]", mode);
    }
    PlayerStatus SetDisplayBuf(uint32_t count) override {
        return Call(m_library->SetDisplayBuf, count).Logged("Vistel_SetDisplayBuf[%d]", count);
    }
    PlayerStatus ThrowBFrameNum(uint32_t count) override {
        return Call(m_library->ThrowBFrameNum, count).Logged("Vistel_ThrowBFrameNum[%d]", count);
    }
    PlayerStatus CheckDiscontinuousFrameNum(bool on) override {
        return Call(m_library->CheckDiscontinuousFrameNum, on).Logged("Vistel_CheckDiscontinuousFrameNum");
    }
    PlayerStatus SetDecodeFrameType(uint32_t type) override {
        return Call(m_library->SetDecodeFrameType, type).Logged("Vistel_SetDecodeFrameType[%d]", type);
    }
    PlayerStatus ResetSourceBuffer() override {
        return Call(m_library->ResetSourceBuffer).Logged("Vistel_ResetSourceBuffer");
    }
    PlayerStatus ResetBuffer(uint32_t bufferType) override {
        return Call(m_library->ResetBuffer, bufferType).Logged("Vistel_ResetBuffer[%d]", bufferType);
    }
    PlayerStatus OpenStream(Bytes header) override {
        return Call(m_library->OpenStream, header.data(), SizeOf(header), kStreamBufferSize)
            .Logged("Vistel_OpenStream[%#08" PRIxPTR "-%d]", AddressOf(header.data()), SizeOf(header));
    }
    PlayerStatus OpenStreamEx(Bytes header) override {
        return Call(m_library->OpenStreamEx, header.data(), SizeOf(header), kStreamBufferSize)
            .Logged("Vistel_OpenStreamEx[%#08" PRIxPTR "-%d]", AddressOf(header.data()), SizeOf(header));
    }
    PlayerStatus SetSecretKey(int32_t keyType, Bytes key) override {
        return Call(m_library->SetSecretKey, keyType, key.data(), SizeOf(key) * 8).Logged("SetSecretKey");
    }
    std::optional<size_t> InputData(Bytes data) override {
        if (Call(m_library->InputData, data.data(), SizeOf(data)).status != PlayerStatus::Done)
            return Failure();
        return data.size();
    }
    PlayerStatus InputEndOfStream() override {
        constexpr uint32_t kEndMark = 0xFFFFFFFF;
        return Call(m_library->InputData, static_cast<const uint8_t*>(nullptr), kEndMark).status;
    }
    PlayerStatus InputAudioData(Bytes data) override {
        return Call(m_library->InputAudioData, data.data(), SizeOf(data))
            .Logged("Vistel_InputAudioData[%#08" PRIxPTR "-%d]", AddressOf(data.data()), SizeOf(data));
    }
    PlayerStatus GetDisplayBuf(uint32_t& count) override {
        if (!IsOffered(m_library->GetDisplayBuf)) return PlayerStatus::Failed;
        count = m_library->GetDisplayBuf(m_port);
        return PlayerStatus::Done;
    }

    PlayerStatus Play(const DisplayBlock& display) override {
        return Call(m_library->Play, display.window)
            .Logged("Vistel_Play[%#08" PRIxPTR "]", AddressOf(display.window));
    }
    PlayerStatus SetOverlayModeOn(uint32_t colorKey) override {
        return Call(m_library->SetOverlayMode, 1, colorKey)
            .Logged("Vistel_SetOverlayMode 1 key[%#08x]", colorKey);
    }
    PlayerStatus SetOverlayModeOff() override {
        return Call(m_library->SetOverlayMode, 0, 0u).Logged("Vistel_SetOverlayMode 0");
    }
    PlayerStatus Stop() override { return Call(m_library->Stop).Logged("Vistel_Stop"); }
    PlayerStatus Pause() override { return Call(m_library->Pause, 1u).Logged("Vistel_Pause 1"); }
    PlayerStatus Resume() override { return Call(m_library->Pause, 0u).Logged("Vistel_Pause 0"); }
    PlayerStatus Fast() override { return Call(m_library->Fast).Logged("Vistel_Fast"); }
    PlayerStatus Slow() override { return Call(m_library->Slow).Logged("Vistel_Slow"); }
    PlayerStatus OneByOne() override { return Call(m_library->OneByOne).Logged("Vistel_OneByOne"); }
    PlayerStatus OneByOneBack() override {
        return Call(m_library->OneByOneBack).Logged("Vistel_OneByOneBack");
    }
    PlayerStatus RefreshPlay() override { return Call(m_library->RefreshPlay).Logged("Vistel_RefreshPlay"); }
    PlayerStatus SetPlayPos(float position) override {
        return Call(m_library->SetPlayPos, position).Logged("Vistel_SetPlayPos[%5.3f]", position);
    }
    PlayerStatus ReversePlay() override { return Call(m_library->ReversePlay).status; }
    PlayerStatus SetPlayedTimeEx(uint32_t time) override {
        return Call(m_library->SetPlayedTimeEx, time).status;
    }
    PlayerStatus GetSystemTime(void* time) override { return Call(m_library->GetSystemTime, time).status; }

    float GetPlayPos() override { return Value(m_library->GetPlayPos); }
    uint32_t GetPlayedTime() override { return Value(m_library->GetPlayedTime); }
    uint32_t GetPlayedFrames() override { return Value(m_library->GetPlayedFrames); }
    uint32_t GetFileTime() override { return Value(m_library->GetFileTime); }
    uint32_t GetFileTotalFrames() override { return Value(m_library->GetFileTotalFrames); }
    uint32_t GetSourceBufferRemain() override { return Value(m_library->GetSourceBufferRemain); }
    std::optional<uint32_t> GetSpecialData() override {
        if (!IsOffered(m_library->GetSpecialData)) return Failure();
        const uint32_t value = m_library->GetSpecialData(m_port);
        if (value == 0 || value == kNoSpecialData) return Fail(kPlayerErrorBase + GetLastError());
        return value;
    }

    PlayerStatus PlaySound() override {
        return Note(exclusiveSound, true, Call(m_library->PlaySound).Logged("Vistel_PlaySound"));
    }
    PlayerStatus StopSound() override {
        return SoftPlayerStopSound() ? PlayerStatus::Done : PlayerStatus::Failed;
    }
    PlayerStatus PlaySoundShare() override {
        return Note(m_sharedSound, true, Call(m_library->PlaySoundShare).Logged("Vistel_PlaySoundShare"));
    }
    PlayerStatus StopSoundShare() override {
        return Note(m_sharedSound, false, Call(m_library->StopSoundShare).Logged("Vistel_StopSoundShare"));
    }
    SoundState GetSoundState() override {
        if (exclusiveSound) return SoundState::Exclusive;
        return m_sharedSound ? SoundState::Shared : SoundState::Silent;
    }
    PlayerStatus SetVolume(uint32_t volume) override {
        return Call(m_library->SetVolume, volume).Logged("Vistel_SetVolume[%d]", volume & 0xFFFF);
    }
    // The library has no function for this.
    PlayerStatus GetPortWord(uint16_t&) override {
        SetLastError(ZAFO_ERR_PLAYER_FUNCTION);
        return PlayerStatus::Failed;
    }

    PlayerStatus SetDecCallBack(DecodeCallback callback) override {
        return Call(m_library->SetDecCallBack, Install(std::move(callback), DecodeRelay))
            .Logged("Vistel_SetDecCallBack");
    }
    PlayerStatus SetDisplayCallBack(DisplayCallback callback) override {
        return Call(m_library->SetDisplayCallBack, Install(std::move(callback), DisplayRelay))
            .Logged("Vistel_SetDisplayCallBack");
    }
    PlayerStatus SetFileEndCallback(FileEndCallback callback) override {
        return Call(m_library->SetFileEndCallback, Install(std::move(callback), FileEndRelay), nullptr)
            .Logged("Vistel_SetFileEndCallback");
    }
    PlayerStatus RigisterDrawFun(DrawCallback callback) override {
        const auto relay = Install(std::move(callback), DrawRelay);
        return Call(m_library->RigisterDrawFun, relay, nullptr)
            .Logged("Vistel_RigisterDrawFun[%#08" PRIxPTR "-0]", AddressOf(relay));
    }

    std::optional<PictureSize> GetPictureSize() override {
        PictureSize size;
        const Outcome outcome = Call(m_library->GetPictureSize, &size.width, &size.height);
        if (outcome.Logged("Vistel_GetPictureSize") != PlayerStatus::Done) return Failure();
        return size;
    }
    PlayerStatus ConvertToBmpFile(const Picture& picture, const char* path) override {
        return ConvertToFile(m_library->ConvertToBmpFile, "Vistel_ConvertToBmpFile", picture, path);
    }
    PlayerStatus ConvertToJpegFile(const Picture& picture, const char* path) override {
        return ConvertToFile(m_library->ConvertToJpegFile, "Vistel_ConvertToJpegFile", picture, path);
    }
    PlayerStatus GetBMP(MutableBytes target, size_t& written) override {
        return Snapshot(m_library->GetBMP, "Vistel_GetBMP", target, written);
    }
    PlayerStatus GetJPEG(MutableBytes target, size_t& written) override {
        return Snapshot(m_library->GetJPEG, "Vistel_GetJPEG", target, written);
    }

    int32_t GetPort() override { return m_port; }
    uint32_t GetLastError() override { return m_library->GetLastError ? m_library->GetLastError(m_port) : 0; }
    std::optional<uint32_t> GetSdkVersion() override {
        if (!IsOffered(m_library->GetSdkVersion)) return Failure();
        return m_library->GetSdkVersion();
    }

private:
    static constexpr int32_t kNoPort = -1;

    template <typename Function>
    static bool IsOffered(Function function) {
        return function ? true : Fail(ZAFO_ERR_PLAYER_FUNCTION);
    }

    static PlayerStatus Note(std::atomic<bool>& flag, bool value, PlayerStatus status) {
        if (status == PlayerStatus::Done) flag = value;
        return status;
    }

    template <typename Function, typename... Arguments>
    Outcome CallWithoutPort(Function function, Arguments... arguments) {
        if (!IsOffered(function)) return {m_port, PlayerStatus::Failed};
        if (function(arguments...)) return {m_port, PlayerStatus::Done};
        const uint32_t code = GetLastError();
        SetLastError(kPlayerErrorBase + code);
        return {m_port, PlayerStatus::Failed, code};
    }

    template <typename Function, typename... Arguments>
    Outcome Call(Function function, Arguments... arguments) {
        return CallWithoutPort(function, m_port, arguments...);
    }

    template <typename Result>
    Result Value(Result(ZAFO_CALL* function)(int32_t port)) {
        return IsOffered(function) ? function(m_port) : Result();
    }

    // Returns what to give the library: the relay, or null for an empty callback.
    template <typename Callback, typename Relay>
    Relay Install(Callback callback, Relay relay) {
        auto& callbacks = CallbackTable<Callback>::Instance();
        if (!callback) {
            callbacks.Remove(m_port);
            return nullptr;
        }
        callbacks.Put(m_port, std::move(callback));
        return relay;
    }

    PlayerStatus ConvertToFile(PlayerLibTable::ConvertFunction convert, const char* name,
                               const Picture& picture, const char* path) {
        const auto& [data, size, type] = picture;
        return CallWithoutPort(convert, data.data(), SizeOf(data), size.width, size.height, type, path)
            .Logged("%s[%#08" PRIxPTR "-%d-%d-%d-%d-%s]", name, AddressOf(data.data()), SizeOf(data),
                    size.width, size.height, type, path);
    }

    PlayerStatus Snapshot(PlayerLibTable::SnapshotFunction snapshot, const char* name, MutableBytes target,
                          size_t& written) {
        uint32_t reported = 0;
        const Outcome outcome = Call(snapshot, target.data(), SizeOf(target), &reported);
        written = std::min<size_t>(reported, target.size());
        return outcome.Logged("%s[%#08" PRIxPTR " - %d]", name, AddressOf(target.data()), SizeOf(target));
    }

    const PlayerLibrary m_library;
    int32_t m_port = kNoPort;
    std::atomic<bool> m_sharedSound = false;
};

}  // namespace

std::shared_ptr<IPlayerInterface> CreateSoftDecodePlayer() {
    PlayerLibrary library = LoadPlayerLibrary();
    if (!library) return Fail(ZAFO_ERR_LOAD_PLAYER);
    static auto* pool = new MemPool(sizeof(ISoftDecodePlayer), kPlayersPerChunk, kMaxPlayers);
    auto player = pool->MakeShared<ISoftDecodePlayer>(std::move(library));
    if (!player) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    if (!player->TakePort()) return Failure();
    return ShareClient(std::move(player));
}

bool SoftPlayerStopSound() {
    const PlayerLibrary library = LoadedPlayerLibrary();
    if (!library || !library->StopSound) return Fail(ZAFO_ERR_CALL_ORDER);
    if (!library->StopSound()) {
        LogError("Vistel_StopSound failed");
        return Fail(ZAFO_ERR_PLAYER_CALL);
    }
    exclusiveSound = false;
    return true;
}

}  // namespace quorvex
