// What live view and playback hand a stream to, for it to be decoded and shown.
#pragma once

#include <quorvex/player.h>

#include <array>
#include <functional>
#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

enum class PlayerStatus {
    Done = 0,
    Failed = -1,      // the last error says why
    Unsupported = -2  // by this kind of player; the last error is untouched
};

// Where a player shows its pictures. The software player needs only the window; a decode card takes
// the window's low 32 bits as the first of six words.
struct DisplayBlock {
    ZAFO_HWND window = nullptr;
    std::array<uint32_t, 5> cardWords{};
};

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

struct Picture {
    Bytes data;
    PictureSize size;
    int32_t frameType = 0;
};

// A player has no lock of its own. Its callbacks run on its library's threads. It ends with its last
// reference, which may also go inside one of them.
class IPlayerInterface {
public:
    using DecodeCallback = std::function<void(Bytes frame, const void* frameInformation)>;
    using DisplayCallback = std::function<void(const Picture&)>;
    using DrawCallback = std::function<void(void* deviceContext)>;
    using FileEndCallback = std::function<void()>;

    IPlayerInterface() = default;
    IPlayerInterface(const IPlayerInterface&) = delete;
    IPlayerInterface& operator=(const IPlayerInterface&) = delete;
    virtual ~IPlayerInterface() = default;

    // What every player offers. A getter that returns its value gives 0 when it fails.

    virtual PlayerStatus OpenFile(const char* path) = 0;
    virtual PlayerStatus CloseFile() = 0;
    virtual PlayerStatus SetStreamOpenMode(uint32_t mode) = 0;
    virtual PlayerStatus OpenStream(Bytes header) = 0;
    virtual PlayerStatus CloseStream() = 0;
    virtual PlayerStatus OpenStreamEx(Bytes header) = 0;
    virtual PlayerStatus CloseStreamEx() = 0;
    // How many bytes were taken. The software player takes all or none; a card may take a part.
    virtual std::optional<size_t> InputData(Bytes data) = 0;
    virtual PlayerStatus InputAudioData(Bytes data) = 0;
    virtual uint32_t GetSourceBufferRemain() = 0;

    virtual PlayerStatus Play(const DisplayBlock& display) = 0;
    virtual PlayerStatus Stop() = 0;
    virtual PlayerStatus Pause() = 0;
    virtual PlayerStatus Resume() = 0;
    // Positions are fractions of the whole.
    virtual float GetPlayPos() = 0;
    virtual PlayerStatus SetPlayPos(float position) = 0;
    virtual uint32_t GetPlayedTime() = 0;
    virtual uint32_t GetPlayedFrames() = 0;
    virtual uint32_t GetFileTime() = 0;
    virtual uint32_t GetFileTotalFrames() = 0;
    // The packed time of the picture on the screen.
    virtual std::optional<uint32_t> GetSpecialData() = 0;

    enum class SoundState { Silent = 0, Exclusive = 1, Shared = 2 };
    virtual PlayerStatus PlaySound() = 0;
    virtual PlayerStatus StopSound() = 0;
    virtual SoundState GetSoundState() = 0;
    virtual PlayerStatus SetVolume(uint32_t volume) = 0;

    virtual std::optional<PictureSize> GetPictureSize() = 0;
    virtual PlayerStatus ConvertToBmpFile(const Picture& picture, const char* path) = 0;
    // An empty callback removes the one that is set; likewise below.
    virtual PlayerStatus RigisterDrawFun(DrawCallback callback) = 0;

    // The player library's port, or the index of the card's channel.
    virtual int32_t GetPort() = 0;
    // The library's own code.
    virtual uint32_t GetLastError() = 0;
    virtual std::optional<uint32_t> GetSdkVersion() = 0;

    // What only the software player offers.

    virtual PlayerStatus SetOverlayModeOn(uint32_t /*colorKey*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetOverlayModeOff() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetSecretKey(int32_t /*keyType*/, Bytes /*key*/) {
        return PlayerStatus::Unsupported;
    }
    virtual PlayerStatus SetDisplayBuf(uint32_t /*count*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus GetDisplayBuf(uint32_t& /*count*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus ThrowBFrameNum(uint32_t /*count*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus CheckDiscontinuousFrameNum(bool /*on*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetDecodeFrameType(uint32_t /*type*/) { return PlayerStatus::Unsupported; }
    // Tells the player that no more data will come.
    virtual PlayerStatus InputEndOfStream() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus ResetSourceBuffer() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus ResetBuffer(uint32_t /*bufferType*/) { return PlayerStatus::Unsupported; }

    virtual PlayerStatus ReversePlay() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus RefreshPlay() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus Fast() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus Slow() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus OneByOne() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus OneByOneBack() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetPlayedTimeEx(uint32_t /*time*/) { return PlayerStatus::Unsupported; }
    // Fills a record of the player library's own.
    virtual PlayerStatus GetSystemTime(void* /*time*/) { return PlayerStatus::Unsupported; }

    virtual PlayerStatus PlaySoundShare() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus StopSoundShare() { return PlayerStatus::Unsupported; }
    virtual PlayerStatus GetPortWord(uint16_t& /*word*/) { return PlayerStatus::Unsupported; }

    // The players keep these callbacks, so they take them by value.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual PlayerStatus SetDecCallBack(DecodeCallback) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetDisplayCallBack(DisplayCallback) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetFileEndCallback(FileEndCallback) { return PlayerStatus::Unsupported; }
    // NOLINTEND(performance-unnecessary-value-param)

    virtual PlayerStatus ConvertToJpegFile(const Picture&, const char* /*path*/) {
        return PlayerStatus::Unsupported;
    }
    // The size written never exceeds the target's.
    virtual PlayerStatus GetBMP(MutableBytes /*target*/, size_t& /*written*/) {
        return PlayerStatus::Unsupported;
    }
    virtual PlayerStatus GetJPEG(MutableBytes /*target*/, size_t& /*written*/) {
        return PlayerStatus::Unsupported;
    }

    // What only a decode card offers.

    virtual PlayerStatus SetAudioPreview(int32_t /*on*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus GetYV12Image(MutableBytes /*target*/) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus SetDisplayPara(const ZAFO_DVR_CARD_DISPLAY&) { return PlayerStatus::Unsupported; }
    virtual PlayerStatus GetChannelHandle(uint32_t& /*handle*/) { return PlayerStatus::Unsupported; }
};

}  // namespace quorvex
