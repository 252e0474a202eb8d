#include "base/usercontrol/LoginReply.h"

#include <algorithm>

#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr size_t kReadSize = 92;
constexpr size_t kLongestWithoutProtocols = 58;
constexpr size_t kLongestWithoutFeatures = 60;
// One generation has this length, and its features in places of its own.
constexpr size_t kIrregularSize = 80;

constexpr uint8_t kPrivateProtocol = 0x0F;
constexpr uint8_t kRtspProtocol = 0xF0;
constexpr uint8_t kNoProtocol = 0xFF;

using Raw = uint8_t[kReadSize];

uint8_t ProtocolKind(uint8_t code) {
    if (code == kRtspProtocol) return ZAFO_STREAM_PROTOCOL_RTSP;
    if (code > kRtspProtocol && code != kNoProtocol) return ZAFO_STREAM_PROTOCOL_BOTH;
    return ZAFO_STREAM_PROTOCOL_PRIVATE;
}

// Returns the protocol word.
uint32_t ReadProtocols(const Raw& raw, size_t size, ZAFO_DVR_DEVICE_INFO& info) {
    if (size <= kLongestWithoutProtocols) return kPrivateProtocol << 8 | kPrivateProtocol;
    const uint8_t main = std::max(raw[58], kPrivateProtocol);
    uint8_t sub = size <= kLongestWithoutFeatures || size == kIrregularSize ? raw[59] : raw[61];
    if (sub == 0) sub = main;
    info.byMainProtocol = ProtocolKind(main);
    info.bySubProtocol = ProtocolKind(sub);
    return static_cast<uint32_t>(main << 8 | sub);
}

void ReadFeatures(const Raw& raw, size_t size, ZAFO_DVR_DEVICE_INFO& info) {
    if (size <= kLongestWithoutFeatures) {
        info.byField54 = 1;
    } else if (size == kIrregularSize) {
        info.byField54 = raw[66];
        info.byFeatures59 = raw[63];
        info.byCapability = raw[62];
        info.byFeatures61 = raw[61];
        info.wDeviceType = ByteReader(raw).At(64).U16();
    } else {
        info.byField54 = raw[59];
        info.byField55 = raw[60];
        info.byField56 = raw[62];
        info.byFeatures59 = raw[63];
        info.byCapability = raw[64];
        info.byFeatures61 = raw[65];
        info.wDeviceType = ByteReader(raw).At(66).U16();
        info.byField64 = raw[68];
        info.byRtspStreams = raw[69];
    }
    if (info.byDeviceType != 0) info.wDeviceType = info.byDeviceType;
}

// What a device that leaves byField66 out is taken to mean.
uint8_t DefaultField66(uint8_t field55) {
    if (field55 == 0) return 0;
    return field55 < 64 ? 33 : 1;
}

STORED_DEVICE_INFO ToStored(const ZAFO_DVR_DEVICE_INFO& info) {
    STORED_DEVICE_INFO stored{.deviceTypeByte = info.byDeviceType,
                              .channelCount = info.byChannelCount,
                              .firstChannel = info.byFirstChannel,
                              .byte51 = info.byField48,
                              .byte52 = info.byField49,
                              .byte53 = info.byField50,
                              .byte54 = info.byField54,
                              .byte55 = info.byFeatures59,
                              .capability = info.byCapability,
                              .byte57 = info.byField64,
                              .byte58 = info.byRtspStreams,
                              .byte59 = info.byFeatures61,
                              .byte60 = info.byField66,
                              .byte61 = info.byField67,
                              .deviceType = info.wDeviceType};
    CopyBytes(MutableBytesOf(stored.serialNumber), BytesOf(info.sSerialNumber));
    return stored;
}

}  // namespace

LoginReply ParseLoginReply(Bytes body, uint32_t deviceVersion) {
    Raw raw;
    ByteReader(body).CopyTo(raw);

    LoginReply reply;
    ZAFO_DVR_DEVICE_INFO& info = reply.publicInfo;
    ByteReader reader(raw);
    reply.sessionId = reader.U32();
    reader.CopyTo(MutableBytesOf(info.sSerialNumber));
    info.byDeviceType = raw[52];
    info.byChannelCount = raw[53];
    info.byFirstChannel = raw[54];
    info.byField48 = raw[55];
    info.byField49 = raw[56];
    info.byField50 = raw[57];
    ReadFeatures(raw, body.size(), info);
    info.byField66 = raw[70] != 0 ? raw[70] : DefaultField66(info.byField55);
    info.byField67 = raw[71];
    info.byField68 = raw[72];

    reply.facts.version = deviceVersion;
    reply.facts.protocol = ReadProtocols(raw, body.size(), info);
    reply.facts.info = ToStored(info);
    reply.facts.word76 = static_cast<uint16_t>(info.byField68 << 8 | info.byField55);
    return reply;
}

}  // namespace quorvex
