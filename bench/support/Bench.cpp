/*
 * Keeps benchmarks by name, runs them and prints their figures as tables. The constructors of
 * Benchmark and CountedWork fill two maps, from which main either runs one counted work or goes
 * through the benchmarks twice, first without and then with a busy load. Each body runs between
 * the library's init and cleanup and hands its rows to Report. A missed target or an exception
 * clears g_allMet, which decides the exit code.
 */
#include "support/Bench.h"

#include <quorvex/login.h>
#include <quorvex/sdk.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "sim/device/Identity.h"
#include "sim/device/Socket.h"
#include "support/BusyLoad.h"
#include "support/TurnOrder.h"

namespace quorvex::bench {
namespace {

constexpr char kColumns[] = "%-44s %11s %11s %-7s %7s  %-10s %s\n";

bool g_allMet = true;

// The map is a local static, so it exists as soon as a constructor in another source file
// registers, whatever order the files' globals are initialized in.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

std::map<std::string, void (*)(size_t)>& CountedWorks() {
    static std::map<std::string, void (*)(size_t)> works;
    return works;
}

// No value gives an empty cell. Below 100 two decimals are kept: 99.5 prints as 99.50, 250.4 as
// 250.
std::string Number(std::optional<double> value) {
    char text[32] = "";
    if (value) std::snprintf(text, sizeof text, "%.*f", *value < 100 ? 2 : 0, *value);
    return text;
}

// A ratio's third digit tells a target met from one missed by less than the second shows.
std::string RatioText(double value) {
    char text[32] = "";
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Sorts its own copy. An even count takes the upper of the middle two, so 1, 2, 3, 4 gives 3; at()
// throws when there are no values.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void Run(const std::string& name, void (*body)()) {
    try {
        Require(ZAFO_DVR_Init(), "starting the library");
        body();
    } catch (const std::exception& error) {
        std::printf("%-44s FAILED: %s\n", name.c_str(), error.what());
        g_allMet = false;
    }
    // Reached after success and failure alike, when the body's own objects are already destroyed,
    // so the next benchmark can start with an init of its own.
    ZAFO_DVR_Cleanup();
}

void PrintTable(const std::string& title) {
    std::printf("\n%s\n", title.c_str());
    std::printf(kColumns, "", "figure", "baseline", "", "ratio", "target", "");
    for (const auto& [name, body] : Benchmarks()) {
        Run(name, body);
    }
}

bool RunAll(const std::string& filter) {
    // Erases from the registry itself, so both tables run the same selection. A part of a name is
    // enough: "live view" also picks "live views".
    std::erase_if(Benchmarks(),
                  [&](const auto& entry) { return entry.first.find(filter) == std::string::npos; });
    if (Benchmarks().empty()) {
        std::fprintf(stderr, "no benchmark has \"%s\" in its name\n", filter.c_str());
        return false;
    }
    PrintTable("the machine as it is");
    // Half of the processors, as a server that also does other work might have.
    const size_t busy = std::max(std::thread::hardware_concurrency() / 2, 1u);
    // Created after the first table and kept until the return, so only the second runs beside it.
    const BusyLoad load(busy);
    PrintTable("with a busy loop on " + std::to_string(busy) + " of " +
               std::to_string(std::thread::hardware_concurrency()) + " processors");
    return g_allMet;
}

}  // namespace

Benchmark::Benchmark(const char* name, void (*body)()) {
    Benchmarks()[name] = body;
}

CountedWork::CountedWork(const char* name, void (*body)(size_t calls)) {
    CountedWorks()[name] = body;
}

bool RunCountedWork(const std::string& name, size_t calls) {
    const auto found = CountedWorks().find(name);
    if (found == CountedWorks().end()) return false;
    bool done = true;
    try {
        Require(ZAFO_DVR_Init(), "starting the library");
        found->second(calls);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s FAILED: %s\n", name.c_str(), error.what());
        done = false;
    }
    ZAFO_DVR_Cleanup();
    return done;
}

void Report(const Row& row) {
    // Without a baseline the figure itself is judged. An absent limit is replaced by the judged
    // value, which then meets it. Figure 90 against baseline 100 gives 0.9, which misses an
    // atLeast of 0.95.
    const double judged = row.figure / row.baseline.value_or(1);
    const bool met = judged <= row.atMost.value_or(judged) && judged >= row.atLeast.value_or(judged);
    const std::string target = row.atMost    ? "<= " + Number(row.atMost)
                               : row.atLeast ? ">= " + Number(row.atLeast)
                                             : "";
    const char* const verdict = met ? "met" : "MISSED";
    std::printf(kColumns, row.what.c_str(), Number(row.figure).c_str(), Number(row.baseline).c_str(),
                row.unit.c_str(), row.baseline ? RatioText(judged).c_str() : "", target.c_str(),
                target.empty() ? "" : verdict);
    std::fflush(stdout);
    g_allMet = g_allMet && met;
}

void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    // The last error is read before unwinding, whose destructors may call the library again.
    throw std::runtime_error(std::string(what) + ", last error " + std::to_string(ZAFO_DVR_GetLastError()));
}

int32_t Login(uint16_t port) {
    const int32_t user = ZAFO_DVR_Login_V30(sim::kLoopback, port, sim::kUser, sim::kPassword, nullptr);
    Require(user != ZAFO_INVALID_HANDLE, "logging in");
    return user;
}

double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Timings Compare(const Work& subject, const Work& baseline, size_t rounds) {
    const Measure measures[] = {[&] { return SecondsOf(subject); }, [&] { return SecondsOf(baseline); }};
    const std::vector<double> medians = CompareAll(measures, rounds);
    return {medians[0], medians[1]};
}

std::vector<double> CompareAll(std::span<const Measure> measures, size_t rounds) {
    // A first untimed round each, so that none pays for the caches, pages and threads they share.
    for (const Measure& measure : measures) {
        measure();
    }
    std::vector<std::vector<double>> figures(measures.size());
    for (size_t i = 0; i < rounds; ++i) {
        for (size_t turn = 0; turn < measures.size(); ++turn) {
            const size_t which = TurnOf(i, turn, measures.size());
            // Filed under the measure and not the turn, so the medians come back in the order of
            // measures whatever order the turns took.
            figures[which].push_back(measures[which]());
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : figures) {
        medians.push_back(Median(std::move(each)));
    }
    return medians;
}

}  // namespace quorvex::bench

// `quorvex-bench --count WORK CALLS` is the process in which instructions are counted.
int main(int argc, char** argv) {
    constexpr int kCountArguments = 4;
    // With any other number of arguments, argv[1] is taken as a name filter.
    if (argc == kCountArguments && std::string_view(argv[1]) == "--count") {
        return quorvex::bench::RunCountedWork(argv[2], std::stoul(argv[3])) ? 0 : 1;
    }
    return quorvex::bench::RunAll(argc > 1 ? argv[1] : "") ? 0 : 1;
}
