// A device's ability XML, through every handler that parses, converts or merges it.
#include "module/ability/AbilityLibrary.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool hasTemplates = AbilityInit();
    fuzz::Check(hasTemplates, "the templates are beside the program");

    constexpr size_t kOutputSize = 64 * 1024;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const uint32_t type : {ZAFO_ABILITY_BASIC, ZAFO_ABILITY_NETWORK, ZAFO_ABILITY_ENCODE_ALL_V10,
                                ZAFO_ABILITY_ENCODE_CURRENT, ZAFO_ABILITY_FRONT_PARAM_V10}) {
        const AbilityAnswer answer =
            AbilityGetAbility({}, {.type = type, .deviceAnswer = text, .outputSize = kOutputSize});
        fuzz::Check(answer.text.size() < kOutputSize, "the answer fits with its terminator");
        fuzz::Check(answer.error == ZAFO_ERR_NONE || answer.text.empty(), "a failure has no text");
    }
    return 0;
}
