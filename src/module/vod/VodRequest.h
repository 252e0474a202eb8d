// What a playback starts from: the request that the library sends, or what a push-mode device has told.
#pragma once

#include <quorvex/playback.h>

#include <optional>
#include <string>

#include "base/protocol/LinkParam.h"
#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

enum class VodType {
    PlayByName = 1,
    PlayByTime = 2,
    DownloadByName = 3,
    DownloadByTime = 4,
    PlayExtended = 5,
    PlayByStream = 6,
};

constexpr bool IsByName(VodType type) {
    return type == VodType::PlayByName || type == VodType::DownloadByName;
}
constexpr bool IsByTime(VodType type) {
    return type == VodType::PlayByTime || type == VodType::DownloadByTime;
}
constexpr bool IsDownload(VodType type) {
    return type == VodType::DownloadByName || type == VodType::DownloadByTime;
}

enum class Direction { Forward, Reverse };

// A playback link that serves RTSP when its link type asks for it.
constexpr LinkFacts kRtspPlayback{.rtspWhenAsked = true};
constexpr LinkCommand kCommandPlayByName{0x30101, kRtspPlayback};
constexpr LinkCommand kCommandPlayByTime{0x30102, kRtspPlayback};

struct VOD_PARA {
    VodType type;
    LinkCommand command;
    Buffer body;
    Direction direction = Direction::Forward;
    ZAFO_HWND window = nullptr;
    std::string localFile;  // of a download
};

// What a device says about a recording before it sends it.
struct RecordingFacts {
    uint64_t totalSize = 0;
    uint32_t totalTime = 0;
    uint32_t totalFrames = 0;
    Buffer head;  // of a time span: zeros, until the head comes in a frame
};

constexpr size_t kLongestStreamHead = 100;

struct VOD_PARA_EX {
    LinkCommand command;  // kCommandPlayByName or kCommandPlayByTime
    int32_t userId;
    RecordingFacts facts;
};

// Where a stream goes: a window or none, or else a local file.
struct VodTarget {
    bool download = false;
    ZAFO_HWND window = nullptr;
    const char* localFile = nullptr;

    static VodTarget Window(ZAFO_HWND window) { return {.window = window}; }
    static VodTarget Download(const char* localFile) { return {.download = true, .localFile = localFile}; }
};

struct VodSpan {
    uint32_t channel;
    const ZAFO_DVR_TIME_WORDS* start;
    const ZAFO_DVR_TIME_WORDS* stop;
    uint8_t option1 = 0;
    uint8_t option2 = 0;
    uint8_t option3 = 0;
    uint32_t optionWord = 0;
};

// These check the application's arguments, with error 17.
std::optional<VOD_PARA> RequestByName(const Device& device, const char* name, const VodTarget& target,
                                      Direction direction = Direction::Forward);
std::optional<VOD_PARA> RequestByTime(const VodSpan& span, const VodTarget& target,
                                      Direction direction = Direction::Forward);
std::optional<VOD_PARA> RequestExtended(const VodSpan& span, uint32_t extra1, uint32_t extra2,
                                        ZAFO_HWND window);
std::optional<VOD_PARA> RequestByStream(const ZAFO_DVR_STREAM_PLAY_COND& condition);
std::optional<VOD_PARA> RequestThroughRecorder(const ZAFO_DVR_PCNVR_PLAY_COND& condition);

// Error 11 for a head that is too long or cut short.
std::optional<RecordingFacts> VODParseStartReply(VodType type, Bytes reply);

// A size travels low word first, and its top bit is a flag of the device's.
constexpr uint64_t TotalSizeOf(uint32_t low, uint32_t high) {
    return uint64_t{high & 0x7FFFFFFF} << 32 | low;
}

Buffer TimeOnWire(const ZAFO_DVR_TIME_WORDS& time);

}  // namespace quorvex
