// When a silent link is lost. A link that reports its silence does so after each interval, and is lost
// after as many intervals as make the long time-out of the settings, times the kind's patience.
#pragma once

#include <cstdint>

namespace quorvex {

enum class SilenceKind : uint8_t {
    Session,   // a session's long link, alarm links among them
    LiveView,  // counted in the watch's ticks, whatever the network
    Playback,
    ExtendedPlayback,  // a playback of the kind that may wait long for its device
    T1Test,
};

struct SilenceRule {
    SilenceKind kind;
    uint32_t intervalMs;
    uint32_t slowNetworkIntervalMs;  // when the network environment is set
    uint32_t patience;               // times the intervals in a long time-out
};

// Indexed by the kind.
inline constexpr SilenceRule kSilenceRules[] = {
    {SilenceKind::Session, 5000, 15000, 1},   {SilenceKind::LiveView, 5000, 5000, 1},
    {SilenceKind::Playback, 10000, 10000, 1}, {SilenceKind::ExtendedPlayback, 10000, 10000, 5},
    {SilenceKind::T1Test, 15000, 30000, 1},
};

// A rule under the settings of the moment.
struct Silence {
    uint32_t intervalMs;  // nominal: a wait applies Period()
    uint32_t limit;       // in intervals
    uint32_t wholeMs;     // the long time-out times the patience, for a wait that counts no intervals
};

// An interval of the session's own, such as a device's check interval, in place of the kind's.
Silence SilenceOf(SilenceKind kind, uint32_t ownIntervalMs = 0);

}  // namespace quorvex
