/*
 * Answers abilities out of the local template. Each handler opens a LocalTemplate, loads one named
 * section with the device's result passed along, and stops with the returned code when no section
 * came back. Otherwise the section is printed within the caller's output size. Four of the
 * handlers only supply a section name and a log prefix to ProcessLocalAbility, while the channel
 * input and picture handlers first write the requested channel number into the section.
 */
#include "module/ability/AbilityLog.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {

AbilityAnswer ProcessLocalAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request,
                                  const char* root, const char* logPrefix) {
    LocalTemplate local(device, logPrefix);
    const uint32_t error = local.LoadSection(root, request.deviceResult);
    // The section decides, not the code: an error is passed on only when there is nothing to
    // print.
    if (!local.Section()) return {error};
    AbilityLog(LogLevel::Info, "%s--device not support, return local xml immediately", logPrefix);
    return GetDoc(local.Section(), request.outputSize);
}

AbilityAnswer ProcessChannelInputAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "Channel Input");
    const uint32_t error = local.LoadSection("ChannelInputAbility", request.deviceResult);
    if (!local.Section()) return {error};

    const std::string channel = RequestField(request, "ChannelInputAbility", "channelNO");
    // The channel is optional here. Without one, the section goes out with the template's own
    // channelNO.
    if (!channel.empty()) {
        AbilityLog(LogLevel::Info, "Channel Input--change the channelNO to %s", channel.c_str());
        local.Section().FindChildElem("channelNO").SetData(channel);
    }
    AbilityLog(LogLevel::Info, "Channel Input--device not support, return local xml");
    return GetDoc(local.Section(), request.outputSize);
}

AbilityAnswer ProcessVideoPicAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "VideoPic");
    const uint32_t error = local.LoadSection("VideoPicAbility", request.deviceResult);
    if (!local.Section()) return {error};

    const std::string channel = RequestField(request, "VideoPicAbility", "channelNO");
    // Here the channel is required, so a request without one fails with ZAFO_ERR_PARAMETER even
    // though the section has loaded.
    if (channel.empty()) {
        AbilityLog(LogLevel::Error, "VideoPic--channel is null");
        return {ZAFO_ERR_PARAMETER};
    }
    const XmlCursor number = local.Section().FindChildElem("channelNO");
    // A section without channelNO cannot be made to speak for the requested channel, so the
    // device's own result goes back without a document.
    if (!number) return {request.deviceResult};
    number.SetData(channel);
    AbilityLog(LogLevel::Info, "VideoPic--return the special channel[%s] ability", channel.c_str());
    return GetDoc(local.Section(), request.outputSize);
}

AbilityAnswer ProcessUserAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    return ProcessLocalAbility(device, request, "UserAbility", "UserManager");
}

AbilityAnswer ProcessNetAppAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    return ProcessLocalAbility(device, request, "NetAppAbility", "NetApp");
}

AbilityAnswer ProcessJpegCaptureAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    return ProcessLocalAbility(device, request, "JpegCaptureAbility", "JpegCap");
}

AbilityAnswer ProcessSerialAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    return ProcessLocalAbility(device, request, "SerialAbility", "Serial");
}

}  // namespace quorvex
