#include <cstring>

#include "base/globalcontrol/LocalAddresses.h"
#include "jorm/Adapters.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

std::optional<std::vector<JORM_ADAPTER_INFO>> g_adapters;
std::vector<std::pair<IPv6Address, int>> g_choices;

constexpr IPv6Address kLoopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr IPv6Address kLinkLocal = {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};

class LocalAddressList : public LibraryTest {
protected:
    LocalAddresses addresses{[] { return g_adapters; }};
};

TEST_F(LocalAddressList, ChoosesAmongTheUsableAddresses) {
    g_adapters = {{.hardwareAddress = {1, 2, 3, 4, 5, 6, 7, 8}, .addresses = {{"127.0.0.1"}, {"10.1.2.3"}}},
                  {.hardwareAddress = {9}, .addresses = {{"0.0.0.0"}, {"192.168.0.7"}}},
                  {.hardwareAddress = {7, 7}, .addresses6 = {kLoopback, kLinkLocal}}};
    g_choices.clear();
    addresses.SetChoiceListener(
        [](const IPv6Address& address, int family) { g_choices.emplace_back(address, family); });
    ASSERT_OK(addresses.GetLocalIP());
    EXPECT_EQ(addresses.GetLocalIPv4Addr(), 0x0A010203u);
    EXPECT_EQ(addresses.GetLocalMac(), (MacAddress{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(addresses.IsValidIPSet());

    EXPECT_OK(addresses.SetValidIP(1, true));
    EXPECT_FAILS(addresses.SetValidIP(2, false), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(addresses.SetValidIPv6(1, false), ZAFO_ERR_PARAMETER);
    EXPECT_TRUE(addresses.IsValidIPSet());
    EXPECT_EQ(addresses.GetLocalMac(), MacAddress{9});

    EXPECT_OK(addresses.SetValidIPv6(0, false));
    EXPECT_EQ(addresses.GetLocalIPv6Addr(), kLinkLocal);
    EXPECT_EQ(addresses.GetLocalMac(), (MacAddress{7, 7}));
    EXPECT_EQ(addresses.GetLocalIPv4Text(), "192.168.0.7");
    const IPv6Address text = {'1', '9', '2', '.', '1', '6', '8', '.', '0', '.', '7'};
    EXPECT_EQ(g_choices, (decltype(g_choices){{text, 2}, {kLinkLocal, 23}}));
}

TEST_F(LocalAddressList, IsBoundedAndRefreshedOnlyNowAndThen) {
    g_adapters = std::nullopt;
    EXPECT_FAILS(addresses.GetLocalIP(), ZAFO_ERR_LOCAL_ADDRESS);
    g_adapters = std::vector(20, JORM_ADAPTER_INFO{.addresses = {{"10.0.0.1"}}, .addresses6 = {kLinkLocal}});
    EXPECT_OK(addresses.GetLocalIP());
    EXPECT_TRUE(addresses.GetLocalIPv4List().empty());

    SpeedUp(4000);
    EXPECT_TRUE(
        Eventually([&] { return addresses.GetLocalIP() && addresses.GetLocalIPv4List().size() == 16; }));
    EXPECT_EQ(addresses.GetLocalIPv6List().size(), 16u);

    EXPECT_OK(addresses.SetValidIP(15, true));
    g_adapters->clear();
    EXPECT_TRUE(Eventually([&] { return !addresses.GetLocalIP(); }));
    EXPECT_EQ(addresses.GetLocalIPv4Addr(), 0u);
}

TEST_F(LocalAddressList, IsExported) {
    EXPECT_FAILS(ZAFO_DVR_GetLocalIP(nullptr, nullptr, nullptr), ZAFO_ERR_PARAMETER);
    char texts[16][16];
    std::memset(texts, 'x', sizeof texts);
    uint32_t count = 99;
    ZAFO_BOOL bind = ZAFO_TRUE;
    ASSERT_OK(ZAFO_DVR_GetLocalIP(texts, &count, &bind));
    EXPECT_FALSE(bind);
    const auto known = GetLocalAddresses().GetLocalIPv4List();
    ASSERT_EQ(count, known.size());
    for (uint32_t index = 0; index < 16; ++index)
        EXPECT_EQ(texts[index], index < count ? known[index].text : "");

    EXPECT_FAILS(ZAFO_DVR_SetValidIP(count, ZAFO_TRUE), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(ZAFO_DVR_SetValidIP(0, ZAFO_TRUE), count > 0);
    uint8_t ipv6[16][16];
    ASSERT_OK(ZAFO_DVR_GetLocalIPv6(ipv6, nullptr, &bind));
    EXPECT_EQ(bind, count > 0);
    EXPECT_FAILS(ZAFO_DVR_SetValidIPv6(16, ZAFO_TRUE), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
