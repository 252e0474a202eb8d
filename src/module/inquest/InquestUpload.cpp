#include "module/inquest/InquestUpload.h"

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "module/inquest/InquestCommands.h"
#include "module/vod/RecordingRecords.h"

namespace quorvex {
namespace {

constexpr RoomCommand kUpload{0x30d09, 0x30d20};
constexpr uint32_t kUploadWithCondition = 0x113014;

constexpr uint32_t kReportWaiting = 301;
constexpr uint32_t kReportFirstError = 501;
constexpr uint32_t kReportLastError = 505;

constexpr size_t kMaxPathLength = 128;
constexpr size_t kMaxBareNameLength = 32;
constexpr uint32_t kPauseMs = 100;

std::optional<std::string_view> AnnouncedName(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    const bool bare = separator == std::string_view::npos;
    if (path.size() > (bare ? kMaxBareNameLength : kMaxPathLength)) return Fail(ZAFO_ERR_PARAMETER);
    return bare ? path : path.substr(separator + 1);
}

}  // namespace

bool CInquestUploadSession::Start(const std::string& path, uint32_t command, Bytes lead) {
    const auto name = AnnouncedName(path);
    if (!name) return false;
    auto file = UploadSource::Open(path);
    if (!file) return false;
    const uint32_t length = file->Length();
    if (length == 0) return Fail(ZAFO_ERR_FILE_FORMAT);
    LogInfo("Upload file length: %u", length);

    ZAFO_DVR_INQUEST_FILE header{.dwFileLength = length};
    SetText(header.sFileName, *name);
    Buffer request(lead.begin(), lead.end());
    if (!kMap<ConvertInquestFileEntry>.ToWire(BytesOf(header), request)) return false;

    SendPlan plan = SendPlan::Paced(LengthWord::PerPacket, kPauseMs);
    // One piece behind, except at the end.
    plan.onSent = [this, length](uint32_t position, uint32_t count) {
        m_percent =
            position + count == length ? 100 : static_cast<uint32_t>(uint64_t{position} * 100 / length);
    };
    plan.onFailed = [this](uint32_t error) {
        m_state = error == ZAFO_ERR_SEND ? INQUEST_UPLOAD_NETWORK_FAILURE : INQUEST_UPLOAD_FAILED;
    };
    m_state = INQUEST_UPLOAD_RUNNING;
    return m_link.Open(command, request) &&
           m_link.Receive({.onData = SkippingShortFrames(
                               [this](const Frame& report) { InquestUploadRecvCallBack(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }}) &&
           m_sender.Start(std::move(*file), std::move(plan));
}

UploadProgress CInquestUploadSession::Progress() const {
    const INQUEST_UPLOAD_STATE state = m_state;
    // The device's verdict may overtake the sender's count of the last piece.
    const bool whole = state == INQUEST_UPLOAD_FINISHED && m_sender.Percent() == 100;
    return {state, whole ? 100 : m_percent.load()};
}

void CInquestUploadSession::InquestUploadRecvCallBack(const Frame& report) {
    if (report.code == kReportProgress) {
        m_state = INQUEST_UPLOAD_RUNNING;
        LogInfo("[%d] Uploading...", Handle());
        return m_sender.Acknowledge();
    }
    if (report.code == kReportWaiting) {
        m_state = INQUEST_UPLOAD_WAITING;
        LogInfo("[%d] Waiting...", Handle());
        return;
    }
    if (report.code == kReportFinished) {
        m_state = INQUEST_UPLOAD_FINISHED;
        LogInfo("[%d] Upload finished!", Handle());
    } else if (report.code == kReportFailed) {
        m_state = INQUEST_UPLOAD_FAILED;
        LogError("[%d] Upload failed!", Handle());
    } else if (report.code >= kReportFirstError && report.code <= kReportLastError) {
        m_state =
            static_cast<INQUEST_UPLOAD_STATE>(INQUEST_UPLOAD_FIRST_ERROR + (report.code - kReportFirstError));
        LogError("[%d] Upload Inquest Error!", Handle());
    }
    m_sender.Finish();
}

void CInquestUploadSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("[%d] Upload timeout!", Handle());
    } else {
        LogError("[%d] Upload recv error[%u]!", Handle(), error);
    }
    m_state = INQUEST_UPLOAD_NETWORK_FAILURE;
    m_sender.Finish();
}

std::optional<int32_t> UploadToRoom(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room,
                                    const std::string& path) {
    const bool named = room && HasRooms(device);
    Buffer lead;
    if (named && !kMap<ConvertInquestRoom>.ToWire(BytesOf(*room), lead)) return Failure();
    const auto handle =
        StartSession<CInquestUploadEngine>(device, path, named ? kUpload.withRoom : kUpload.plain, lead);
    if (handle) LogInfo("Start Upload %d succ!", *handle);
    return handle;
}

std::optional<int32_t> UploadWithCondition(const Device& device, Bytes condition, const std::string& path) {
    constexpr Converter kCondition = kMap<ConvertRemoteCtrl6139>;
    Buffer lead;
    if (condition.size() != kCondition.ClientSize() || !kCondition.ToWire(condition, lead)) {
        return Fail(ZAFO_ERR_PARAMETER);
    }
    const auto handle = StartSession<CInquestUploadEngine>(device, path, kUploadWithCondition, lead);
    if (handle) LogInfo("Start Upload file%d succ!", *handle);
    return handle;
}

}  // namespace quorvex
