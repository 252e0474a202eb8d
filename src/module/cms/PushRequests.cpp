#include "module/cms/PushRequests.h"

#include "base/protocol/Versions.h"
#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"
#include "base/wire/AddressText.h"
#include "base/wire/Converter.h"
#include "jorm/Time.h"
#include "module/alarm/AlarmSession.h"
#include "module/cms/PushCommands.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandServePreview = 0x111421;
constexpr uint32_t kCommandClosePreview = 0x111424;
constexpr uint32_t kCommandClosePlayback = 0x111430;

constexpr size_t kServedPreviewSize = 36;

struct PreviewCall {
    ZAFO_DVR_PUSH_PREVIEW_REQUEST request;
    uint16_t channel;
    uint32_t requestId;
};

void ConvertPreviewCall(OnWire<48> wire, PreviewCall& call) {
    wire.SetOnly();
    wire.Constant<uint16_t>(0, 48);
    wire.Constant<uint8_t>(2, 1);
    wire.At(4, call.channel);
    wire.At(6, call.request.byStreamType);
    wire.At(7, call.request.byField152);
    wire.Address(12, call.request.struAddress, Octets::Network);
    wire.At(36, call.request.wPort);
    wire.At(38, call.request.wField148);
    wire.At(40, call.request.byField150);
    wire.At(44, call.requestId);
}

void ConvertServeCall(OnWire<12> wire, PreviewCall& call) {
    wire.SetOnly();
    wire.At(0, call.channel);
    wire.At(2, call.request.byStreamType);
    wire.At(4, call.requestId);
}

void ConvertServedPreview(OnWire<kServedPreviewSize> wire, ZAFO_DVR_PUSH_PREVIEW_RESULT& result) {
    wire.GetOnly();
    wire.Address(0, result.struAddress, Octets::Network);
    wire.At(24, result.wField144);
    wire.At(28, result.wField146);
}

// An address slot whose IPv6 part stays empty, and the port behind it.
template <size_t Size, typename Request>
void PutDestination(OnWire<Size>& wire, size_t offset, Request& request) {
    wire.SetOnly();
    uint32_t address = ParseIPv4(TextOf(request.struAddress.sIPv4));
    wire.At(offset, address);
    wire.At(offset + 24, request.wPort);
}

void ConvertPlaybackByName(OnWire<152> wire, ZAFO_DVR_PUSH_PLAYBACK_REQUEST& request) {
    PutDestination(wire, 100, request);
    wire.Raw(0, request.uRecording.sFileName);
    wire.At(128, request.dwRequestID);
}

void ConvertPlaybackByTime(OnWire<104> wire, ZAFO_DVR_PUSH_PLAYBACK_REQUEST& request) {
    PutDestination(wire, 52, request);
    wire.At(0, request.uRecording.struByTime.wChannel);
    wire.At(4, request.uRecording.struByTime.struStartTime);
    wire.At(28, request.uRecording.struByTime.struStopTime);
    wire.At(80, request.dwRequestID);
}

void ConvertVoiceRequest(OnWire<32> wire, ZAFO_DVR_PUSH_VOICE_REQUEST& request) {
    PutDestination(wire, 4, request);
    wire.At(0, request.byField0);
}

void ConvertAlarmRequest(OnWire<32> wire, ZAFO_DVR_PUSH_ALARM_REQUEST& request) {
    PutDestination(wire, 0, request);
}

// The user is found once the request is checked and built, so that its errors come first.
bool Send(int32_t userId, uint32_t command, const std::optional<Buffer>& body) {
    if (!body) return Failure();
    const std::optional<Device> device = Device::Find(userId);
    return device && SimpleCommandToDvr(*device, command, *body);
}

bool SendByVersion(int32_t userId, uint32_t older, uint32_t newer, const std::optional<Buffer>& body) {
    const std::optional<Device> device = Device::Find(userId);
    return device && body &&
           SimpleCommandToDvr(*device, device->Facts().version < kDeviceVersion30 ? older : newer, *body);
}

bool AskToConnect(int32_t userId, const PreviewCall& call) {
    if (call.request.byLinkMode > 1) return Fail(ZAFO_ERR_PARAMETER);
    return Send(userId, call.request.byLinkMode ? kPushPreviewUdp : kPushPreviewTcp,
                ToWire(ConvertPreviewCall, call));
}

bool AskToServe(int32_t userId, const PreviewCall& call, ZAFO_DVR_PUSH_PREVIEW_RESULT& result) {
    const std::optional<Buffer> body = ToWire(ConvertServeCall, call);
    if (!body) return Failure();
    const std::optional<Device> device = Device::Find(userId);
    Buffer answer(kServedPreviewSize);
    return device && SimpleCommandToDvr(*device, kCommandServePreview, *body, answer) &&
           FromWire(ConvertServedPreview, answer, result);
}

}  // namespace

bool RequestPreview(int32_t userId, int32_t channel, const ZAFO_DVR_PUSH_PREVIEW_REQUEST& request,
                    ZAFO_DVR_PUSH_PREVIEW_RESULT& result) {
    const PreviewCall call{request, static_cast<uint16_t>(channel), TickCount()};
    if (!(request.byDeviceServes ? AskToServe(userId, call, result) : AskToConnect(userId, call)))
        return Failure();
    result.dwRequestID = call.requestId;
    return true;
}

bool RequestPlayback(int32_t userId, ZAFO_DVR_PUSH_PLAYBACK_REQUEST& request) {
    const bool byName = request.byKind == ZAFO_PLAYBACK_OFFER_BY_NAME;
    if (!byName && request.byKind != ZAFO_PLAYBACK_OFFER_BY_TIME) return Fail(ZAFO_ERR_PARAMETER);
    ZAFO_DVR_PUSH_PLAYBACK_REQUEST numbered = request;
    numbered.dwRequestID = TickCount();
    const bool sent = byName ? Send(userId, kPushPlayByName, ToWire(ConvertPlaybackByName, numbered))
                             : Send(userId, kPushPlayByTime, ToWire(ConvertPlaybackByTime, numbered));
    if (sent) request.dwRequestID = numbered.dwRequestID;
    return sent;
}

bool RequestVoice(int32_t userId, const ZAFO_DVR_PUSH_VOICE_REQUEST& request) {
    return SendByVersion(userId, kPushVoice, kPushVoiceV30, ToWire(ConvertVoiceRequest, request));
}

bool RequestAlarmSetup(int32_t userId, const ZAFO_DVR_PUSH_ALARM_REQUEST& request) {
    return SendByVersion(userId, kCommandArm.code, kCommandArmV30.code, ToWire(ConvertAlarmRequest, request));
}

bool RequestPreviewClose(const Device& device, uint32_t identifier) {
    return SendWords(device, kCommandClosePreview, identifier);
}

bool RequestPlaybackClose(const Device& device, uint32_t identifier) {
    return SendWords(device, kCommandClosePlayback, identifier);
}

}  // namespace quorvex
