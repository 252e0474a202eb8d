/*
 * Measures how fast 102,400 alarms, 100 on each of 1024 links from one simulated device, reach the
 * library's callback, and checks that each link's alarms come in order. The main thread arms the
 * sessions, builds the frames and sends them. The callback counts into a shared tally under its
 * mutex, and the main thread waits there for the last alarm or a time limit.
 */
#include <quorvex/alarm.h>

#include <algorithm>
#include <condition_variable>

#include "sim/device/Device.h"
#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr uint32_t kSessions = 1024;
constexpr uint32_t kAlarmsEach = 100;
constexpr uint32_t kAlarms = kSessions * kAlarmsEach;
constexpr uint32_t kArm = 0x111020;
constexpr uint32_t kTypeAlarm = 0x14;
constexpr uint32_t kNumberedAlarm = 9;

// Each alarm's number says its session and its place in it.
struct Tally {
    static void ZAFO_CALL OnAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void* buffer, uint32_t,
                                  void* user) {
        Tally& tally = *static_cast<Tally*>(user);
        const uint32_t number = static_cast<const ZAFO_DVR_ALARM_INFO*>(buffer)->dwInput;
        const std::lock_guard lock(tally.mutex);
        // Alarm 205 is session 2, place 5, and is in order only if exactly five alarms of that
        // session were counted before it. The session's counter moves on whether or not the place
        // matches, and at() throws for a number of 102,400 or more.
        if (tally.next.at(number / kAlarmsEach)++ == number % kAlarmsEach) ++tally.inOrder;
        if (++tally.received == kAlarms) tally.complete.notify_all();
    }

    // The benchmark runs more than once in a process.
    void Clear() {
        const std::lock_guard lock(mutex);
        std::fill(next.begin(), next.end(), 0);
        received = 0;
        inOrder = 0;
    }

    std::mutex mutex;
    std::condition_variable complete;
    std::vector<uint32_t> next = std::vector<uint32_t>(kSessions);
    uint32_t received = 0;
    uint32_t inOrder = 0;
};

const Benchmark kAlarm("alarms", [] {
    static Tally tally;  // Callbacks may outlast a run that fails.
    tally.Clear();
    sim::Device device;
    device.StopLogging();
    device.Hold(kArm);
    const int32_t user = Login(device.Port());
    ZAFO_DVR_SetDVRMessageCallBack_V30(Tally::OnAlarm, &tally);

    std::vector<sim::Connection*> links;
    std::vector<sim::Wire> frames(kSessions);
    for (uint32_t session = 0; session < kSessions; ++session) {
        Require(ZAFO_DVR_SetupAlarmChan_V30(user) != ZAFO_INVALID_HANDLE, "arming");
        // Waiting for each link before arming the next keeps links[session] in the order of
        // arming.
        links.push_back(&device.WaitForLink(kArm));
        for (uint32_t i = 0; i < kAlarmsEach; ++i) {
            frames[session] +=
                sim::Packet(sim::Words({kTypeAlarm, kNumberedAlarm, session * kAlarmsEach + i, 0, 0, 0, 0}));
        }
    }
    uint32_t inOrder = 0;
    const double seconds = SecondsOf([&] {
        for (uint32_t session = 0; session < kSessions; ++session) {
            links[session]->Send(frames[session]);
        }
        std::unique_lock lock(tally.mutex);
        // The predicate is tested before sleeping, so a last alarm that came during the sends
        // isn't missed. The mutex is released during the sleep, or the callback couldn't count.
        tally.complete.wait_for(lock, sim::kPatience, [] { return tally.received == kAlarms; });
        inOrder = tally.inOrder;
    });
    Report({.what = "alarms in order, of 100 on each of 1024 links",
            .figure = static_cast<double>(inOrder),
            .atMost = kAlarms,
            .atLeast = kAlarms});
    Report({.what = "alarms delivered", .unit = "per s", .figure = kAlarms / seconds});
});

}  // namespace
}  // namespace quorvex::bench
