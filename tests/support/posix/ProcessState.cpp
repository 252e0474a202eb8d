#include "support/posix/ProcessState.h"

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>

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

bool Always(const std::string&) {
    return true;
}

size_t CountEntries(const char* folder, bool (*counts)(const std::string& name)) {
    DIR* directory = opendir(folder);
    if (!directory) return 0;
    size_t count = 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] != '.' && counts(entry->d_name)) ++count;
    }
    closedir(directory);
    return count;
}

}  // namespace

size_t ThreadCount() {
    return CountEntries("/proc/self/task", IsRunning);
}

size_t DescriptorCount() {
    return CountEntries("/proc/self/fd", Always);
}

size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(line.find_first_of("0123456789"))) * kKibibyte;
    }
    return 0;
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
