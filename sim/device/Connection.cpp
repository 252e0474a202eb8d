#include "sim/device/Connection.h"

#include <algorithm>

namespace quorvex::sim {
namespace {

constexpr size_t kShortestHeader = 20;
constexpr size_t kLongestFrame = 64 << 20;
constexpr uint8_t kPushReplyMark = 0x80;

// Over IPv4, the requests on these links announce a fixed length whatever they carry.
bool AnnouncesFixedLength(uint32_t linkCommand) {
    return linkCommand == 0x111095 || linkCommand == 0x20501;
}

}  // namespace

bool Connection::Reply(uint32_t status, const Wire& body, uint32_t value) {
    std::unique_lock lock(m_mutex);
    std::optional<PushHeader> push = m_pushReply;
    lock.unlock();
    if (!push) return Send(ReplyFrame(status, body, value));
    push->status = static_cast<uint8_t>(status);
    return Send(PushFrame(*push, body));
}

bool Connection::Send(std::span<const uint8_t> bytes, Duration timeout) {
    const std::lock_guard lock(m_sendMutex);
    return m_socket.Send(bytes, timeout);
}

bool Connection::SendInPieces(const Wire& bytes, size_t pieceSize, Duration pause) {
    for (size_t offset = 0; offset < bytes.size(); offset += pieceSize) {
        if (!Send(bytes.Slice(offset, pieceSize)) || !Stall(pause)) return false;
    }
    return true;
}

bool Connection::Fill(size_t count, Deadline deadline) {
    while (m_unread.size() < count) {
        if (m_inputEnded) return false;
        const auto bytes = m_socket.Receive(std::chrono::ceil<Duration>(deadline - After({})));
        if (!bytes) return false;
        m_inputEnded = bytes->empty();
        m_unread += *bytes;
    }
    return true;
}

Wire Connection::Take(size_t count) {
    Wire bytes = m_unread.Slice(0, count);
    m_unread.erase(m_unread.begin(), m_unread.begin() + bytes.size());
    return bytes;
}

Wire Connection::Read(size_t count, Duration timeout) {
    Fill(count, After(timeout));
    return Take(count);
}

Wire Connection::ReadSome(Duration timeout) {
    Fill(1, After(timeout));
    return Take(SIZE_MAX);
}

std::optional<Wire> Connection::ReadPacket(Duration timeout) {
    const Deadline deadline = After(timeout);
    if (!Fill(4, deadline)) return std::nullopt;
    const size_t length = m_unread.U32At(0);
    if (length < 4 || length > kLongestFrame || !Fill(length, deadline)) return std::nullopt;
    return Take(length).Slice(4);
}

std::optional<Request> Connection::ReadPushFrame(Deadline deadline) {
    const size_t bodySize = m_unread.U32At(16);
    if (bodySize > kLongestFrame || !Fill(kShortestHeader + bodySize, deadline)) return std::nullopt;
    return Request{.command = m_unread.U32At(8),
                   .sequence = m_unread.U32At(12),
                   .isPush = true,
                   .header = Take(kShortestHeader),
                   .body = Take(bodySize)};
}

std::optional<Request> Connection::ReadCommand(Deadline deadline) {
    const uint8_t check = m_unread.U8At(4);
    if (check != 90 && check != 99) return std::nullopt;
    const bool isIPv6 = m_unread.U8At(5) == 1;
    const uint32_t command = m_unread.U32At(12);
    const bool isLogin = command == kLogin || command == kEncipheredLogin;
    const size_t headerSize = (isLogin ? 36 : 32) + (isIPv6 ? 16 : 0);

    // A request is sent in one piece, so what has arrived stands in for a length that can't be trusted.
    const bool trusted = isIPv6 || !AnnouncesFixedLength(m_first ? m_first->command : command);
    const size_t length = trusted ? m_unread.U32At(0) : m_unread.size();
    if (length < headerSize || length > kLongestFrame || !Fill(length, deadline)) return std::nullopt;
    return Request{.command = command,
                   .session = m_unread.U32At(20),
                   .header = Take(headerSize),
                   .body = Take(length - headerSize)};
}

std::optional<Request> Connection::ReadRequest(Duration timeout) {
    const Deadline deadline = After(timeout);
    if (!Fill(kShortestHeader, deadline)) return std::nullopt;
    auto request = m_unread.U32At(0) == kPushMagic ? ReadPushFrame(deadline) : ReadCommand(deadline);
    if (!request) return std::nullopt;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_first) m_first = request;
        m_pushReply.reset();
        if (request->isPush) {
            m_pushReply = {
                .command = request->command, .sequence = request->sequence, .flags = kPushReplyMark};
        }
    }
    if (m_onRequest) m_onRequest(*request);
    return request;
}

Request Connection::WaitForRequest(uint32_t command, Duration timeout) {
    const Deadline deadline = After(timeout);
    while (const auto request = ReadRequest(std::chrono::ceil<Duration>(deadline - After({})))) {
        if (request->command == command) return *request;
    }
    throw NeverHappened("no request " + CommandName(command) + " came on the link");
}

bool Connection::WaitForClose(Duration timeout) {
    const Deadline deadline = After(timeout);
    do {
        m_unread.clear();
    } while (Fill(1, deadline) && After({}) < deadline);
    return m_inputEnded;
}

bool Connection::Stall(Duration duration) {
    std::unique_lock lock(m_mutex);
    return !m_closing.wait_for(lock, duration, [&] { return m_closed; });
}

void Connection::HangUp() {
    m_socket.Close();
    MarkClosed();
}

void Connection::Reset() {
    m_socket.Reset();
    MarkClosed();
}

void Connection::MarkClosed() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_closing.notify_all();
}

Request Connection::FirstRequest() const {
    const std::lock_guard lock(m_mutex);
    return m_first.value_or(Request{});
}

}  // namespace quorvex::sim
