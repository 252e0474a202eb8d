#include "module/config/decoder/SourceRecords.h"

#include "jorm/Address.h"

namespace quorvex {
namespace {

constexpr size_t kPlainSelectors = 3;

void ConvertFirstAddressDetails(OnWire<248> wire, ZAFO_DVR_STREAM_SOURCE_V30& source) {
    wire.At(1, source.byFirstSelectors);
    wire.At(31, source.byFirstArea);
}

bool IsAddress(int family, std::string_view text) {
    IPv6Bytes room;
    return JORM_InetPton(family, text, room);
}

}  // namespace

void ConvertStreamSource(OnWire<60> wire, ZAFO_DVR_STREAM_SOURCE& source) {
    wire.IPv4(0, source.sIPv4, Octets::Reversed);
    wire.At(4, source.wPort);
    wire.At(6, source.bySelectors);
    wire.At(12, source.sFirstText);
    wire.At(44, source.sSecondText);
}

void ConvertStreamSourceV30(OnWire<248> wire, ZAFO_DVR_STREAM_SOURCE_V30& source, size_t selectorCount,
                            Octets order) {
    wire.At(0, source.byFirstAddressByte);
    wire.IPv4(4, source.struFirstAddress.sIPv4, order);
    wire.At(28, source.wFirstPort);
    wire.At(30, source.byFirstTransport);
    wire.IPv4(100, source.struAddress.sIPv4, order);
    wire.At(124, source.wPort);
    wire.Raw(126, MutableBytes(source.bySelectors).first(selectorCount));
    wire.At(134, source.byField374);
    wire.At(200, source.sFirstText);
    wire.At(232, source.sSecondText);
}

void ConvertStreamSourceV41(OnWire<300> wire, ZAFO_DVR_STREAM_SOURCE_V41& source, uint8_t form) {
    if (form == ZAFO_SOURCE_FORM_2) wire.At(0, source.byForm2);
    if (form != ZAFO_SOURCE_BY_ADDRESS) return;
    ZAFO_DVR_SOURCE_BY_ADDRESS& stream = source.struByAddress;
    wire.At(0, stream.byFirstAddressByte);
    wire.At(4, stream.sFirstAddress);
    wire.At(68, stream.wFirstPort);
    wire.At(70, stream.byFirstTransport);
    wire.At(140, stream.sAddress);
    wire.At(204, stream.wPort);
    wire.At(206, stream.bySelectors);
    wire.At(216, stream.sFirstText);
    wire.At(248, stream.sSecondText);
}

void ConvertDynamicDecode(OnWire<64> wire, ZAFO_DVR_DYNAMIC_DECODE& decode) {
    wire.SizeWord(decode);
    wire.At(4, decode.struSource, ConvertStreamSource);
}

void ConvertDynamicDecodeSource(OnWire<252> wire, ZAFO_DVR_STREAM_SOURCE_V30& source, Octets order) {
    ConvertStreamSourceV30(wire.Part<248>(4), source, 5, order);
    wire.At(4, source, ConvertFirstAddressDetails);
    wire.IPv6(108, source.struAddress.sIPv6);
    wire.At(137, source.bySelectors[7]);
    wire.At(140, source.sDomain);
}

void ConvertDynamicDecodeV30(OnWire<252> wire, ZAFO_DVR_DYNAMIC_DECODE_V30& decode) {
    wire.SizeWord(decode);
    ConvertDynamicDecodeSource(wire, decode.struSource, Octets::Reversed);
}

void ConvertDynamicDecodeEx(OnWire<384> wire, ZAFO_DVR_DYNAMIC_DECODE_EX& decode) {
    wire.SizeWord(decode);
    wire.At(4, decode.byField4);
    ConvertStreamSourceV30(wire.Part<248>(8), decode.struSource, 4);
    wire.At(256, decode.byField496);
}

void ConvertDynamicDecodeV41(OnWire<372> wire, ZAFO_DVR_DYNAMIC_DECODE_V41& decode) {
    wire.SizeWord(decode, kParameterErrorBothWays);
    wire.At(4, decode.bySourceForm);
    ConvertStreamSourceV41(wire.Part<300>(8), decode.uSource, decode.bySourceForm);
}

void ConvertDynamicDecodeAssociate(OnWire<280> wire, ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE& decode) {
    wire.SizeWord(decode, kUncheckedHead);
    wire.At(4, decode.byField4);
    wire.At(6, decode.wField6);
    wire.At(8, decode.byField8);
    wire.At(20, decode.dwField20);
    ConvertStreamSourceV30(wire.Part<248>(24), decode.struSource, 3);
    wire.At(24, decode.struSource, ConvertFirstAddressDetails);
    wire.At(272, decode.byField512);
}

void ConvertCameraListInfo(OnWire<252> wire, ZAFO_DVR_DYNAMIC_DECODE_V30& camera) {
    wire.SizeWord(camera);
    ConvertStreamSourceV30(wire.Part<248>(4), camera.struSource, 8);
    wire.At(140, camera.struSource.sDomain);
}

void ConvertSourceToV30(FormMap& form, ZAFO_DVR_STREAM_SOURCE& older, ZAFO_DVR_STREAM_SOURCE_V30& newer) {
    form.Pair(older.sIPv4, newer.struAddress.sIPv4);
    form.Pair(older.wPort, newer.wPort);
    for (size_t i = 0; i < kPlainSelectors; ++i)
        form.Pair(older.bySelectors[i], newer.bySelectors[i]);
    form.Pair(older.sFirstText, newer.sFirstText);
    form.Pair(older.sSecondText, newer.sSecondText);
}

void ConvertSourceToV41(FormMap& form, ZAFO_DVR_STREAM_SOURCE_V30& older, ZAFO_DVR_SOURCE_BY_ADDRESS& newer,
                        size_t selectorCount) {
    form.Pair(older.byFirstAddressByte, newer.byFirstAddressByte);
    form.Pair(older.wFirstPort, newer.wFirstPort);
    form.Pair(older.byFirstTransport, newer.byFirstTransport);
    form.Pair(older.wPort, newer.wPort);
    for (size_t i = 0; i < selectorCount; ++i)
        form.Pair(older.bySelectors[i], newer.bySelectors[i]);
    form.Pair(older.sFirstText, newer.sFirstText);
    form.Pair(older.sSecondText, newer.sSecondText);
}

bool LooksLikeIPv6(std::string_view text) {
    return text.find(':') != std::string_view::npos;
}

void ReduceAddresses(const ZAFO_DVR_SOURCE_BY_ADDRESS& newer, ZAFO_DVR_STREAM_SOURCE_V30& older,
                     IPv6Test test) {
    const std::string_view first = TextOf(newer.sFirstAddress);
    if (LooksLikeIPv6(first)) {
        SetText(older.struFirstAddress.sIPv6, first);
    } else {
        SetText(older.struFirstAddress.sIPv4, first);
    }

    const std::string_view device = TextOf(newer.sAddress);
    if (IsAddress(kFamilyIPv4, device)) {
        SetText(older.struAddress.sIPv4, device);
    } else if (test == IPv6Test::HasColon ? LooksLikeIPv6(device) : IsAddress(kFamilyIPv6, device)) {
        SetText(older.struAddress.sIPv6, device);
    } else {
        SetText(older.sDomain, device);
    }
}

}  // namespace quorvex
