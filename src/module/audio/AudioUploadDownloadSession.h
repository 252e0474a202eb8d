// Audio files to and from a device.
#pragma once

#include <quorvex/audio_transfer.h>

#include <string>

#include "base/baseengine/BaseModule.h"
#include "base/session/SessionLink.h"

namespace quorvex {

// What uploads and downloads share: a link, and a state of which the first result is final.
class CAudioUploadDownloadSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    int32_t GetFileState() const { return m_state; }
    virtual int32_t GetAudioProgress() const = 0;

protected:
    static constexpr uint32_t kMessageFinished = 5;
    static constexpr size_t kFileInfoSize = 32;
    static constexpr size_t kFileLengthOffset = 28;

    // The job is "Upload" or "Download", for the log.
    bool Listen(const char* job, std::function<void(const Frame&)> onMessage);
    void Conclude(ZAFO_AUDIO_TRANSFER_STATE result);
    // Nothing more is sent, written or delivered.
    virtual void EndTransfer() = 0;

    SessionLink m_link{*this};

private:
    std::atomic<int32_t> m_state = ZAFO_AUDIO_TRANSFER_RUNNING;
};

using CAudioUploadDownloadEngine = CBaseModule<CAudioUploadDownloadSession, ModuleId::AudioUpDown>;

// None, with ZAFO_ERR_PARAMETER, for a field without a terminator.
std::optional<std::string> PathOf(Bytes field);

std::optional<int32_t> StartUploadAudio(const Device& device, uint32_t requestWord, uint32_t audioType,
                                        const std::string& path);
std::optional<int32_t> StartUploadFile(const Device& device, const ZAFO_DVR_UPLOAD_FILE_PARAM& param);
std::optional<int32_t> StartDownloadAudio(const Device& device, uint32_t requestWord,
                                          const std::string& path);
std::optional<int32_t> StartDownloadFile(const Device& device, const ZAFO_DVR_DOWNLOAD_FILE_PARAM& param);

bool AudioCtrl(const Device& device, uint32_t firstWord, uint32_t secondWord);

}  // namespace quorvex
