#include "module/vod/VodRequest.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/DeviceTime.h"
#include "base/wire/Converter.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/common/CommonFields.h"
#include "module/player/SaveFile.h"

namespace quorvex {
namespace {

constexpr LinkCommand kCommandByNameWithFlag{0x11610a, kRtspPlayback};
constexpr LinkCommand kCommandReverseByName{0x30123, kRtspPlayback};
constexpr LinkCommand kCommandReverseByTime{0x30124, kRtspPlayback};
constexpr uint32_t kCommandThroughRecorder = 0x116004;
constexpr uint32_t kCommandExtended = 0x3010c;
constexpr uint32_t kCommandByStream = 0x11601a;

void ConvertTime(OnWire<24> wire, ZAFO_DVR_TIME_WORDS& time) {
    wire.At(0, time);
}

void ConvertStreamPlayCond(OnWire<156> wire, ZAFO_DVR_STREAM_PLAY_COND& condition) {
    wire.WireLength();
    wire.At(4, condition.struStream, ConvertStreamInfo);
    wire.At(76, condition.struStartTime);
    wire.At(100, condition.struStopTime);
    wire.At(124, condition.byOption2);
    wire.At(125, condition.byOption3);
    wire.At(126, condition.byOption1);
    wire.At(128, condition.dwOption);
}

void ConvertRecorderPlayCond(OnWire<192> wire, ZAFO_DVR_PCNVR_PLAY_COND& condition) {
    wire.Address(0, condition.struAddress, Octets::Network);
    wire.At(24, condition.wPort);
    wire.Raw(28, condition.sTextA);
    wire.Raw(92, condition.sTextB);
    wire.At(140, condition.dwChannel);
    wire.At(144, condition.struStartTime);
    wire.At(168, condition.struStopTime);
}

bool CheckSpan(const ZAFO_DVR_TIME_WORDS* start, const ZAFO_DVR_TIME_WORDS* stop) {
    return (start && stop && CheckTimePair(*start, *stop)) || Fail(ZAFO_ERR_PARAMETER);
}

ByteWriter ChannelAndTimes(const VodSpan& span) {
    ByteWriter body;
    body.U32(span.channel).Append(TimeOnWire(*span.start)).Append(TimeOnWire(*span.stop));
    return body;
}

std::optional<VOD_PARA> Aim(VOD_PARA request, const VodTarget& target) {
    request.window = target.window;
    if (!target.download) return request;
    if (!CheckFileName(target.localFile)) return Failure();
    request.localFile = target.localFile;
    return request;
}

}  // namespace

Buffer TimeOnWire(const ZAFO_DVR_TIME_WORDS& time) {
    return ToWire(ConvertTime, time).value();
}

std::optional<VOD_PARA> RequestByName(const Device& login, const char* name, const VodTarget& target,
                                      Direction direction) {
    constexpr size_t kLongestName = 99;
    constexpr uint8_t kTakesDownloadFlag = 0x02;
    if (!name || std::strlen(name) > kLongestName) return Fail(ZAFO_ERR_PARAMETER);
    if (!login.CheckLoggedIn()) return Failure();
    const DeviceFacts& device = login.Facts();

    const Bytes text = BytesOfText(name);
    VOD_PARA request{target.download ? VodType::DownloadByName : VodType::PlayByName, kCommandPlayByName,
                     Buffer(text.begin(), text.end()), direction};
    if (direction == Direction::Reverse) {
        request.command = kCommandReverseByName;
    } else if (device.info.capability & kTakesDownloadFlag) {
        request.command = kCommandByNameWithFlag;
        request.body =
            ByteWriter().U32(static_cast<uint32_t>(text.size())).Append(text).U8(target.download).Take();
    }
    return Aim(std::move(request), target);
}

std::optional<VOD_PARA> RequestByTime(const VodSpan& span, const VodTarget& target, Direction direction) {
    if (!CheckSpan(span.start, span.stop)) return Failure();
    ByteWriter body = ChannelAndTimes(span);
    body.U8(span.option1).U8(target.download).U8(span.option2).U8(span.option3).U32(span.optionWord);
    return Aim({target.download ? VodType::DownloadByTime : VodType::PlayByTime,
                direction == Direction::Reverse ? kCommandReverseByTime : kCommandPlayByTime, body.Take(),
                direction},
               target);
}

std::optional<VOD_PARA> RequestExtended(const VodSpan& span, uint32_t extra1, uint32_t extra2,
                                        ZAFO_HWND window) {
    if (!CheckSpan(span.start, span.stop)) return Failure();
    return VOD_PARA{.type = VodType::PlayExtended,
                    .command = kCommandExtended,
                    .body = ChannelAndTimes(span).U32(extra1).U32(extra2).Take(),
                    .window = window};
}

std::optional<VOD_PARA> RequestByStream(const ZAFO_DVR_STREAM_PLAY_COND& condition) {
    constexpr uint32_t kNoChannel = 0xFFFFFFFF;
    if (TextOf(condition.struStream.sStreamID).empty()) {
        if (condition.struStream.dwChannel == kNoChannel) return Fail(ZAFO_ERR_PARAMETER);
        return RequestByTime(
            {condition.struStream.dwChannel, &condition.struStartTime, &condition.struStopTime,
             condition.byOption1, condition.byOption2, condition.byOption3, condition.dwOption},
            VodTarget::Window(condition.hWindow));
    }
    if (!CheckSpan(&condition.struStartTime, &condition.struStopTime)) return Failure();
    std::optional<Buffer> body = ToWire(ConvertStreamPlayCond, condition);
    if (!body) return Failure();
    return VOD_PARA{.type = VodType::PlayByStream,
                    .command = kCommandByStream,
                    .body = std::move(*body),
                    .window = condition.hWindow};
}

std::optional<VOD_PARA> RequestThroughRecorder(const ZAFO_DVR_PCNVR_PLAY_COND& condition) {
    // A record of another size is not read any further.
    if (condition.dwSize != sizeof condition) return Fail(ZAFO_ERR_PARAMETER);
    std::optional<Buffer> body = ToWire(ConvertRecorderPlayCond, condition);
    if (!body || !CheckSpan(&condition.struStartTime, &condition.struStopTime)) return Failure();
    return VOD_PARA{.type = VodType::PlayByTime,
                    .command = kCommandThroughRecorder,
                    .body = std::move(*body),
                    .window = condition.hWindow};
}

std::optional<RecordingFacts> VODParseStartReply(VodType type, Bytes reply) {
    ByteReader reader(reply);
    RecordingFacts facts;
    const uint32_t low = reader.U32();
    if (!IsByName(type)) {
        facts.totalSize = TotalSizeOf(low, reader.U32());
        const uint32_t headSize = reader.At(24).U32();
        if (headSize > kLongestStreamHead) return Fail(ZAFO_ERR_BAD_DATA);
        facts.head.resize(headSize);
        return facts;
    }
    facts.totalSize = low;
    facts.totalTime = reader.U32();
    facts.totalFrames = reader.U32();
    const uint32_t headSize = reader.U32();
    if (headSize > kLongestStreamHead || headSize > reader.Remaining()) return Fail(ZAFO_ERR_BAD_DATA);
    const Bytes head = reader.Take(headSize);
    facts.head.assign(head.begin(), head.end());
    return facts;
}

}  // namespace quorvex
