#include "base/protocol/RequestHeader.h"

#include <array>
#include <cstring>

#include "base/globalcontrol/LocalAddresses.h"
#include "base/protocol/LinkCommands.h"
#include "base/protocol/PushHeader.h"
#include "jorm/ByteOrder.h"
#include "jorm/bytes/ByteWriter.h"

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
uint32_t LocalIPv4(const LINK_PARAM& link) {
    if (IsIPv6(link)) return 0;
    const LocalAddresses& local = GetLocalAddresses();
    if (local.IsValidIPSet()) return local.GetLocalIPv4Addr();
    return JORM_Ntohl(JORM_GetAddr4(link.localAddress).value_or(0));
}

IPv6Bytes LocalIPv6(const LINK_PARAM& link) {
    const LocalAddresses& local = GetLocalAddresses();
    if (local.IsValidIPSet()) return local.GetLocalIPv6Addr();
    return JORM_GetAddr6(link.localAddress).value_or(IPv6Bytes{});
}

// A header built by stores at its offsets, then appended whole: every command writes one, and a writer's
// steps cost several times the stores.
template <size_t Size>
class FixedHeader {
public:
    void U8(size_t offset, uint8_t value) { m_bytes[offset] = value; }
    void U32(size_t offset, uint32_t value) { Store(offset, JORM_Htonl(value)); }
    void LittleU32(size_t offset, uint32_t value) {
        for (size_t i = 0; i < sizeof value; ++i) {
            m_bytes[offset + i] = static_cast<uint8_t>(value >> kBitsPerByte * i);
        }
    }
    void Put(size_t offset, Bytes bytes) { std::memcpy(m_bytes.data() + offset, bytes.data(), bytes.size()); }
    Bytes View() const { return m_bytes; }

private:
    void Store(size_t offset, uint32_t value) { std::memcpy(m_bytes.data() + offset, &value, sizeof value); }

    std::array<uint8_t, Size> m_bytes{};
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

void WriteLoginHeader(ByteWriter& wire, const LINK_PARAM& link, uint32_t linkVersion, uint32_t command,
                      size_t followingSize) {
    GetLocalAddresses().GetLocalIP();
    FixedHeader<kLoginHeaderSize> header;
    WriteCommonPart(header, link, linkVersion, command, kLoginHeaderSize + followingSize, 0);
    header.U32(16, link.clientVersion);
    header.LittleU32(24, LocalIPv4(link));
    header.Put(28, GetLocalAddresses().GetLocalMac());
    header.U8(34, !IsIPv6(link));
    wire.Append(header.View());
}

void WriteRequestHeader(ByteWriter& wire, const LINK_PARAM& link, uint32_t linkVersion, uint32_t command,
                        size_t followingSize) {
    const bool announcesFixedLength = link.facts.announcedLength != 0 && !IsIPv6(link);
    const size_t length =
        announcesFixedLength ? link.facts.announcedLength : kRequestHeaderSize + followingSize;
    FixedHeader<kRequestHeaderSize> header;
    WriteCommonPart(header, link, linkVersion, command, length, IsIPv6(link) ? 0 : link.requestFlag);
    header.LittleU32(16, LocalIPv4(link));
    header.U32(20, link.sessionId);
    header.Put(24, GetLocalAddresses().GetLocalMac());
    wire.Append(header.View());
}

}  // namespace

void WriteRequest(ByteWriter& wire, const LINK_PARAM& link, uint32_t linkVersion, uint32_t command,
                  Bytes body) {
    if (link.pushHeader) {
        const auto length = static_cast<uint32_t>(body.size());
        wire.Append(BuildPushHeader({.flags = kPushRequestFlags, .command = command, .bodyLength = length}));
        wire.Append(body);
        return;
    }
    const size_t followingSize = (IsIPv6(link) ? sizeof(IPv6Bytes) : 0) + body.size();
    if (IsLoginCommand(command)) {
        WriteLoginHeader(wire, link, linkVersion, command, followingSize);
    } else {
        WriteRequestHeader(wire, link, linkVersion, command, followingSize);
    }
    if (IsIPv6(link)) wire.Append(LocalIPv6(link));
    wire.Append(body);
}

Buffer BuildRequest(const LINK_PARAM& link, uint32_t linkVersion, uint32_t command, Bytes body) {
    ByteWriter wire(kLongestRequestHeader + body.size());
    WriteRequest(wire, link, linkVersion, command, body);
    return wire.Take();
}

}  // namespace quorvex
