#include "module/longcfg/LongCfgSession.h"

#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr uint32_t kAcknowledgeWaitMs = 500;

}  // namespace

bool CLongCfgSession::LongCfgStart(Bytes request) {
    if (m_command.kind == RemoteKind::Upload) return StartUpload(request);
    if (m_command.kind == RemoteKind::Pushable && m_push.IsNeeded()) {
        return m_push.Request(m_command.deviceCommand, request, [this] { return Listen(); });
    }
    return m_link.Open(m_command.deviceCommand, request) && Listen();
}

bool CLongCfgSession::StartUpload(Bytes request) {
    const Bytes body = request.first(request.size() - ZAFO_UPLOAD_PATH_SIZE);
    auto file = UploadSource::Open(std::string(TextOf(request.subspan(body.size()))));
    if (!file || !m_link.Open(m_command.deviceCommand, body)) return false;
    const uint32_t length = file->Length();
    LogInfo("file length: %u", length);
    // An empty file makes no packet, but the device awaits its length word.
    if (length == 0)
        return m_link.SendAll(ByteWriter().U32(sizeof length).View(), kAcknowledgeWaitMs) && Listen();

    m_inMidData = true;
    SendPlan plan = SendPlan::Paced(LengthWord::OnceWithItself, 0);
    plan.onSent = [this, length](uint32_t position, uint32_t count) {
        m_inMidData = position + count < length;
    };
    plan.onFailed = [this](uint32_t error) { OnLost(error); };
    if (!Listen()) return false;
    // A callback that has stopped the session already leaves the start successful.
    return m_sender.Start(std::move(*file), std::move(plan)) || IsStopping();
}

bool CLongCfgSession::Listen() {
    return m_link.Receive({.onData = [this](Bytes packet) { LongCfgRecvCallBack(packet); },
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

void CLongCfgSession::LongCfgRecvCallBack(Bytes packet) {
    if (IsStopping() || LongCfgDispatch(m_command, *this, packet)) return;
    EndExchange();
    if (m_command.kind == RemoteKind::Upload && m_inMidData) m_sender.Finish();
}

void CLongCfgSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("session id:[%d]long config timeout!", Handle());
    } else {
        LogError("session id:[%d] long config recv error status:[%u]!", Handle(), error);
    }
    SetState(ZAFO_SDK_CALLBACK_STATUS_FAILED);
    // Closing the link ends a write that a stalled device would hold for ever.
    if (m_command.kind == RemoteKind::Upload) m_sender.Finish();
    if (m_command.kind == RemoteKind::DataStream) m_link.Close();
    m_command.handler(*this, m_command.result, nullptr);
    EndExchange();
}

void CLongCfgSession::EndExchange() {
    m_link.Mute();
    const std::lock_guard lock(m_lock);
    m_over = true;
}

void CLongCfgSession::SessionStop() {
    {
        const std::lock_guard acknowledging(m_acknowledgeLock);
        // A caller who holds this is in the middle of a write.
        const std::unique_lock sending(m_sendLock, std::try_to_lock);
        std::unique_lock lock(m_lock);
        m_roomInRing.notify_all();
        const bool finished = m_finished;
        lock.unlock();
        if (!finished && sending && !m_inMidData) SendAcknowledgement(LONGCFG_ACK_END);
    }
    if (const LINK_HANDLE link = m_link.Link()) {
        LogDebug("[CLongCfgSession::LinkClose] session id:%d command index: %d!", Handle(),
                 LogId(link.get()));
    }
    if (m_command.kind == RemoteKind::Upload) m_sender.Finish();
    m_link.Close();
}

LONGCFG_GETNEXT_RESULT CLongCfgSession::GetNextRemoteConfig(MutableBytes record) {
    const std::lock_guard lock(m_lock);
    if (m_ring.Get(record)) {
        m_roomInRing.notify_all();
        return LONGCFG_GETNEXT_RECORD;
    }
    if (m_finished) return LONGCFG_GETNEXT_FINISHED;
    // Some frames end a list without a state to show for it.
    const bool failed = m_state == ZAFO_SDK_CALLBACK_STATUS_FAILED ||
                        m_state == ZAFO_SDK_CALLBACK_STATUS_EXCEPTION ||
                        (m_over && m_command.kind == RemoteKind::List);
    return failed ? LONGCFG_GETNEXT_FAILED : LONGCFG_GETNEXT_WAIT;
}

uint32_t CLongCfgSession::GetRemoteConfigState() const {
    const std::lock_guard lock(m_lock);
    return m_state;
}

bool CLongCfgSession::SendRemoteConfig(Bytes data) {
    if (m_command.kind != RemoteKind::DataStream) return Fail(ZAFO_ERR_CALL_ORDER);
    const std::lock_guard lock(m_sendLock);
    if (IsStopping()) return Fail(ZAFO_ERR_SEND);
    LogInfo("[%d] SerialSend in,nLen[%zu]", Handle(), data.size());
    if (m_link.SendAll(data)) return true;
    m_inMidData = true;
    return false;
}

void CLongCfgSession::SetState(uint32_t state) {
    const std::lock_guard lock(m_lock);
    m_state = state;
}

void CLongCfgSession::Finish(std::optional<uint32_t> state, bool acknowledge) {
    const std::lock_guard acknowledging(m_acknowledgeLock);
    // The stop says the last word then.
    if (IsStopping()) return;
    {
        const std::lock_guard lock(m_lock);
        m_state = state.value_or(m_state);
        m_finished = true;
    }
    if (acknowledge) SendAcknowledgement(LONGCFG_ACK_END);
}

void CLongCfgSession::Acknowledge(uint32_t code) {
    const std::lock_guard acknowledging(m_acknowledgeLock);
    if (!IsStopping()) SendAcknowledgement(code);
}

// A link that fails here shows it on its receiving side.
void CLongCfgSession::SendAcknowledgement(uint32_t code) {
    const LastErrorKeeper keeper;
    m_link.Send(ByteWriter().U32(Frame::kHeadSize).U32(code).View(), kAcknowledgeWaitMs);
}

bool CLongCfgSession::Queue(Bytes record) {
    std::unique_lock lock(m_lock);
    while (!m_ring.Put(record)) {
        if (IsStopping()) return false;
        m_roomInRing.wait(lock);
    }
    return true;
}

void CLongCfgSession::CallGeneral(uint32_t type, const void* buffer, size_t length) {
    if (!m_callbacks.general) return;
    Gate().Run([&] { m_callbacks.general(type, buffer, static_cast<uint32_t>(length), m_callbacks.user); });
}

void CLongCfgSession::CallState(uint32_t state) {
    if (m_callbacks.state) Gate().Run([&] { m_callbacks.state(Handle(), state, m_callbacks.user); });
}

void CLongCfgSession::CallGps(uint32_t type, Bytes record) {
    if (!m_callbacks.gps) return;
    const auto length = static_cast<uint32_t>(record.size());
    Gate().Run([&] { m_callbacks.gps(Handle(), type, record.data(), length, m_callbacks.user); });
}

std::optional<int32_t> StartRemoteConfig(const Device& device, uint32_t command, const void* input,
                                         uint32_t length, const RemoteCallbacks& callbacks) {
    const RemoteCommand* const row = FindRemoteCommand(command);
    if (!row) return Failure();
    const std::optional<Buffer> body = ConvertRemoteInput(*row, input, length);
    if (!body) return Failure();
    return StartFixedCommand(device, command, *body, callbacks);
}

std::optional<int32_t> StartFixedCommand(const Device& device, uint32_t command, Bytes body,
                                         const RemoteCallbacks& callbacks) {
    const RemoteCommand* const row = FindRemoteCommand(command);
    if (!row) return Failure();
    return CLongCfgEngine::CreateWith(
        device.UserId(), [&](CLongCfgSession& session) { return session.LongCfgStart(body); }, device, *row,
        callbacks);
}

bool LongCfg3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept) {
    return AttachDeviceLink<CLongCfgEngine>(userId, handle, socket, accept);
}

}  // namespace quorvex
