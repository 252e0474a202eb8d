#include "base/protocol/RequestHeader.h"

#include <array>
#include <cstring>

#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/PushHeader.h"
#include "jorm/ByteOrder.h"

namespace quorvex {
namespace {

constexpr size_t kRequestHeaderSize = 32;
constexpr size_t kLoginHeaderSize = 36;
constexpr uint8_t kCheckByte = 99;
constexpr uint8_t kOldCheckByte = 90;
constexpr uint8_t kPushRequestFlags = 0x80;
constexpr size_t kBitsPerByte = 8;
static_assert(kLongestRequestHeader == kLoginHeaderSize + sizeof(IPv6Bytes));

bool IsIPv6(const LINK_PARAM& link) {
    return JORM_GetAddrFamily(link.deviceAddress) == kFamilyIPv6;
}

// In host order, and 0 on an IPv6 link.
uint32_t LocalIPv4(const LINK_PARAM& link, const LocalAddresses& local) {
    if (IsIPv6(link)) return 0;
    if (local.IsValidIPSet()) return local.GetLocalIPv4Addr();
    return JORM_Ntohl(JORM_GetAddr4(link.localAddress).value_or(0));
}

IPv6Bytes LocalIPv6(const LINK_PARAM& link) {
    const LocalAddresses& local = GetLocalAddresses();
    if (local.IsValidIPSet()) return local.GetLocalIPv6Addr();
    return JORM_GetAddr6(link.localAddress).value_or(IPv6Bytes{});
}

// A header written by stores at its offsets, over zeros: every command writes one, and a writer's steps cost
// several times the stores.
template <size_t Size>
class FixedHeader {
public:
    explicit FixedHeader(std::span<uint8_t, kLongestRequestHeader> out) : m_bytes(out.data()) {
        std::memset(m_bytes, 0, Size);
    }

    void U8(size_t offset, uint8_t value) { m_bytes[offset] = value; }
    void U32(size_t offset, uint32_t value) { Store(offset, JORM_Htonl(value)); }
    void LittleU32(size_t offset, uint32_t value) {
        for (size_t i = 0; i < sizeof value; ++i) {
            m_bytes[offset + i] = static_cast<uint8_t>(value >> kBitsPerByte * i);
        }
    }
    void Put(size_t offset, Bytes bytes) { std::memcpy(m_bytes + offset, bytes.data(), bytes.size()); }
    static constexpr size_t Length() { return Size; }

private:
    void Store(size_t offset, uint32_t value) { std::memcpy(m_bytes + offset, &value, sizeof value); }

    uint8_t* m_bytes;
};

// Bytes 0 to 15, which the login header and the ordinary one share.
template <size_t Size>
void WriteCommonPart(FixedHeader<Size>& header, const LINK_PARAM& link, uint32_t linkVersion,
                     uint32_t command, size_t length, uint8_t flag) {
    header.U32(0, static_cast<uint32_t>(length));
    header.U8(4, linkVersion < kDeviceVersion30 ? kOldCheckByte : kCheckByte);
    header.U8(5, IsIPv6(link));
    header.U8(6, flag);
    header.U32(12, command);
}

// Not inlined, nor are the push header and a request too long for the room: the sends of commands, which are
// built flat, seldom need them.
[[gnu::noinline]] size_t WriteLoginHeader(std::span<uint8_t, kLongestRequestHeader> out,
                                          const LINK_PARAM& link, uint32_t linkVersion, uint32_t command,
                                          size_t followingSize) {
    LocalAddresses& local = GetLocalAddresses();
    local.GetLocalIP();
    FixedHeader<kLoginHeaderSize> header(out);
    WriteCommonPart(header, link, linkVersion, command, kLoginHeaderSize + followingSize, 0);
    header.U32(16, link.clientVersion);
    header.LittleU32(24, LocalIPv4(link, local));
    header.Put(28, local.GetLocalMac());
    header.U8(34, !IsIPv6(link));
    return header.Length();
}

size_t WriteRequestHeader(std::span<uint8_t, kLongestRequestHeader> out, const LINK_PARAM& link,
                          uint32_t linkVersion, uint32_t command, size_t followingSize) {
    const bool announcesFixedLength = link.facts.announcedLength != 0 && !IsIPv6(link);
    const size_t length =
        announcesFixedLength ? link.facts.announcedLength : kRequestHeaderSize + followingSize;
    const LocalAddresses& local = GetLocalAddresses();
    FixedHeader<kRequestHeaderSize> header(out);
    WriteCommonPart(header, link, linkVersion, command, length, IsIPv6(link) ? 0 : link.requestFlag);
    header.LittleU32(16, LocalIPv4(link, local));
    header.U32(20, link.sessionId);
    header.Put(24, local.GetLocalMac());
    return header.Length();
}

[[gnu::noinline]] size_t WritePushHeader(std::span<uint8_t, kLongestRequestHeader> out, uint32_t command,
                                         size_t bodySize) {
    const auto length = static_cast<uint32_t>(bodySize);
    return CopyBytes(out,
                     BuildPushHeader({.flags = kPushRequestFlags, .command = command, .bodyLength = length}));
}

// Returns the header's size, its IPv6 address included.
size_t WriteHeader(std::span<uint8_t, kLongestRequestHeader> out, const LINK_PARAM& link,
                   uint32_t linkVersion, uint32_t command, size_t bodySize) {
    if (link.pushHeader) return WritePushHeader(out, command, bodySize);
    const bool ipv6 = IsIPv6(link);
    const size_t followingSize = (ipv6 ? sizeof(IPv6Bytes) : 0) + bodySize;
    const size_t size = IsLoginCommand(command)
                            ? WriteLoginHeader(out, link, linkVersion, command, followingSize)
                            : WriteRequestHeader(out, link, linkVersion, command, followingSize);
    if (!ipv6) return size;
    return size + CopyBytes(MutableBytes(out).subspan(size), LocalIPv6(link));
}

}  // namespace

std::optional<size_t> WriteRequest(MutableBytes room, const LINK_PARAM& link, uint32_t linkVersion,
                                   uint32_t command, Bytes body) {
    const size_t headerSize =
        WriteHeader(room.first<kLongestRequestHeader>(), link, linkVersion, command, body.size());
    if (body.size() > room.size() - headerSize) return std::nullopt;
    return headerSize + CopyBytes(room.subspan(headerSize), body);
}

[[gnu::noinline]] Buffer BuildRequest(const LINK_PARAM& link, uint32_t linkVersion, uint32_t command,
                                      Bytes body) {
    std::array<uint8_t, kLongestRequestHeader> header;
    const size_t headerSize = WriteHeader(header, link, linkVersion, command, body.size());
    Buffer request(headerSize + body.size());
    CopyBytes(request, Bytes(header).first(headerSize));
    CopyBytes(MutableBytes(request).subspan(headerSize), body);
    return request;
}

}  // namespace quorvex
