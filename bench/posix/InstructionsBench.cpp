// User-space instructions a call, counted by callgrind inside the function that does the work, with what
// the bare sides count for the same work beside them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/Bench.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUORVEX_CALLGRIND 1
#endif

namespace quorvex::bench {

void StartCounting() {
#ifdef QUORVEX_CALLGRIND
    CALLGRIND_ZERO_STATS;
#endif
}

void StopCounting() {
#ifdef QUORVEX_CALLGRIND
    CALLGRIND_DUMP_STATS;
#endif
}

namespace {

constexpr size_t kCalls = 200;
// Enough that what runs once a count, or now and then, moves the figure by less than a step buys.
constexpr size_t kFrames = 2000;
// A hundred rounds of 64 views' frames.
constexpr size_t kFramesAtOnce = 6400;
constexpr size_t kPathSize = 4096;

bool HaveCallgrind() {
#ifdef QUORVEX_CALLGRIND
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
#else
    return false;
#endif
}

std::string ThisProgram() {
    char path[kPathSize] = "";
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The count of the dump that StopCounting made, which holds only the calls after StartCounting.
std::optional<double> TotalOf(const std::string& dump) {
    std::ifstream file(dump);
    const std::string kTotals = "totals: ";
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kTotals)) return std::stod(line.substr(kTotals.size()));
    }
    return std::nullopt;
}

// Instructions a call inside `function` (callgrind's name, with its wildcards) while `work` runs.
double InstructionsPerCall(const char* work, const char* function, size_t calls) {
    char folder[] = "/tmp/quorvex-count-XXXXXX";
    Require(mkdtemp(folder) != nullptr, "making a folder for the counts");
    const std::string out = std::string(folder) + "/out";
    const std::string command =
        "valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=" + std::string(function) +
        "' --callgrind-out-file=" + out + " '" + ThisProgram() + "' --count '" + work + "' " +
        std::to_string(calls) + " >/dev/null 2>&1";
    const bool ran = std::system(command.c_str()) == 0;
    const std::optional<double> total = TotalOf(out + ".1");
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
    Require(ran && total.has_value(), work);
    return *total / static_cast<double>(calls);
}

const Benchmark kInstructions("instructions", [] {
    if (!HaveCallgrind()) {
        std::printf("%-44s not counted: valgrind is not installed\n", "instructions");
        return;
    }
    constexpr char kSameCalls[] = "quorvex::bench::BareExchangeWithLibraryCalls(*";
    constexpr char kSixCalls[] = "quorvex::bench::BareExchange(*";
    const auto exchanges = [&](const char* what, const char* work, const char* bareWork, const char* function,
                               double budget) {
        Report({.what = std::string("instructions in ") + what,
                .figure = InstructionsPerCall(work, function, kCalls),
                .atMost = budget});
        Report({.what = "  in the bare exchange with the same calls",
                .figure = InstructionsPerCall(bareWork, kSameCalls, kCalls)});
        Report({.what = "  in the bare exchange of the fewest calls",
                .figure = InstructionsPerCall(bareWork, kSixCalls, kCalls)});
    };
    constexpr double kCommandBudget = 1500;
    constexpr double kGetBudget = 4000;
    exchanges("ZAFO_DVR_TestDVRAlive", "command", "bare command", "ZAFO_DVR_TestDVRAlive", kCommandBudget);
    exchanges("the get of record 1000", "get", "bare get", "ZAFO_DVR_GetDVRConfig", kGetBudget);
    // Every thread of the library's, against the loop's one; both count the bytes in the same way.
    Report({.what = "instructions a live-view frame, against epoll",
            .figure = InstructionsPerCall("frame", "quorvex::os::(anonymous namespace)::RunEntry*", kFrames),
            .baseline = InstructionsPerCall("bare frame", "*EpollLoop::Serve(*", kFrames),
            .atMost = 2});
    // Many streams' readiness in one wait, whose completions pass through the queue.
    Report({.what = "instructions a frame of 64 views at once",
            .figure = InstructionsPerCall("frames at once", "quorvex::os::(anonymous namespace)::RunEntry*",
                                          kFramesAtOnce),
            .baseline = InstructionsPerCall("bare frames at once", "*EpollLoop::Serve(*", kFramesAtOnce)});
});

}  // namespace
}  // namespace quorvex::bench
