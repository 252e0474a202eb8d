#include "module/preview/PreviewLinks.h"

#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Wipe.h"
#include "module/preview/StreamRequest.h"

namespace quorvex {
namespace {

using Carrier = StreamFormat::Carrier;

constexpr size_t kHeadSize = 40;
constexpr size_t kReplyRoom = 512;
// Room for the bursts of a stream.
constexpr uint32_t kTcpBufferFactor = 16;
constexpr uint32_t kDatagramBufferFactor = 32;

void EnlargeReceiveBuffer(SessionLink& link, uint32_t factor) {
    if (const LINK_HANDLE open = link.Link()) open->EnlargeSocketBuffer(1, factor);
}

Buffer TakeHead(ByteReader& reply) {
    Buffer head(kHeadSize);
    reply.CopyTo(head);
    return head;
}

LinkCommand PushCommand(const PREVIEW_PARA_EX& para) {
    return StreamCommand(
        {.nPreviewMode = para.udp ? ZAFO_LINK_UDP : ZAFO_LINK_TCP, .requestForm = para.requestForm});
}

}  // namespace

std::optional<StreamFormat> PreviewLinks::Open(const PREVIEW_PARA& para) {
    std::optional<StreamFormat> format = LinkToDvr(para);
    if (format) return format;
    CloseLinks();
    LogError("[%d] preview MainPreview link failed!!!", m_session.Handle());
    return Failure();
}

std::optional<StreamFormat> PreviewLinks::LinkToDvr(const PREVIEW_PARA& para) {
    const Device& device = m_session.GetDevice();
    if (!device.CheckLoggedIn()) return Failure();
    const LOGIN_RECORD login = device.Record();
    LogDebug("[%d][%s:%d]preview LinkToDvr", m_session.Handle(), JORM_GetAddrString(login.address).c_str(),
             JORM_GetAddrPort(login.address));
    const std::optional<LinkType> type = CommandLinkType(para, login.device);
    if (!type) {
        LogDebug("[%d] m_PreviewPara.nPreviewMode > PRT_RTP", m_session.Handle());
        return Fail(ZAFO_ERR_PARAMETER);
    }
    return type == LinkType::Tcp ? LinkPrivately(para, login) : LinkByRtsp(para, login, *type);
}

std::optional<StreamFormat> PreviewLinks::LinkByRtsp(const PREVIEW_PARA& para, const LOGIN_RECORD& login,
                                                     LinkType type) {
    if (const auto port = GetRtspPort(m_session.GetDevice(), login.address, type == LinkType::RtspHttp))
        m_rtspPort = port;
    if (!m_rtspPort) return Failure();
    const std::string url = BuildRtspUrl(para, login.device, login.address, *m_rtspPort);
    LogDebug("[%d]rtsp [0x%x] url:%s", m_session.Handle(), LogId(&m_command), url.c_str());

    // The link takes the credentials from the buffer, and leaves the header there.
    uint8_t bytes[kReplyRoom]{};
    const WipeOnExit wipe(bytes);
    ByteWriter credentials(bytes);
    credentials.Append(BytesOfText(login.userName)).Append(BytesOfText(":")).Append(login.password.View());
    RECV_BUF reply{.buffer = bytes};
    if (!Request(para, BytesOfText(url), reply, type)) return Failure();
    if (reply.length != kHeadSize) LogError("[%d] stdheadlen %zu", m_session.Handle(), reply.length);
    ByteReader reader(reply.Body());
    return StreamFormat{Carrier::Rtsp, true, TakeHead(reader), login.device.protocol};
}

std::optional<StreamFormat> PreviewLinks::LinkPrivately(const PREVIEW_PARA& para, const LOGIN_RECORD& login) {
    uint8_t bytes[kReplyRoom]{};
    RECV_BUF reply{.buffer = bytes};
    if (!Request(para, BuildStreamRequest(para, login.device), reply, LinkType::Tcp)) return Failure();

    ByteReader reader(reply.Body());
    const int32_t headLength = reader.I32();
    StreamFormat format{.head = TakeHead(reader), .deviceProtocol = login.device.protocol};
    const uint32_t udpOffset = para.nPreviewMode == ZAFO_LINK_UDP ? reader.U32() : 0;
    format.standard = reader.U8() == kStandardHeadType;
    if (headLength != kHeadSize) {
        LogError("[%d] %s %d", m_session.Handle(), format.standard ? "m_nStdHeadLen" : "m_nHeadLen",
                 headLength);
    }

    if (para.nPreviewMode == ZAFO_LINK_TCP) {
        EnlargeReceiveBuffer(m_command, kTcpBufferFactor);
        return format;
    }
    format.carrier = Carrier::Datagrams;
    if (!OpenSecLink(para, GetSecLinkPort(para, JORM_GetAddrPort(login.address), udpOffset)))
        return Failure();
    return format;
}

bool PreviewLinks::Request(const PREVIEW_PARA& para, Bytes body, RECV_BUF& reply, LinkType type) {
    const int32_t handle = m_session.Handle();
    if (!m_command.Open(StreamCommand(para), body, reply, type)) {
        LogDebug("[%d]preview LinkToDvr failed with status[%u]", handle, reply.status);
        return Failure();
    }
    LogDebug("[%d]preview [0x%x]SendCommandWithRecv out", handle, LogId(&m_command));
    const MutableBytes first = reply.buffer;
    LogDebug("[%d] Head[%x%x%x%x]", handle, first[0], first[1], first[2], first[3]);
    return true;
}

std::optional<LINK_PARAM> PreviewLinks::SecLinkParam(const LinkCommand& command, LinkType type, uint16_t port,
                                                     bool push) {
    std::optional<LINK_PARAM> param = m_second.Param(command);
    if (!param) return Failure();
    param->type = type;
    param->pushHeader = push;
    JORM_ADDR_T& device = param->deviceAddress;
    JORM_SetAddrPort(device, port);
    LogInfo("[%d] preview sec-link to dvr ip[%s], port[%u], type[%d]", m_session.Handle(),
            JORM_GetAddrString(device).c_str(), port, device.family);

    const LocalAddresses& local = GetLocalAddresses();
    param->localAddress =
        push || device.family == kFamilyIPv4
            ? JORM_MakeAddr(kFamilyIPv4, local.GetLocalIPv4Text(), port).value_or(JORM_MakeAddrByInt(0, port))
            : JORM_MakeAddr6(local.GetLocalIPv6Addr(), port);
    return param;
}

bool PreviewLinks::OpenSecLink(const PREVIEW_PARA& para, uint16_t port) {
    const LinkType type = para.nPreviewMode == ZAFO_LINK_UDP ? LinkType::Udp : LinkType::Multicast;
    std::optional<LINK_PARAM> param = SecLinkParam(StreamCommand(para), type, port, false);
    if (!param) return Failure();
    if (type == LinkType::Multicast) {
        const std::optional<JORM_ADDR_T> group = GetMulticastGroup(m_session.GetDevice(), para, port);
        if (!group) return Failure();
        param->groupAddress = *group;
    }
    return ConnectSecLink(*param);
}

bool PreviewLinks::ConnectSecLink(const LINK_PARAM& param) {
    if (!m_second.Connect(param)) {
        LogError("[%d] preview sec-link[%d] fail", m_session.Handle(), -1);
        return Failure();
    }
    LogInfo("[%d] preview sec-link[%x] succ", m_session.Handle(), LogId(&m_second));
    EnlargeReceiveBuffer(m_second, kDatagramBufferFactor);
    m_greetsDevice = param.type == LinkType::Udp && !param.pushHeader;
    return true;
}

bool PreviewLinks::Adopt(const PREVIEW_PARA_EX& para, Socket& socket) {
    if (!m_command.Adopt(PushCommand(para), socket)) return Failure();
    if (!para.udp) EnlargeReceiveBuffer(m_command, kTcpBufferFactor);
    return true;
}

std::optional<LINK_PARAM> PreviewLinks::PushUdpParam(const PREVIEW_PARA_EX& para) {
    // A link binds its port only when a local address has been chosen.
    LocalAddresses& local = GetLocalAddresses();
    local.GetLocalIP();
    if (!local.IsValidIPSet()) local.SetValidIP(0, true);
    return SecLinkParam(PushCommand(para), LinkType::Udp, para.udpPort, true);
}

bool PreviewLinks::OpenPushUdp(const PREVIEW_PARA_EX& para) {
    const std::optional<LINK_PARAM> param = PushUdpParam(para);
    return param && ConnectSecLink(*param);
}

SessionLink& PreviewLinks::StreamLink(Carrier carrier) {
    if (carrier == Carrier::CommandLink || carrier == Carrier::Rtsp) {
        LogDebug("[%d]preview PrepareToRecv CommandCallBackContrl", m_session.Handle());
        return m_command;
    }
    // The device sends the stream to wherever this came from.
    if (m_greetsDevice) m_second.Send(BytesOfText("U"));
    return m_second;
}

bool PreviewLinks::SendCommandOnLink(uint32_t command, Bytes body) {
    const LINK_HANDLE link = m_command.Link();
    return link ? link->SendHeaderWithoutRecv(command, body) : Fail(ZAFO_ERR_CALL_ORDER);
}

void PreviewLinks::CloseLinks() {
    m_second.Close();
    m_command.Close();
}

}  // namespace quorvex
