#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>

#include "sim/device/Protocol.h"
#include "sim/device/Socket.h"

namespace quorvex::sim {

// The device's end of one TCP connection. Any thread may send on it or end it; one at a time reads.
// Every wait ends at once when the device stops. The sends return false when the peer is gone.
class Connection {
public:
    using Observer = std::function<void(const Request&)>;

    explicit Connection(Socket socket, Observer onRequest = {})
        : m_socket(std::move(socket)), m_onRequest(std::move(onRequest)) {}

    // Answers the request read last, with a push frame if it was one.
    bool Reply(const Wire& body = {}) { return Reply(kStatusOk, body); }
    bool Reply(uint32_t status, const Wire& body = {}, uint32_t value = 0);

    // To merge packets, send their sum: Send(Packet(a) + Packet(b)).
    bool Send(std::span<const uint8_t> bytes, Duration timeout = kPatience);
    bool SendPacket(const Wire& body) { return Send(Packet(body)); }
    // With a pause after each piece, so that the peer receives them apart.
    bool SendInPieces(const Wire& bytes, size_t pieceSize, Duration pause = Duration(2));

    // Fewer bytes when the connection or the time ends first.
    Wire Read(size_t count, Duration timeout = kPatience);
    // Whatever has arrived, as soon as there is any.
    Wire ReadSome(Duration timeout = kPatience);
    Wire ReadToEnd(Duration timeout = kPatience) { return Read(SIZE_MAX, timeout); }
    // What follows a length word that counts itself.
    std::optional<Wire> ReadPacket(Duration timeout = kPatience);
    // A request or a push frame. Other bytes are left unread.
    std::optional<Request> ReadRequest(Duration timeout = kPatience);
    // Skips the requests for other commands.
    Request WaitForRequest(uint32_t command, Duration timeout = kPatience);

    // Discards what arrives. False when the peer still has the connection open after the time-out.
    bool WaitForClose(Duration timeout = kPatience);
    // Neither reads nor sends. False when this end was closed meanwhile.
    bool Stall(Duration duration = kForever);

    void FinishSending() { m_socket.FinishSending(); }
    void HangUp();
    void Reset();

    // For a handler: once it returns, the device leaves the connection to Device::WaitForLink's caller.
    void HandOver() { m_handedOver = true; }
    bool IsHandedOver() const { return m_handedOver; }
    bool TakeHandOver() { return m_handedOver.exchange(false); }
    Endpoint Peer() const { return m_socket.Peer(); }
    // The request that the connection began with.
    Request FirstRequest() const;

private:
    bool Fill(size_t count, Deadline deadline);
    Wire Take(size_t count);
    std::optional<Request> ReadPushFrame(Deadline deadline);
    std::optional<Request> ReadCommand(Deadline deadline);
    void MarkClosed();

    Socket m_socket;
    const Observer m_onRequest;
    std::atomic<bool> m_handedOver = false;
    std::mutex m_sendMutex;

    // The reader's own.
    Wire m_unread;
    bool m_inputEnded = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_closing;
    bool m_closed = false;
    std::optional<Request> m_first;
    std::optional<PushHeader> m_pushReply;
};

}  // namespace quorvex::sim
