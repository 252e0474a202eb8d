#include "module/transfer/NetUpgrade.h"

#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "base/session/PushStart.h"
#include "base/wire/Converter.h"
#include "jorm/crypto/ProtocolConstants.h"
#include "module/transfer/AlarmUpgrade.h"
#include "module/transfer/FirmwarePack.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandUpgrade = 0x30b00;
constexpr uint32_t kCommandAdapterUpgrade = 0x30b01;
constexpr uint32_t kCommandCalibrationUpgrade = 0x30b02;
constexpr uint32_t kCommandOpticalUpgrade = 0x210022;
constexpr uint32_t kCommandIdentify = 0x111163;
constexpr uint32_t kReportBusy = 66;

constexpr size_t kIdentityReplySize = 64;
constexpr uint32_t kPauseMs = 50;
constexpr uint32_t kSendBufferFactor = 6;

// A push-mode device that holds a partial firmware says how much, and shows how it begins.
constexpr size_t kResumeHeadOffset = 8;
constexpr uint32_t kMaxResumeHead = 2048;
// How long a link that overtook that reply waits for it, before the transfer starts over.
constexpr uint32_t kResumeReplyWaitMs = 1000;

void ConvertOpticalUpgrade(OnWire<24> wire, ZAFO_DVR_OPTICAL_UPGRADE_PARAM& param) {
    wire.SizeWord(param);
    wire.At(4, param.byField4);
    wire.At(5, param.byField5);
    wire.At(6, param.byField6);
    wire.Raw(22, param.wField22);
}

FirmwareIdentity AskIdentity(const Device& device) {
    uint8_t reply[kIdentityReplySize] = {};
    if (!SimpleCommandToDvr(device, kCommandIdentify, {}, reply)) return {};
    ByteReader reader(reply);
    return {reader.At(16).U32(), reader.U32(), reader.U32()};
}

class CNetUpgradeSession : public CUpgradeSession {
public:
    using CUpgradeSession::CUpgradeSession;

    bool Start(const std::string& path, uint32_t command, Bytes body = {});
    bool Attach(int32_t userId, Socket& socket, const AcceptUpgradeLink& accept);
    std::optional<UpgradeStep> Step() const override { return m_step.load(); }

private:
    bool Announce(UploadSource file, uint32_t command);
    bool TakeResumeOffset(Bytes reply, Bytes fileHead, uint32_t fileLength);
    bool Stream(UploadSource file, FirmwareRange range, LengthWord lengthWord);
    bool StreamRest();
    void OnReport(const Frame& report) override;

    std::atomic<UpgradeStep> m_step;

    PushStart m_push{*this, m_link};
    UploadSource m_waitingFile;
    std::atomic<uint32_t> m_resumeOffset = 0;
    Event m_announced;
    uint32_t m_agreedOffset = 0;  // what the device was told when its link was accepted
};

bool CNetUpgradeSession::Start(const std::string& path, uint32_t command, Bytes body) {
    std::optional<UploadSource> file = OpenFirmware(path);
    if (!file) return Failure();
    if (m_push.IsNeeded()) return Announce(std::move(*file), command);

    const FirmwareIdentity identity = AskIdentity(GetDevice());
    // A pack that can't be read is refused before the device hears of an upgrade.
    const auto part = SelectFirmwarePart(*file, identity, kProtocolConstants.firmwareKey);
    if (!part) {
        LogError("[%d] Upgrade failed with [%u]!", Handle(), LastError());
        return Failure();
    }
    return m_link.Open(command, body) && Stream(std::move(*file), *part, LengthWord::OnceWithItself);
}

bool CNetUpgradeSession::Announce(UploadSource file, uint32_t command) {
    const uint32_t length = file.Length();
    Buffer head(std::min(length, kMaxResumeHead));
    if (!file.Read(0, head)) {
        LogError("[%d] Read file failed! [syserr:%d]", Handle(), JORM_GetLastError());
        return Failure();
    }
    m_waitingFile = std::move(file);
    m_push.Expect(command, [this] { return StreamRest(); });

    const Buffer request = ByteWriter().Append(m_push.HandleField()).U32(length).Zeros(4).Take();
    Buffer reply(kResumeHeadOffset + kMaxResumeHead);
    const std::optional<size_t> replied = SimpleCommandToDvr(GetDevice(), kCommandUpgrade, request, reply);
    if (!replied || !TakeResumeOffset(Bytes(reply).first(*replied), head, length)) return Failure();
    m_announced.Set();
    return true;
}

// The rest of one firmware must never be added to the beginning of another.
bool CNetUpgradeSession::TakeResumeOffset(Bytes reply, Bytes fileHead, uint32_t fileLength) {
    ByteReader reader(reply);
    const uint32_t offset = reader.U32();
    LogInfo(" m_nContinueNums length[%u]", offset);
    if (offset == 0) return true;
    const uint16_t headLength = reader.U16();
    if (headLength > kMaxResumeHead) {
        LogError("[%d] m_wUpgradeHeadLen length overload!", Handle());
        return Fail(ZAFO_ERR_BAD_DATA);
    }
    const Bytes head = reader.At(kResumeHeadOffset).Take(headLength);
    const bool sameFile = reader.Ok() && head.size() <= fileHead.size() &&
                          std::equal(head.begin(), head.end(), fileHead.begin());
    if (sameFile && offset <= fileLength) m_resumeOffset = offset;
    return true;
}

bool CNetUpgradeSession::Attach(int32_t userId, Socket& socket, const AcceptUpgradeLink& accept) {
    LogInfo("[%d] Upgrade3GStart userid[%d]", Handle(), userId);
    if (userId != GetUserID()) {
        LogError("[%d] Upgrade3GStart m_nUserIndex[%d], nUserId[%d]", Handle(), GetUserID(), userId);
    }
    return m_push.Attach(userId, socket, [&] {
        m_announced.Wait(kResumeReplyWaitMs);
        m_agreedOffset = m_resumeOffset;
        // Devices are asked before every upgrade, although in push mode they get the whole file.
        AskIdentity(GetDevice());
        return !IsStopping() && accept(m_agreedOffset);
    });
}

bool CNetUpgradeSession::StreamRest() {
    const FirmwareRange rest{m_agreedOffset, m_waitingFile.Length() - m_agreedOffset};
    return Stream(std::move(m_waitingFile), rest,
                  rest.offset == 0 ? LengthWord::OnceWithItself : LengthWord::None);
}

bool CNetUpgradeSession::Stream(UploadSource file, FirmwareRange range, LengthWord lengthWord) {
    const LINK_HANDLE link = m_link.Link();
    if (link && !GetGlobalCtrl().GetNetworkEnvironment()) link->EnlargeSocketBuffer(kSendBufferFactor, 0);
    SendPlan plan = SendPlan::Paced(lengthWord, kPauseMs);
    plan.offset = range.offset;
    plan.length = range.length;
    return Transfer(std::move(file), std::move(plan));
}

void CNetUpgradeSession::OnReport(const Frame& report) {
    if (report.code == kReportBusy) return m_sender.Acknowledge();
    if (report.code == kReportProgress) {
        ByteReader reader = report.Reader();
        const UpgradeStep step{reader.U8(), reader.U8()};
        if (reader.Ok()) m_step = step;
    }
    CUpgradeSession::OnReport(report);
}

}  // namespace

std::optional<int32_t> StartFirmwareUpgrade(const Device& device, const std::string& path) {
    if (IsAlarmHost(device)) return StartSession<CNetUpgradeEngine, CAlarmUpgradeSession>(device, path);
    return StartSession<CNetUpgradeEngine, CNetUpgradeSession>(device, path, kCommandUpgrade);
}

std::optional<int32_t> StartAdapterUpgrade(const Device& device, const std::string& path) {
    return StartSession<CNetUpgradeEngine, CNetUpgradeSession>(device, path, kCommandAdapterUpgrade);
}

std::optional<int32_t> StartCalibrationUpgrade(const Device& device, const std::string& path, int32_t value) {
    return StartSession<CNetUpgradeEngine, CNetUpgradeSession>(device, path, kCommandCalibrationUpgrade,
                                                               ByteWriter().I32(value).View());
}

std::optional<int32_t> StartOpticalUpgrade(const Device& device, const std::string& path,
                                           const ZAFO_DVR_OPTICAL_UPGRADE_PARAM& param) {
    const std::optional<Buffer> body = ToWire(ConvertOpticalUpgrade, param);
    if (!body) return Failure();
    return StartSession<CNetUpgradeEngine, CNetUpgradeSession>(device, path, kCommandOpticalUpgrade, *body);
}

bool Upgrade3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptUpgradeLink& accept) {
    const auto session = CNetUpgradeEngine::FindEvenIfStarting(handle);
    if (!session) return Failure();
    const auto upgrade = std::dynamic_pointer_cast<CNetUpgradeSession>(session);
    return upgrade ? upgrade->Attach(userId, socket, accept) : Fail(ZAFO_ERR_CALL_ORDER);
}

}  // namespace quorvex
