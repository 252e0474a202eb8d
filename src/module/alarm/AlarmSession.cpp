#include "module/alarm/AlarmSession.h"

#include "base/baseengine/TimeoutProxy.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/User.h"
#include "base/wire/Converter.h"
#include "jorm/Types.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/alarm/AlarmHeader.h"
#include "module/alarm/AlarmStream.h"

namespace quorvex {
namespace {

constexpr uint8_t kTakesArmingOptions = 0x04;    // in the capability byte
constexpr uint8_t kTakesAcknowledgement = 0x10;  // in byte 59

constexpr size_t kRequestSize = 20;
constexpr size_t kAcknowledgementAt = 6;

constexpr int32_t kFirstFrameTicks = 6;

void ConvertAlarmSetupParam(OnWire<kRequestSize> wire, ZAFO_DVR_ARMING_PARAM& param) {
    wire.SetOnly();
    wire.SizeWord(param);
    wire.At(4, param.byOption1);
    wire.At(5, param.byOption2);
}

// A device that connects by itself names its own command; the queue serves the arming ones.
LinkCommand ArmingLink(uint32_t command) {
    for (const LinkCommand& arming : {kCommandArm, kCommandArmV30}) {
        if (arming.code == command) return arming;
    }
    return command;
}

}  // namespace

bool CAlarmSession::Start(std::optional<LinkCommand> command, const ZAFO_DVR_ARMING_PARAM* param) {
    LogDebug("[%d] SetupAlarmChan in user[%d]", Handle(), GetUserID());
    LogDebug("[%d]StartAlarm in", Handle());
    const DeviceFacts& device = GetDevice().Facts();
    m_command = command.value_or(device.version < kDeviceVersion30 ? kCommandArm : kCommandArmV30);
    CopyBytes(MutableBytesOf(m_param), BytesAt(param, sizeof m_param));
    m_allowedTicks = static_cast<int32_t>(SilenceOf(SilenceKind::Session).limit);
    return LinkToDVR(device) &&
           GetTimeoutProxy().TimeoutProxyRegister(*this, [this] { AlarmTimeoutCheck(); });
}

bool CAlarmSession::Attach(uint32_t command, Socket& socket) {
    m_attached = true;
    return m_link.Adopt(ArmingLink(command), socket) && Listen();
}

void CAlarmSession::SessionStop() {
    LogDebug("[%d]StopAlarm in", Handle());
    GetTimeoutProxy().TimeoutProxyUnregister(*this);
    m_link.Close();
}

bool CAlarmSession::LinkToDVR(const DeviceFacts& device) {
    return m_link.Open(m_command, BuildAlarmSetupRequest(device), {.resolveAgain = true}) && Listen();
}

Buffer CAlarmSession::BuildAlarmSetupRequest(const DeviceFacts& device) {
    if (!(device.info.capability & kTakesArmingOptions)) return {};
    std::optional<Buffer> request = ToWire(ConvertAlarmSetupParam, m_param);
    if (!request) return Buffer(kRequestSize);
    m_acknowledges =
        (device.info.byte59 & kTakesAcknowledgement) && m_param.byOption1 == 0 && m_param.byOption2 == 1;
    (*request)[kAcknowledgementAt] = m_acknowledges;
    return std::move(*request);
}

bool CAlarmSession::Listen() {
    // A stream for each link, so that no picture is pieced together from two.
    const auto stream = std::make_shared<AlarmStream>(
        Handle(),
        AlarmStream::Outlet{
            .deliver = [this](int32_t command, Bytes message) { Deliver(command, message); },
            .acknowledge = [this](uint32_t command, uint32_t value) { SendAlarmAck(command, value); },
            .answer = [this](Bytes answer) { m_link.Send(answer); }});
    const auto onData = [this, stream](Bytes packet) {
        m_silentTicks = 0;
        stream->ProcessAlarm(packet);
    };
    // The ticks act on the count: the link itself never ends for silence.
    const auto onSilence = [this] {
        const int32_t ticks = ++m_silentTicks;
        if (ticks > 1) LogDebug("Alarm chan [%d] recv timeout[%d]!", Handle(), ticks);
        return false;
    };
    if (!m_link.Receive(
            {.onData = onData, .onLost = [this](uint32_t error) { OnLost(error); }, .onSilence = onSilence}))
        return Failure();
    LogDebug("Alarm chan [%d] LinkToDVR ok[%d]!", Handle(), GetUserID());
    return true;
}

void CAlarmSession::OnLost(uint32_t error) {
    const int status = static_cast<int>(error);
    LogError("Alarm chan [%d] failed,status[%d], rct[%d]!", Handle(), status, m_link.IsReconnecting());
    if (error == ZAFO_ERR_OUT_OF_RESOURCES)
        return LogError("Alarm chan [%d] err %d alloc!", Handle(), status);
    LogError("Alarm chan [%d] recv error[%d]!", Handle(), status);
    m_silentTicks = m_allowedTicks;
}

void CAlarmSession::AlarmTimeoutCheck() {
    if (IsStopping() || m_link.IsReconnecting() || m_silentTicks++ < m_allowedTicks) return;
    m_silentTicks = 0;
    LogInfo("[%d] JORM_Thread_Create ReConnectThread", Handle());
    // Without a thread the next limit tries again. The new link has time for its first frame, and so has
    // a closed one before its loss is posted again.
    const RelinkRules rules{.kind = "Alarm",
                            .reconnecting = ZAFO_EXCEPTION_ALARM_RECONNECTING,
                            .reconnected = ZAFO_EXCEPTION_ALARM_RECONNECTED,
                            .onLoss =
                                [this] {
                                    m_silentTicks = -kFirstFrameTicks;
                                    PostException(ZAFO_EXCEPTION_ALARM);
                                },
                            .lossOnWorker = true};
    m_link.Relink(rules, [this] {
        m_silentTicks = -kFirstFrameTicks;
        return ArmAgain();
    });
}

bool CAlarmSession::ArmAgain() {
    LogDebug("Alarm chan [%d] LinkToDVR!", Handle());
    // As the login knows the device now, which a login again may have changed.
    if (!LinkToDVR(GetDevice().Login().Facts())) {
        LogError("Alarm chan [%d] LinkToDVR failed!", Handle());
        return false;
    }
    LogDebug("Alarm chan [%d] ReConnect Success!", Handle());
    return true;
}

void CAlarmSession::Deliver(int32_t command, Bytes message) {
    const ALARM_MSG_HEADER header = FormatMsgHeader(GetUserID(), command, m_attached);
    Gate().Run([&] { GetMsgCallBackInstance().DeliverAlarmMessage(header, message); });
}

void CAlarmSession::SendAlarmAck(uint32_t command, uint32_t value) {
    if (m_acknowledges) m_link.SendCommand(command, ByteWriter().U32(value).View());
}

bool Alarm3GStart(int32_t userId, uint32_t command, Socket& socket,
                  const std::function<bool(int32_t handle)>& accept) {
    // The device named itself: no call has found its login.
    const std::optional<Device> device = Device::Find(userId);
    if (!device) return Failure();
    // Held from the start: `accept` may close the handle, and another session may then get it.
    std::shared_ptr<CAlarmSession> session;
    const auto handle = CAlarmEngine::CreateWith(
        userId,
        [&](CAlarmSession& created) {
            session = std::static_pointer_cast<CAlarmSession>(created.shared_from_this());
            return true;
        },
        *device);
    if (!handle) return Failure();
    if (accept(*handle) && session->Attach(command, socket)) return true;
    const LastErrorKeeper keeper;
    session->CloseSelf();
    return false;
}

}  // namespace quorvex
