// The network, current-encoding and RAID abilities, which differ in when the template may answer.
#include <algorithm>
#include <string>

#include "module/ability/AbilityLog.h"
#include "module/ability/AbilityText.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/merge/CompressionMerge.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {
namespace {

// Room for the XML declaration and the root tag, whose blanks matter.
constexpr size_t kNetworkHeadLength = 70;

bool IsMarkupEdge(char c) {
    return c == '<' || c == '>';
}

// Drops the white space after the head that only lays the markup out. A run between two words (a tag's name
// and an attribute, or the words of a text) stays, since removing it would change the document; so does one
// behind a '<', which starts no markup there and would start some without it.
std::string WithoutLayout(std::string_view text, size_t head) {
    std::string kept(text.substr(0, head));
    for (size_t at = kept.size(); at < text.size();) {
        if (!IsWhiteSpace(text[at])) {
            kept += text[at++];
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsWhiteSpace(text[end]))
            ++end;
        const bool betweenWords = !kept.empty() && !IsWhiteSpace(kept.back()) && !IsMarkupEdge(kept.back()) &&
                                  end < text.size() && !IsMarkupEdge(text[end]);
        const bool behindBareOpening = !kept.empty() && kept.back() == '<';
        if (betweenWords || behindBareOpening) kept += text.substr(at, end - at);
        at = end;
    }
    return kept;
}

AbilityAnswer CompactNetworkAnswer(const ABILITY_PARSE_REQUEST& request) {
    if (request.deviceAnswer.empty()) {
        AbilityLog(LogLevel::Error, "Network--device data error");
        return {ZAFO_ERR_ABILITY_DEVICE_DATA};
    }
    const std::string text = WithoutLayout(request.deviceAnswer, kNetworkHeadLength);
    AbilityLog(LogLevel::Info, "Network--device support");
    return AnswerWithText(text, request.outputSize);
}

}  // namespace

AbilityAnswer ProcessNetworkAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    if (request.deviceResult == ZAFO_ERR_NONE) return CompactNetworkAnswer(request);
    if (request.deviceResult == ZAFO_ERR_UNSUPPORTED) {
        return ProcessLocalAbility(device, request, "NetworkSetting", "Network");
    }
    const uint32_t error = LocalTemplate(device, "Network").Load(ZAFO_ERR_ABILITY_NO_TEMPLATE);
    return {error ? error : request.deviceResult};
}

AbilityAnswer ProcessEncodeCurrentAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "EncodeCurrent");
    if (const uint32_t error = local.Load(ZAFO_ERR_ABILITY_NO_TEMPLATE)) return {error};
    if (request.deviceResult != ZAFO_ERR_NONE) return {request.deviceResult};

    const CXmlWrapper reported(request.deviceAnswer);
    AbilityLog(LogLevel::Info, "EncodeCurrent--parse over");
    return MergeCurrentCompressInfo(local.Document(), reported, request.outputSize);
}

AbilityAnswer ProcessRaidAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    if (request.deviceResult == ZAFO_ERR_NONE) return DeviceAnswerUnchanged(request);
    return ProcessLocalAbility(device, request, "RAID", "Raid");
}

}  // namespace quorvex
