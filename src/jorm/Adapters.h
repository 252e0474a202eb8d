// The machine's network adapters.
#pragma once

#include "jorm/Address.h"

namespace quorvex {

inline constexpr size_t JORM_MAX_ADAPTER_ADDRESS_LEN = 8;

// Dotted IPv4 texts.
struct AdapterAddress {
    std::string address;
    std::string mask;
};

struct JORM_ADAPTER_INFO {
    uint32_t index = 0;
    std::string name;
    std::string description;
    // Empty when there is none, or when it is longer than JORM_MAX_ADAPTER_ADDRESS_LEN.
    std::vector<uint8_t> hardwareAddress;
    uint32_t type = 0;  // the system's code
    bool dhcpEnabled = false;
    std::vector<AdapterAddress> addresses;
    std::vector<AdapterAddress> gateways;
    std::vector<AdapterAddress> dhcpServers;
    std::vector<IPv6Bytes> addresses6;
};

struct InterfaceStatistics {
    uint32_t bitsPerSecond;
    uint32_t bytesReceived;
    uint32_t packetsReceived;
    uint32_t bytesSent;
    uint32_t packetsSent;
};

// The hardware address of the adapter whose first IPv4 address has this text.
std::optional<std::vector<uint8_t>> JORM_GetMacAddr(std::string_view address);

// Supplied by each platform. The list is in the system's order, and leaves loopback out.
std::optional<std::vector<JORM_ADAPTER_INFO>> JORM_GetAdapterInfo();
std::optional<InterfaceStatistics> JORM_GetNetIfStat(uint32_t index);

}  // namespace quorvex
