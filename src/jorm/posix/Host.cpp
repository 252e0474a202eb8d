// The process and the machine it runs on.
#include <sys/random.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <map>

#include "jorm/Platform.h"
#include "jorm/System.h"
#include "jorm/Text.h"
#include "jorm/posix/Posix.h"
#include "jorm/posix/ProcFile.h"

namespace quorvex {
namespace {

// The columns of a processor's line in /proc/stat.
enum StatColumn { kUser = 1, kNice, kSystem, kIdle, kIoWait, kIrq, kSoftIrq, kStatColumns };

ProcessorTimes TimesOf(const os::Words& line) {
    constexpr uint64_t kUnitsPerSecond = 10000000;
    const auto time = [&](StatColumn column) -> uint64_t {
        return JORM_AtoI64(line[column]) * (kUnitsPerSecond / sysconf(_SC_CLK_TCK));
    };
    const uint64_t idle = time(kIdle) + time(kIoWait);
    return {
        .idle = idle,
        .kernel = idle + time(kSystem) + time(kIrq) + time(kSoftIrq),
        .user = time(kUser) + time(kNice),
        .deferred = time(kSoftIrq),
        .interrupt = time(kIrq),
    };
}

// The "Name: 123 kB" lines of a file, in bytes.
std::map<std::string, uint64_t> ReadSizes(const std::string& path) {
    std::map<std::string, uint64_t> sizes;
    for (const os::Words& line : os::ReadWordsByLine(path)) {
        if (line.size() == 3 && line[2] == "kB") sizes[line[0]] = JORM_AtoI64(line[1]) * 1024;
    }
    return sizes;
}

uint64_t AddressSpaceSize() {
    constexpr uint64_t kUserSpace = sizeof(void*) == 8 ? uint64_t{1} << 47 : uint64_t{3} << 30;
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 ? std::min<uint64_t>(limit.rlim_cur, kUserSpace) : kUserSpace;
}

}  // namespace

// Sockets need no preparation here.
bool os::StartUp() {
    return true;
}

void os::ShutDown() {}

// There is no debugger channel, and stderr belongs to the host program.
void os::WriteToDebugger(const char*) {}

os::TimeZone os::LocalZoneAt(int64_t seconds) {
    tzset();  // localtime_r need not notice a change of zone
    const auto time = static_cast<time_t>(seconds);
    tm fields{};
    if (!localtime_r(&time, &fields)) return {0, false};
    return {static_cast<int32_t>(fields.tm_gmtoff), fields.tm_isdst > 0};
}

int64_t os::MakeLocalSeconds(std::tm& fields) {
    return std::mktime(&fields);
}

int JORM_GetLastError() {
    return errno;
}

void JORM_SetLastError(int code) {
    errno = code;
}

std::optional<std::string> JORM_GetHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name) != 0) return std::nullopt;
    return name;
}

std::optional<std::vector<ProcessorTimes>> JORM_GetCPUUsage() {
    std::vector<ProcessorTimes> processors;
    for (const os::Words& line : os::ReadWordsByLine("/proc/stat")) {
        // The line "cpu" itself is the sum.
        if (line[0].starts_with("cpu") && line[0] != "cpu" && line.size() >= kStatColumns) {
            processors.push_back(TimesOf(line));
        }
    }
    if (processors.empty()) return std::nullopt;
    return processors;
}

std::optional<uint64_t> JORM_GetDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<uint64_t>(limit.rlim_cur);
}

std::optional<MemoryInfo> JORM_GetMemoryInfo() {
    auto memory = ReadSizes("/proc/meminfo");
    if (memory.empty()) return std::nullopt;
    const uint64_t addressSpace = AddressSpaceSize();
    return MemoryInfo{
        .totalPhysical = memory["MemTotal:"],
        .availablePhysical = memory["MemAvailable:"],
        .totalPageFile = memory["MemTotal:"] + memory["SwapTotal:"],
        .availablePageFile = memory["MemAvailable:"] + memory["SwapFree:"],
        .totalVirtual = addressSpace,
        .availableVirtual = addressSpace - std::min(ReadSizes("/proc/self/status")["VmSize:"], addressSpace),
    };
}

bool FillRandom(std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = os::Uninterrupted([&] { return getrandom(bytes.data(), bytes.size(), 0); });
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
    }
    return true;
}

// The system's code page is UTF-8.
std::string JORM_AnsiToUtf8(std::string_view text) {
    return std::string(text);
}

std::string JORM_Utf8ToAnsi(std::string_view text) {
    return std::string(text);
}

}  // namespace quorvex
