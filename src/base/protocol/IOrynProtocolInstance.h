#pragma once

#include "base/baseengine/Closers.h"
#include "base/protocol/BlockReader.h"
#include "base/protocol/PrivateLink.h"
#include "jorm/LightMutex.h"
#include "jorm/Thread.h"
#include "jorm/Wait.h"

namespace quorvex {

// The long link with a receive thread of its own. Its sends return once the bytes have left.
// The callback gets error 10 after each silent interval, 73 when the peer closes and 9 for a failure.
class IOrynProtocolInstance final : public PrivateLink {
public:
    bool SendCommandWithRecv(uint32_t command, Bytes body, RECV_BUF& reply) override;
    bool SendHeaderWithoutRecv(uint32_t command, Bytes body) override;
    bool SendContentWithRecv(Bytes content, RECV_BUF& reply) override;
    size_t SendContentWithoutRecv(Bytes content, uint32_t timeoutMs) override;
    void CallBackContrl(bool resume) override;
    bool AbandonDataInSocketBuffer() override;

private:
    enum class Turn { NothingYet, Delivered, Failed, Ended };

    bool Prepare(ProtocolSocket& socket) override;
    bool PrepareToReceive(std::shared_ptr<ProtocolSocket> socket) override;
    // The receive thread keeps its link alive, so a closer may finish the join.
    void WaitForReceiver() override { JoinOrCloseLater(m_thread); }

    void RecvThreadFunc(const ProtocolSocket& socket);
    Turn TakeTurn(JORM_SOCKET socket, bool stream, std::optional<Deadline>& silenceEnd);
    // `heard` is set when an empty datagram came.
    std::optional<BlockReader::Block> ReadBlock(JORM_SOCKET socket, bool& heard);
    void LogFailure(JORM_SOCKET socket, bool stream, size_t received, uint32_t error) const;
    bool AbandonPacket(BlockReader& reader, JORM_SOCKET socket);

    std::mutex m_sendLock;
    // Held by whoever reads the socket, so that the receive thread can't take a command's reply. The thread
    // takes it for each block.
    LightMutex m_readLock;
    std::optional<BlockReader> m_reader;
    Thread m_thread;
};

}  // namespace quorvex
