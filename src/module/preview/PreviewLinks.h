// The links of one live view: the command link, and a second one when the stream comes in datagrams.
#pragma once

#include "base/session/SessionLink.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

struct LOGIN_RECORD;

// One thread at a time opens them. Any thread may send or close.
class PreviewLinks {
public:
    explicit PreviewLinks(CDeviceSession& session) : m_session(session) {}

    // Asks the device for the stream. A failure leaves no link open.
    std::optional<StreamFormat> Open(const PREVIEW_PARA& para);

    // For a push-mode device: its own connection, and the port to which it sends datagrams.
    bool Adopt(const PREVIEW_PARA_EX& para, Socket& socket);
    bool OpenPushUdp(const PREVIEW_PARA_EX& para);
    std::optional<LINK_PARAM> PushUdpParam(const PREVIEW_PARA_EX& para);

    // Starts the delivery from the link that carries the stream; each block goes to `onData(Bytes)`, which
    // answers whether the link is still of use.
    template <typename OnData>
    bool Receive(StreamFormat::Carrier carrier, OnData onData, LinkHandlers handlers) {
        return StreamLink(carrier).ReceiveStream(std::move(onData), std::move(handlers));
    }

    // A request that gets no reply. Error 12 without a link, and 23 over RTSP.
    bool SendCommandOnLink(uint32_t command, Bytes body = {});
    SessionLink& CommandLink() { return m_command; }

    void CloseLinks();

private:
    // Ready to receive the stream.
    SessionLink& StreamLink(StreamFormat::Carrier carrier);
    std::optional<StreamFormat> LinkToDvr(const PREVIEW_PARA& para);
    std::optional<StreamFormat> LinkByRtsp(const PREVIEW_PARA& para, const LOGIN_RECORD& login,
                                           LinkType type);
    std::optional<StreamFormat> LinkPrivately(const PREVIEW_PARA& para, const LOGIN_RECORD& login);
    bool Request(const PREVIEW_PARA& para, Bytes body, RECV_BUF& reply, LinkType type);

    std::optional<LINK_PARAM> SecLinkParam(const LinkCommand& command, LinkType type, uint16_t port,
                                           bool push);
    bool OpenSecLink(const PREVIEW_PARA& para, uint16_t port);
    bool ConnectSecLink(const LINK_PARAM& param);

    CDeviceSession& m_session;
    SessionLink m_command{m_session};
    SessionLink m_second{m_session};
    bool m_greetsDevice = false;
    std::optional<uint16_t> m_rtspPort;  // the last one that the device named
};

}  // namespace quorvex
