#include "module/download/DownloadSession.h"

#include <algorithm>

#include "base/sdklog/SdkLog.h"
#include "base/wire/Converter.h"
#include "module/vod/RecordingRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandChosenFile = 0x11612c;
constexpr uint32_t kCommandFixedFile = 0x11628b;
constexpr size_t kReplyLimit = 512;

constexpr uint32_t kFrameData = 20;
constexpr uint32_t kFrameEnd = 21;
constexpr uint32_t kFrameFailed = 22;

}  // namespace

bool CDownloadSession::Start(uint32_t kind, Bytes record, const std::string& path) {
    if (kind == ZAFO_DOWNLOAD_FIXED_FILE) return Download(kCommandFixedFile, {}, path);
    if (kind != ZAFO_DOWNLOAD_CHOSEN_FILE || record.size() != sizeof(ZAFO_DVR_TRANSFER_COND))
        return Fail(ZAFO_ERR_PARAMETER);
    Buffer body;
    return kMap<ConvertRemoteCtrl6139>.ToWire(record, body) && Download(kCommandChosenFile, body, path);
}

bool CDownloadSession::Download(uint32_t command, Bytes body, const std::string& path) {
    // A file that is there already keeps its bytes until the device has agreed.
    bool created = false;
    m_file = File::OpenOrCreate(path, created);
    if (!m_file) return Fail(ZAFO_ERR_OPEN_FILE);

    uint8_t answer[kReplyLimit];
    RECV_BUF reply{.buffer = answer};
    const bool agreed = m_link.Open(command, body, reply);
    m_file.Close();
    if (!agreed) {
        if (created) JORM_DeleteFile(path);
        return Failure();
    }
    m_file = File::Create(path);
    if (!m_file) return Fail(ZAFO_ERR_OPEN_FILE);
    m_toCome = m_total = ByteReader(reply.Body()).U32();
    return m_link.Receive({.onFrame = [this](const Frame& frame) { OnFrame(frame); },
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

CDownloadSession::Progress CDownloadSession::GetDownloadProgress() const {
    // The state first: the count is final once the state is.
    const ZAFO_DOWNLOAD_STATE state = m_state;
    const auto percent =
        m_total == 0 ? 0 : static_cast<uint32_t>(uint64_t{m_total - m_toCome} * 100 / m_total);
    return {state == ZAFO_DOWNLOAD_UNKNOWN_END && percent == 100 ? ZAFO_DOWNLOAD_FINISHED : state, percent};
}

void CDownloadSession::SessionStop() {
    m_link.Close();
    m_file.Close();
}

void CDownloadSession::OnFrame(const Frame& frame) {
    switch (frame.code) {
    case kFrameData: return OnData(frame.payload);
    case kFrameEnd: LogInfo("[%d] Download finished!", Handle()); return End(ZAFO_DOWNLOAD_FINISHED);
    case kFrameFailed: LogInfo("[%d] Download FAIED!", Handle()); return End(ZAFO_DOWNLOAD_FAILED);
    default: LogInfo("[%d] Download UNKOWN STATE!", Handle()); return End(ZAFO_DOWNLOAD_UNKNOWN_END);
    }
}

void CDownloadSession::OnData(Bytes data) {
    if (!m_file.Write(data)) {
        LogError("[%d] Write file failed! [syserr:%d]", Handle(), JORM_GetLastError());
        SetLastError(ZAFO_ERR_WRITE_FILE);
        return End(ZAFO_DOWNLOAD_FAILED);
    }
    m_toCome -= static_cast<uint32_t>(std::min<size_t>(data.size(), m_toCome));
    LogInfo("[%d] Downloading...[%u]", Handle(), m_toCome.load());
}

void CDownloadSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogDebug("[%d] DOWNLOAD timeout!", Handle());
    } else {
        LogDebug("[%d] Download recv error[%u]!", Handle(), error);
    }
    End(ZAFO_DOWNLOAD_FAILED);
}

void CDownloadSession::End(ZAFO_DOWNLOAD_STATE state) {
    m_link.Mute();
    m_file.Close();
    m_state = state;
}

}  // namespace quorvex
