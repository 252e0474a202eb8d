#include "module/preview/StreamRequest.h"

#include <quorvex/config/network.h>

#include <cstdio>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/road/ConfigRoad.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandLiveView = 0x30000;  // plus the link mode, for UDP and multicast
constexpr uint32_t kCommandZeroLiveView = 0x130000;
constexpr uint32_t kCommandLongLiveView = 0x111273;
constexpr uint32_t kCommandGetRtspPort = 0x20C04;

constexpr LinkFacts kStreamLink{.framing = Framing::Stream, .rtspWhenAsked = true};
// The live views that are most often many at once. Their silence counts beside the watch's ticks, as it
// does on a link of its own thread.
constexpr LinkFacts kSharedStreamLink{.receiver = Receiver::SharedWorkers,
                                      .framing = Framing::Stream,
                                      .rtspWhenAsked = true,
                                      .reportsSilence = true};

constexpr uint8_t kLongRequestForm = 1;
constexpr uint32_t kLastStreamType = 5;
constexpr uint8_t kPrefersRtspOverTcp = 0x80;  // in byte55
constexpr uint8_t kHasRecordStream = 0x04;     // in byte59

uint8_t ProtocolByte(const DeviceFacts& device, uint32_t streamType) {
    return static_cast<uint8_t>(streamType == 0 ? device.protocol >> 8 : device.protocol);
}

// The device offers both protocols, and the application has not asked for RTSP.
bool KeepsPrivateProtocol(const PREVIEW_PARA& para, const DeviceFacts& device) {
    const uint8_t protocol = ProtocolByte(device, para.streamType);
    return protocol >= 0xF1 && protocol <= 0xFE && para.protocolType == 0;
}

uint8_t PackingCode(uint8_t protocol) {
    if (protocol & 0x04) return 4;
    if (protocol & 0x01) return 2;
    return protocol & 0x02 ? 3 : 0;
}

std::string RtspStreamPath(const PREVIEW_PARA& para, const DeviceFacts& device) {
    const bool main = para.streamType == 0;
    if (para.streamType > 1) return "stream" + std::to_string(para.streamType + 1) + "/av_stream";
    if (para.recordStream == 1 && (device.info.byte59 & kHasRecordStream))
        return main ? "streaming/record/101" : "streaming/record/102";
    return main ? "main/av_stream" : "sub/av_stream";
}

uint16_t FirstNonZero(uint16_t first, uint16_t second) {
    return first != 0 ? first : second;
}

std::string ConfiguredGroup(const Device& device) {
    ZAFO_DVR_NET_CFG network{};
    if (ReadConfig(device, ZAFO_CFG_GET_NETWORK, 0, network)) {
        const ZAFO_DVR_IPADDR& group = network.struMulticastAddress;
        // A setting that was never made reads as the "any" address.
        for (const std::string_view text : {TextOf(group.sIPv4), TextOf(group.sIPv6)}) {
            if (!text.empty() && text != "0.0.0.0" && text != "::") return std::string(text);
        }
    }
    return "234.5.6.7";
}

}  // namespace

bool IsRtspCapable(const DeviceFacts& device, uint32_t streamType) {
    if (streamType <= 1) return (ProtocolByte(device, streamType) & 0xF0) != 0;
    return streamType <= kLastStreamType && (device.info.byte58 >> (streamType - 2) & 1) != 0;
}

std::optional<uint32_t> PreparePreviewMode(const PREVIEW_PARA& para, const DeviceFacts& device) {
    uint32_t mode = para.nPreviewMode;
    if (mode > ZAFO_LINK_RTSP_HTTP) return Fail(ZAFO_ERR_PARAMETER);
    if (mode == ZAFO_LINK_RTP) mode = ZAFO_LINK_UDP;
    if (mode == ZAFO_LINK_RTSP) mode = ZAFO_LINK_RTSP_TCP;
    if (mode == ZAFO_LINK_HTTP) mode = ZAFO_LINK_RTSP_HTTP;

    if (KeepsPrivateProtocol(para, device)) {
        if (mode == ZAFO_LINK_RTSP_UDP || mode == ZAFO_LINK_RTSP_TCP) mode = ZAFO_LINK_TCP;
    } else if (para.streamType > kLastStreamType) {
        LogDebug("Stream mod %d not support", static_cast<int>(para.streamType));
    } else if (mode == ZAFO_LINK_TCP && IsRtspCapable(device, para.streamType) &&
               (device.info.byte55 & kPrefersRtspOverTcp)) {
        mode = ZAFO_LINK_RTSP_TCP;
    }
    return mode;
}

std::optional<LinkType> CommandLinkType(const PREVIEW_PARA& para, const DeviceFacts& device) {
    const uint32_t mode = para.nPreviewMode;
    if (KeepsPrivateProtocol(para, device))
        return mode == ZAFO_LINK_RTSP_HTTP ? LinkType::RtspHttp : LinkType::Tcp;
    if (!IsRtspCapable(device, para.streamType))
        return mode <= ZAFO_LINK_RTP ? std::optional(LinkType::Tcp) : std::nullopt;
    if (mode == ZAFO_LINK_RTSP_TCP) return LinkType::RtspTcp;
    if (mode == ZAFO_LINK_RTSP_HTTP) return LinkType::RtspHttp;
    return static_cast<LinkType>(static_cast<uint32_t>(LinkType::RtspPrivateTcp) + mode);
}

LinkCommand StreamCommand(const PREVIEW_PARA& para) {
    if (para.requestForm == kLongRequestForm) return {kCommandLongLiveView, kSharedStreamLink};
    const uint32_t mode = para.nPreviewMode <= ZAFO_LINK_MULTICAST ? para.nPreviewMode : 0;
    if (para.zeroChannel) return {kCommandZeroLiveView + mode, kStreamLink};
    return {kCommandLiveView + mode, mode <= ZAFO_LINK_UDP ? kSharedStreamLink : kStreamLink};
}

Buffer BuildStreamRequest(const PREVIEW_PARA& para, const DeviceFacts& device) {
    constexpr uint32_t kLongRequestSize = 72;
    ByteWriter body;
    if (para.requestForm == kLongRequestForm) {
        body.U32(kLongRequestSize).I32(para.channel).U8(static_cast<uint8_t>(para.streamType));
        return body.U8(static_cast<uint8_t>(para.nPreviewMode)).PadTo(kLongRequestSize).Take();
    }
    body.I32(para.channel).U32(para.streamType).U8(0).U8(static_cast<uint8_t>(para.recordStream));
    return body.U8(PackingCode(ProtocolByte(device, para.streamType))).U8(0).Take();
}

std::string BuildRtspUrl(const PREVIEW_PARA& para, const DeviceFacts& device, const JORM_ADDR_T& address,
                         uint16_t port) {
    std::string host = JORM_GetAddrString(address);
    if (address.family == kFamilyIPv6) host = "[" + host + "]";
    char channel[32];
    std::snprintf(channel, sizeof channel, para.zeroChannel ? "mpeg4/ch00/zero%02d" : "mpeg4/ch%02d",
                  para.channel);
    return "rtsp://" + host + ":" + std::to_string(port) + "/" + channel + "/" + RtspStreamPath(para, device);
}

uint16_t GetSecLinkPort(const PREVIEW_PARA& para, uint16_t devicePort, uint32_t udpOffset) {
    constexpr uint32_t kFirstZeroChannel = 256;
    constexpr uint32_t kUdpPorts = 200;
    constexpr uint32_t kUdpPortsPerChannel = 6;
    constexpr uint32_t kMainGroupPorts = 600;
    constexpr uint32_t kOtherGroupPorts = 664;
    const uint32_t channel = static_cast<uint32_t>(para.channel) + (para.zeroChannel ? kFirstZeroChannel : 0);
    const uint32_t offset = para.nPreviewMode == ZAFO_LINK_UDP
                                ? kUdpPorts + kUdpPortsPerChannel * channel + udpOffset
                                : (para.streamType == 0 ? kMainGroupPorts : kOtherGroupPorts) + channel;
    return static_cast<uint16_t>(devicePort + offset);
}

std::optional<uint16_t> GetRtspPort(const Device& device, const JORM_ADDR_T& address, bool overHttp) {
    constexpr uint16_t kUsualRtspPort = 554;
    constexpr uint16_t kUsualHttpPort = 80;
    constexpr uint32_t kRequestSize = 16;
    uint8_t bytes[60]{};
    const Buffer request = ByteWriter().U32(kRequestSize).U8(1).PadTo(kRequestSize).Take();
    if (!SimpleCommandToDvr(device, kCommandGetRtspPort, request, bytes)) {
        if (LastError() == ZAFO_ERR_CONNECT) return Failure();
        return overHttp ? kUsualHttpPort : kUsualRtspPort;
    }

    ByteReader reply(bytes);
    const uint16_t rtspPort = reply.At(4).U16();
    const uint16_t outerRtspPort = reply.At(6).U16();
    const uint32_t ipv4 = reply.At(8).LittleU32();
    const Bytes ipv6 = reply.At(12).Take(16);
    const uint16_t outerHttpPort = reply.At(32).U16();
    const uint16_t httpPort = reply.At(34).U16();
    if (ipv4 == 0 && ipv6[0] == 0) return overHttp ? kUsualHttpPort : rtspPort;

    // A device that knows itself by another address is behind a router, which has ports of its own.
    const std::string used = JORM_GetAddrString(address);
    if (used == JORM_InetNtop(kFamilyIPv4, ByteWriter().U32(ipv4).View()) ||
        used == JORM_InetNtop(kFamilyIPv6, ipv6)) {
        return overHttp ? FirstNonZero(httpPort, kUsualHttpPort) : rtspPort;
    }
    return overHttp ? FirstNonZero(outerHttpPort, httpPort) : FirstNonZero(outerRtspPort, rtspPort);
}

std::optional<JORM_ADDR_T> GetMulticastGroup(const Device& device, const PREVIEW_PARA& para, uint16_t port) {
    const std::string text = para.multicastGroup.empty() ? ConfiguredGroup(device) : para.multicastGroup;
    const int family = text.find(':') == std::string::npos ? kFamilyIPv4 : kFamilyIPv6;
    const std::optional<JORM_ADDR_T> group = JORM_MakeAddr(family, text, port);
    if (!group) return Fail(ZAFO_ERR_JOIN_MULTICAST);
    return group;
}

}  // namespace quorvex
