// This computer's addresses, and the one that the application chose to speak from.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

struct JORM_ADAPTER_INFO;

using MacAddress = std::array<uint8_t, 6>;
using IPv6Address = std::array<uint8_t, 16>;

class LocalAddresses {
public:
    struct IPv4Entry {
        MacAddress mac{};
        uint32_t address = 0;  // host order
        std::string text;
    };
    struct IPv6Entry {
        MacAddress mac{};
        IPv6Address address{};
    };

    using AdapterReader = std::optional<std::vector<JORM_ADAPTER_INFO>> (*)();
    // Gets the 16 bytes of an IPv6 address, or the zero-padded text of an IPv4 one.
    using ChoiceListener = void (*)(const std::array<uint8_t, 16>& address, int family);

    explicit LocalAddresses(AdapterReader readAdapters) : m_readAdapters(readAdapters) {}

    // Reads the adapters again, unless that was tried in the last few seconds.
    bool GetLocalIP();
    // The next GetLocalIP reads them, however recent the last: for harnesses whose every run must start
    // from the same state.
    void ForgetRefresh();

    std::vector<IPv4Entry> GetLocalIPv4List() const;
    std::vector<IPv6Entry> GetLocalIPv6List() const;

    bool SetValidIP(uint32_t index, bool bind);
    bool SetValidIPv6(uint32_t index, bool bind);
    void ResetChoice();
    // For the stream transport, which makes its own connections.
    void SetChoiceListener(ChoiceListener listener) { m_listener = listener; }

    // Whether links bind to the chosen address.
    bool IsValidIPSet() const;
    // Of the chosen entries, which are the first ones by default. Zero or empty when there is none.
    uint32_t GetLocalIPv4Addr() const;
    std::string GetLocalIPv4Text() const;
    IPv6Address GetLocalIPv6Addr() const;
    MacAddress GetLocalMac() const;

private:
    struct Choice {
        uint32_t ipv4Index = 0;
        uint32_t ipv6Index = 0;
        bool bind = false;
        bool ipv6InUse = false;
    };

    // Under the lock.
    void Choose(const Choice& choice);
    // Under the lock, after the choice or the lists changed.
    void PublishMac();

    const AdapterReader m_readAdapters;
    std::atomic<ChoiceListener> m_listener = nullptr;

    mutable std::mutex m_mutex;
    std::optional<std::chrono::steady_clock::time_point> m_lastRefresh;
    std::vector<IPv4Entry> m_ipv4;
    std::vector<IPv6Entry> m_ipv6;
    Choice m_choice;
    // The choice's bind flag and its MAC, read without the lock: every link and every request asks them.
    std::atomic<bool> m_bind = false;
    std::atomic<uint64_t> m_mac = 0;
};

LocalAddresses& GetLocalAddresses();

}  // namespace quorvex
