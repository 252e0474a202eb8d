#include "base/protocol/PrivateLink.h"

#include <algorithm>
#include <utility>

#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/SocketOptions.h"

namespace quorvex {

bool PrivateLink::OpenConnection(const LINK_PARAM& param) {
    auto socket = std::make_shared<ProtocolSocket>(param);
    return socket->Open(&Interruption(param)) && Install(std::move(socket));
}

bool PrivateLink::OpenConnectionOnSocket(const LINK_PARAM& param, Socket socket) {
    if (!socket) return Fail(ZAFO_ERR_PARAMETER);
    return Install(std::make_shared<ProtocolSocket>(param, std::move(socket)));
}

bool PrivateLink::Install(std::shared_ptr<ProtocolSocket> socket) {
    const std::lock_guard lock(m_socketLock);
    if (m_socket || m_stop.IsSet()) {
        LogError("[IOrynProtocolInstance::OpenConnection] this=%#x, socket=%d, LastError=%d", LogId(this),
                 LogId(socket->Handle()), ZAFO_ERR_CALL_ORDER);
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    if (!Prepare(*socket)) return Failure();
    m_socket = std::move(socket);
    return true;
}

std::shared_ptr<ProtocolSocket> PrivateLink::CurrentSocket(uint32_t error) const {
    const std::lock_guard lock(m_socketLock);
    if (!m_socket || m_stop.IsSet()) return Fail(error);
    return m_socket;
}

void PrivateLink::SetLinkVersion(uint32_t version) {
    if (const auto socket = CurrentSocket()) socket->SetLinkVersion(version);
}

bool PrivateLink::SetRecvDataCallBack(DATA_CALLBACK callback, VIEWS_END_CALLBACK viewsEnd) {
    if (!callback) return Fail(ZAFO_ERR_PARAMETER);
    auto socket = CurrentSocket();
    if (!socket || m_hasCallback.exchange(true)) return Fail(ZAFO_ERR_CALL_ORDER);
    m_callback = std::move(callback);
    m_viewsEnd = std::move(viewsEnd);
    return PrepareToReceive(std::move(socket));
}

void PrivateLink::EnableCallBack(bool enable) {
    if (enable) {
        m_flags &= ~kCallbackOff;
    } else {
        m_flags |= kCallbackOff;
    }
}

bool PrivateLink::LoseBlock(uint32_t error) {
    if (error == ZAFO_ERR_NONE) Deliver({}, ZAFO_ERR_OUT_OF_RESOURCES);
    StopLinkInConnection();
    return false;
}

bool PrivateLink::EnlargeSocketBuffer(uint32_t sendFactor, uint32_t recvFactor) {
    return ScaleSocketBuffers([&](int64_t& sendSize, int64_t& recvSize) {
        sendSize *= sendFactor > 1 ? sendFactor : 0;
        recvSize *= recvFactor > 1 ? recvFactor : 0;
    });
}

bool PrivateLink::ReduceSocketBuffer(uint32_t sendDivisor, uint32_t recvDivisor) {
    return ScaleSocketBuffers([&](int64_t& sendSize, int64_t& recvSize) {
        sendSize = sendDivisor > 1 ? sendSize / sendDivisor : 0;
        recvSize = recvDivisor > 1 ? recvSize / recvDivisor : 0;
    });
}

// A size that comes out as 0 is not written back: that would end the system's own tuning of it.
bool PrivateLink::ScaleSocketBuffers(const std::function<void(int64_t&, int64_t&)>& scale) {
    const auto socket = CurrentSocket();
    if (!socket) return Failure();
    int sendSize = 0;
    int recvSize = 0;
    if (!JORM_GetBuffSize(socket->Handle(), &sendSize, &recvSize)) return Fail(ZAFO_ERR_SOCKET_OPTION);
    int64_t newSend = sendSize;
    int64_t newRecv = recvSize;
    scale(newSend, newRecv);
    const auto bounded = [](int64_t size) { return static_cast<int>(std::min<int64_t>(size, INT32_MAX)); };
    return JORM_SetBuffSize(socket->Handle(), bounded(newSend), bounded(newRecv)) ||
           Fail(ZAFO_ERR_SOCKET_OPTION);
}

void PrivateLink::StopLinkInConnection() {
    m_gate.Close();
    m_flags |= kStopped;
    m_stop.Set();
    const std::lock_guard lock(m_socketLock);
    if (m_socket) m_socket->ShutDown();
}

void PrivateLink::CloseConnection() {
    StopLinkInConnection();
    if (m_gate.WaitIdle()) WaitForReceiver();

    // Closing the descriptor may linger a moment, which is kept outside the lock.
    std::shared_ptr<ProtocolSocket> socket;
    const std::lock_guard lock(m_socketLock);
    socket = std::exchange(m_socket, nullptr);
}

}  // namespace quorvex
