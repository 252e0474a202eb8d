#include "module/monitor/ListenAlarmer.h"

#include "base/usercontrol/UserCtrl.h"
#include "base/wire/AddressText.h"

namespace quorvex {
namespace {

constexpr uint8_t kAddressIPv4 = 0;
constexpr uint8_t kAddressIPv6 = 1;

void ReadShortPrefix(ByteReader& reader, ZAFO_DVR_ALARMER_INFO& alarmer) {
    SetTerminatedText(alarmer.sDeviceAddress, FormatIPv4(reader.LittleU32()));
    if (!alarmer.byUserIDValid) return;
    if (const auto address = GetDeviceAddress(alarmer.lUserID)) {
        alarmer.byDevicePortValid = 1;
        alarmer.wDevicePort = JORM_GetAddrPort(*address);
    }
}

void ReadFullPrefix(ByteReader& reader, ZAFO_DVR_ALARMER_INFO& alarmer) {
    alarmer.byAddressFamily = reader.U8();
    alarmer.dwField60 = reader.LittleU32();
    reader.CopyTo(MutableBytesOf(alarmer.sField64));
    reader.CopyTo(MutableBytesOf(alarmer.sSerialNumber));
    const uint32_t ipv4 = reader.LittleU32();
    IPv6Bytes ipv6{};
    reader.CopyTo(ipv6);
    alarmer.wDevicePort = reader.Skip(4).LittleU16();
    reader.CopyTo(alarmer.byField96);
    reader.Skip(8);

    if (alarmer.byAddressFamily == kAddressIPv4) SetTerminatedText(alarmer.sDeviceAddress, FormatIPv4(ipv4));
    if (alarmer.byAddressFamily == kAddressIPv6)
        SetTerminatedText(alarmer.sDeviceAddress, JORM_InetNtop(kFamilyIPv6, ipv6));
    alarmer.bySerialNumberValid = 1;
    alarmer.byField60Valid = 1;
    alarmer.byField64Valid = 1;
    alarmer.byField96Valid = 1;
    alarmer.byDevicePortValid = 1;
}

}  // namespace

ZAFO_DVR_ALARMER_INFO ReadAlarmer(Prefix prefix, ByteReader& reader, const JORM_ADDR_T& peer) {
    ZAFO_DVR_ALARMER_INFO alarmer{};
    alarmer.byConnectionValid = 1;
    SetTerminatedText(alarmer.sConnectionAddress, JORM_GetAddrString(peer));
    alarmer.wConnectionPort = JORM_GetAddrPort(peer);
    const std::optional<int32_t> user = FindUserByAddress(TextOf(alarmer.sConnectionAddress));
    alarmer.byUserIDValid = user.has_value();
    alarmer.lUserID = user.value_or(ZAFO_INVALID_HANDLE);

    alarmer.byDeviceAddressValid = 1;
    if (prefix == Prefix::Short) {
        ReadShortPrefix(reader, alarmer);
    } else {
        ReadFullPrefix(reader, alarmer);
    }
    return alarmer;
}

ALARM_MSG_HEADER FormatListenMsgHeader(const ZAFO_DVR_ALARMER_INFO& alarmer, int32_t command) {
    // A member that is not valid is empty already.
    ALARM_MSG_HEADER header{};
    header.command = command;
    header.userId = alarmer.lUserID;
    SetTerminatedText(header.deviceAddress, TextOf(alarmer.sDeviceAddress));
    SetTerminatedText(header.connectionAddress, TextOf(alarmer.sConnectionAddress));
    header.devicePort = alarmer.wDevicePort;
    header.connectionPort = alarmer.wConnectionPort;
    header.alarmer = alarmer;
    return header;
}

}  // namespace quorvex
