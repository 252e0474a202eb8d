#include "base/protocol/ReplyReader.h"

#include <charconv>
#include <cstring>

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/ByteOrder.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr uint32_t kReplyHeaderSize = 16;
// Room for a header and a small body, which the first receive of a last reply may take together.
constexpr size_t kReceiveAheadSize = 1024;
constexpr size_t kMaxLoginReplySize = 102400;
constexpr uint32_t kHttpTimeoutMs = 3000;
constexpr std::string_view kHttpLineEnd = "\r\n";
constexpr std::string_view kHttpHeaderEnd = "\r\n\r\n";
constexpr std::string_view kHttpLengthField = "Content-Length: ";

Deadline DeadlineOf(const RECV_BUF& reply) {
    return Deadline(reply.timeoutMs ? reply.timeoutMs : GetGlobalCtrl().GetRecvTimeOut());
}

// `total` as read big-endian from the start of a header of `headerSize`. A total below the header's own size
// wraps around, and so counts as too large.
uint32_t BodyLength(uint32_t total, size_t headerSize, const RECV_BUF& reply) {
    return (reply.hostOrderLength ? JORM_Htonl(total) : total) - static_cast<uint32_t>(headerSize);
}

uint32_t BodyLength(Bytes header, const RECV_BUF& reply) {
    return BodyLength(ByteReader(header).U32(), header.size(), reply);
}

// A body without room given for it, allocated as it arrives. Not inlined into the flat reading of replies,
// whose bodies nearly all go to the caller's buffer or are empty.
[[gnu::noinline]] bool ReceiveAllocated(JORM_SOCKET socket, size_t length, size_t limit, RECV_BUF& reply,
                                        const Deadline& deadline, const Event* stop) {
    reply.length = length;
    if (length > limit) {
        LogError(
            "[IOrynProtocolInstance::DoRealContentRecv] alloc memory failed, len[%zu] is too large, "
            "socket=%d",
            length, LogId(socket));
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
    // The memory follows the body as it arrives, so that a length alone holds little.
    ReceiveBuffer body;
    reply.whole = ReceiveHeld(socket, body, length, deadline, stop);
    reply.allocated = reply.whole ? Buffer(body.Held().begin(), body.Held().end()) : Buffer();
    return reply.whole;
}

// A body of `length` above 0; `early` holds what came with the header, and only a body for the caller's
// buffer has any.
bool ReceiveBody(JORM_SOCKET socket, const LINK_PARAM& link, size_t length, RECV_BUF& reply,
                 const Deadline& deadline, const Event* stop, Bytes early) {
    const size_t limit = ReplyAllocationLimit(link.facts.replies);
    if (!reply.buffer.data()) return ReceiveAllocated(socket, length, limit, reply, deadline, stop);
    const std::optional<MutableBytes> room = reply.Reserve(length, limit);
    if (!room) return false;
    const size_t copied = CopyBytes(*room, early.first(std::min(early.size(), length)));
    reply.whole = DoRealRecvEx(socket, room->subspan(copied), deadline, stop);
    return reply.whole;
}

bool DoRealContentRecv(JORM_SOCKET socket, const LINK_PARAM& link, size_t length, RECV_BUF& reply,
                       const Deadline& deadline, const Event* stop, Bytes early = {}) {
    // Most commands' replies have no body, which needs neither a read nor room (the result was cleared
    // before the reply was read), and is settled without a call.
    if (length == 0) {
        reply.length = 0;
        reply.whole = true;
        return true;
    }
    return ReceiveBody(socket, link, length, reply, deadline, stop, early);
}

std::optional<size_t> ContentLength(std::string_view header) {
    const size_t field = header.find(kHttpLengthField);
    if (field == std::string_view::npos) return std::nullopt;
    std::string_view value = header.substr(field + kHttpLengthField.size());
    value = value.substr(0, value.find(kHttpLineEnd));
    while (value.starts_with(' '))
        value.remove_prefix(1);
    while (value.ends_with(' '))
        value.remove_suffix(1);

    size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc() || end != value.data() + value.size() || length == 0) return std::nullopt;
    return length;
}

// Returns the header. `received` may come to count bytes of the body as well.
std::optional<std::string_view> ReceiveHttpHeader(JORM_SOCKET socket, MutableBytes room, size_t& received,
                                                  const Deadline& deadline, const Event* stop) {
    while (received < room.size()) {
        const std::optional<size_t> count = ReceiveSome(socket, room.subspan(received), deadline, stop);
        if (!count)
            return Fail(LastError() == ZAFO_ERR_SOCKET_CLOSED ? uint32_t{ZAFO_ERR_RECEIVE} : LastError());
        received += *count;
        const std::string_view text = TextOf(room.first(received));
        const size_t end = text.find(kHttpHeaderEnd);
        if (end != std::string_view::npos) return text.substr(0, end + kHttpHeaderEnd.size());
    }
    return Fail(ZAFO_ERR_DDNS_INTERNAL);
}

uint32_t BigEndianAt(std::span<const uint8_t, kReplyHeaderSize> header, size_t offset) {
    uint32_t word;
    std::memcpy(&word, header.data() + offset, sizeof word);
    return JORM_Ntohl(word);
}

// Takes the status and the value, and gives the length of the body that follows.
std::optional<size_t> ReadReplyHeader(std::span<const uint8_t, kReplyHeaderSize> header,
                                      const LINK_PARAM& link, RECV_BUF& reply) {
    reply.status = BigEndianAt(header, 8);
    reply.value = BigEndianAt(header, 12);
    const size_t length = BodyLength(BigEndianAt(header, 0), header.size(), reply);
    if (IsLoginCommand(link.command) && length > kMaxLoginReplySize) {
        LogError("[IOrynProtocolInstance::DoReplyRecv] DoRealContentRecv length=%zu, too long", length);
        return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    }
    return length;
}

bool ReplyBodyRecv(JORM_SOCKET socket, const LINK_PARAM& link, size_t length, RECV_BUF& reply,
                   const Deadline& deadline, const Event* stop, Bytes early = {}) {
    if (DoRealContentRecv(socket, link, length, reply, deadline, stop, early)) return true;
    LogError("[IOrynProtocolInstance::DoReplyRecv] DoRealContentRecv FAILED, socket=%d, length=%zu",
             LogId(socket), length);
    return Failure();
}

}  // namespace

bool DoReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop) {
    const Deadline deadline = DeadlineOf(reply);
    uint8_t header[kReplyHeaderSize];
    if (!DoRealRecvEx(socket, header, deadline, stop)) return Failure();
    const std::optional<size_t> length = ReadReplyHeader(header, link, reply);
    return length && ReplyBodyRecv(socket, link, *length, reply, deadline, stop);
}

bool DoLastReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop) {
    // A login's length is judged before any of its body is read.
    if (!reply.buffer.data() || IsLoginCommand(link.command)) return DoReplyRecv(socket, link, reply, stop);
    const Deadline deadline = DeadlineOf(reply);
    uint8_t ahead[kReceiveAheadSize];
    const MutableBytes room =
        MutableBytes(ahead).first(std::min(kReceiveAheadSize, kReplyHeaderSize + reply.buffer.size()));
    size_t held = 0;
    while (held < kReplyHeaderSize) {
        const std::optional<size_t> count = ReceiveSome(socket, room.subspan(held), deadline, stop);
        if (!count) return Failure();
        held += *count;
    }
    const std::optional<size_t> length = ReadReplyHeader(room.first<kReplyHeaderSize>(), link, reply);
    const Bytes early = room.first(held).subspan(kReplyHeaderSize);
    return length && ReplyBodyRecv(socket, link, *length, reply, deadline, stop, early);
}

bool LengthPrefixedReplyRecv(JORM_SOCKET socket, const LINK_PARAM& link, RECV_BUF& reply, const Event* stop) {
    const Deadline deadline = DeadlineOf(reply);
    uint8_t word[kLengthWordSize];
    return DoRealRecvEx(socket, word, deadline, stop) &&
           DoRealContentRecv(socket, link, BodyLength(word, reply), reply, deadline, stop);
}

bool HttpReplyRecv(JORM_SOCKET socket, RECV_BUF& reply, const Event* stop) {
    if (reply.buffer.empty()) return Fail(ZAFO_ERR_PARAMETER);
    const MutableBytes room = reply.buffer.first(reply.buffer.size() - 1);
    size_t received = 0;
    const Deadline deadline(reply.timeoutMs ? reply.timeoutMs : kHttpTimeoutMs);
    const std::optional<std::string_view> header = ReceiveHttpHeader(socket, room, received, deadline, stop);
    if (!header) return Failure();

    const std::optional<size_t> length = ContentLength(*header);
    if (!length || *length > room.size() - header->size()) return Fail(ZAFO_ERR_DDNS_INTERNAL);
    const size_t total = header->size() + *length;
    if (received > total) return Fail(ZAFO_ERR_DDNS_INTERNAL);
    if (!DoRealRecvEx(socket, room.first(total).subspan(received), Deadline(kHttpTimeoutMs), stop)) {
        return Fail(ZAFO_ERR_RECEIVE);
    }
    reply.length = total;
    reply.whole = true;
    return true;
}

}  // namespace quorvex
