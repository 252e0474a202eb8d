#include "base/globalcontrol/LocalAddresses.h"

#include <quorvex/sdk.h>

#include <cstring>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Adapters.h"
#include "jorm/ByteOrder.h"
#include "jorm/Period.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {
namespace {

constexpr auto kRefreshPause = 4s;
static_assert(sizeof(MacAddress) <= sizeof(uint64_t), "a MAC is published as one word");
constexpr IPv6Address kIPv6Loopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

using Adapters = std::vector<JORM_ADAPTER_INFO>;

MacAddress MacOf(const JORM_ADAPTER_INFO& adapter) {
    MacAddress mac{};
    CopyBytes(mac, adapter.hardwareAddress);
    return mac;
}

// 0 for a text that is no dotted address.
uint32_t ParseIPv4(const std::string& text) {
    uint32_t address = 0;
    JORM_InetPton(kFamilyIPv4, text, MutableBytesOf(address));
    return JORM_Ntohl(address);
}

std::vector<LocalAddresses::IPv4Entry> CollectIPv4(const Adapters& adapters) {
    std::vector<LocalAddresses::IPv4Entry> entries;
    for (const JORM_ADAPTER_INFO& adapter : adapters) {
        for (const auto& [text, mask] : adapter.addresses) {
            if (text == "127.0.0.1" || text == "0.0.0.0" || entries.size() == ZAFO_MAX_LOCAL_ADDRESSES)
                continue;
            const uint32_t address = ParseIPv4(text);
            LogInfo("GetLocalIP get IPv4 No.%zu [%#08x:%s]", entries.size(), address, text.c_str());
            entries.push_back({MacOf(adapter), address, text});
        }
    }
    if (entries.empty()) LogError("GetLocalIP failed to retrieve valid ip address");
    return entries;
}

std::vector<LocalAddresses::IPv6Entry> CollectIPv6(const Adapters& adapters) {
    std::vector<LocalAddresses::IPv6Entry> entries;
    for (const JORM_ADAPTER_INFO& adapter : adapters) {
        for (const IPv6Address& address : adapter.addresses6) {
            if (address == kIPv6Loopback || entries.size() == ZAFO_MAX_LOCAL_ADDRESSES) continue;
            const auto group = [&](size_t at) { return address[2 * at] << 8 | address[2 * at + 1]; };
            LogInfo("GetLocalIP get IPv6 No.%zu [%04x:%04x:%04x:%04x:%04x:%04x:%04x:%04x]", entries.size(),
                    group(0), group(1), group(2), group(3), group(4), group(5), group(6), group(7));
            entries.push_back({MacOf(adapter), address});
        }
    }
    return entries;
}

// The choice is an index, and the list may have shrunk since.
template <typename Entry>
const Entry& EntryOrEmpty(const std::vector<Entry>& entries, uint32_t index) {
    static const Entry kEmpty{};
    return index < entries.size() ? entries[index] : kEmpty;
}

}  // namespace

LocalAddresses& GetLocalAddresses() {
    static auto& instance = *new LocalAddresses(JORM_GetAdapterInfo);
    return instance;
}

bool LocalAddresses::GetLocalIP() {
    const std::lock_guard lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    if (m_lastRefresh && now - *m_lastRefresh < std::chrono::milliseconds(Period(kRefreshPause))) return true;
    m_lastRefresh = now;

    const std::optional<Adapters> adapters = m_readAdapters();
    if (!adapters) {
        LogError("GetLocalIP failed in op[GetAdapterInfo]");
        return Fail(ZAFO_ERR_LOCAL_ADDRESS);
    }
    m_ipv4 = CollectIPv4(*adapters);
    m_ipv6 = CollectIPv6(*adapters);
    PublishMac();
    if (m_ipv4.empty() && m_ipv6.empty()) return Fail(ZAFO_ERR_LOCAL_ADDRESS);
    return true;
}

void LocalAddresses::ForgetRefresh() {
    const std::lock_guard lock(m_mutex);
    m_lastRefresh.reset();
}

std::vector<LocalAddresses::IPv4Entry> LocalAddresses::GetLocalIPv4List() const {
    const std::lock_guard lock(m_mutex);
    return m_ipv4;
}

std::vector<LocalAddresses::IPv6Entry> LocalAddresses::GetLocalIPv6List() const {
    const std::lock_guard lock(m_mutex);
    return m_ipv6;
}

bool LocalAddresses::SetValidIP(uint32_t index, bool bind) {
    IPv6Address paddedText{};
    {
        const std::lock_guard lock(m_mutex);
        if (index >= m_ipv4.size()) return Fail(ZAFO_ERR_PARAMETER);
        Choose({.ipv4Index = index, .ipv6Index = m_choice.ipv6Index, .bind = bind, .ipv6InUse = false});
        CopyBytes(paddedText, BytesOfText(m_ipv4[index].text));
    }
    if (const ChoiceListener listener = m_listener) listener(paddedText, kFamilyIPv4);
    return true;
}

bool LocalAddresses::SetValidIPv6(uint32_t index, bool bind) {
    IPv6Address address{};
    {
        const std::lock_guard lock(m_mutex);
        if (index >= m_ipv6.size()) return Fail(ZAFO_ERR_PARAMETER);
        Choose({.ipv4Index = m_choice.ipv4Index, .ipv6Index = index, .bind = bind, .ipv6InUse = true});
        address = m_ipv6[index].address;
    }
    if (const ChoiceListener listener = m_listener) listener(address, kFamilyIPv6);
    return true;
}

void LocalAddresses::ResetChoice() {
    const std::lock_guard lock(m_mutex);
    Choose({});
}

void LocalAddresses::Choose(const Choice& choice) {
    m_choice = choice;
    m_bind.store(choice.bind, std::memory_order_release);
    PublishMac();
}

void LocalAddresses::PublishMac() {
    const MacAddress& mac = m_choice.ipv6InUse ? EntryOrEmpty(m_ipv6, m_choice.ipv6Index).mac
                                               : EntryOrEmpty(m_ipv4, m_choice.ipv4Index).mac;
    uint64_t word = 0;
    std::memcpy(&word, mac.data(), mac.size());
    m_mac.store(word, std::memory_order_release);
}

bool LocalAddresses::IsValidIPSet() const {
    return m_bind.load(std::memory_order_acquire);
}

uint32_t LocalAddresses::GetLocalIPv4Addr() const {
    const std::lock_guard lock(m_mutex);
    return EntryOrEmpty(m_ipv4, m_choice.ipv4Index).address;
}

std::string LocalAddresses::GetLocalIPv4Text() const {
    const std::lock_guard lock(m_mutex);
    return EntryOrEmpty(m_ipv4, m_choice.ipv4Index).text;
}

IPv6Address LocalAddresses::GetLocalIPv6Addr() const {
    const std::lock_guard lock(m_mutex);
    return EntryOrEmpty(m_ipv6, m_choice.ipv6Index).address;
}

MacAddress LocalAddresses::GetLocalMac() const {
    const uint64_t word = m_mac.load(std::memory_order_acquire);
    MacAddress mac;
    std::memcpy(mac.data(), &word, mac.size());
    return mac;
}

}  // namespace quorvex
