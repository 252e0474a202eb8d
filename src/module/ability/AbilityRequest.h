// What the ability library is given and what it answers. It knows nothing of users or links.
#pragma once

#include <quorvex/ability.h>
#include <quorvex/errors.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module/ability/xml/XmlWrapper.h"

namespace quorvex {

// The channel number that stands for all channels.
constexpr char kAllChannels[] = "0xff";

// What chooses a device's template and corrects the counts in it.
struct AbilityDevice {
    uint32_t type = 0;
    uint32_t firmwareVersion = 0;
    uint32_t buildDate = 0;  // 0x00YYMMDD
    std::string serialNumber;
    uint32_t diskCount = 0;
    uint32_t analogChannelCount = 0;
    uint32_t firstAnalogChannel = 0;
    uint32_t firstIpChannel = 0;  // 0 unless the IP channels were read
    std::vector<uint32_t> enabledIpChannels;
};

struct ChannelEncodeAbility {
    std::string channelNumber;
    ZAFO_DVR_COMPRESSION_ABILITY record;
};

struct ABILITY_PARSE_REQUEST {
    uint32_t type = 0;
    uint32_t deviceResult = ZAFO_ERR_NONE;  // the error with which the device refused
    std::string_view deviceAnswer;
    std::string_view input;  // the caller's request XML
    size_t outputSize = 0;   // the room for the answer and its terminator

    // What a device gave in place of XML.
    std::span<const ChannelEncodeAbility> channelRecords;
    const ZAFO_DVR_DECODER_ABILITY* decoderRecord = nullptr;
    const ZAFO_DVR_VIDEO_PLATFORM_ABILITY* platformRecord = nullptr;
};

// An error, a text, or neither when there is nothing to add.
struct AbilityAnswer {
    uint32_t error = ZAFO_ERR_NONE;
    std::string text;
};

// The text, if it fits the output with its terminator.
AbilityAnswer AnswerWithText(std::string_view text, size_t outputSize);
// The same for an element and its subtree.
AbilityAnswer GetDoc(XmlCursor element, size_t outputSize);
// The device's own text, or its refusal.
AbilityAnswer DeviceAnswerUnchanged(const ABILITY_PARSE_REQUEST& request);

// The text of one child of the request's root, or the empty text.
std::string RequestField(const ABILITY_PARSE_REQUEST& request, std::string_view root, std::string_view name);

}  // namespace quorvex
