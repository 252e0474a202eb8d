#include "jorm/System.h"

#include "jorm/Library.h"
#include "jorm/win32/Win32.h"

// These need the types of Windows.
#include <bcrypt.h>
#include <winternl.h>

namespace quorvex {

int JORM_GetLastError() {
    return static_cast<int>(GetLastError());
}

void JORM_SetLastError(int code) {
    ::SetLastError(code);
}

void os::WriteToDebugger(const char* text) {
    OutputDebugStringA(text);
}

std::optional<std::string> JORM_GetHostName() {
    constexpr int kMaxHostName = 256;
    const os::WinsockUse winsock;
    char name[kMaxHostName];
    if (gethostname(name, kMaxHostName) != 0) return std::nullopt;
    return name;
}

std::optional<std::vector<ProcessorTimes>> JORM_GetCPUUsage() {
    const Library kernel("ntdll.dll");
    const auto query = kernel.Symbol<decltype(&NtQuerySystemInformation)>("NtQuerySystemInformation");
    std::vector<SYSTEM_PROCESSOR_PERFORMANCE_INFORMATION> rows(JORM_GetCPUCount());
    auto size = static_cast<ULONG>(std::span(rows).size_bytes());
    if (!query || !NT_SUCCESS(query(SystemProcessorPerformanceInformation, rows.data(), size, &size))) {
        return std::nullopt;
    }
    rows.resize(size / sizeof rows.front());

    const auto count = [](LARGE_INTEGER time) { return static_cast<uint64_t>(time.QuadPart); };
    std::vector<ProcessorTimes> processors;
    for (const auto& row : rows) {
        processors.push_back({count(row.IdleTime), count(row.KernelTime), count(row.UserTime),
                              count(row.Reserved1[0]), count(row.Reserved1[1])});
    }
    return processors;
}

// Handles are limited by memory alone.
std::optional<uint64_t> JORM_GetDescriptorLimit() {
    return std::nullopt;
}

std::optional<MemoryInfo> JORM_GetMemoryInfo() {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
    return MemoryInfo{status.ullTotalPhys,     status.ullAvailPhys,    status.ullTotalPageFile,
                      status.ullAvailPageFile, status.ullTotalVirtual, status.ullAvailVirtual};
}

bool FillRandom(std::span<uint8_t> bytes) {
    if (bytes.empty()) return true;
    if (bytes.size() > INT_MAX) return false;
    return NT_SUCCESS(BCryptGenRandom(nullptr, bytes.data(), os::TransferSize(bytes.size()),
                                      BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace quorvex
