// CAMERAPARA. Version 1.0 has the parameters below its root; 2.0 has them in a list of channels.
#include "module/ability/AbilityLog.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/merge/CompressionMerge.h"
#include "module/ability/merge/ElementMerge.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {
namespace {

constexpr char kRoot[] = "CAMERAPARA";

void ConvertFrontParamV10ToV20(XmlCursor root) {
    size_t count = 0;
    for (XmlCursor parameter = root.IntoElem(); parameter; parameter.NextSibling())
        ++count;

    const XmlCursor entry = root.AddChildElem("ChannelList").AddChildElem("ChannelEntry");
    entry.AddElem("ChannelNumber", "1");
    for (XmlCursor parameter = root.IntoElem(); count > 0; --count) {
        entry.AddSubDoc(parameter);
        parameter.RemoveElemKeepingPlace();
    }
    root.SetAttrib("version", "2.0");
}

AbilityAnswer FromTemplate(LocalTemplate& local, const ABILITY_PARSE_REQUEST& request) {
    if (const uint32_t error = local.LoadSection(kRoot, ZAFO_ERR_UNSUPPORTED)) return {error};
    SetFirstChannelNumber(local.Section(), kAllChannels);
    local.Section().SetAttrib("xmlType", "local");  // Even from a catch-all template.
    AbilityLog(LogLevel::Info, "FrontParamV20--device not support, return local xml with ChannelNumber 0xff");
    return GetDoc(local.Section(), request.outputSize);
}

}  // namespace

AbilityAnswer ProcessFrontParamV20(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "FrontParamV20");
    if (request.deviceResult == ZAFO_ERR_UNSUPPORTED) return FromTemplate(local, request);

    const CXmlWrapper reported(request.deviceAnswer);
    const XmlCursor root = reported.FindElem(kRoot);
    if (!root) return DeviceAnswerUnchanged(request);

    if (root.GetFirstAttribValue() != "2.0") {
        AbilityLog(LogLevel::Info, "FrontParamV20--device support FrontParamV10, change the format");
        ConvertFrontParamV10ToV20(root);
    }
    AbilityLog(LogLevel::Info, "FrontParamV20--device support, return device data without parse");
    return GetDoc(root, request.outputSize);
}

AbilityAnswer ProcessFrontParamV10(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    AbilityLog(LogLevel::Info, "FrontParamV10-- process as front param v20 first");
    AbilityAnswer newer = ProcessFrontParamV20(device, request);
    if (newer.error) return newer;
    AbilityLog(LogLevel::Info, "FrontParamV10-- process as front param v20 succ");

    const CXmlWrapper source(newer.text);
    const XmlCursor entry = source.FindElem(kRoot).FindChildElem("ChannelList").FindChildElem("ChannelEntry");
    if (!entry) return newer;

    CXmlWrapper older;
    const XmlCursor root = older.AddRootElem(kRoot, "1.0");
    for (XmlCursor parameter = entry.IntoElem(); parameter; parameter.NextSibling()) {
        if (parameter.GetTagName() != "ChannelNumber") root.AddSubDoc(parameter);
    }
    AbilityLog(LogLevel::Info, "FrontParamV10--parse over");
    return AnswerWithMerged(root, request.outputSize);
}

}  // namespace quorvex
