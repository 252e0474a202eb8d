#include "sim/app/Recordings.h"

#include "sim/app/Inventory.h"

#include <chrono>

namespace quorvex::sim {
namespace {

constexpr uint32_t kPerChannel = 3;
constexpr int64_t kFirstStart = 1704096000;  // 2024-01-01 08:00 UTC
constexpr int64_t kHour = 3600;
constexpr uint32_t kFileSize = 327720;
constexpr uint32_t kTimed = 0;
constexpr uint32_t kAlarmed = 1;

std::string NameOf(uint32_t channel, uint32_t number) {
    constexpr size_t kNameSize = sizeof "ch01_00";
    char name[kNameSize];
    std::snprintf(name, sizeof name, "ch%02u_%02u", static_cast<unsigned>(channel),
                  static_cast<unsigned>(number));
    return name;
}

}  // namespace

std::vector<Recording> AllRecordings() {
    std::vector<Recording> recordings;
    for (uint32_t channel = kFirstChannel; channel < kFirstChannel + kChannels; ++channel) {
        for (uint32_t number = 0; number < kPerChannel; ++number) {
            const int64_t start = kFirstStart + number * kHour;
            const uint32_t type = number % 2 ? kAlarmed : kTimed;
            recordings.push_back({NameOf(channel, number), channel, type, start, start + kHour, kFileSize});
        }
    }
    return recordings;
}

std::optional<Recording> FindRecording(std::string_view name) {
    for (Recording& recording : AllRecordings()) {
        if (recording.name == name) return std::move(recording);
    }
    return std::nullopt;
}

int64_t SecondsOfTimeWords(const Wire& wire, size_t offset) {
    using namespace std::chrono;
    constexpr size_t kWord = 4;
    const auto word = [&](size_t index) { return wire.U32At(offset + index * kWord); };
    const year_month_day date{year(static_cast<int>(word(0))), month(word(1)), day(word(2))};
    const auto time = hours(word(3)) + minutes(word(4)) + seconds(word(5));
    return duration_cast<seconds>((sys_days(date) + time).time_since_epoch()).count();
}

}  // namespace quorvex::sim
