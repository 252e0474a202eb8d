#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/device/Wire.h"

namespace quorvex::sim {

// What the simulated device has recorded: three recordings of an hour on each channel, from 2024-01-01 08:00
// UTC. The device's clock is UTC, and its file types are its own: 0 for a timed recording, 1 for one that an
// alarm began.
struct Recording {
    std::string name;  // "ch01_00": the channel, then the recording's number on it.
    uint32_t channel = 0;
    uint32_t type = 0;
    int64_t start = 0;  // Seconds since 1970.
    int64_t stop = 0;
    uint32_t size = 0;
};

// A search's file type that takes every type.
constexpr uint32_t kAnyFileType = 0xFF;

std::vector<Recording> AllRecordings();
std::optional<Recording> FindRecording(std::string_view name);
// The six big-endian words of a time, read as UTC.
int64_t SecondsOfTimeWords(const Wire& wire, size_t offset);

}  // namespace quorvex::sim
