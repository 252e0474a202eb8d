#include "module/audio/AudioUploadDownloadSession.h"

#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandAudioCtrl = 0x11124b;

}  // namespace

bool CAudioUploadDownloadSession::Listen(const char* job, std::function<void(const Frame&)> onMessage) {
    const auto onLost = [this, job](uint32_t error) {
        if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
            LogDebug("[%d] %s timeout!", Handle(), job);
        } else {
            LogDebug("[%d] %s recv error[%u]!", Handle(), job, error);
        }
        Conclude(ZAFO_AUDIO_TRANSFER_FAILED);
    };
    return m_link.Receive({.onFrame = std::move(onMessage), .onLost = onLost});
}

void CAudioUploadDownloadSession::Conclude(ZAFO_AUDIO_TRANSFER_STATE result) {
    // First, so that a downloaded file is closed when the application learns of it.
    EndTransfer();
    int32_t running = ZAFO_AUDIO_TRANSFER_RUNNING;
    m_state.compare_exchange_strong(running, result);
}

std::optional<std::string> PathOf(Bytes field) {
    const std::string_view path = TextOf(field);
    if (path.size() == field.size()) return Fail(ZAFO_ERR_PARAMETER);
    return std::string(path);
}

bool AudioCtrl(const Device& device, uint32_t firstWord, uint32_t secondWord) {
    return SendWords(device, kCommandAudioCtrl, firstWord, secondWord);
}

}  // namespace quorvex
