#include "module/ability/query/ChannelRecords.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "module/ability/AbilityLibrary.h"
#include "module/ability/AbilityText.h"
#include "module/ability/query/CompressionAbility.h"
#include "module/ability/query/DeviceRecord.h"

namespace quorvex {
namespace {

// Read as text, since the device was never going to parse this request.
std::string_view ChannelTextOf(std::string_view input) {
    constexpr std::string_view kStartTag = "<VideoChannelNumber>";
    const size_t start = input.find(kStartTag);
    if (start == std::string_view::npos) return {};
    input.remove_prefix(start + kStartTag.size());
    const size_t end = input.find("</VideoChannelNumber>");
    return end == std::string_view::npos ? std::string_view() : Trimmed(input.substr(0, end));
}

std::vector<uint32_t> AllChannels(const AbilityDevice& device) {
    std::vector<uint32_t> channels;
    channels.reserve(device.analogChannelCount + device.enabledIpChannels.size());
    for (uint32_t i = 0; i < device.analogChannelCount; ++i) {
        channels.push_back(device.firstAnalogChannel + i);
    }
    channels.insert(channels.end(), device.enabledIpChannels.begin(), device.enabledIpChannels.end());
    return channels;
}

// An item that is no number counts as 0.
std::vector<uint32_t> ListedChannels(std::string_view list) {
    std::vector<uint32_t> channels;
    for (const std::string_view item : SplitList(list)) {
        channels.push_back(ParseDecimal(Trimmed(item)).value_or(0));
    }
    return channels;
}

bool IsChannelNumber(uint32_t channel) {
    return static_cast<int32_t>(channel) > 0;
}

}  // namespace

std::optional<AbilityAnswer> CombineWithLocalXml(const Device& login, AbilityDevice& device,
                                                 ABILITY_PARSE_REQUEST request) {
    ReadIpChannels(login, device);
    const std::string_view text = ChannelTextOf(request.input);
    const std::vector<uint32_t> channels = text == kAllChannels ? AllChannels(device) : ListedChannels(text);
    if (channels.empty() || !std::ranges::all_of(channels, IsChannelNumber)) return Fail(ZAFO_ERR_PARAMETER);

    std::vector<ChannelEncodeAbility> records(channels.size());
    for (size_t i = 0; i < channels.size(); ++i) {
        records[i].channelNumber = std::to_string(channels[i]);
        if (AskCompressionAbility(login, channels[i], records[i].record)) continue;
        if (!IsUnsupported(LastError())) return Failure();
        request.deviceResult = LastError();
        return AbilityGetAbility(device, request);
    }
    request.deviceResult = ZAFO_ERR_NONE;
    request.channelRecords = records;
    return AbilityGetAbility(device, request);
}

}  // namespace quorvex
