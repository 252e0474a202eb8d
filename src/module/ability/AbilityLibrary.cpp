#include "module/ability/AbilityLibrary.h"

#include "jorm/Directory.h"
#include "module/ability/AbilityLog.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/templates/TemplateCatalog.h"

namespace quorvex {
namespace {

constexpr const char* kTemplateRoots[] = {"ChannelInputAbility", "RecordAbility", "EventAbility",
                                          "PTZAbility", "AlarmHostAbility"};

const char* FindTemplateRoot(const CXmlWrapper& input) {
    for (const char* root : kTemplateRoots) {
        if (input.FindElem(root)) return root;
    }
    return nullptr;
}

AbilityAnswer ProcessByRequestRoot(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    const CXmlWrapper input(request.input);
    if (const XmlCursor platform = input.FindElem("VideoPlatformAbility")) {
        return ProcessVideoPlatformRequest(platform, request);
    }
    if (input.FindElem("ChannelInputAbility")) return ProcessChannelInputAbility(device, request);
    const char* root = FindTemplateRoot(input);
    return root ? ProcessLocalAbility(device, request, root, root) : AbilityAnswer{ZAFO_ERR_PARAMETER};
}

struct HandlerRow {
    uint32_t type;
    AbilityHandler* handler;
    bool onlyWhenUnsupported = false;
};

constexpr HandlerRow kHandlers[] = {
    {ZAFO_ABILITY_BASIC, ProcessSoftHardwareAbility},
    {ZAFO_ABILITY_NETWORK, ProcessNetworkAbility},
    {ZAFO_ABILITY_ENCODE_ALL_V10, ProcessEncodeAllV10},
    {ZAFO_ABILITY_ENCODE_CURRENT, ProcessEncodeCurrentAbility},
    {ZAFO_ABILITY_FRONT_PARAM_V10, ProcessFrontParamV10},
    {ZAFO_ABILITY_RAID, ProcessRaidAbility},
    {ZAFO_ABILITY_ENCODE_ALL_V20, ProcessEncodeAllV20},
    {ZAFO_ABILITY_FRONT_PARAM_V20, ProcessFrontParamV20},
    {ZAFO_ABILITY_BY_REQUEST_ROOT, ProcessByRequestRoot},
    {.type = ZAFO_ABILITY_USER, .handler = ProcessUserAbility, .onlyWhenUnsupported = true},
    {.type = ZAFO_ABILITY_NET_APP, .handler = ProcessNetAppAbility, .onlyWhenUnsupported = true},
    {.type = ZAFO_ABILITY_VIDEO_PIC, .handler = ProcessVideoPicAbility, .onlyWhenUnsupported = true},
    {.type = ZAFO_ABILITY_JPEG_CAPTURE, .handler = ProcessJpegCaptureAbility, .onlyWhenUnsupported = true},
    {.type = ZAFO_ABILITY_SERIAL, .handler = ProcessSerialAbility, .onlyWhenUnsupported = true},
    {.type = ZAFO_ABILITY_DECODER_XML, .handler = ProcessDecoderAbility, .onlyWhenUnsupported = true},
};

}  // namespace

bool AbilityInit() {
    AbilityLog(LogLevel::Info, "Init-- start");
    return LoadTemplateCatalog(ModuleFolder());
}

void AbilityFini() {
    ClearTemplateCatalog();
}

AbilityAnswer AbilityGetAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    for (const HandlerRow& row : kHandlers) {
        if (row.type != request.type) continue;
        if (row.onlyWhenUnsupported && request.deviceResult != ZAFO_ERR_UNSUPPORTED) return {};
        return row.handler(device, request);
    }
    return {ZAFO_ERR_ABILITY_TYPE};
}

bool AsksForTemplateSection(const CXmlWrapper& input) {
    return FindTemplateRoot(input) != nullptr;
}

}  // namespace quorvex
