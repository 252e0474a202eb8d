#include "module/config/atm/AtmCalls.h"

#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"
#include "base/wire/FormMap.h"
#include "module/config/atm/AtmRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kGetOldFormat = 0x40200;
constexpr uint32_t kSetOldFormat = 0x40201;
// With a channel these two carry the ATM form.
constexpr uint32_t kGetFormat = 0x110080;
constexpr uint32_t kSetFormat = 0x110081;
constexpr uint32_t kGetProtocols = 0x110082;
constexpr uint32_t kGetPort = 0x20A06;
constexpr uint32_t kSetPort = 0x20A07;

constexpr uint32_t kCustomProtocol = 1025;
constexpr uint8_t kNotSupplied = 0xFF;
// The older record's five texts belong to the segments from this one on.
constexpr size_t kFirstTextSegment = 5;

// In the order of their IDs, and in the GBK code page.
constexpr const char* kOldProtocolNames[] = {
    "NCR",
    "DIEBOLD",
    "WINCOR-NIXDORF",
    "SIEMENS",
    "OLIVETTI",
    "FUJITSU",
    "HITACHI",
    "SMI",
    "IBM",
    "BULL",
    "\xE2\xF9\xBB\xAF",                  // 怡化
    "\xC1\xA2\xB5\xC2",                  // 立德
    "\xB9\xE3\xB5\xE7\xD4\xCB\xCD\xA8",  // 广电运通
    "Mini-Banl",
    "\xB9\xE3\xC0\xFB",                          // 广利
    "\xB6\xAB\xD0\xC5",                          // 东信
    "\xB3\xBD\xCD\xA8",                          // 辰通
    "\xC4\xCF\xCC\xEC",                          // 南天
    "\xCF\xFE\xD0\xC7",                          // 晓星
    "\xB9\xE3\xD6\xDD\xD3\xF9\xD2\xF8",          // 广州御银
    "\xC7\xE0\xBA\xFE\xCC\xA9\xC0\xFB\xCC\xD8",  // 青湖泰利特
    "DRS918",
    "KALATEL",
    "NCR_2",
    "NXS",
};

bool IsOlder(const DeviceRequest& request) {
    return request.Facts().version < kDeviceVersion30;
}

void ConvertFrameFormatCompat(FormMap& form, FRAME_FORMAT_RECORD& older, FRAME_FORMAT_RECORD_V30& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.sMachineAddress, newer.struMachineAddress.sIPv4);
    form.Pair(older.dwField20, newer.dwField148);
    form.Pair(older.dwField24, newer.dwField152);
    form.Pair(older.dwField28, newer.dwField156);
    form.Pair(older.dwStartCodeLength, newer.dwStartCodeLength);
    form.Pair(older.sStartCode, newer.sStartCode);
    form.Pair(older.dwField48, newer.dwField176);
    form.Pair(older.dwField52, newer.dwField180);
    form.Pair(older.dwField56, newer.dwField184);
    form.Pair(older.dwField60, newer.dwField188);
    form.Pair(older.dwField64, newer.dwField192);
    form.Pair(older.dwField68, newer.dwField196);
    form.Pair(older.sText, newer.sText);
    form.Pair(older.byField132, newer.byField260);
    if (form.ToNewer()) newer.wField320 = newer.wField322 = UINT16_MAX;
}

void CompleteAtmForm(const FRAME_FORMAT_RECORD& older, ATM_FRAME_FORMAT_V30& newer) {
    newer.byEnabled = 1;
    newer.struField232.byField0 = 1;
    newer.struField264.struHead.byField0 = 1;
    newer.struField264.byField32 = older.dwField52 != 0 ? 2 : 1;
    for (ZAFO_DVR_ATM_SEGMENT4& segment : newer.struField384) {
        segment.struHead.byField0 = 1;
        segment.struHead.dwField4 = older.dwField64;
    }
    newer.struField192.byField0 = kNotSupplied;
    newer.struField1392.byField32 = kNotSupplied;
    newer.struField1512.byField32 = kNotSupplied;
    newer.struField1632.byField68 = kNotSupplied;
}

void CompleteOldForm(FRAME_FORMAT_RECORD& older) {
    if (older.dwField20 == kCustomProtocol) older.dwField20 = 0;
    older.dwStartCodeLength = static_cast<uint32_t>(TextOf(older.sStartCode).size());
    older.dwField68 = static_cast<uint32_t>(TextOf(older.sText[0]).size());
}

void ConvertAtmFrameFormatCompat(FormMap& form, FRAME_FORMAT_RECORD& older, ATM_FRAME_FORMAT_V30& newer) {
    form.SizeWords(older, newer, false);
    form.Pair(older.sMachineAddress, newer.struMachineAddress.sIPv4);
    form.Pair(older.dwField20, newer.dwField188);
    form.Pair(older.dwField24, newer.byInputType);
    form.Pair(older.dwField28, newer.struField232.byField2);
    form.Pair(older.sStartCode, newer.struField232.sStartCode);
    form.Pair(older.dwField48, newer.struField264.dwField64);
    form.Pair(older.dwField52, newer.struField264.dwField68);
    form.Pair(older.dwField56, newer.struField264.struHead.dwField4);
    form.Pair(older.dwField60, newer.struField264.dwField36);
    form.Pair(older.dwField64, newer.struField384[0].struHead.dwField4);
    for (size_t i = 0; i < std::size(older.sText); ++i) {
        form.Pair(older.sText[i], newer.struField384[kFirstTextSegment + i].sField52);
    }
    if (form.ToNewer()) return CompleteAtmForm(older, newer);
    CompleteOldForm(older);
}

template <typename Newer>
bool GetWidened(const Device& device, FormConverter<FRAME_FORMAT_RECORD, Newer> form, Newer& newer) {
    FRAME_FORMAT_RECORD older;
    if (!GetFrameFormat(device, &older)) return Failure();
    newer = {};
    return ToNewerForm(form, older, newer);
}

template <typename Newer>
bool SetNarrowed(const Device& device, FormConverter<FRAME_FORMAT_RECORD, Newer> form, const Newer& newer) {
    FRAME_FORMAT_RECORD older{};
    return ToOlderForm(form, newer, older) && SetFrameFormat(device, &older);
}

void AddProtocol(ZAFO_DVR_ATM_PROTOCOL_GROUP& group, uint32_t id, std::string_view name) {
    ZAFO_DVR_ATM_PROTOCOL& protocol = group.struProtocol[group.dwCount++];
    protocol.dwID = id;
    SetText(protocol.sName, name);
}

}  // namespace

bool GetFrameFormat(const Device& device, FRAME_FORMAT_RECORD* format) {
    return DeviceRequest(device, kGetOldFormat).Read(ConvertFrameFormatOld, format);
}

std::optional<Buffer> OldFrameFormatBody(const FRAME_FORMAT_RECORD* format) {
    return ToWire(ConvertFrameFormatOld, format, {});
}

bool SendOldFrameFormat(const Device& device, Bytes body) {
    return SimpleCommandToDvr(device, kSetOldFormat, body);
}

bool SetFrameFormat(const Device& device, const FRAME_FORMAT_RECORD* format) {
    const auto body = OldFrameFormatBody(format);
    return body && SendOldFrameFormat(device, *body);
}

bool GetFrameFormatV30(const Device& device, FRAME_FORMAT_RECORD_V30& format) {
    DeviceRequest request(device, kGetFormat);
    if (IsOlder(request)) return GetWidened(device, ConvertFrameFormatCompat, format);
    return request.Read(ConvertFrameFormatV30, &format);
}

bool SetFrameFormatV30(const Device& device, const FRAME_FORMAT_RECORD_V30& format) {
    DeviceRequest request(device, kSetFormat);
    if (IsOlder(request)) return SetNarrowed(device, ConvertFrameFormatCompat, format);
    return request.Record(ConvertFrameFormatV30, &format).Send();
}

bool GetAtmFrameFormat(const Device& device, uint32_t channel, ATM_FRAME_FORMAT_V30& format) {
    DeviceRequest request(device, kGetFormat);
    if (!IsOlder(request)) return request.Word(channel).Read(ConvertAtmFrameFormatV30, &format);
    if (!GetWidened(device, ConvertAtmFrameFormatCompat, format)) return Failure();
    // Not every older device has a port.
    const auto port = DeviceRequest(device, kGetPort).ReadUpTo(kMap<ConvertAtmPort>.WireSize());
    return !port || FromWire(ConvertAtmPort, *port, format.wPort);
}

bool SetAtmFrameFormat(const Device& device, uint32_t channel, const ATM_FRAME_FORMAT_V30& format) {
    DeviceRequest request(device, kSetFormat);
    if (!IsOlder(request)) return request.Word(channel).Record(ConvertAtmFrameFormatV30, &format).Send();
    return SetAtmPort(device, format.wPort) && SetNarrowed(device, ConvertAtmFrameFormatCompat, format);
}

bool GetAtmProtocols(const Device& device, ATM_PROTOCOL_LIST& list) {
    ZeroBytes(MutableBytesOf(list));
    DeviceRequest request(device, kGetProtocols);
    if (!IsOlder(request)) return request.Read(ConvertAtmProtocolList, &list);

    list.dwSize = sizeof list;
    AddProtocol(list.struGroup[0], kCustomProtocol, "Custom");
    for (const char* name : kOldProtocolNames) {
        AddProtocol(list.struGroup[1], list.struGroup[1].dwCount, name);
    }
    return true;
}

bool GetAtmPort(const Device& device, uint16_t* port) {
    return DeviceRequest(device, kGetPort).Read(ConvertAtmPort, port, ShortReply::ZeroFilled);
}

bool SetAtmPort(const Device& device, uint16_t port) {
    return DeviceRequest(device, kSetPort).Record(ConvertAtmPort, &port).Send();
}

}  // namespace quorvex
