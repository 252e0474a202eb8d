#include "module/matrix/PassiveDecodeSession.h"

#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/DeviceStatus.h"
#include "base/sdklog/SdkLog.h"
#include "base/wire/AddressText.h"
#include "jorm/Period.h"
#include "module/config/decoder/DecoderRequest.h"

namespace quorvex {
namespace {

constexpr LinkCommand kCommandStart{0x40538, {.framing = Framing::Stream}};
constexpr uint32_t kCommandStop = 0x40539;
constexpr uint32_t kCommandControl = 0x4053A;
constexpr uint32_t kStatusNotPermitted = 5;
constexpr uint32_t kStatusMustWait = 25;

constexpr uint32_t kAnnouncementSize = 20;
constexpr size_t kPacketSize = 10240;
constexpr uint32_t kSendBufferFactor = 64;
constexpr int kSilenceLimit = 6;
constexpr std::chrono::seconds kHandOverWait(2);

void ConvertControl(OnWire<28> wire, ZAFO_DVR_PASSIVE_DECODE_CONTROL& control) {
    wire.SizeWord(control, kUncheckedHead);
    wire.At(4, control.dwCode);
    wire.At(8, control.dwParameter);
    wire.At(12, control.byMoreParameters);
}

}  // namespace

bool PassiveDecodeControl(const Device& device, int32_t channel,
                          const ZAFO_DVR_PASSIVE_DECODE_CONTROL* control) {
    return ChannelRequest(device, kCommandControl, channel).Record(ConvertControl, control).Send();
}

bool CPassiveDecodeSession::Start(int32_t channel, const ZAFO_DVR_PASSIVE_DECODE_PARAM* param) {
    m_channel = channel;
    CopyBytes(MutableBytesOf(m_param),
              BytesAt(param, offsetof(ZAFO_DVR_PASSIVE_DECODE_PARAM, byReserved149)));
    if (!LinkToDvr()) {
        LogError("CPassiveDecodeSession LinkToDvr failed!");
        return Failure();
    }
    m_restart = true;
    if (IsUdp() && !OpenUdpLink()) {
        LogError("Passive createudplink failed");
        return Failure();
    }
    EnlargeSendBuffer();
    if (!Listen()) return Failure();
    m_started = StartWorker([this] { PassiveDecodeThread(); });
    if (!m_started) LogError("Passive create pThreadProc failed[syserr: %d]", JORM_GetLastError());
    return m_started;
}

void CPassiveDecodeSession::SessionStop() {
    const LastErrorKeeper keeper;
    {
        const std::lock_guard lock(m_lock);
        m_changed.notify_all();
    }
    if (m_started) ChannelByteRequest(GetDevice(), kCommandStop, m_channel).Send();
    CloseLinks();
    LogInfo("CPassiveDecodeSession Session Fini!");
}

Buffer CPassiveDecodeSession::StartBody() const {
    ByteWriter body;
    body.U8(static_cast<uint8_t>(m_channel)).PadTo(4);
    body.U16(m_param.wProtocol).U16(m_param.wPort).U32(ParseIPv4(TextOf(m_param.struSource.sIPv4))).PadTo(32);
    return body.U8(m_param.byStreamMode).U8(m_restart ? 1 : 0).U8(1).PadTo(40).Take();
}

bool CPassiveDecodeSession::LinkToDvr() {
    RECV_BUF reply;
    if (m_tcp.Open(kCommandStart, StartBody(), reply, LinkType::Tcp, {.resolveAgain = m_restart})) {
        LogInfo("CPassiveDecodeSession return ok");
        m_direct = static_cast<uint8_t>(reply.value) == 1 && m_param.byStreamMode == 1;
        return true;
    }
    LogError(
        "CPassiveDecodeSession SendCommandWithRecv failed, m_nTcpCommandIndex: %d, RecvBuf.nDvrStatus : %d!",
        -1, static_cast<int>(reply.status));
    switch (reply.status) {
    case kStatusNotPermitted:
        LogError("CPassiveDecodeSession OPER_NOPERMIT OPER_NOPERMIT OPER_NOPERMIT");
        m_restart = false;
        break;
    case kStatusMustWait: LogError("CPassiveDecodeSession NEEDWAIT"); break;
    case kStatusLoginForgotten: LogError("CPassiveDecodeSession return ERROR333"); break;
    default: LogError("CPassiveDecodeSession return ERROR"); break;
    }
    return Failure();
}

bool CPassiveDecodeSession::OpenUdpLink() {
    std::optional<LINK_PARAM> param = m_udp.Param(kCommandStart);
    if (!param) return Failure();
    param->type = LinkType::Udp;
    JORM_SetAddrPort(param->deviceAddress, m_param.wPort);
    JORM_SetAddrPort(param->localAddress, m_param.wPort);
    return m_udp.Connect(*param);
}

void CPassiveDecodeSession::EnlargeSendBuffer() {
    if (const LINK_HANDLE link = DataLink().Link()) link->EnlargeSocketBuffer(kSendBufferFactor, 1);
}

bool CPassiveDecodeSession::Listen() {
    m_records.Forget();
    m_nTimeDegree = 0;
    // The silence is counted here, because a pause or a decode error does not end it.
    const auto onSilence = [this] {
        LogInfo("CPassiveDecodeSession ZAFO_DVR_NETWORK_RECV_TIMEOUT nStatus = %d, m_nTimeDegree = %d",
                ZAFO_ERR_RECEIVE_TIMEOUT, m_nTimeDegree);
        if (++m_nTimeDegree >= kSilenceLimit) LoseLink();
        return false;
    };
    const auto onLost = [this](uint32_t error) {
        LogError("CPassiveDecodeSession other nStatus : %d", static_cast<int>(error));
        LoseLink();
    };
    return m_tcp.Receive(
        {.onData = [this](Bytes data) { RecvDataCallBack(data); }, .onLost = onLost, .onSilence = onSilence});
}

void CPassiveDecodeSession::CloseLinks() {
    m_tcp.Close();
    m_udp.Close();
}

void CPassiveDecodeSession::LoseLink() {
    m_tcp.Mute();
    // This ends a send that is stuck on the dead link.
    if (const LINK_HANDLE link = m_tcp.Link()) link->StopLinkInConnection();
    const std::lock_guard lock(m_lock);
    m_lost = m_paused = true;
    m_changed.notify_all();
}

void CPassiveDecodeSession::RecvDataCallBack(Bytes data) {
    m_records.Feed(data, [&](int32_t status) { OnStatus(status, static_cast<int>(data.size())); });
}

void CPassiveDecodeSession::OnStatus(int32_t status, int length) {
    LogInfo("CPassiveDecodeSession recv dev status : %d,nDatalen : %d,nStatus: %d", status, length, 0);
    if (status != ZAFO_PASSIVE_PAUSED && status != ZAFO_PASSIVE_DECODE_ERROR) m_nTimeDegree = 0;
    const std::lock_guard lock(m_lock);
    m_status = status;
    switch (status) {
    case ZAFO_PASSIVE_READY:
        m_errorCount = 0;
        if (m_block && m_block->stage == Announced) m_block->stage = ToSend;
        m_changed.notify_all();
        LogInfo("normal, handle = %d", Handle());
        break;
    case ZAFO_PASSIVE_PAUSED:
        m_paused = true;
        LogInfo("pause, handle = %d,len = %d", Handle(), length);
        break;
    case ZAFO_PASSIVE_RESUMED:
        m_errorCount = 0;
        m_paused = false;
        LogInfo("resume, handle = %d,len = %d", Handle(), length);
        break;
    case ZAFO_PASSIVE_DECODE_ERROR: LogError("PASSIVEDECODE_ERROR, error times = %u", ++m_errorCount); break;
    case ZAFO_PASSIVE_HEARTBEAT: LogInfo("heart, handle = %d,len = %d", Handle(), length); break;
    default: LogInfo("OTHER STATUS =  %d+++++++++", status); break;
    }
}

std::optional<int32_t> CPassiveDecodeSession::PassiveDecodeGetStatus() const {
    const std::lock_guard lock(m_lock);
    if (!m_status) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_status;
}

bool CPassiveDecodeSession::PassiveDecodeSendData(Bytes data) {
    if (!data.data() || data.size() > ZAFO_MAX_PASSIVE_DECODE_BLOCK) return Fail(ZAFO_ERR_PARAMETER);
    const std::lock_guard turn(m_handOver);
    const auto block = std::make_shared<Block>(Block{Buffer(data.begin(), data.end()), ToAnnounce});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Period(kHandOverWait));
    std::unique_lock lock(m_lock);
    const auto wait = [&](auto done) {
        m_changed.wait_until(lock, deadline, [&] { return done() || IsStopping(); });
    };

    // A block whose caller gave up goes first: the device is waiting for its bytes.
    wait([&] { return !m_block || m_paused; });
    if (m_paused) return Fail(ZAFO_ERR_DEVICE_BUSY);
    if (!m_block && !IsStopping()) {
        if (m_direct) block->stage = ToSend;
        if (!m_direct) LogInfo("post m_semNeedSend!");
        m_block = block;
        m_changed.notify_all();
        wait([&] { return m_block != block; });
    }
    if (block->stage == Sent) return true;

    // Withdraws this block if the device hasn't heard of it, or an earlier one that it has now ignored twice.
    const Block::Stage unstarted = m_block != block ? Announced : m_direct ? ToSend : ToAnnounce;
    if (m_block && m_block->stage == unstarted) FinishBlock(Dropped);
    return Fail(IsStopping() ? ZAFO_ERR_CALL_ORDER : ZAFO_ERR_SEND);
}

void CPassiveDecodeSession::FinishBlock(Block::Stage result) {
    if (m_block) m_block->stage = result;
    m_block.reset();
    m_changed.notify_all();
}

void CPassiveDecodeSession::PassiveDecodeThread() {
    while (ServeBlocks() && CheckReLink()) {
    }
    if (IsStopping()) {
        LogInfo("PassiveDecodeThread recv m_semExitThread!");
    } else {
        LogError("PassiveDecodeThread exception exit!");
        PostException(ZAFO_EXCEPTION_PASSIVE_DECODE);
    }
    LogInfo("PassiveDecodeThread thread end!");
}

// Until the link is lost, which gives true, or the session stops.
bool CPassiveDecodeSession::ServeBlocks() {
    std::unique_lock lock(m_lock);
    for (;;) {
        m_changed.wait(lock,
                       [&] { return IsStopping() || m_lost || (m_block && m_block->stage != Announced); });
        if (IsStopping() || m_lost) break;
        const std::shared_ptr<Block> block = m_block;
        const bool announce = block->stage == ToAnnounce;
        block->stage = announce ? Announced : Sending;
        lock.unlock();
        const bool sent =
            announce ? DoSendPassiveCommand(block->data.size()) : DoSendPassiveDecodeData(block->data);
        lock.lock();
        if (m_block == block && !(announce && sent)) FinishBlock(sent ? Sent : Dropped);
    }
    FinishBlock(Dropped);
    return !IsStopping();
}

bool CPassiveDecodeSession::DoSendPassiveCommand(size_t length) {
    LogInfo("PassiveDecodeThread recv m_semNeedSend!");
    if (!m_tcp.SendAll(ByteWriter()
                           .U32(kAnnouncementSize)
                           .U32(static_cast<uint32_t>(length))
                           .PadTo(kAnnouncementSize)
                           .View())) {
        LogError("CPassiveDecodeSession DoSendPassiveCommand SendContentWithoutRecv failed!");
        return Failure();
    }
    LogInfo("CPassiveDecodeSession DoSendPassiveCommand return ok!");
    return true;
}

bool CPassiveDecodeSession::DoSendPassiveDecodeData(Bytes data) {
    while (!data.empty()) {
        const Bytes packet = data.first(std::min(data.size(), kPacketSize));
        if (!DataLink().SendAll(packet)) return Failure();
        data = data.subspan(packet.size());
    }
    LogInfo("CPassiveDecodeSession DoSendPassiveDecodeData return ok!");
    return true;
}

bool CPassiveDecodeSession::CheckReLink() {
    LogError("CPassiveDecodeSession timeout!");
    CloseLinks();
    const auto reconnect = GetGlobalCtrl().GetReconnect();
    if (!reconnect.enabled) return false;
    LogInfo("CheckReLink");
    while (m_restart && Pause(GlobalCtrl::RelinkPauseMs(reconnect.intervalMs))) {
        LogInfo("RelinkToDvr");
        if (Relink()) return true;
        CloseLinks();
    }
    return false;
}

bool CPassiveDecodeSession::Relink() {
    if (!LinkToDvr()) {
        LogError("PassiveDecodeUDPThread udp mode relink tcp failed!");
        return Failure();
    }
    if (IsUdp() && !OpenUdpLink()) {
        LogError("PassiveDecodeUDPThread udp mode relink udp failed!");
        return Failure();
    }
    EnlargeSendBuffer();
    LogInfo("Passive createudplink success");
    // The lock keeps the new link's first status from being overwritten.
    const std::lock_guard lock(m_lock);
    if (!Listen()) return Failure();
    m_lost = m_paused = false;
    m_status = ZAFO_PASSIVE_RESUMED;
    return true;
}

}  // namespace quorvex
