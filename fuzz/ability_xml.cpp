// A device's ability XML, through every handler that parses, converts or merges it. What comes out of XML
// must be XML again.
#include "module/ability/AbilityLibrary.h"
#include "module/ability/AbilityText.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr size_t kOutputSize = 64 * 1024;

void Handle(uint32_t type, std::string_view text, bool isXml) {
    const AbilityAnswer answer =
        AbilityGetAbility({}, {.type = type, .deviceAnswer = text, .outputSize = kOutputSize});
    fuzz::Check(answer.text.size() < kOutputSize, "the answer fits with its terminator");
    fuzz::Check(answer.error == ZAFO_ERR_NONE || answer.text.empty(), "a failure has no text");
    if (isXml && !answer.text.empty())
        fuzz::Check(static_cast<bool>(CXmlWrapper(answer.text).Top()), "the answer parses again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool hasTemplates = AbilityInit();
    fuzz::Check(hasTemplates, "the templates are beside the program");

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool isXml = static_cast<bool>(CXmlWrapper(text).Top());
    Handle(ZAFO_ABILITY_NETWORK, text, isXml);
    Handle(ZAFO_ABILITY_FRONT_PARAM_V10, text, isXml);
    if (!isXml) return 0;

    // These load a template, which is too slow to do for every input.
    if (Contains(text, "<BasicCapability")) Handle(ZAFO_ABILITY_BASIC, text, isXml);
    if (Contains(text, "<CurrentCompressInfo")) Handle(ZAFO_ABILITY_ENCODE_CURRENT, text, isXml);
    if (Contains(text, "<AudioVideoCompressInfo")) Handle(ZAFO_ABILITY_ENCODE_ALL_V10, text, isXml);
    return 0;
}
