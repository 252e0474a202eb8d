#include "module/transfer/NetSerial.h"

#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/AsyncIOManager.h"
#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "base/usercontrol/UserCtrl.h"
#include "jorm/Period.h"
#include "jorm/Wait.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandSerial = 0x30600;
constexpr uint32_t kCommandSerialBlock = 0x30601;
constexpr uint32_t kCommandAlgoDebug = 0x30602;
constexpr uint32_t kCommandAlarmHostSerial = 0x30603;
constexpr uint32_t kReportKeepAlive = 2;
constexpr uint32_t kReportData = 20;
constexpr uint32_t kReportDebugData = 57;
constexpr auto kSendTimeout = 3600ms;

const char* CharsOf(Bytes data) {
    return reinterpret_cast<const char*>(data.data());
}

uint32_t LengthOf(Bytes data) {
    return static_cast<uint32_t>(data.size());
}

}  // namespace

bool CNetSerialSession::Start(int32_t port, ZAFO_SERIAL_CALLBACK callback, void* user) {
    m_onSerial.Store(callback, user);
    return Open(kCommandSerial, port);
}

bool CNetSerialSession::Start(int32_t port, ZAFO_ALGO_DEBUG_CALLBACK callback, void* user) {
    m_onDebug.Store(callback, user);
    return Open(kCommandAlgoDebug, port);
}

bool CNetSerialSession::Start(int32_t port, ZAFO_ALARM_HOST_SERIAL_CALLBACK callback, void* user) {
    m_onAlarmHost.Store(callback, user);
    return Open(kCommandAlarmHostSerial, port);
}

bool CNetSerialSession::Open(uint32_t command, int32_t port) {
    m_command = command;
    m_port = port;
    m_pushMode = m_push.IsNeeded();
    if (m_pushMode)
        return m_push.Request(command, ByteWriter().I32(port).View(), [this] { return Listen(); });
    // A relink that finds no thread of its own is tried again on the timer's, which must be there then.
    PrepareTimer();
    return LinkToDvr();
}

bool CNetSerialSession::LinkToDvr(const OpenRules& rules) {
    return m_link.Open(m_command, ByteWriter().I32(m_port).View(), rules) && Listen();
}

bool CNetSerialSession::Listen() {
    m_linked = true;
    return m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); },
                           .dataEndsSilence = false});
}

// Of the three callbacks, only that of the channel's kind is set. Debug data alone does not show that the
// channel is alive.
void CNetSerialSession::OnReport(const Frame& report) {
    if (report.code == kReportKeepAlive || report.code == kReportData) m_link.EndSilence();
    if (report.code == kReportData) {
        m_onSerial(Handle(), CharsOf(report.payload), LengthOf(report.payload));
        m_onDebug(Handle(), m_port, CharsOf(report.payload), LengthOf(report.payload));
    } else if (report.code != kReportDebugData) {
        return;
    }
    ByteReader reader = report.Reader();
    const int32_t value = reader.I32();
    const int32_t kind =
        report.code == kReportData ? ZAFO_ALARM_HOST_SERIAL_DATA : ZAFO_ALARM_HOST_SERIAL_DEBUG;
    if (reader.Ok()) m_onAlarmHost(Handle(), value, kind, CharsOf(reader.Rest()), LengthOf(reader.Rest()));
}

void CNetSerialSession::OnLost(uint32_t error) {
    LogError("Serial port [%d] recv error[%u]!", Handle(), error);
    m_linked = false;
    const RelinkRules rules{.kind = "serial",
                            .reconnecting = ZAFO_EXCEPTION_SERIAL_RECONNECTING,
                            .reconnected = ZAFO_EXCEPTION_SERIAL_RECONNECTED,
                            .onLoss = [this, error] { PostException(ZAFO_EXCEPTION_SERIAL, error); },
                            .mayReconnect = !m_pushMode,
                            .withoutThread = RetryWithoutThread::AfterPause};
    m_link.Relink(rules, [this] { return Relink(); });
}

bool CNetSerialSession::Relink() {
    if (const std::optional<JORM_ADDR_T> address = GetDeviceAddress(GetUserID())) {
        LogInfo("Serial port [%d] reconnect to dvr[%s:%u]!", Handle(), JORM_GetAddrString(*address).c_str(),
                unsigned{JORM_GetAddrPort(*address)});
    }
    return LinkToDvr({.resolveAgain = true});
}

bool CNetSerialSession::Send(int32_t value, Bytes data) {
    LogInfo("[%d] SerialSend in,nLen[%zu]", Handle(), data.size());
    const std::lock_guard lock(m_sendLock);
    // All packets go on the one link, even if another takes its place meanwhile.
    const LINK_HANDLE link = m_link.Link();
    if (!link || !m_linked) return Fail(ZAFO_ERR_SEND);
    if (m_unsentOn.lock() != link) m_unsent.clear();
    m_unsentOn = link;

    const Deadline deadline(Period(kSendTimeout));
    // Keeps what is left of a packet that the device has seen the beginning of.
    const auto send = [&](const Buffer& bytes, bool begun) {
        const size_t sent = link->SendContentWithoutRecv(bytes, deadline.RemainingMs());
        const Bytes rest = Bytes(bytes).subspan(sent);
        if (begun || sent > 0) m_unsent.assign(rest.begin(), rest.end());
        return rest.empty();
    };
    if (!m_unsent.empty() && !send(std::exchange(m_unsent, {}), true)) return Fail(ZAFO_ERR_SEND);
    for (ByteReader reader(data); reader.Remaining() > 0;) {
        const Bytes block = reader.Take(std::min<size_t>(reader.Remaining(), ZAFO_SERIAL_BLOCK_SIZE));
        const uint32_t length = uint32_t{Frame::kHeadSize} + LengthOf(block);
        if (!send(ByteWriter().U32(length).I32(value).Append(block).Take(), false))
            return Fail(ZAFO_ERR_SEND);
    }
    return true;
}

bool Serial3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept) {
    return AttachDeviceLink<CNetSerialEngine>(userId, handle, socket, accept);
}

bool SendToSerialPort(const Device& device, uint32_t port, uint32_t index, Bytes data) {
    return SimpleCommandToDvr(device, kCommandSerialBlock,
                              ByteWriter().U32(port).U32(index).Append(data).View());
}

}  // namespace quorvex
