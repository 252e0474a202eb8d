#include "jorm/win32/Adapters.h"

#include <cstring>

#include "jorm/Debug.h"

namespace quorvex {
namespace {

// A linked list that IP Helper writes into one buffer, whose size only it knows.
template <typename Node>
class SystemList {
public:
    template <typename Query>
    ULONG Read(Query query) {
        // Adapters may appear between learning the size and using it.
        constexpr int kAttempts = 3;
        ULONG size = sizeof(Node);
        ULONG result = ERROR_BUFFER_OVERFLOW;
        for (int attempt = 0; attempt < kAttempts && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
            m_buffer.resize(size / sizeof(Node) + 1);
            result = query(m_buffer.data(), &size);
        }
        if (result != ERROR_SUCCESS) m_buffer.clear();
        return result;
    }

    const Node* First() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }

private:
    std::vector<Node> m_buffer;
};

ULONG QueryIPv6Adapters(IP_ADAPTER_ADDRESSES* buffer, ULONG* size) {
    constexpr ULONG kFlags = GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_INCLUDE_PREFIX |
                             GAA_FLAG_SKIP_FRIENDLY_NAME;
    return GetAdaptersAddresses(AF_INET6, kFlags, nullptr, buffer, size);
}

template <size_t Size>
std::string FieldText(const char (&field)[Size]) {
    return {field, strnlen(field, Size)};
}

// The first node is part of the adapter's record, so an empty list is one node without a text.
std::vector<AdapterAddress> AddressesOf(const IP_ADDR_STRING& first) {
    std::vector<AdapterAddress> addresses;
    for (const IP_ADDR_STRING* node = &first; node; node = node->Next) {
        AdapterAddress entry{FieldText(node->IpAddress.String), FieldText(node->IpMask.String)};
        if (!entry.address.empty()) addresses.push_back(std::move(entry));
    }
    return addresses;
}

// By name, since a tunnel or loopback adapter has no hardware address to tell it from another.
std::vector<IPv6Bytes> IPv6AddressesOf(const std::string& name, const IP_ADAPTER_ADDRESSES* adapter) {
    while (adapter && name != adapter->AdapterName)
        adapter = adapter->Next;
    std::vector<IPv6Bytes> addresses;
    for (const auto* node = adapter ? adapter->FirstUnicastAddress : nullptr; node; node = node->Next) {
        const auto address = JORM_MakeAddrBySockAddr(node->Address.lpSockaddr, node->Address.iSockaddrLength);
        if (address && address->family == kFamilyIPv6) addresses.push_back(address->v6.address);
    }
    return addresses;
}

}  // namespace

JORM_ADAPTER_INFO os::AdapterOf(const IP_ADAPTER_INFO& system, const IP_ADAPTER_ADDRESSES* ipv6Adapters) {
    const size_t hardwareLength =
        system.AddressLength <= JORM_MAX_ADAPTER_ADDRESS_LEN ? system.AddressLength : 0;
    const std::string name = FieldText(system.AdapterName);
    return {.index = system.Index,
            .name = name,
            .description = FieldText(system.Description),
            .hardwareAddress = {system.Address, system.Address + hardwareLength},
            .type = system.Type,
            .dhcpEnabled = system.DhcpEnabled != 0,
            .addresses = AddressesOf(system.IpAddressList),
            .gateways = AddressesOf(system.GatewayList),
            .dhcpServers = AddressesOf(system.DhcpServer),
            .addresses6 = IPv6AddressesOf(name, ipv6Adapters)};
}

std::optional<std::vector<JORM_ADAPTER_INFO>> JORM_GetAdapterInfo() {
    SystemList<IP_ADAPTER_INFO> ipv4;
    const ULONG result = ipv4.Read(GetAdaptersInfo);
    if (result != ERROR_SUCCESS && result != ERROR_NO_DATA) {
        JORM_DebugPrint("GetAdapterList_Inter_Windows: GetAdaptersInfo failed, error %lu", result);
        return std::nullopt;
    }
    // A machine without IPv6 still has adapters.
    SystemList<IP_ADAPTER_ADDRESSES> ipv6;
    ipv6.Read(QueryIPv6Adapters);

    std::vector<JORM_ADAPTER_INFO> adapters;
    for (const IP_ADAPTER_INFO* node = ipv4.First(); node; node = node->Next) {
        if (node->Type != MIB_IF_TYPE_LOOPBACK) adapters.push_back(os::AdapterOf(*node, ipv6.First()));
    }
    return adapters;
}

std::optional<InterfaceStatistics> JORM_GetNetIfStat(uint32_t index) {
    MIB_IFROW row{};
    row.dwIndex = index;
    if (GetIfEntry(&row) != NO_ERROR) return std::nullopt;
    return InterfaceStatistics{.bitsPerSecond = row.dwSpeed,
                               .bytesReceived = row.dwInOctets,
                               .packetsReceived = row.dwInUcastPkts + row.dwInNUcastPkts,
                               .bytesSent = row.dwOutOctets,
                               .packetsSent = row.dwOutUcastPkts + row.dwOutNUcastPkts};
}

}  // namespace quorvex
