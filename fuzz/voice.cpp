// What a device sends on the link of a talk, or with "<download>" in front, of an audio download.
#include <quorvex/audio_transfer.h>
#include <quorvex/callbacks.h>
#include <quorvex/voice.h>

#include <semaphore>
#include <thread>
#include <vector>

#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

std::counting_semaphore<> g_talksLost(0);

void ZAFO_CALL OnException(uint32_t type, int32_t, int32_t, void*) {
    if (type == ZAFO_EXCEPTION_VOICE) g_talksLost.release();
}

// The copy lets the sanitizer see a length that reaches too far.
void ZAFO_CALL OnBlock(int32_t, uint32_t, const uint8_t* data, uint32_t length, void* copy) {
    static_cast<std::vector<uint8_t>*>(copy)->assign(data, data + length);
}

void ZAFO_CALL OnAudio(int32_t, const char* data, uint32_t length, uint32_t, void* copy) {
    fuzz::Check(length > 0, "a callback has audio");
    static_cast<std::vector<uint8_t>*>(copy)->assign(data, data + length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    fuzz::SpeedUpPeriods();
    ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, OnException, nullptr);
    std::vector<uint8_t> copy;
    std::span input(data, size);
    const bool downloading = fuzz::TakeWord(input, "<download>");
    device.Play(input.data(), input.size());
    if (!downloading) {
        const int32_t talk = ZAFO_DVR_StartVoiceCom_MR_V30(device.User(), 1, OnAudio, &copy);
        if (talk != ZAFO_INVALID_HANDLE) {
            g_talksLost.acquire();
            ZAFO_DVR_StopVoiceCom(talk);
        }
        return 0;
    }

    const ZAFO_DVR_DOWNLOAD_FILE_PARAM param{.byDestinationKind = ZAFO_AUDIO_TRANSFER_MEMORY,
                                             .byFileType = ZAFO_AUDIO_TRANSFER_FILE_TYPE,
                                             .cbData = OnBlock,
                                             .pUser = &copy};
    const int32_t download = ZAFO_DVR_StartDownloadFile(device.User(), &param);
    if (download == ZAFO_INVALID_HANDLE) return 0;
    while (ZAFO_DVR_GetDownloadFileState(download) == ZAFO_AUDIO_TRANSFER_RUNNING)
        std::this_thread::yield();
    fuzz::Check(static_cast<uint32_t>(ZAFO_DVR_GetAudioProgress(download)) <= 100,
                "progress is a percentage");
    ZAFO_DVR_StopDownloadFile(download);
    return 0;
}
