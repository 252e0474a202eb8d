#include "module/player/HardDecodePlayer.h"

#include <algorithm>

#include "base/baseengine/MemPool.h"
#include "base/companion/CompanionClient.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/DecodeCards.h"
#include "module/player/HardPlayerDLinker.h"

namespace quorvex {
namespace {

constexpr size_t kMaxPlayers = 64;

// A type of its own, since channel indexes must not share a table with the software player's ports.
struct CardDrawCallback {
    IPlayerInterface::DrawCallback draw;
};
using DrawCallbacks = CallbackTable<CardDrawCallback>;

void ZAFO_CALL DrawRelay(int32_t, void* deviceContext, void* channelIndex) {
    DrawCallbacks::Instance().Visit(FromUserData(channelIndex),
                                    [&](auto& callback) { callback.draw(deviceContext); });
}

PlayerStatus StatusOf(bool done) {
    return done ? PlayerStatus::Done : PlayerStatus::Failed;
}

uint32_t WholePercent(float fraction) {
    return fraction > 0 ? static_cast<uint32_t>(std::min(fraction, 1.0f) * 10000) / 100 : 0;
}

class IHardDecodePlayer final : public IPlayerInterface {
public:
    explicit IHardDecodePlayer(CardLibrary library) : m_library(std::move(library)) {}

    ~IHardDecodePlayer() override {
        DropCallbacks();
        if (m_channel) m_channel->inUse = false;
    }

    bool TakeChannel(int32_t index) {
        m_channel = TakeCardChannel(index);
        return m_channel != nullptr;
    }

    void DropCallbacks() {
        if (m_drawing.exchange(false)) DrawCallbacks::Instance().Remove(m_channel->index);
    }

    PlayerStatus OpenFile(const char* path) override { return Call(m_library->OpenFile, path); }
    PlayerStatus CloseFile() override { return Call(m_library->CloseFile); }
    PlayerStatus SetStreamOpenMode(uint32_t mode) override {
        return Call(m_library->SetStreamOpenMode, mode);
    }
    PlayerStatus OpenStream(Bytes header) override {
        return Call(m_library->OpenStream, header.data(), SizeOf(header));
    }
    PlayerStatus CloseStream() override { return Call(m_library->CloseStream); }
    PlayerStatus OpenStreamEx(Bytes header) override {
        return Call(m_library->OpenStreamEx, header.data(), SizeOf(header));
    }
    PlayerStatus CloseStreamEx() override { return Call(m_library->CloseStreamEx); }
    PlayerStatus InputAudioData(Bytes data) override {
        return Call(m_library->InputAudioData, data.data(), SizeOf(data));
    }
    std::optional<size_t> InputData(Bytes data) override {
        if (!CanCall(m_library->InputData)) return Failure();
        const int32_t taken = m_library->InputData(m_channel->handle, data.data(), SizeOf(data));
        if (taken <= 0) return Fail(ZAFO_ERR_CARD_CALL);
        return std::min<size_t>(taken, data.size());
    }
    uint32_t GetSourceBufferRemain() override { return 0; }

    PlayerStatus Play(const DisplayBlock& display) override {
        if (!CanCall(m_library->SetDisplayPara, m_library->Play)) return PlayerStatus::Failed;
        const auto first = static_cast<uint32_t>(AddressOf(display.window));
        const auto& rest = display.cardWords;
        const ZAFO_DVR_CARD_DISPLAY record{{rest[3], rest[4], first, rest[0], rest[1], rest[2], 0}};
        if (const int32_t code = m_library->SetDisplayPara(m_channel->handle, &record);
            !CheckCardCode(code)) {
            LogError("card channel [%d] HW_SetDisplayPara[%d-%d-%d-%d] failed[%#08x]", m_channel->index,
                     first, rest[0], rest[1], rest[2], code);
            return PlayerStatus::Failed;
        }
        return Call(m_library->Play);
    }
    PlayerStatus SetDisplayPara(const ZAFO_DVR_CARD_DISPLAY& record) override {
        return Call(m_library->SetDisplayPara, &record);
    }
    PlayerStatus Stop() override { return Call(m_library->Stop); }
    PlayerStatus Pause() override { return Call(m_library->Pause, 1u); }
    PlayerStatus Resume() override { return Call(m_library->Pause, 0u); }
    PlayerStatus SetPlayPos(float position) override {
        return Call(m_library->SetPlayPos, WholePercent(position));
    }

    float GetPlayPos() override {
        return static_cast<float>(Value(m_library->GetPlayPos).value_or(0) * 0.01);
    }
    uint32_t GetPlayedTime() override { return Value(m_library->GetCurrentFrameTime).value_or(0); }
    uint32_t GetPlayedFrames() override { return Value(m_library->GetPlayedFrames).value_or(0); }
    uint32_t GetFileTime() override { return Value(m_library->GetFileTime).value_or(0); }
    uint32_t GetFileTotalFrames() override { return Value(m_library->GetFileTotalFrames).value_or(0); }
    std::optional<uint32_t> GetSpecialData() override { return Value(m_library->GetCurrentFrameTime); }

    PlayerStatus PlaySound() override { return NoteSound(true, Call(m_library->PlaySound)); }
    PlayerStatus StopSound() override { return NoteSound(false, Call(m_library->StopSound)); }
    SoundState GetSoundState() override { return m_sound ? SoundState::Exclusive : SoundState::Silent; }
    PlayerStatus SetVolume(uint32_t volume) override { return Call(m_library->SetVolume, volume & 0xFFFF); }
    PlayerStatus SetAudioPreview(int32_t on) override {
        if (!CanCall(m_library->SetDecoderAudioOutput, m_library->SetAudioPreview))
            return PlayerStatus::Failed;
        if (on && Call(m_library->SetDecoderAudioOutput, 1, m_channel->handle >> 1) != PlayerStatus::Done) {
            return PlayerStatus::Failed;
        }
        return Call(m_library->SetAudioPreview, on);
    }

    std::optional<PictureSize> GetPictureSize() override {
        PictureSize size;
        if (Call(m_library->GetPictureSize, &size.width, &size.height) != PlayerStatus::Done)
            return Failure();
        return size;
    }
    PlayerStatus GetYV12Image(MutableBytes target) override {
        return Call(m_library->GetYV12Image, target.data(), SizeOf(target));
    }
    PlayerStatus ConvertToBmpFile(const Picture& picture, const char* path) override {
        const auto convert = m_library->ConvertToBmpFile;
        const auto [width, height] = picture.size;
        return StatusOf(CanCall(convert) && CheckCardCode(convert(picture.data.data(), SizeOf(picture.data),
                                                                  width, height, path, 0)));
    }
    PlayerStatus RigisterDrawFun(DrawCallback callback) override {
        if (!CanCall(m_library->RegisterDrawFun, m_library->StopRegisterDrawFun)) return PlayerStatus::Failed;
        if (!callback) {
            DropCallbacks();
            return Call(m_library->StopRegisterDrawFun);
        }
        DrawCallbacks::Instance().Put(m_channel->index, {std::move(callback)});
        m_drawing = true;
        return Call(m_library->RegisterDrawFun, DrawRelay, AsUserData(m_channel->index));
    }

    int32_t GetPort() override { return m_channel->index; }
    PlayerStatus GetChannelHandle(uint32_t& handle) override {
        if (!CanCall()) return PlayerStatus::Failed;
        handle = m_channel->handle;
        return PlayerStatus::Done;
    }
    uint32_t GetLastError() override { return HardPlayerGetLastCode(); }
    std::optional<uint32_t> GetSdkVersion() override { return 0; }

private:
    template <typename... Functions>
    bool CanCall(Functions... functions) const {
        if ((... || !functions)) return Fail(ZAFO_ERR_CARD_FUNCTION);
        if (m_channel->released) return Fail(ZAFO_ERR_CALL_ORDER);
        return true;
    }

    template <typename Function, typename... Arguments>
    PlayerStatus Call(Function function, Arguments... arguments) const {
        return StatusOf(CanCall(function) && CheckCardCode(function(m_channel->handle, arguments...)));
    }

    template <typename Function>
    std::optional<uint32_t> Value(Function function) const {
        uint32_t value = 0;
        if (Call(function, &value) != PlayerStatus::Done) return Failure();
        return value;
    }

    PlayerStatus NoteSound(bool on, PlayerStatus status) {
        if (status == PlayerStatus::Done) m_sound = on;
        return status;
    }

    const CardLibrary m_library;
    std::shared_ptr<CardChannel> m_channel;
    std::atomic<bool> m_sound = false;
    std::atomic<bool> m_drawing = false;
};

}  // namespace

std::shared_ptr<IPlayerInterface> CreateHardDecodePlayer(int32_t channelIndex) {
    CardLibrary library = LoadCardLibrary();
    if (!library) return Fail(ZAFO_ERR_LOAD_CARD);
    static auto* pool = new MemPool(sizeof(IHardDecodePlayer), kMaxPlayers, kMaxPlayers);
    auto player = pool->MakeShared<IHardDecodePlayer>(std::move(library));
    if (!player) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    if (!player->TakeChannel(channelIndex)) return Failure();
    return ShareClient(std::move(player));
}

}  // namespace quorvex
