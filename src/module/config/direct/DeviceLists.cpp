#include "module/config/direct/DeviceLists.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/wire/DeviceRequest.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/crypto/Base64.h"

namespace quorvex {
namespace {

constexpr uint32_t kGetDiskList = 0x1110E5;
constexpr uint32_t kGetFendoList = 0x1110E6;
constexpr uint32_t kGetProtocolList = 0x1110C0;
constexpr uint32_t kDiskListTimeoutMs = 30000;

void ConvertWordBlock40(OnWire<52> wire, ZAFO_DVR_DISK_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.byField4);
    wire.At(36, entry.dwField36);
}

void ConvertIpcProtocol(OnWire<20> wire, ZAFO_DVR_IPC_PROTOCOL& protocol) {
    wire.At(0, protocol.dwNumber);
    wire.At(4, protocol.sName);
}

void ConvertIpcProtocolList(OnWire<1016> wire, ZAFO_DVR_IPC_PROTOCOL_LIST& list) {
    wire.SizeWord(list);
    wire.At(1004, list.dwCount);
    wire.At(4, list.struEntry, ConvertIpcProtocol);
    wire.At(1008, list.byField1008);
    list.dwCount = std::min<uint32_t>(list.dwCount, std::extent_v<decltype(list.struEntry)>);
}

void ConvertUpnpMapping(OnWire<76> wire, ZAFO_DVR_UPNP_MAPPING& mapping) {
    wire.At(0, mapping.dwField0);
    wire.At(4, mapping.wField4);
    wire.At(6, mapping.wField6);
    wire.At(8, mapping.dwField8);
    wire.Address(12, mapping.struAddress1, Octets::Reversed);
    wire.Address(36, mapping.struAddress2, Octets::Reversed);
}

// The reply is a count and exactly that many entries. Only those are written, and of each only what the
// device sends: the rest of the caller's record stays as the caller left it.
template <typename List>
bool ReadList(DeviceRequest request, const Converter& entry, List& list) {
    const auto reply = request.ReadUpTo(sizeof(uint32_t) + std::size(list.struEntry) * entry.WireSize());
    if (!reply) return Failure();
    ByteReader reader(*reply);
    const uint32_t count = reader.U32();
    if (!reader.Ok() || reader.Remaining() != uint64_t{count} * entry.WireSize())
        return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!entry.OverCallerBytes().ListFromWire(reader.Rest(), count, MutableBytesOf(list.struEntry)))
        return Failure();
    list.dwSize = sizeof list;
    list.dwCount = count;
    return true;
}

}  // namespace

void ConvertFendoInfo(OnWire<256> wire, ZAFO_DVR_FENDO_INFO& info) {
    wire.Address(0, info.struAddress, Octets::Reversed);
    wire.At(24, info.wField144);
    wire.At(26, info.wField146);
    wire.At(28, info.byField148);
    wire.At(76, info.byField196);
    wire.At(88, info.byField208);
    wire.At(92, info.wField212);
    wire.At(94, info.byField214);
    wire.At(98, info.byField218);
    wire.Address(100, info.struAddress220, Octets::Reversed);
    wire.Address(124, info.struAddress364, Octets::Reversed);
    wire.Address(148, info.struAddress508, Octets::Reversed);
    wire.Address(172, info.struAddress652, Octets::Reversed);
    wire.At(196, info.byField796);
    wire.At(197, info.byField797);
}

void ConvertFendoUpdateHeader(OnWire<104> wire, ZAFO_DVR_FENDO_UPDATE_HEAD& head) {
    wire.SetOnly();
    char encoded[16];
    SetText(encoded, Base64Encode(BytesOfText(TextOf(head.sField0))));
    wire.Text(0, encoded);
    wire.Address(16, head.struAddress, Octets::Reversed);
    wire.At(40, head.wField160);
}

void ConvertUpnpNatState(OnWire<1112> wire, ZAFO_DVR_UPNP_NAT_STATE& state) {
    wire.At(0, state.struMapping, ConvertUpnpMapping);
}

void ConvertMobileDevStatus(OnWire<68> wire, ZAFO_DVR_MOBILE_DEV_STATUS& status) {
    wire.SizeWord(status);
    wire.At(4, status.byField4);
}

bool GetDiskList(const Device& device, ZAFO_DVR_DISK_LIST& list) {
    return ReadList({device, kGetDiskList, {.timeoutMs = kDiskListTimeoutMs}}, ConvertWordBlock40, list);
}

bool GetFendoInfoList(const Device& device, ZAFO_DVR_FENDO_INFO_LIST& list) {
    return ReadList({device, kGetFendoList}, ConvertFendoInfo, list);
}

bool GetIpcProtocols(const Device& device, ZAFO_DVR_IPC_PROTOCOL_LIST& list) {
    if (DeviceRequest(device, kGetProtocolList).Read(ConvertIpcProtocolList, &list)) return true;
    if (LastError() != ZAFO_ERR_UNSUPPORTED) return Failure();
    // Only what the usual three fill is written.
    const ZAFO_DVR_IPC_PROTOCOL usual[] = {{0, "Oryn"}, {1, "Panasonic"}, {2, "Sony"}};
    list.dwSize = sizeof list;
    list.dwCount = std::size(usual);
    std::copy(std::begin(usual), std::end(usual), list.struEntry);
    ZeroBytes(MutableBytesOf(list.byField1008));
    return true;
}

}  // namespace quorvex
