#pragma once

#include <atomic>
#include <concepts>

#include "base/protocol/LinkParam.h"
#include "base/protocol/Reply.h"
#include "jorm/Socket.h"

namespace quorvex {

class GlobalCtrl;

// A socket that speaks the private protocol on the calling thread. A short connection is just this;
// the long links add receiving in the background. Setting `stop` interrupts the wait that it was given to.
class ProtocolSocket {
public:
    explicit ProtocolSocket(const LINK_PARAM& param, Socket adopted = {});
    // With the parameters that `makeParam` returns made in place, as a short connection's, rather than
    // copied.
    template <std::invocable MakeParam>
    explicit ProtocolSocket(MakeParam makeParam) : m_param(makeParam()), m_linkVersion(m_param.linkVersion) {}
    ProtocolSocket(const ProtocolSocket&) = delete;
    ProtocolSocket& operator=(const ProtocolSocket&) = delete;
    ~ProtocolSocket();

    // Connects, or joins the multicast group.
    bool Open(const Event* stop = nullptr);
    // Ends the traffic. The descriptor stays this object's, so no other thread can meet a reused number.
    void ShutDown();

    JORM_SOCKET Handle() const { return m_socket; }
    const LINK_PARAM& Param() const { return m_param; }
    void SetLinkVersion(uint32_t version) { m_linkVersion = version; }

    // The request with its header.
    Buffer Request(uint32_t command, Bytes body) const;

    // Returns how many bytes left; error 8 when that is not all of them.
    size_t Send(Bytes bytes, uint32_t timeoutMs, const Event* stop = nullptr);
    // Gives up only on a peer that takes nothing for the long time-out.
    bool SendAll(Bytes bytes, const Event* stop = nullptr);
    bool SendRequest(uint32_t command, Bytes body, const Event* stop = nullptr);
    // For bytes sent past this object.
    void NoteUnansweredSend() { m_unanswered = true; }

    // True when the reply came whole and its status is 1.
    bool ReceiveReply(RECV_BUF& reply, const Event* stop = nullptr);
    // The same for a reply after which nothing is read from this socket.
    bool ReceiveLastReply(RECV_BUF& reply, const Event* stop = nullptr);
    // A length-prefixed or HTTP reply.
    bool ReceiveContent(RECV_BUF& reply, const Event* stop = nullptr);

    bool Exchange(uint32_t command, Bytes body, RECV_BUF& reply, const Event* stop = nullptr);

private:
    using ReplyRecv = bool (*)(JORM_SOCKET, const LINK_PARAM&, RECV_BUF&, const Event*);

    bool ReceiveReplyBy(ReplyRecv receive, RECV_BUF& reply, const Event* stop);
    bool CreateSocket(const GlobalCtrl& global);
    bool Connect(bool bind, const Event* stop);
    bool JoinGroup();

    // First, beside the count of the shared pointers that start each receive with it.
    Socket m_socket;
    LINK_PARAM m_param;
    bool m_inGroup = false;
    std::atomic<uint32_t> m_linkVersion;
    std::atomic<bool> m_unanswered = false;
    std::atomic<bool> m_shutDown = false;
};

// One command on a connection of its own.
bool ShellExecuteCommand(const LINK_PARAM& param, Bytes body, RECV_BUF& reply, const Event* stop = nullptr);

// The same, for the link that `makeParam` returns.
template <std::invocable MakeParam>
bool ShellExecuteCommand(MakeParam makeParam, Bytes body, RECV_BUF& reply, const Event* stop = nullptr) {
    // The reply's receive clears it again, but a connect or a send may fail first.
    reply.ClearResult();
    ProtocolSocket socket(makeParam);
    return socket.Open(stop) && socket.SendRequest(socket.Param().command, body, stop) &&
           socket.ReceiveLastReply(reply, stop);
}

}  // namespace quorvex
