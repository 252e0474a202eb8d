#include "module/ability/AbilityRequest.h"

namespace quorvex {

AbilityAnswer AnswerWithText(std::string_view text, size_t outputSize) {
    if (text.size() >= outputSize) return {ZAFO_ERR_ABILITY_BUFFER};
    return {.text = std::string(text)};
}

AbilityAnswer GetDoc(XmlCursor element, size_t outputSize) {
    if (!element) return {ZAFO_ERR_ABILITY_NODE};
    return AnswerWithText(element.GetSubDoc(), outputSize);
}

AbilityAnswer DeviceAnswerUnchanged(const ABILITY_PARSE_REQUEST& request) {
    if (request.deviceResult != ZAFO_ERR_NONE) return {request.deviceResult};
    return AnswerWithText(request.deviceAnswer, request.outputSize);
}

std::string RequestField(const ABILITY_PARSE_REQUEST& request, std::string_view root, std::string_view name) {
    return CXmlWrapper(request.input).FindElem(root).FindChildElem(name).GetData();
}

}  // namespace quorvex
