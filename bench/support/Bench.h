// The frame of the benchmarks. Each family has a file in bench/ with a constant for each benchmark:
//     const Benchmark kCommand("command", [] { ...; Report({.what = "one command", ...}); });
// A figure is judged against a baseline from the same run, so that it means the same on every machine.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvex::bench {

class Benchmark {
public:
    // The body runs between ZAFO_DVR_Init and ZAFO_DVR_Cleanup.
    Benchmark(const char* name, void (*body)());
};

// The limits apply to figure / baseline, or to the figure itself when there is no baseline.
struct Row {
    std::string what;
    std::string unit;
    double figure = 0;
    std::optional<double> baseline;
    std::optional<double> atMost;
    std::optional<double> atLeast;
};

void Report(const Row& row);

// Ends the benchmark as failed, naming the library's last error.
void Require(bool succeeded, const char* what);

// Logs in to a simulated device or a bare server on the loopback address.
int32_t Login(uint16_t port);

using Work = std::function<void()>;
// A round that yields its own figure, smaller being better.
using Measure = std::function<double()>;

double SecondsOf(const Work& work);

struct Timings {
    double subject;
    double baseline;
};

// Median seconds for one call of each, after an untimed one. They take turns, so that other load on the
// machine hits both.
Timings Compare(const Work& subject, const Work& baseline, size_t rounds);
// The median figure of each of several, in their order, taking turns in the same way.
std::vector<double> CompareAll(std::span<const Measure> measures, size_t rounds);

// Work whose user-space instructions are counted, in a process of its own, inside the functions that the
// counter is told of. The body sets up, warms up, and makes `calls` calls between StartCounting and
// StopCounting. Instructions don't move with the machine's load, as times do.
class CountedWork {
public:
    CountedWork(const char* name, void (*body)(size_t calls));
};

// Outside a counting process these do nothing.
void StartCounting();
void StopCounting();

// Runs the counted work of that name in this process; false when there is none.
bool RunCountedWork(const std::string& name, size_t calls);

}  // namespace quorvex::bench
