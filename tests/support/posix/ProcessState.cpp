#include "support/posix/ProcessState.h"

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace quorvex::test {
namespace {

constexpr int kHex = 16;
constexpr unsigned long kEstablished = 1;
constexpr size_t kKibibyte = 1024;
// A task's flags, the seventh field after its name in its stat, and the one that marks it as ending.
constexpr int kFlagsAfterName = 7;
constexpr unsigned long kExiting = 0x4;

unsigned long HexAfterColon(const std::string& field) {
    return std::stoul(field.substr(field.find(':') + 1), nullptr, kHex);
}

// A joined thread can still be listed for a moment while the system finishes it off; it counts no more.
bool IsRunning(const std::string& task) {
    std::ifstream stat("/proc/self/task/" + task + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < kFlagsAfterName; ++index)
        fields >> field;
    return (std::stoul(field) & kExiting) == 0;
}

struct Listing {
    size_t entries = 0;
    size_t counted = 0;
};

Listing List(const char* folder, bool (*counts)(const std::string& name)) {
    Listing listing;
    DIR* directory = opendir(folder);
    if (!directory) return listing;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        ++listing.entries;
        if (counts(entry->d_name)) ++listing.counted;
    }
    closedir(directory);
    return listing;
}

bool Always(const std::string&) {
    return true;
}

size_t StatusNumber(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(name)) return std::stoul(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

}  // namespace

// The status's count is exact at one moment, ending threads included, while a listing of the tasks can
// skip one as another ends. A listing that holds as many as the count before and after it missed none.
size_t ThreadCount() {
    constexpr int kAttempts = 100;
    Listing listing;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const size_t threads = StatusNumber("Threads:");
        listing = List("/proc/self/task", IsRunning);
        if (listing.entries == threads && StatusNumber("Threads:") == threads) break;
    }
    return listing.counted;
}

size_t DescriptorCount() {
    return List("/proc/self/fd", Always).counted;
}

size_t ResidentBytes() {
    return StatusNumber("VmRSS:") * kKibibyte;
}

std::vector<TcpConnection> TcpConnections() {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    std::vector<TcpConnection> connections;
    while (std::getline(table, line)) {
        std::istringstream row(line);
        std::string slot, local, remote, state, queues;
        row >> slot >> local >> remote >> state >> queues;
        connections.push_back({.localPort = static_cast<uint16_t>(HexAfterColon(local)),
                               .remotePort = static_cast<uint16_t>(HexAfterColon(remote)),
                               .established = std::stoul(state, nullptr, kHex) == kEstablished,
                               .unread = HexAfterColon(queues)});
    }
    return connections;
}

}  // namespace quorvex::test
