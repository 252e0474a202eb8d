#include "base/protocol/RequestHeader.h"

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

// Bytes 0 to 15, which the login header and the ordinary one share.
void WriteCommonPart(ByteWriter& wire, const LINK_PARAM& link, uint32_t command, size_t length,
                     uint8_t flag) {
    wire.U32(static_cast<uint32_t>(length));
    wire.U8(link.linkVersion < kDeviceVersion30 ? kOldCheckByte : kCheckByte).U8(IsIPv6(link)).U8(flag);
    wire.PadTo(12).U32(command);
}

void WriteLoginHeader(ByteWriter& wire, const LINK_PARAM& link, uint32_t command, size_t followingSize) {
    GetLocalAddresses().GetLocalIP();
    WriteCommonPart(wire, link, command, kLoginHeaderSize + followingSize, 0);
    wire.U32(link.clientVersion).PadTo(24).LittleU32(LocalIPv4(link));
    wire.Append(GetLocalAddresses().GetLocalMac()).U8(!IsIPv6(link)).PadTo(kLoginHeaderSize);
}

void WriteRequestHeader(ByteWriter& wire, const LINK_PARAM& link, uint32_t command, size_t followingSize) {
    const bool announcesFixedLength = link.facts.announcedLength != 0 && !IsIPv6(link);
    const size_t length =
        announcesFixedLength ? link.facts.announcedLength : kRequestHeaderSize + followingSize;
    WriteCommonPart(wire, link, command, length, IsIPv6(link) ? 0 : link.requestFlag);
    wire.LittleU32(LocalIPv4(link)).U32(link.sessionId);
    wire.Append(GetLocalAddresses().GetLocalMac()).PadTo(kRequestHeaderSize);
}

}  // namespace

void WriteRequest(ByteWriter& wire, const LINK_PARAM& link, uint32_t command, Bytes body) {
    if (link.pushHeader) {
        const auto length = static_cast<uint32_t>(body.size());
        wire.Append(BuildPushHeader({.flags = kPushRequestFlags, .command = command, .bodyLength = length}));
        wire.Append(body);
        return;
    }
    const size_t followingSize = (IsIPv6(link) ? sizeof(IPv6Bytes) : 0) + body.size();
    if (IsLoginCommand(command)) {
        WriteLoginHeader(wire, link, command, followingSize);
    } else {
        WriteRequestHeader(wire, link, command, followingSize);
    }
    if (IsIPv6(link)) wire.Append(LocalIPv6(link));
    wire.Append(body);
}

Buffer BuildRequest(const LINK_PARAM& link, uint32_t command, Bytes body) {
    ByteWriter wire(kLongestRequestHeader + body.size());
    WriteRequest(wire, link, command, body);
    return wire.Take();
}

}  // namespace quorvex
