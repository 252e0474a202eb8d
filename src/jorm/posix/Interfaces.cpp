#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "jorm/Adapters.h"
#include "jorm/Debug.h"
#include "jorm/Text.h"
#include "jorm/posix/Interfaces.h"
#include "jorm/posix/Posix.h"
#include "jorm/posix/ProcFile.h"

namespace quorvex {
namespace {

using Adapters = std::vector<JORM_ADAPTER_INFO>;

JORM_ADAPTER_INFO& AdapterNamed(Adapters& adapters, std::string_view label) {
    // An alias such as "eth0:1" is one more address of its interface.
    const std::string name(label.substr(0, label.find(':')));
    for (JORM_ADAPTER_INFO& adapter : adapters) {
        if (adapter.name == name) return adapter;
    }
    adapters.push_back({.index = if_nametoindex(name.c_str()), .name = name, .description = name});
    return adapters.back();
}

std::string IPv4Text(const sockaddr* address) {
    const auto portable = JORM_MakeAddrBySockAddr(address, sizeof(sockaddr_in));
    return portable ? JORM_GetAddrString(*portable) : "";
}

void AddAddress(JORM_ADAPTER_INFO& adapter, const ifaddrs& entry) {
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    if (family == AF_INET) {
        adapter.addresses.push_back({IPv4Text(entry.ifa_addr), IPv4Text(entry.ifa_netmask)});
    } else if (family == AF_INET6) {
        adapter.addresses6.push_back(
            JORM_MakeAddrBySockAddr(entry.ifa_addr, sizeof(sockaddr_in6))->v6.address);
    } else if (family == AF_PACKET) {
        sockaddr_ll link{};
        std::memcpy(&link, entry.ifa_addr, sizeof link);
        adapter.type = link.sll_hatype;
        static_assert(sizeof link.sll_addr == JORM_MAX_ADAPTER_ADDRESS_LEN);
        if (link.sll_halen <= JORM_MAX_ADAPTER_ADDRESS_LEN) {
            adapter.hardwareAddress.assign(link.sll_addr, link.sll_addr + link.sll_halen);
        }
    }
}

// The next hops of the default routes.
void AddGateways(Adapters& adapters) {
    enum Column { kInterface, kDestination, kGateway, kColumns };
    for (const os::Words& route : os::ReadWordsByLine("/proc/net/route")) {
        if (route.size() < kColumns || route[kDestination] != "00000000") continue;
        const auto gateway = static_cast<uint32_t>(JORM_StrToI64(route[kGateway], nullptr, 16));
        for (JORM_ADAPTER_INFO& adapter : adapters) {
            if (gateway == 0 || adapter.name != route[kInterface]) continue;
            adapter.gateways.push_back(
                {JORM_GetAddrString(JORM_MakeAddrByInt(gateway, 0)), "255.255.255.255"});
        }
    }
}

// Virtual interfaces have none.
uint32_t BitsPerSecond(const std::string& name) {
    constexpr int64_t kBitsPerMegabit = 1000000;
    const auto lines = os::ReadWordsByLine("/sys/class/net/" + name + "/speed");
    const int64_t megabits = lines.empty() ? 0 : JORM_AtoI(lines[0][0]);
    return static_cast<uint32_t>(std::clamp<int64_t>(megabits * kBitsPerMegabit, 0, UINT32_MAX));
}

}  // namespace

std::vector<JORM_ADAPTER_INFO> os::AdaptersOf(const ifaddrs* first) {
    Adapters adapters;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_LOOPBACK)) AddAddress(AdapterNamed(adapters, entry->ifa_name), *entry);
    }
    return adapters;
}

// DHCP is a user program's affair here: the kernel knows neither the flag nor the server.
std::optional<Adapters> JORM_GetAdapterInfo() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        JORM_DebugPrint("JORM_GetAdapterInfo: getifaddrs failed, error %d", errno);
        return std::nullopt;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    Adapters adapters = os::AdaptersOf(first);
    AddGateways(adapters);
    return adapters;
}

std::optional<InterfaceStatistics> JORM_GetNetIfStat(uint32_t index) {
    enum Column { kName, kBytesReceived, kPacketsReceived, kBytesSent = 9, kPacketsSent, kColumns };
    char buffer[IF_NAMESIZE];
    if (!if_indextoname(index, buffer)) return std::nullopt;
    const std::string name = buffer;
    for (const os::Words& line : os::ReadWordsByLine("/proc/net/dev")) {
        if (line.size() < kColumns || line[kName] != name + ':') continue;
        const auto counter = [&](Column column) { return static_cast<uint32_t>(JORM_AtoI64(line[column])); };
        return InterfaceStatistics{BitsPerSecond(name), counter(kBytesReceived), counter(kPacketsReceived),
                                   counter(kBytesSent), counter(kPacketsSent)};
    }
    return std::nullopt;
}

}  // namespace quorvex
