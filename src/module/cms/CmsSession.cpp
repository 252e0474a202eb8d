#include "module/cms/CmsSession.h"

#include <quorvex/alarm.h>
#include <quorvex/push.h>

#include "base/baseengine/TimeoutProxy.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/LinkCommands.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/UserCtrl.h"
#include "base/usercontrol/UserTable.h"
#include "base/wire/Converter.h"
#include "jorm/Period.h"
#include "jorm/StackSize.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Wipe.h"
#include "module/alarm/AlarmHeader.h"
#include "module/cms/PushCommands.h"

namespace quorvex {
namespace {

constexpr uint32_t kDeviceLogout = 0x10100;
constexpr uint32_t kDeviceNotice = 0x10200;
constexpr uint32_t kDeviceAlarm = 0x116144;
constexpr uint32_t kSlowCommand = 0x116018;

constexpr uint8_t kReplyFlag = 0x01;
constexpr size_t kLongestFrame = 0x200000;
constexpr size_t kMaxWaitingCalls = 4096;

void ConvertCmsAlarm(OnWire<84> wire, ZAFO_DVR_ALARM_6001_INFO& alarm) {
    wire.GetOnly();
    wire.At(0, alarm.dwField0);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(40, alarm.dwField40);
    wire.At(76, alarm.dwField76);
    wire.At(80, alarm.dwField80);
}

class Carrier final : public PushModeCarrier {
    bool SendCommandUseHeartLink(int32_t handle, uint32_t command, Bytes body, RECV_BUF& reply) override {
        // No handle yet, as inside the register callback: that is error 17 even before the first session.
        if (handle < 0) return Fail(ZAFO_ERR_PARAMETER);
        return CCmsEngine::With(handle, [&](CCmsSession& session) {
            return session.SendCommandUseHeartLink(command, body, reply);
        });
    }

    bool StopCmsWork(int32_t handle) override {
        LogDebug("push--StopCmsWork[%d]", handle);
        return CCmsEngine::Stop(handle);
    }
};

}  // namespace

PushModeCarrier& GetCmsEngine() {
    static Carrier carrier;
    return carrier;
}

CCmsSession::CCmsSession(std::shared_ptr<User> user, const ZAFO_DVR_PUSH_DEVICE_INFO& device,
                         const ZAFO_DVR_PUSH_HEARTBEAT_PARAM& heartbeat)
    : m_user(std::move(user)), m_device(device), m_heartbeat(device.byHeartbeatClass, heartbeat) {}

CCmsSession::~CCmsSession() {
    Wipe(MutableBytesOf(m_device));
}

bool CCmsSession::StartCms() {
    LogDebug("[%d] StartCmsWork in user[%d]", Handle(), GetUserID());
    LogDebug("push--[%d]StartCms in", Handle());
    // The register callback may have logged the device out, and its ID may be another's by now.
    if (!m_user->IsLoggedIn()) return Fail(ZAFO_ERR_NOT_LOGGED_IN);
    return GetTimeoutProxy().TimeoutProxyRegister(*this, [this] { CheckHeartbeat(); });
}

bool CCmsSession::LinkToDevice(Socket& socket, const std::function<bool()>& accept) {
    const std::lock_guard turn(m_turn);
    if (IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    if (!SetCmsHandle(GetUserID(), Handle()) || !accept() ||
        !m_link.Adopt(kCommandRegistrationLink, socket) ||
        !m_link.Receive({.onData = [this](Bytes chunk) { OnData(chunk); },
                         .onLost = [this](uint32_t error) { OnError(error); },
                         .onSilence = [this] { return OnSilence(); },
                         .intervalMs = CheckIntervalMs()})) {
        return Failure();
    }
    LogDebug("OpenCommandConnection [%d] success!", Handle());
    return true;
}

void CCmsSession::SessionStop() {
    LogDebug("[%d]StopCms in", Handle());
    // The handle is about to be free for another device.
    if (m_user->IsLoggedIn()) SetCmsHandle(GetUserID(), -1);
    GetTimeoutProxy().TimeoutProxyUnregister(*this);
    m_link.Close();
    const std::lock_guard lock(m_lock);
    m_replied.notify_all();
    LogDebug("[%d]StopCms out", Handle());
}

bool CCmsSession::SendCommandUseHeartLink(uint32_t command, Bytes body, RECV_BUF& reply) {
    const std::optional<Buffer> bytes = SendAndWait(command, body);
    LogDebug("SendCommandUseHeartLink out[%d]!", Handle());
    if (!bytes) return Failure();
    const PushFrame frame(*bytes);
    reply.status = frame.Status();
    if (!CheckDeviceStatus(reply.status)) {
        reply.whole = true;
        LogError("cms SendCommandUseHeartLink error[%u]!", reply.status);
        return Failure();
    }
    const std::optional<MutableBytes> room = reply.Reserve(frame.Body().size(), kLongestFrame);
    if (!room) return Failure();
    CopyBytes(*room, frame.Body());
    reply.whole = true;
    return true;
}

std::optional<Buffer> CCmsSession::SendAndWait(uint32_t command, Bytes body) {
    const std::lock_guard turn(m_turn);
    if (IsStopping()) {
        LogDebug("[%d]SendCommandUseHeartLink in,m_bCmsStop[%d]", Handle(), 1);
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    PUSH_HEADER header{
        .command = command, .sequence = ++m_sequence, .bodyLength = static_cast<uint32_t>(body.size())};
    if (command == kPushPlayByName || command == kPushPlayByTime) header.version = kVersionWithRequestId;
    const uint32_t waitMs = Period(command == kSlowCommand ? 60s : m_heartbeat.CheckInterval());
    LogInfo("command[0x%x]pCommCond->SendBuf.len[%u]", command, header.bodyLength);

    std::unique_lock lock(m_lock);
    m_exchange = Exchange{.command = command, .sequence = header.sequence};
    // The link's sends only queue: a link that is gone would take the command and never answer.
    bool sent = !m_linkGone;
    lock.unlock();
    sent = sent && m_link.SendAll(ByteWriter().Append(BuildPushHeader(header)).Append(body).View());
    lock.lock();
    if (sent) {
        m_replied.wait_for(lock, std::chrono::milliseconds(waitMs),
                           [this] { return m_exchange->reply || IsStopping() || m_linkGone; });
    }
    const bool replied = m_exchange->reply.has_value();
    Buffer reply = replied ? std::move(*m_exchange->reply) : Buffer();
    m_exchange.reset();

    if (replied) return reply;
    if (IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    if (!sent || m_linkGone) {
        LogError("SendContentWithoutRecv failed!");
        return Fail(ZAFO_ERR_SEND);
    }
    LogError("cms JORM_SemTimedWait m_nTime[%u] failed!", waitMs);
    return Fail(ZAFO_ERR_RECEIVE_TIMEOUT);
}

void CCmsSession::OnData(Bytes chunk) {
    {
        const std::lock_guard lock(m_lock);
        if (m_heartbeat.Touch()) PostException(ZAFO_EXCEPTION_DEVICE_BACK);
    }
    AppendCmsData(chunk);
}

void CCmsSession::AppendCmsData(Bytes chunk) {
    m_received.insert(m_received.end(), chunk.begin(), chunk.end());
    Bytes rest = m_received;
    while (rest.size() >= PUSH_HEADER::kSize) {
        const uint32_t bodyLength = PushFrame(rest).AnnouncedLength();
        if (bodyLength > kLongestFrame - PUSH_HEADER::kSize) {
            // There is no telling where the next frame begins.
            m_link.Mute();
            m_received = Buffer();
            return OnError(ZAFO_ERR_RECEIVE);
        }
        const size_t length = PUSH_HEADER::kSize + bodyLength;
        if (rest.size() < length) break;
        ProcessCmsRecv(rest.first(length));
        rest = rest.subspan(length);
    }
    // A new buffer, so that one large reply does not keep its memory for good.
    if (rest.size() < m_received.size()) m_received = Buffer(rest.begin(), rest.end());
}

void CCmsSession::ProcessCmsRecv(Bytes bytes) {
    const PushFrame frame(bytes);
    switch (frame.Command()) {
    case kDeviceLogout:
        LogInfo("[%d]device logout!", Handle());
        AcknowledgeInTurn(frame, [this] {
            LogDebug("push-RegMessageCallBack device logout[%d] SendResponse!", GetUserID());
            AnnounceGone();
        });
        break;
    case kDeviceNotice: AcknowledgeInTurn(frame, {}); break;
    case kDeviceAlarm: ProcessCmsAlarm(frame.Body()); break;
    default: ProcessReply(bytes);
    }
}

// The answer waits behind the messages that came before, so that a device that has its answer knows the
// application has them too.
void CCmsSession::AcknowledgeInTurn(const PushFrame& frame, Job then) {
    Tell([this, answer = frame.Reply(QuestStatus::Accepted, frame.Flags() | kReplyFlag),
          then = std::move(then)] {
        if (m_link.SendAll(answer) && then) then();
    });
}

void CCmsSession::ProcessReply(Bytes bytes) {
    const PushFrame frame(bytes);
    LogInfo("ProcessCmsRecvProcessCmsRecv, other command:0x%x!", frame.Command());
    const std::lock_guard lock(m_lock);
    if (!m_exchange || m_exchange->reply) return;
    if (frame.Sequence() != m_exchange->sequence || frame.Command() != m_exchange->command) {
        return LogError(
            "cms success,sequence or command is fault,index[%u], m_struHead.dwSequence[%u], "
            "command[%x], m_struHead.dwCommand[%x]!",
            m_exchange->sequence, frame.Sequence(), m_exchange->command, frame.Command());
    }
    m_exchange->reply.emplace(bytes.begin(), bytes.end());
    m_replied.notify_all();
}

void CCmsSession::ProcessCmsAlarm(Bytes body) {
    ZAFO_DVR_ALARM_6001_INFO alarm{};
    if (!FromWire(ConvertCmsAlarm, body, alarm)) return;
    Tell([this, alarm] {
        GetMsgCallBackInstance().DeliverAlarmMessage(FormatMsgHeader(GetUserID(), ZAFO_MESSAGE_6001, true),
                                                     BytesOf(alarm));
    });
}

void CCmsSession::OnError(uint32_t error) {
    LogError("Cms [%d] recv error[%u]!", Handle(), error);
    if (error != ZAFO_ERR_RECEIVE_TIMEOUT) MarkLinkGone();
    CountSilence();
}

// The command that waits, and every one after it, fails at once: the device can only come back by
// registering again, which is another session.
void CCmsSession::MarkLinkGone() {
    const std::lock_guard lock(m_lock);
    m_linkGone = true;
    m_replied.notify_all();
}

// A receive time-out of a whole check interval, which the heartbeat counts, never the link.
bool CCmsSession::OnSilence() {
    LogDebug("518-Cms chan [%d] recv timeout[%d]!", Handle(), ZAFO_ERR_RECEIVE_TIMEOUT);
    CountSilence();
    return false;
}

uint32_t CCmsSession::CheckIntervalMs() const {
    return static_cast<uint32_t>(std::chrono::milliseconds(m_heartbeat.CheckInterval()).count());
}

void CCmsSession::CheckHeartbeat() {
    {
        const std::lock_guard lock(m_lock);
        if (!m_heartbeat.Tick()) return;
    }
    LogDebug("518-Cms chan [%d] recv timeout[%d]!", Handle(), ZAFO_ERR_RECEIVE_TIMEOUT);
    CountSilence();
}

void CCmsSession::CountSilence() {
    std::unique_lock lock(m_lock);
    const Heartbeat::Verdict verdict = m_heartbeat.CountSilence();
    if (verdict.lost) PostException(ZAFO_EXCEPTION_DEVICE_LOST);
    lock.unlock();
    if (!verdict.gone) return;
    LogDebug("push-ProcessRecvException RegMessageCallBack logout[%d]!", GetUserID());
    AnnounceGone();
}

void CCmsSession::AnnounceGone() {
    Tell([this] {
        ZAFO_DVR_PUSH_DEVICE_INFO gone = m_device;
        const WipeOnExit wipe(gone);
        gone.byLogon = 0;
        GetMsgCallBackInstance().InvokeRegisterCallBack(GetUserID(), gone, nullptr);
    });
}

// Callbacks run in order on a worker. On the link's thread, one that sends a command would keep its own reply
// from arriving; on the tick thread, it would hold up every other device.
void CCmsSession::Tell(Job call) {
    const std::lock_guard lock(m_lock);
    if (m_calls.size() >= kMaxWaitingCalls)
        return LogError("Cms [%d] message dropped: the callback does not keep up", Handle());
    m_calls.push_back(std::move(call));
    if (!m_telling)
        m_telling = StartWorker([this] { TellApplication(); }, StackOf(ThreadKind::SessionCallbackWorker));
}

void CCmsSession::TellApplication() {
    std::unique_lock lock(m_lock);
    while (!m_calls.empty()) {
        const Job call = std::move(m_calls.front());
        m_calls.pop_front();
        lock.unlock();
        RunGuarded([&] { Gate().Run(call); });
        lock.lock();
    }
    m_telling = false;
}

}  // namespace quorvex
