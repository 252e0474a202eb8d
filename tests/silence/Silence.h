// A table of sessions, each with a device that answers its start and then says nothing, and when the session
// tells of it. Times are the library's own, in seconds: the test hurries the library's periods and measures
// in them, so that every tick keeps its ratio to the receive time-outs.
#pragma once

#include <quorvex/push.h>

#include <span>

#include "base/session/SilenceRule.h"
#include "companions/Sonvale/Control.h"
#include "support/DeviceTest.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

namespace quorvex::test {

struct Window {
    double from;
    double to;
};

// A block that the device sends once, this long after the start, to show what it does to the count.
struct Nudge {
    Wire block;
    double at;
};

class Silence;

struct Case {
    const char* name;
    // The library's rule that the row runs; none for a session that counts fixed intervals of its own.
    std::optional<SilenceKind> rule;
    // Starts the session and returns the device's end of its link, from which nothing more comes.
    std::function<sim::Connection&(Silence&)> start;
    std::function<void(Silence&)> awaitReport;
    // With the default receive time-out, and with a short one.
    Window usual;
    Window shortened;
    std::optional<Nudge> usualNudge;
    std::optional<Nudge> shortNudge;
};

inline void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

using Param = std::tuple<Case, bool>;

class Silence : public DeviceTest, public testing::WithParamInterface<Param> {
public:
    Silence() { Login({.loginBytes = {{58, 0x0F}, {61, 0x0F}}}); }

    sim::Connection& Hold(uint32_t command, const Wire& reply,
                          const std::function<int32_t(int32_t user)>& start) {
        device.Hold(command, reply);
        handle = Valid(start(user));
        return device.WaitForLink(command);
    }

    void AwaitException(uint32_t type) { EXPECT_EQ(WaitForException(type).handle, handle); }

    // A device that dials in and registers, as a device registered in push mode does.
    sim::Connection& Register();

    void AwaitLoss() { EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_LOST).user, registered); }

    void AwaitLogOut() { EXPECT_EQ(logOuts.Next(), registered); }

    TempFolder folder;
    // For the broadcast, which takes the sound card.
    std::optional<StandIn<sim::Sonvale>> sonvale;
    int32_t handle = ZAFO_INVALID_HANDLE;
    int32_t registered = ZAFO_INVALID_HANDLE;
    Recorder<int32_t> logOuts;

private:
    static int32_t ZAFO_CALL OnRegister(int32_t id, const ZAFO_DVR_PUSH_DEVICE_INFO* info,
                                        ZAFO_DVR_PUSH_HEARTBEAT_PARAM*, void* context) {
        if (info->byLogon == 0) static_cast<Silence*>(context)->logOuts.Add(id);
        return 0;
    }
};

// Waits for the exception that the session posts.
template <uint32_t kType>
void ExceptionOf(Silence& test) {
    test.AwaitException(kType);
}

// Names a row and its receive time-out.
std::string NameOf(const testing::TestParamInfo<Param>& info);

// The rows of the two tables.
std::span<const Case> WatchedSessions();
std::span<const Case> LinkSessions();

}  // namespace quorvex::test
