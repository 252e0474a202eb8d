// The frames in which a device tells how a long job is going.
#pragma once

#include <functional>

#include "base/protocol/Frame.h"

namespace quorvex {

// The codes that every upload has.
constexpr uint32_t kReportFinished = 1;
constexpr uint32_t kReportFailed = 23;
constexpr uint32_t kReportProgress = 24;

// For LinkHandlers::onData, where a packet too short for a frame is no reason to give the job up.
inline std::function<void(Bytes)> SkippingShortFrames(std::function<void(const Frame&)> onReport) {
    return [onReport = std::move(onReport)](Bytes packet) {
        if (const std::optional<Frame> report = Frame::Parse(packet)) onReport(*report);
    };
}

// None when the report ends before that word does.
inline std::optional<uint32_t> PayloadWord(const Frame& report, size_t index) {
    ByteReader reader = report.Reader();
    const uint32_t word = reader.At(index * sizeof word).U32();
    return reader.Ok() ? std::optional(word) : std::nullopt;
}

}  // namespace quorvex
