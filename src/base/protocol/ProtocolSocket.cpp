#include "base/protocol/ProtocolSocket.h"

#include <array>
#include <thread>

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/DeviceStatus.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/ReplyReader.h"
#include "base/protocol/RequestHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/protocol/SocketKind.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"
#include "jorm/Period.h"
#include "jorm/SocketOptions.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

// Closing resets the connection, so bytes that no reply has confirmed get this long to leave.
constexpr std::chrono::milliseconds kCloseGrace(5);

// This and the helpers below are kept out of the flat paths of commands, which seldom need them.
[[gnu::noinline]] JORM_ADDR_T ChosenLocalAddress(int family) {
    const LocalAddresses& local = GetLocalAddresses();
    if (family == kFamilyIPv6) return JORM_MakeAddr6(local.GetLocalIPv6Addr(), 0);
    return JORM_MakeAddr(kFamilyIPv4, local.GetLocalIPv4Text(), 0).value_or(JORM_ADDR_T{});
}

JORM_ADDR_T AnyAddressLike(const JORM_ADDR_T& address) {
    return JORM_MakeAddr(address.family, "", JORM_GetAddrPort(address)).value_or(JORM_ADDR_T{});
}

// A link with its own thread leaves the choice of the interface to the system.
[[gnu::noinline]] JORM_ADDR_T GroupInterface(const LINK_PARAM& param) {
    return LinkKindOf(param) == LinkKind::AsyncIO ? param.localAddress : AnyAddressLike(param.localAddress);
}

// For log lines.
[[gnu::noinline]] std::string AddressText(const JORM_ADDR_T& address) {
    return JORM_GetAddrString(address);
}

}  // namespace

ProtocolSocket::ProtocolSocket(const LINK_PARAM& param, Socket adopted)
    : m_socket(std::move(adopted)), m_param(param), m_linkVersion(param.linkVersion) {}

ProtocolSocket::~ProtocolSocket() {
    ShutDown();
    if (m_unanswered) std::this_thread::sleep_for(std::chrono::milliseconds(Period(kCloseGrace)));
}

bool ProtocolSocket::Open(const Event* stop) {
    if (m_param.type > LinkType::Rtp) return Fail(ZAFO_ERR_PARAMETER);
    const GlobalCtrl& global = GetGlobalCtrl();
    if (m_param.connectWaitMs == 0) m_param.connectWaitMs = global.GetConnectTime();
    // Read once: the application may change the choice meanwhile, and a bind decided apart from the address
    // it binds to could bind to none.
    const bool bind = GetLocalAddresses().IsValidIPSet();
    if (bind && m_param.localAddress.family == kFamilyAny) {
        m_param.localAddress = ChosenLocalAddress(m_param.deviceAddress.family);
    }
    return CreateSocket(global) && (m_param.type == LinkType::Multicast ? JoinGroup() : Connect(bind, stop));
}

bool ProtocolSocket::CreateSocket(const GlobalCtrl& global) {
    const JORM_ADDR_T& device = m_param.deviceAddress;
    const bool tcp = SocketKindOf(m_param.type) == SocketKind::Stream;
    // Every wait here polls, so a connect needs no switch of the mode, and a long link's reads want it.
    m_socket = tcp ? Socket::Tcp(device.family, SocketMode::NonBlocking)
                   : Socket::Udp(device.family, SocketMode::NonBlocking);
    if (!m_socket) {
        LogError(
            "[IOrynProtocolInstance::CreateSocket]this=%#x, [%s:%d] CreateSocket FAILED, sock_family=%d, "
            "protocol=%d, sys_err=%d",
            LogId(this), AddressText(device).c_str(), JORM_GetAddrPort(device), device.family,
            static_cast<int>(m_param.type), JORM_GetLastError());
        return Fail(ZAFO_ERR_CREATE_SOCKET);
    }
    JORM_SetReuseAddr(m_socket, true);
    if (tcp) {
        JORM_SetNoDelay(m_socket, !global.GetNetworkEnvironment());
        JORM_LingerOn(m_socket, 0);
    }
    return true;
}

bool ProtocolSocket::Connect(bool bind, const Event* stop) {
    if (bind && !JORM_Bind(m_socket, m_param.localAddress)) {
        LogError(
            "[IOrynProtocolInstance::CheckEnableBind] this=%#x, socket=%d, bind socket FAILED, sys_err=%d",
            LogId(this), LogId(Handle()), JORM_GetLastError());
        return Fail(ZAFO_ERR_BIND);
    }
    if (m_param.pushHeader) return true;

    const JORM_ADDR_T& device = m_param.deviceAddress;
    if (!JORM_ConnectNonBlocking(m_socket, device, m_param.connectWaitMs, stop)) {
        LogError(
            "[IOrynProtocolInstance::DoRealConnect] connect %s:%d FAILED, socket=%d, this=%#x, cmd=%#x, "
            "sys_err=%d",
            AddressText(device).c_str(), JORM_GetAddrPort(device), LogId(Handle()), LogId(this),
            m_param.command, JORM_GetLastError());
        return Fail(ZAFO_ERR_CONNECT);
    }
    if (!bind) JORM_GetSocketAddr(m_socket, &m_param.localAddress, nullptr);
    if (m_param.command != kCommandKeepAlive && IsLogged(LogLevel::Info)) {
        LogInfo("[IOrynProtocolInstance::DoRealConnect] connect %s:%d OK, socket=%d, this=%#x, cmd=%#x",
                AddressText(device).c_str(), JORM_GetAddrPort(device), LogId(Handle()), LogId(this),
                m_param.command);
    }
    return true;
}

[[gnu::noinline]] bool ProtocolSocket::JoinGroup() {
    // A socket bound to a unicast address would not see the group's datagrams.
    const JORM_ADDR_T any = AnyAddressLike(m_param.localAddress);
    const std::string anyText = JORM_GetAddrString(any);
    const std::string groupText = JORM_GetAddrString(m_param.groupAddress);
    const uint16_t groupPort = JORM_GetAddrPort(m_param.groupAddress);
    LogDebug(
        "[IOrynProtocolInstance::CreateMCastConnection]this=%#x, socket=%d, join multi-cast group[%s, %d] "
        "[%s %d]",
        LogId(this), LogId(Handle()), groupText.c_str(), groupPort, anyText.c_str(), JORM_GetAddrPort(any));
    if (!JORM_Bind(m_socket, any)) {
        LogError(
            "[IOrynProtocolInstance::CreateMCastConnection]this=%#x, socket=%d, bind[%s, %d] before join "
            "multi-cast group failed, sys_err=%d",
            LogId(this), LogId(Handle()), anyText.c_str(), JORM_GetAddrPort(any), JORM_GetLastError());
        return Fail(ZAFO_ERR_BIND);
    }
    m_inGroup = JORM_JoinMultiCastGroup(m_socket, GroupInterface(m_param), m_param.groupAddress);
    if (m_inGroup) return true;
    LogError(
        "[IOrynProtocolInstance::CreateMCastConnection]this=%#x, socket=%d, join multi-cast group[%s, %d] "
        "failed, sys_err=%d",
        LogId(this), LogId(Handle()), groupText.c_str(), groupPort, JORM_GetLastError());
    return Fail(ZAFO_ERR_JOIN_MULTICAST);
}

void ProtocolSocket::ShutDown() {
    if (!m_socket || m_shutDown.exchange(true)) return;
    if (m_inGroup) {
        JORM_LeaveMultiCastGroup(m_socket, GroupInterface(m_param), m_param.groupAddress);
    }
    // Every command ends here, and the line is seldom wanted.
    if (IsLogged(LogLevel::Info)) {
        LogInfo("[StopLinkInConnection] close socket[%d], this=%#x, command=%#x", LogId(Handle()),
                LogId(this), m_param.command);
    }
    JORM_ShutDown(m_socket);
}

Buffer ProtocolSocket::Request(uint32_t command, Bytes body) const {
    return BuildRequest(m_param, m_linkVersion, command, body);
}

size_t ProtocolSocket::Send(Bytes bytes, uint32_t timeoutMs, const Event* stop) {
    if (bytes.empty()) return 0;
    NoteUnansweredSend();
    const size_t sent = JORM_SendWithTimeOut(m_socket, bytes, timeoutMs, stop);
    if (sent < bytes.size()) SetLastError(ZAFO_ERR_SEND);
    return sent;
}

bool ProtocolSocket::SendAll(Bytes bytes, const Event* stop) {
    NoteUnansweredSend();
    if (bytes.empty()) return true;
    if (stop && stop->IsSet()) return Fail(ZAFO_ERR_SEND);
    // There nearly always is room for all of it, and only a wait needs the time-out.
    const int first = SendIfRoom(m_socket, bytes);
    if (first > 0 && static_cast<size_t>(first) == bytes.size()) return true;
    const size_t firstRound = SendTheRest(m_socket, bytes, first, GetGlobalCtrl().GetLongTimeOut(), stop);
    if (firstRound == 0) return Fail(ZAFO_ERR_SEND);
    bytes = bytes.subspan(firstRound);
    while (!bytes.empty()) {
        const size_t sent = JORM_SendWithTimeOut(m_socket, bytes, GetGlobalCtrl().GetLongTimeOut(), stop);
        if (sent == 0) return Fail(ZAFO_ERR_SEND);
        bytes = bytes.subspan(sent);
    }
    return true;
}

bool ProtocolSocket::SendRequest(uint32_t command, Bytes body, const Event* stop) {
    // A small request is built here rather than on the heap; only one above the room takes a buffer.
    std::array<uint8_t, kRequestRoom> room;
    const std::optional<size_t> size = WriteRequest(room, m_param, m_linkVersion, command, body);
    Buffer large = size ? Buffer() : Request(command, body);
    const bool sent = SendAll(size ? Bytes(room).first(*size) : Bytes(large), stop);
    // A login's request carries its credentials, and a setting's may carry a password.
    Wipe(MutableBytes(room).first(size.value_or(kLongestRequestHeader)));
    Wipe(large);
    if (sent) return true;
    LogError(
        "[IOrynProtocolInstance::SendHeaderWithoutRecv]JORM_Send failed, sys_err=%d, cmd=%#x, this=%#x, "
        "socket=%d",
        JORM_GetLastError(), command, LogId(this), LogId(Handle()));
    return Failure();
}

bool ProtocolSocket::ReceiveReply(RECV_BUF& reply, const Event* stop) {
    return ReceiveReplyBy(DoReplyRecv, reply, stop);
}

bool ProtocolSocket::ReceiveLastReply(RECV_BUF& reply, const Event* stop) {
    return ReceiveReplyBy(DoLastReplyRecv, reply, stop);
}

bool ProtocolSocket::ReceiveReplyBy(ReplyRecv receive, RECV_BUF& reply, const Event* stop) {
    reply.ClearResult();
    if (!receive(m_socket, m_param, reply, stop)) return Failure();
    m_unanswered = false;
    if (CheckDeviceStatus(reply.status)) return true;
    if (reply.status != kStatusEncryptLogin && reply.status != kStatusChallenge) {
        LogError("[IOrynProtocolInstance::DoReplyRecv] status[%u] is wrong, this=%#x, socket=%d",
                 reply.status, LogId(this), LogId(Handle()));
    }
    return Failure();
}

bool ProtocolSocket::ReceiveContent(RECV_BUF& reply, const Event* stop) {
    reply.ClearResult();
    const bool received = reply.http ? HttpReplyRecv(m_socket, reply, stop)
                                     : LengthPrefixedReplyRecv(m_socket, m_param, reply, stop);
    if (received) m_unanswered = false;
    return received;
}

bool ProtocolSocket::Exchange(uint32_t command, Bytes body, RECV_BUF& reply, const Event* stop) {
    reply.ClearResult();
    return SendRequest(command, body, stop) && ReceiveReply(reply, stop);
}

bool ShellExecuteCommand(const LINK_PARAM& param, Bytes body, RECV_BUF& reply, const Event* stop) {
    return ShellExecuteCommand([&] { return param; }, body, reply, stop);
}

}  // namespace quorvex
