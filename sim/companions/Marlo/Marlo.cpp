#include <atomic>
#include <cstring>
#include <fstream>

#include "companions/Marlo/Control.h"
#include "companions/Recorder.h"
#include "companions/Worker.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kOk = 0;
constexpr uint32_t kChannelCount = 4;

using DrawCallback = void(STAND_IN_CALL*)(int32_t channel, void* deviceContext, void* user);

struct Channel {
    std::atomic<DrawCallback> draw;
    std::atomic<void*> user;
    Worker worker;
};

Objects<Channel> channels;

int32_t ChannelOf(uint32_t handle) {
    return static_cast<int32_t>(handle - Marlo::kFirstHandle);
}

int32_t SetDraw(int32_t result, uint32_t handle, DrawCallback draw, void* user) {
    if (const auto channel = channels.Find(ChannelOf(handle)); channel && result == kOk) {
        channel->user = user;
        channel->draw = draw;
    }
    return result;
}

int32_t Query(const char* function, uint32_t handle, uint32_t* value) {
    *value = static_cast<uint32_t>(OutputOf(function, 0));
    return Record(function, kOk, handle);
}

class Control final : public Marlo {
    bool Draw(int32_t index, void* deviceContext) override {
        DrawCallback draw = nullptr;
        channels.Run(index, [&](Channel& channel) {
            if ((draw = channel.draw)) draw(index, deviceContext, channel.user);
        });
        return draw != nullptr;
    }
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    return static_cast<Marlo*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL HW_InitDecDevice(uint32_t* count) {
    *count = static_cast<uint32_t>(OutputOf(__func__, kChannelCount));
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ChannelOpen(int32_t index, uint32_t* handle) {
    const int32_t result = Record(__func__, kOk, index);
    if (result == kOk) *handle = Marlo::kFirstHandle + channels.Add();
    return result;
}

STAND_IN_API int32_t STAND_IN_CALL HW_ChannelClose(uint32_t handle) {
    channels.Remove(ChannelOf(handle));
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_InputData(uint32_t handle, const uint8_t* data, uint32_t size) {
    return Record(__func__, static_cast<int32_t>(size), handle, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetDisplayPara(uint32_t handle, const uint32_t* words) {
    return Record(__func__, kOk, handle, words[0], words[1], words[2], words[3], words[4], words[5],
                  words[6]);
}

STAND_IN_API int32_t STAND_IN_CALL HW_RegisterDrawFun(uint32_t handle, DrawCallback draw, void* user) {
    return SetDraw(Record(__func__, kOk, handle, draw), handle, draw, user);
}

STAND_IN_API int32_t STAND_IN_CALL HW_StopRegisterDrawFun(uint32_t handle) {
    return SetDraw(Record(__func__, kOk, handle), handle, nullptr, nullptr);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetPictureSize(uint32_t handle, int32_t* width, int32_t* height) {
    *width = static_cast<int32_t>(OutputOf(__func__, 352, 0));
    *height = static_cast<int32_t>(OutputOf(__func__, 288, 1));
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetYV12Image(uint32_t handle, uint8_t* picture, uint32_t size) {
    std::memset(picture, 'Y', size);
    return Record(__func__, kOk, handle, size);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ConvertToBmpFile(const char* picture, uint32_t size, int32_t width,
                                                       int32_t height, const char* path, uint32_t reserved) {
    const int32_t result = Record(__func__, kOk, BlockAt(picture, size), width, height, path, reserved);
    if (result == kOk) (std::ofstream(path, std::ios::binary) << "BMP").write(picture, size);
    return result;
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetDeviceSerialNo(uint32_t handle, uint32_t* serial) {
    return Query(__func__, handle, serial);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetPlayPos(uint32_t handle, uint32_t* percent) {
    return Query(__func__, handle, percent);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetFileTotalFrames(uint32_t handle, uint32_t* frames) {
    return Query(__func__, handle, frames);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetFileTime(uint32_t handle, uint32_t* time) {
    return Query(__func__, handle, time);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetCurrentFrameTime(uint32_t handle, uint32_t* time) {
    return Query(__func__, handle, time);
}

STAND_IN_API int32_t STAND_IN_CALL HW_GetPlayedFrames(uint32_t handle, uint32_t* frames) {
    return Query(__func__, handle, frames);
}

STAND_IN_API int32_t STAND_IN_CALL HW_InitDirectDraw(uint32_t first, uint32_t second) {
    return Record(__func__, kOk, first, second);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ReleaseDirectDraw() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ReleaseDecDevice() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_RefreshSurface() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_RestoreSurface() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ClearSurface() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL HW_ResetDsp(int32_t index) {
    return Record(__func__, kOk, index);
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetDspDeadlockMsg(uint32_t first, uint32_t second) {
    return Record(__func__, kOk, first, second);
}

STAND_IN_API int32_t STAND_IN_CALL HW_OpenStream(uint32_t handle, const uint8_t* data, uint32_t size) {
    return Record(__func__, kOk, handle, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL HW_CloseStream(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_OpenStreamEx(uint32_t handle, const uint8_t* data, uint32_t size) {
    return Record(__func__, kOk, handle, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL HW_CloseStreamEx(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_OpenFile(uint32_t handle, const char* path) {
    return Record(__func__, kOk, handle, path);
}

STAND_IN_API int32_t STAND_IN_CALL HW_CloseFile(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_InputAudioData(uint32_t handle, const uint8_t* data, uint32_t size) {
    return Record(__func__, kOk, handle, BlockAt(data, size));
}

STAND_IN_API int32_t STAND_IN_CALL HW_Play(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_Stop(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_Pause(uint32_t handle, uint32_t paused) {
    return Record(__func__, kOk, handle, paused);
}

STAND_IN_API int32_t STAND_IN_CALL HW_PlaySound(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_StopSound(uint32_t handle) {
    return Record(__func__, kOk, handle);
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetVolume(uint32_t handle, uint32_t volume) {
    return Record(__func__, kOk, handle, volume);
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetPlayPos(uint32_t handle, uint32_t percent) {
    return Record(__func__, kOk, handle, percent);
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetStreamOpenMode(uint32_t handle, uint32_t mode) {
    return Record(__func__, kOk, handle, mode);
}

STAND_IN_API int32_t STAND_IN_CALL HW_SetAudioPreview(uint32_t handle, int32_t on) {
    return Record(__func__, kOk, handle, on);
}

STAND_IN_API int32_t STAND_IN_CALL SetDecoderAudioOutput(uint32_t handle, int32_t on, uint32_t output) {
    return Record(__func__, kOk, handle, on, output);
}

}  // namespace quorvex::sim
