#include <algorithm>
#include <array>

#include "base/sdklog/SdkLog.h"
#include "jorm/File.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/audio/AudioUploadDownloadSession.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandDownloadAudio = 0x11124a;
constexpr uint32_t kMessageData = 20;

class CAudioDownloadSession : public CAudioUploadDownloadSession {
public:
    using CAudioUploadDownloadSession::CAudioUploadDownloadSession;

    bool Start(uint32_t requestWord, const std::string& path);
    bool Start(uint32_t requestWord, ZAFO_AUDIO_FILE_CALLBACK callback, void* user);
    int32_t GetAudioProgress() const override;

private:
    void SessionStop() override;
    void EndTransfer() override;
    bool Request(uint32_t requestWord);
    bool Receive();
    void OnMessage(const Frame& message);
    void OnData(Bytes data);

    uint32_t m_total = 0;
    std::atomic<uint32_t> m_remaining = 0;
    uint32_t m_blocks = 0;
    File m_file;
    CallbackSlot<ZAFO_AUDIO_FILE_CALLBACK> m_onData{Gate()};
};

bool CAudioDownloadSession::Start(uint32_t requestWord, const std::string& path) {
    // Only a trial: what the file holds stays until the device has accepted.
    if (!File(path, kFileWrite | kFileCreate)) return Fail(ZAFO_ERR_OPEN_FILE);
    if (!Request(requestWord)) return Failure();
    m_file = File::Create(path);
    if (!m_file) return Fail(ZAFO_ERR_OPEN_FILE);
    return Receive();
}

bool CAudioDownloadSession::Start(uint32_t requestWord, ZAFO_AUDIO_FILE_CALLBACK callback, void* user) {
    m_onData.Store(callback, user);
    return Request(requestWord) && Receive();
}

int32_t CAudioDownloadSession::GetAudioProgress() const {
    return m_total == 0 ? 0 : static_cast<int32_t>(uint64_t{m_total - m_remaining} * 100 / m_total);
}

void CAudioDownloadSession::SessionStop() {
    m_link.Close();
    m_file.Close();
}

void CAudioDownloadSession::EndTransfer() {
    m_link.Mute();
    m_file.Close();
}

bool CAudioDownloadSession::Request(uint32_t requestWord) {
    std::array<uint8_t, kFileInfoSize> info{};
    RECV_BUF reply;
    reply.buffer = info;
    if (!m_link.Open(kCommandDownloadAudio, ByteWriter().U32(requestWord).View(), reply)) return Failure();
    m_total = ByteReader(reply.Body()).At(kFileLengthOffset).U32();
    m_remaining = m_total;
    return true;
}

bool CAudioDownloadSession::Receive() {
    return Listen("Download", [this](const Frame& message) { OnMessage(message); });
}

void CAudioDownloadSession::OnMessage(const Frame& message) {
    if (message.code == kMessageData) return OnData(message.payload);
    if (message.code != kMessageFinished) return Conclude(ZAFO_AUDIO_TRANSFER_FAILED);
    LogInfo("[%d] Download finished!", Handle());
    Conclude(ZAFO_AUDIO_TRANSFER_FINISHED);
}

void CAudioDownloadSession::OnData(Bytes data) {
    ++m_blocks;
    LogInfo("[%d] Downloading...[%u][%u]", Handle(), m_remaining.load(), m_blocks);
    if (m_file && !m_file.Write(data)) {
        LogError("[%d] Write file failed! [syserr:%d]", Handle(), JORM_GetLastError());
        return Conclude(ZAFO_AUDIO_TRANSFER_FAILED);
    }
    const auto length = static_cast<uint32_t>(data.size());
    m_onData(GetUserID(), uint32_t{0}, data.data(), length);
    // A device may send more than it announced.
    m_remaining -= std::min(length, m_remaining.load());
}

}  // namespace

std::optional<int32_t> StartDownloadAudio(const Device& device, uint32_t requestWord,
                                          const std::string& path) {
    return StartSession<CAudioUploadDownloadEngine, CAudioDownloadSession>(device, requestWord, path);
}

std::optional<int32_t> StartDownloadFile(const Device& device, const ZAFO_DVR_DOWNLOAD_FILE_PARAM& param) {
    if (param.byFileType != ZAFO_AUDIO_TRANSFER_FILE_TYPE) return Fail(ZAFO_ERR_PARAMETER);
    if (param.byDestinationKind == ZAFO_AUDIO_TRANSFER_FILE) {
        const std::optional<std::string> path = PathOf(BytesOf(param.sPath));
        if (!path) return Failure();
        return StartDownloadAudio(device, param.byRequestWord, *path);
    }
    if (param.byDestinationKind != ZAFO_AUDIO_TRANSFER_MEMORY) return Fail(ZAFO_ERR_PARAMETER);
    return StartSession<CAudioUploadDownloadEngine, CAudioDownloadSession>(device, param.byRequestWord,
                                                                           param.cbData, param.pUser);
}

}  // namespace quorvex
