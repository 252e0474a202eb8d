#include "module/ability/query/XmlRoad.h"

#include <memory>

#include "base/error/LastError.h"
#include "jorm/bytes/ByteReader.h"
#include "module/ability/AbilityLibrary.h"
#include "module/ability/query/BinaryAbilities.h"
#include "module/ability/query/ChannelRecords.h"
#include "module/ability/query/DeviceRecord.h"
#include "module/ability/templates/DeviceList.h"

namespace quorvex {
namespace {

// Later firmware gives complete basic and network abilities.
constexpr uint32_t kLastIncompleteBuild = 0x0C0B01;
constexpr uint32_t kBuildDateMask = 0xFFFFFF;

constexpr std::string_view kAllCamerasRequest =
    "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>";
constexpr std::string_view kAllEncodersRequest =
    "<AudioVideoCompressInfo><AudioChannelNumber>0xff</AudioChannelNumber>"
    "<VoiceTalkChannelNumber>0xff</VoiceTalkChannelNumber>"
    "<VideoChannelNumber>0xff</VideoChannelNumber></AudioVideoCompressInfo>";

// The device's answer, or the error with which it refused.
struct DeviceReply {
    uint32_t result = ZAFO_ERR_NONE;
    Buffer body;
};

bool Between(uint32_t value, uint32_t first, uint32_t last) {
    return value >= first && value <= last;
}

ABILITY_PARSE_REQUEST RequestFor(const AbilityCall& call, uint32_t deviceResult, Bytes deviceAnswer = {}) {
    return {.type = call.type,
            .deviceResult = deviceResult,
            .deviceAnswer = TextOf(deviceAnswer),
            .input = TextOf(call.input),
            .outputSize = call.output.size()};
}

// The output has been zeroed, and the text is shorter than it.
bool Deliver(const AbilityCall& call, const AbilityAnswer& answer) {
    if (answer.error != ZAFO_ERR_NONE) return Fail(answer.error);
    CopyBytes(call.output, BytesOfText(answer.text));
    return true;
}

bool DeliverUnchanged(const AbilityCall& call, const DeviceReply& reply) {
    if (reply.result != ZAFO_ERR_NONE) return Fail(reply.result);
    CopyBytes(call.output, reply.body);
    return true;
}

bool AnswerFromTemplate(const AbilityCall& call, uint32_t deviceResult) {
    const std::optional<AbilityDevice> device = ReadAbilityDevice(call.login);
    return device && Deliver(call, AbilityGetAbility(*device, RequestFor(call, deviceResult)));
}

// Asks for the other version of an ability, which the library can convert. Any failure is a refusal.
DeviceReply AskOtherVersion(const AbilityCall& call) {
    const auto ask = [&](uint32_t type, std::string_view request) -> DeviceReply {
        std::optional<Buffer> answer = AskAbility(call.login, type, BytesOfText(request), call.output.size());
        if (!answer) return {ZAFO_ERR_UNSUPPORTED};
        return {.body = std::move(*answer)};
    };
    switch (call.type) {
    case ZAFO_ABILITY_ENCODE_ALL_V10: return ask(ZAFO_ABILITY_ENCODE_ALL_V20, kAllEncodersRequest);
    case ZAFO_ABILITY_ENCODE_ALL_V20: return ask(ZAFO_ABILITY_ENCODE_ALL_V10, {});
    case ZAFO_ABILITY_FRONT_PARAM_V10: return ask(ZAFO_ABILITY_FRONT_PARAM_V20, kAllCamerasRequest);
    case ZAFO_ABILITY_FRONT_PARAM_V20: return ask(ZAFO_ABILITY_FRONT_PARAM_V10, {});
    default: return {ZAFO_ERR_UNSUPPORTED};
    }
}

bool BuildCompressAbilityRequest(const AbilityCall& call, AbilityDevice& device, const DeviceReply& reply) {
    ABILITY_PARSE_REQUEST request = RequestFor(call, reply.result, reply.body);
    if (reply.result != ZAFO_ERR_UNSUPPORTED) return Deliver(call, AbilityGetAbility(device, request));

    // The older version has no request, and always covers every channel.
    if (call.type == ZAFO_ABILITY_ENCODE_ALL_V10) request.input = kAllEncodersRequest;
    const std::optional<AbilityAnswer> answer = CombineWithLocalXml(call.login, device, request);
    return answer && Deliver(call, *answer);
}

// The library reads the answer as text, whose terminator must fit the output too.
bool LeavesRoomForTerminator(const AbilityCall& call, const DeviceReply& reply) {
    return reply.result != ZAFO_ERR_NONE || reply.body.size() < call.output.size();
}

// The abilities whose answers the library converts or merges.
bool ProcessXmlAbility(const AbilityCall& call, DeviceReply reply) {
    if (!LeavesRoomForTerminator(call, reply)) return Fail(ZAFO_ERR_ABILITY_BUFFER);
    const auto deliverAsItIs = [&] {
        return Deliver(call, DeviceAnswerUnchanged(RequestFor(call, reply.result, reply.body)));
    };
    const bool answered = reply.result == ZAFO_ERR_NONE;
    const bool encodeAll =
        call.type == ZAFO_ABILITY_ENCODE_ALL_V10 || call.type == ZAFO_ABILITY_ENCODE_ALL_V20;
    if (encodeAll && answered) return deliverAsItIs();

    std::optional<AbilityDevice> device = ReadAbilityDevice(call.login);
    if (!device) return false;
    if ((device->buildDate & kBuildDateMask) > kLastIncompleteBuild) {
        if (call.type == ZAFO_ABILITY_NETWORK || (call.type == ZAFO_ABILITY_BASIC && answered))
            return deliverAsItIs();
    }

    if (reply.result == ZAFO_ERR_UNSUPPORTED) {
        reply = AskOtherVersion(call);
        if (!LeavesRoomForTerminator(call, reply)) return Fail(ZAFO_ERR_ABILITY_BUFFER);
    }
    if (encodeAll) return BuildCompressAbilityRequest(call, *device, reply);
    return Deliver(call, AbilityGetAbility(*device, RequestFor(call, reply.result, reply.body)));
}

// Older decoders take the XML type for a binary one.
bool IsDecoderRecord(const Buffer& answer) {
    constexpr size_t kOlderRecordSize = 248;
    if (answer.size() != kOlderRecordSize && answer.size() != sizeof(ZAFO_DVR_DECODER_ABILITY)) return false;
    return ByteReader(answer).U32() == answer.size();
}

// Some firmware answers a type that it doesn't know by hanging up, or by calling it bad data.
bool LacksAbility(const AbilityCall& call, const DeviceReply& reply) {
    if (IsUnsupported(reply.result) || reply.result == ZAFO_ERR_RECEIVE) return true;
    if (call.type == ZAFO_ABILITY_VIDEO_PIC) return false;
    if (call.type == ZAFO_ABILITY_DECODER_XML) return IsDecoderRecord(reply.body);
    return reply.result == ZAFO_ERR_BAD_DATA && Between(call.device.info.deviceType, 141, 148);
}

// The abilities that come whole from the device or whole from the template.
bool AbilityFromDeviceConfigByType(const AbilityCall& call, const DeviceReply& reply) {
    if (call.type == ZAFO_ABILITY_VIDEO_PIC && TextOf(call.input).empty()) return Fail(ZAFO_ERR_PARAMETER);
    if (!LacksAbility(call, reply)) return DeliverUnchanged(call, reply);
    return AnswerFromTemplate(call, ZAFO_ERR_UNSUPPORTED);
}

bool AnswerFromPlatformRecord(const AbilityCall& call) {
    const auto platform = std::make_unique<ZAFO_DVR_VIDEO_PLATFORM_ABILITY>();
    const AbilityCall binary{.login = call.login,
                             .device = call.device,
                             .type = ZAFO_ABILITY_VIDEO_PLATFORM,
                             .output = MutableBytesOf(*platform)};
    if (!GetBinaryAbility(binary)) return false;

    ABILITY_PARSE_REQUEST request = RequestFor(call, ZAFO_ERR_UNSUPPORTED);
    request.platformRecord = platform.get();
    return Deliver(call, AbilityGetAbility({}, request));
}

bool LacksRequestedRoot(const AbilityCall& call, uint32_t result) {
    const uint32_t type = call.device.info.deviceType;
    if (result == ZAFO_ERR_BAD_DATA) return Between(type, 1, 205) || Between(type, 2001, 2206);
    return result == ZAFO_ERR_UNSUPPORTED || result == ZAFO_ERR_RECEIVE;
}

// The type whose ability is named by the root of the request.
bool ProcessDeviceAllAbility(const AbilityCall& call, const DeviceReply& reply) {
    if (!LacksRequestedRoot(call, reply.result)) return DeliverUnchanged(call, reply);
    const CXmlWrapper input(TextOf(call.input));
    if (input.FindElem("VideoPlatformAbility")) {
        if (reply.result == ZAFO_ERR_UNSUPPORTED) return AnswerFromPlatformRecord(call);
    } else if (AsksForTemplateSection(input)) {
        return AnswerFromTemplate(call, reply.result);
    }
    return Fail(reply.result);
}

}  // namespace

LocalAnswer AbilityFromDeviceConfig(const AbilityCall& call) {
    const uint32_t type = call.device.info.deviceType;
    const bool answersFromVersion2 = type == 701 || type == 703 || type == 704;
    if (type != 27 && type != 28 && !answersFromVersion2) return LocalAnswer::AskDevice;

    const std::optional<AbilityDevice> device = ReadAbilityDevice(call.login);
    if (!device) return LocalAnswer::Failed;
    if (answersFromVersion2 && SplitFirmwareVersion(device->firmwareVersion).major >= 2)
        return LocalAnswer::AskDevice;

    const bool given = Deliver(call, AbilityGetAbility(*device, RequestFor(call, ZAFO_ERR_UNSUPPORTED)));
    return given ? LocalAnswer::Given : LocalAnswer::Failed;
}

bool IsXmlAbility(uint32_t type) {
    return Between(type, ZAFO_ABILITY_BASIC, ZAFO_ABILITY_FRONT_PARAM_V10) ||
           Between(type, ZAFO_ABILITY_RAID, ZAFO_ABILITY_FRONT_PARAM_V20) ||
           Between(type, ZAFO_ABILITY_USER, ZAFO_ABILITY_BY_REQUEST_ROOT) || type == ZAFO_ABILITY_DECODER_XML;
}

bool GetXmlAbility(const AbilityCall& call) {
    DeviceReply reply;
    if (std::optional<Buffer> answer = AskAbility(call.login, call.type, call.input, call.output.size())) {
        reply.body = std::move(*answer);
    } else {
        reply.result = LastError();
        // No template can mend the caller's own mistake. Nor may a refusal that has no code pass for an
        // answer.
        if (reply.result == ZAFO_ERR_PARAMETER || reply.result == ZAFO_ERR_BUFFER_TOO_SMALL ||
            reply.result == ZAFO_ERR_NONE) {
            return false;
        }
    }
    if (call.type <= ZAFO_ABILITY_FRONT_PARAM_V20) return ProcessXmlAbility(call, std::move(reply));
    if (call.type == ZAFO_ABILITY_BY_REQUEST_ROOT) return ProcessDeviceAllAbility(call, reply);
    return AbilityFromDeviceConfigByType(call, reply);
}

}  // namespace quorvex
