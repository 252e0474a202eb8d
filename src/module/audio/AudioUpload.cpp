#include <algorithm>
#include <array>

#include "base/sdklog/SdkLog.h"
#include "base/upload/FileSender.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/audio/AudioUploadDownloadSession.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandUploadAudio = 0x111249;
constexpr uint32_t kMessageNextBlock = 3;
constexpr uint32_t kMessageFailed = 4;

constexpr size_t kWaveHeaderSize = 44;
constexpr size_t kWaveChannelsOffset = 22;
constexpr size_t kWaveRateOffset = 24;
constexpr size_t kWaveBitsOffset = 34;

uint8_t SampleWidthCode(uint16_t bits) {
    return bits == 8 || bits == 16 ? static_cast<uint8_t>(bits / 8) : uint8_t{0};
}

class CAudioUploadSession : public CAudioUploadDownloadSession {
public:
    using CAudioUploadDownloadSession::CAudioUploadDownloadSession;

    bool Start(uint32_t requestWord, uint32_t audioType, const std::string& path);
    bool Start(uint32_t requestWord, uint32_t audioType, UploadSource source);
    int32_t GetAudioProgress() const override { return static_cast<int32_t>(m_sender.Percent()); }

private:
    void SessionStop() override { m_sender.Finish(); }
    void EndTransfer() override { m_sender.Finish(); }
    std::optional<Buffer> DescribeFile(uint32_t audioType, UploadSource& source) const;
    void OnMessage(const Frame& message);

    FileSender m_sender{*this, m_link};
};

bool CAudioUploadSession::Start(uint32_t requestWord, uint32_t audioType, const std::string& path) {
    std::optional<UploadSource> file = UploadSource::Open(path);
    if (!file) return Failure();
    LogInfo("[%d] Upload file length: %u", Handle(), file->Length());
    return Start(requestWord, audioType, std::move(*file));
}

bool CAudioUploadSession::Start(uint32_t requestWord, uint32_t audioType, UploadSource source) {
    const std::optional<Buffer> info = DescribeFile(audioType, source);
    if (!info || !m_link.Open(kCommandUploadAudio, ByteWriter().U32(requestWord).Append(*info).View()) ||
        !Listen("Upload", [this](const Frame& message) { OnMessage(message); })) {
        return Failure();
    }
    SendPlan plan = SendPlan::InLockStep();
    plan.onFailed = [this](uint32_t) { Conclude(ZAFO_AUDIO_TRANSFER_FAILED); };
    if (m_sender.Start(std::move(source), std::move(plan))) return true;
    LogError("[%d] UploadAudio create UploadThread failed[syserr: %d]", Handle(), JORM_GetLastError());
    return Failure();
}

// Whatever the file begins with counts as a WAV header: judging it is up to the device.
std::optional<Buffer> CAudioUploadSession::DescribeFile(uint32_t audioType, UploadSource& source) const {
    std::array<uint8_t, kWaveHeaderSize> header{};
    if (!source.Read(0, MutableBytes(header).first(std::min<size_t>(header.size(), source.Length())))) {
        LogError("[%d] Read file failed! [syserr:%d]", Handle(), JORM_GetLastError());
        return Failure();
    }
    ByteReader wave(header);
    ByteWriter info;
    info.U8(static_cast<uint8_t>(audioType));
    info.U8(SampleWidthCode(wave.At(kWaveBitsOffset).LittleU16()));
    info.U16(wave.At(kWaveChannelsOffset).LittleU16());
    info.U32(wave.At(kWaveRateOffset).LittleU32());
    return info.PadTo(kFileLengthOffset).U32(source.Length()).Take();
}

void CAudioUploadSession::OnMessage(const Frame& message) {
    switch (message.code) {
    case kMessageNextBlock: LogInfo("[%d] Uploading...", Handle()); return m_sender.Acknowledge();
    case kMessageFinished:
        LogInfo("[%d] Upload finished!", Handle());
        return Conclude(ZAFO_AUDIO_TRANSFER_FINISHED);
    case kMessageFailed:
    default: LogError("[%d] Upload failed!", Handle()); return Conclude(ZAFO_AUDIO_TRANSFER_FAILED);
    }
}

}  // namespace

std::optional<int32_t> StartUploadAudio(const Device& device, uint32_t requestWord, uint32_t audioType,
                                        const std::string& path) {
    return StartSession<CAudioUploadDownloadEngine, CAudioUploadSession>(device, requestWord, audioType,
                                                                         path);
}

std::optional<int32_t> StartUploadFile(const Device& device, const ZAFO_DVR_UPLOAD_FILE_PARAM& param) {
    if (param.byFileType != ZAFO_AUDIO_TRANSFER_FILE_TYPE) return Fail(ZAFO_ERR_PARAMETER);
    if (param.bySourceKind == ZAFO_AUDIO_TRANSFER_FILE) {
        const std::optional<std::string> path = PathOf(BytesOf(param.sPath));
        if (!path) return Failure();
        return StartUploadAudio(device, param.byRequestWord, param.byAudioType, *path);
    }
    const Bytes audio = BytesAt(param.pBuffer, param.dwBufferLength);
    if (param.bySourceKind != ZAFO_AUDIO_TRANSFER_MEMORY || audio.empty()) return Fail(ZAFO_ERR_PARAMETER);
    return StartSession<CAudioUploadDownloadEngine, CAudioUploadSession>(
        device, param.byRequestWord, param.byAudioType, UploadSource(Buffer(audio.begin(), audio.end())));
}

}  // namespace quorvex
