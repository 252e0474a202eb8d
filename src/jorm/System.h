// Facts about the machine, and randomness.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jorm/Types.h"

namespace quorvex {

// In units of 100 ns. Kernel time includes idle time.
struct ProcessorTimes {
    uint64_t idle;
    uint64_t kernel;
    uint64_t user;
    uint64_t deferred;
    uint64_t interrupt;
};

// In bytes. The page file figures count physical memory too.
struct MemoryInfo {
    uint64_t totalPhysical;
    uint64_t availablePhysical;
    uint64_t totalPageFile;
    uint64_t availablePageFile;
    uint64_t totalVirtual;
    uint64_t availableVirtual;
};

struct Uuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

uint32_t JORM_GetCPUCount();
// A random (version 4) one.
std::optional<Uuid> JORM_GetUUID();
// 36 characters, in upper case.
std::string JORM_UUIDToString(const Uuid& uuid);
// 0..32767, derived from the tick count alone: calls within one millisecond agree. Not for secrets.
int JORM_Rand();

// Supplied by each platform.
std::optional<std::string> JORM_GetHostName();
std::optional<std::vector<ProcessorTimes>> JORM_GetCPUUsage();
std::optional<MemoryInfo> JORM_GetMemoryInfo();
// The descriptors that this process may have open at once; none where the system sets no such limit.
std::optional<uint64_t> JORM_GetDescriptorLimit();
// From the system's cryptographic generator.
bool FillRandom(std::span<uint8_t> bytes);

}  // namespace quorvex
