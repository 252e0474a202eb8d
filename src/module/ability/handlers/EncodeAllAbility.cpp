// AudioVideoCompressInfo, from a device's XML of either version, from its records or from the template.
#include "jorm/Directory.h"
#include "module/ability/AbilityLog.h"
#include "module/ability/AbilityText.h"
#include "module/ability/handlers/EncodeRecords.h"
#include "module/ability/handlers/EncodeVersions.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/merge/CompressionMerge.h"
#include "module/ability/merge/ElementMerge.h"
#include "module/ability/templates/LocalTemplate.h"
#include "module/ability/templates/TemplateArchive.h"

namespace quorvex {
namespace {

constexpr char kRoot[] = "AudioVideoCompressInfo";
constexpr char kIpChannelTemplate[] = "NVR_DEFAULT.xml";

std::string RequestedChannel(const ABILITY_PARSE_REQUEST& request) {
    return RequestField(request, kRoot, "VideoChannelNumber");
}

// "0xff" and lists have no one value; as texts, they sort before the first IP channel or after it.
bool IsAnalogChannel(const std::string& channel, uint32_t firstIpChannel) {
    const std::optional<uint32_t> number = ParseDecimal(channel);
    return number ? *number < firstIpChannel : channel < std::to_string(firstIpChannel);
}

AbilityAnswer Merge(const CXmlWrapper& local, const CXmlWrapper& reported,
                    const ABILITY_PARSE_REQUEST& request) {
    AbilityLog(LogLevel::Info, "EncodeAllV20--parse over");
    return MergeAudioVideoCompressInfo(local, reported, request.outputSize, RequestedChannel(request));
}

// A template that doesn't load stays empty, and the merge reports its missing section.
AbilityAnswer MergeWithOwnTemplate(const LocalTemplate& local, const CXmlWrapper& reported,
                                   const ABILITY_PARSE_REQUEST& request) {
    CXmlWrapper document;
    LoadXmlFromZip(document, local.Path());
    return Merge(document, reported, request);
}

AbilityAnswer FromTemplate(LocalTemplate& local, const ABILITY_PARSE_REQUEST& request) {
    if (const uint32_t error = local.LoadSection(kRoot, ZAFO_ERR_UNSUPPORTED)) return {error};
    ResetTemplateChannelNumbers(local.Section());
    AbilityLog(LogLevel::Info, "EncodeAllV20--device not support, return local xml with ChannelNumber 0xff");
    return GetDoc(local.Section(), request.outputSize);
}

AbilityAnswer FromRecords(const LocalTemplate& local, const AbilityDevice& device,
                          const ABILITY_PARSE_REQUEST& request) {
    AbilityLog(LogLevel::Info, "EncodeAllV20--device support struct format, convert struct to xml");
    const CXmlWrapper converted = ConvertEncodeStructToV20(request.channelRecords);
    const std::string channel = RequestedChannel(request);
    if (IsAnalogChannel(channel, device.firstIpChannel))
        return MergeWithOwnTemplate(local, converted, request);

    CXmlWrapper ipTemplate;
    if (!LoadXmlFromZip(ipTemplate, FolderOf(local.Path()) + kIpChannelTemplate)) {
        return GetDoc(converted.Top(), request.outputSize);
    }
    AbilityLog(
        LogLevel::Info,
        "EncodeAllV20--filename[%s], strChan[%s], return the converted data with default audio compress info",
        FileNameOf(local.Path()).c_str(), channel.c_str());
    return Merge(ipTemplate, converted, request);
}

AbilityAnswer FromDeviceXml(const LocalTemplate& local, const ABILITY_PARSE_REQUEST& request) {
    const CXmlWrapper reported(request.deviceAnswer);
    const XmlCursor root = reported.FindElem(kRoot);
    if (!root) return MergeWithOwnTemplate(local, reported, request);

    if (root.GetFirstAttribValue() != "2.0") {
        AbilityLog(LogLevel::Info, "EncodeAllV20--device suppot EncodeAllV10, change the format");
        ConvertAudioV10ToV20(root);
        if (!ConvertVideoV10ToV20(root, request.outputSize)) return {ZAFO_ERR_ABILITY_BUFFER};
        root.SetAttrib("version", "2.0");
    }
    AbilityLog(LogLevel::Info, "EncodeAllV20--device support, return device data without parse");
    return GetDoc(root, request.outputSize);
}

}  // namespace

AbilityAnswer ProcessEncodeAllV20(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "EncodeAllV20");
    if (request.deviceResult == ZAFO_ERR_UNSUPPORTED) return FromTemplate(local, request);
    if (!request.channelRecords.empty()) return FromRecords(local, device, request);
    return FromDeviceXml(local, request);
}

AbilityAnswer ProcessEncodeAllV10(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    AbilityLog(LogLevel::Info, "EncodeAllV10-- process as encode all v10 first");
    ABILITY_PARSE_REQUEST withoutRecords = request;
    withoutRecords.channelRecords = {};
    AbilityAnswer newer = ProcessEncodeAllV20(device, withoutRecords);
    if (newer.error) return newer;
    AbilityLog(LogLevel::Info, "EncodeAllV10-- process as encode all v10 succ");

    const CXmlWrapper source(newer.text);
    CXmlWrapper older;
    const XmlCursor root = older.AddRootElem(kRoot, "1.0");
    XmlCursor parts = source.FindElem(kRoot).IntoElem();
    ConvertAudioV20ToV10(parts.FindElem("AudioCompressInfo"), root);
    ConvertVideoV20ToV10(parts.FindElem("VideoCompressInfo"), root, request.deviceResult);
    AbilityLog(LogLevel::Info, "EncodeAllV10--parse over");
    return AnswerWithMerged(root, request.outputSize);
}

}  // namespace quorvex
