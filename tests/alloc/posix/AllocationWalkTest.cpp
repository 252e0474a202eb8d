// Fails each allocation of a whole session in turn: start-up, login, a configuration read, a live view,
// an alarm, logout and clean-up. Whatever fails, every call ends with a result and a reason, a live view
// or an alarm either delivers or reports its end, nothing hangs, and the threads come back to their count.
// Under ASan the program's exit shows that nothing leaked.
#include <quorvex/alarm.h>
#include <quorvex/callbacks.h>
#include <quorvex/config.h>
#include <quorvex/config/network.h>
#include <quorvex/login.h>
#include <quorvex/preview.h>
#include <quorvex/sdk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "Watchdog.h"
#include "jorm/Period.h"
#include "sim/device/Device.h"
#include "support/Recorder.h"
#include "support/SessionReplies.h"
#include "support/posix/ProcessState.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kBlocks = 3;
constexpr size_t kBlockSize = 1000;
constexpr auto kStepLimit = 60s;
constexpr size_t kProblemsShown = 20;

// QUORVEX_ALLOC_FROM=N starts the walks at the Nth allocation, to look at one failure again, and
// QUORVEX_ALLOC_ONLY=caller or =library runs only that walk.
uint64_t FirstAllocation() {
    const char* first = std::getenv("QUORVEX_ALLOC_FROM");
    return first ? std::max<uint64_t>(std::strtoull(first, nullptr, 10), 1) : 1;
}

// What the library's callbacks reported during one run. They run on its threads, where only the
// library's own allocations may fail.
class Events {
public:
    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_bytes = 0;
        m_alarms = 0;
        m_handles.clear();
    }

    // True once the live view has delivered its blocks, or reported its end.
    bool WaitForStream(int32_t view) {
        return Wait([&] { return m_bytes >= kBlocks * kBlockSize || Reported(view); });
    }

    bool WaitForAlarm(int32_t alarm) {
        return Wait([&] { return m_alarms > 0 || Reported(alarm); });
    }

    static void ZAFO_CALL OnData(int32_t, uint32_t type, const uint8_t*, uint32_t size, void* events) {
        if (type == ZAFO_STREAM_HEADER) return;
        static_cast<Events*>(events)->Add([&](Events& self) { self.m_bytes += size; });
    }

    static void ZAFO_CALL OnAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                  void* events) {
        static_cast<Events*>(events)->Add([](Events& self) { ++self.m_alarms; });
    }

    static void ZAFO_CALL OnException(uint32_t, int32_t, int32_t handle, void* events) {
        static_cast<Events*>(events)->Add([=](Events& self) { self.m_handles.push_back(handle); });
    }

private:
    template <typename Change>
    void Add(Change change) {
        const allocation::Exempt exempt;
        const std::lock_guard lock(m_mutex);
        change(*this);
        m_changed.notify_all();
    }

    template <typename Condition>
    bool Wait(Condition condition) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, condition);
    }

    bool Reported(int32_t handle) const { return std::ranges::find(m_handles, handle) != m_handles.end(); }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_bytes = 0;
    uint32_t m_alarms = 0;
    std::vector<int32_t> m_handles;
};

// A device that streams a few blocks to a live view and raises one alarm, then waits for the library to
// close the link.
void TeachSession(sim::Device& device) {
    device.On(kLiveView, [](const sim::Request&, sim::Connection& link) {
        if (!link.Reply(LiveViewStart())) return;
        for (uint32_t block = 0; block < kBlocks; ++block) {
            if (!link.Send(Pattern(kBlockSize, block))) return;
        }
        link.WaitForClose();
    });
    device.On(kArm, [](const sim::Request&, sim::Connection& link) {
        if (!link.Reply() || !link.SendPacket(AlarmFrame())) return;
        link.WaitForClose();
    });
    TeachNetworkRecord(device);
}

class AllocationWalk : public testing::Test {
protected:
    AllocationWalk() { TeachSession(device); }

    // A link whose reception ended is noticed by a tick of 5 s, a few times over.
    static constexpr uint32_t kFasterTicks = 20;

    // Runs the session for each allocation in turn, until one run has no failure. Returns how many
    // allocations it walked.
    uint64_t Walk(allocation::Counted counted) {
        const char* only = std::getenv("QUORVEX_ALLOC_ONLY");
        if (only && (std::string_view(only) == "caller") != (counted == allocation::Counted::OnCaller))
            return 0;
        m_counted = counted;
        uint64_t failAt = FirstAllocation();
        while (Run(failAt))
            ++failAt;
        return failAt - 1;
    }

    // One pass through the session, with the failAt-th allocation failing. True when it did fail.
    // A run that the failure no longer reaches must succeed throughout: no earlier one left anything behind.
    bool Run(uint64_t failAt) {
        m_run = failAt;
        m_failedCalls = 0;
        events.Clear();
        allocation::Arm(m_counted, failAt);
        RunSession();
        const bool failed = allocation::Disarm();
        if (!failed) Expect("the run without a failure", m_failedCalls == 0, "calls failed");
        return failed;
    }

    void RunSession() {
        if (!Step("init", [] { return ZAFO_DVR_Init(); })) return;
        Step("exception callback",
             [&] { return ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, Events::OnException, &events); });
        Step("message callback",
             [&] { return ZAFO_DVR_SetDVRMessageCallBack_V30(Events::OnAlarm, &events); });
        ZAFO_DVR_DEVICE_INFO info{};
        const int32_t user = Handle("login", [&] {
            return ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, &info);
        });
        if (user != ZAFO_INVALID_HANDLE) UseDevice(user);
        Step("clean-up", [] { return ZAFO_DVR_Cleanup(); });
    }

    void UseDevice(int32_t user) {
        Step("configuration get", [&] {
            ZAFO_DVR_NET_CFG config{};
            uint32_t returned = 0;
            return ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &config, sizeof config, &returned);
        });

        const ZAFO_DVR_LIVEVIEW_INFO request{.lChannel = 1, .dwBlocking = 1};
        const int32_t view = Handle(
            "live view", [&] { return ZAFO_DVR_RealPlay_V40(user, &request, Events::OnData, &events); });
        if (view != ZAFO_INVALID_HANDLE) {
            Expect("live view", events.WaitForStream(view),
                   "neither delivered its blocks nor reported its end");
            Step("stop live view", [&] { return ZAFO_DVR_StopRealPlay(view); });
        }

        const int32_t alarm = Handle("arming", [&] { return ZAFO_DVR_SetupAlarmChan_V30(user); });
        if (alarm != ZAFO_INVALID_HANDLE) {
            Expect("arming", events.WaitForAlarm(alarm), "neither delivered its alarm nor reported its end");
            Step("disarming", [&] { return ZAFO_DVR_CloseAlarmChan_V30(alarm); });
        }

        Step("logout", [&] { return ZAFO_DVR_Logout_V30(user); });
    }

    template <typename Call>
    bool Step(const char* name, Call call) {
        return Checked(name, call, [](int32_t result) { return result == ZAFO_TRUE; }) == ZAFO_TRUE;
    }

    template <typename Call>
    int32_t Handle(const char* name, Call call) {
        const int32_t handle = Checked(name, call, [](int32_t result) { return result >= 0; });
        return handle >= 0 ? handle : ZAFO_INVALID_HANDLE;
    }

    // Runs one call into the library. A failure must leave its reason, and one that the failed
    // allocation of this very call caused must say that resources ran out.
    template <typename Call>
    int32_t Checked(const char* name, Call call, bool (*succeeded)(int32_t)) {
        watchdog.Enter(m_run, name);
        const bool firedBefore = allocation::Fired();
        int32_t result;
        uint32_t error;
        {
            const allocation::InLibrary inLibrary;
            result = call();
            error = ZAFO_DVR_GetLastError();
        }
        if (succeeded(result)) return result;
        ++m_failedCalls;
        ++errors[std::string(name) + " " + std::to_string(error)];
        const bool causedHere =
            m_counted == allocation::Counted::OnCaller && !firedBefore && allocation::Fired();
        Expect(name, error != ZAFO_ERR_NONE, "failed without a reason");
        if (causedHere) {
            Expect(name, error == ZAFO_ERR_OUT_OF_RESOURCES, "failed with error " + std::to_string(error));
        }
        return result;
    }

    void Expect(const char* step, bool holds, const std::string& problem) {
        if (holds) return;
        const char* where = m_counted == allocation::Counted::OnCaller ? "caller's" : "library threads'";
        problems.push_back(std::string(where) + " allocation " + std::to_string(m_run) + ", " + step + ": " +
                           problem);
        std::fprintf(stderr, "%s\n", problems.back().c_str());
    }

    FastPeriods fastPeriods{kFasterTicks};
    sim::Device device;
    Events events;
    Watchdog watchdog{kStepLimit};
    std::vector<std::string> problems;
    std::map<std::string, size_t> errors;  // of failed calls, by step and error

private:
    allocation::Counted m_counted = allocation::Counted::OnCaller;
    uint64_t m_run = 0;
    size_t m_failedCalls = 0;
};

const Watchdog* g_watchdog = nullptr;

std::string FirstOf(const std::vector<std::string>& problems) {
    std::string shown;
    for (size_t i = 0; i < std::min(problems.size(), kProblemsShown); ++i) {
        shown += problems[i] + "\n";
    }
    return shown;
}

TEST_F(AllocationWalk, EveryAllocationOfASessionMayFail) {
    // A throw that escapes a library thread ends the program; this says where the walk was.
    g_watchdog = &watchdog;
    const auto previous = std::set_terminate([] {
        g_watchdog->Report("ends the program");
        std::abort();
    });
    const size_t threads = ThreadCount();
    const uint64_t onCaller = Walk(allocation::Counted::OnCaller);
    const uint64_t onLibraryThreads = Walk(allocation::Counted::OnLibraryThreads);

    EXPECT_TRUE(Eventually([&] { return ThreadCount() == threads; }));
    EXPECT_GT(onCaller + onLibraryThreads, 0u);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, among them:\n" << FirstOf(problems);
    std::string tally;
    for (const auto& [error, count] : errors)
        tally += "\n  " + error + ": " + std::to_string(count);
    std::set_terminate(previous);
    RecordProperty("caller_allocations", std::to_string(onCaller));
    RecordProperty("library_thread_allocations", std::to_string(onLibraryThreads));
    std::printf(
        "walked %llu allocations of the caller and %llu of library threads; failed calls by error:%s\n",
        static_cast<unsigned long long>(onCaller), static_cast<unsigned long long>(onLibraryThreads),
        tally.c_str());
}

}  // namespace
}  // namespace quorvex::test
