/*
 * Tests the conversion of addresses between bytes and text, the socket address record built from
 * them, and name lookup. JORM_StringToAddr is the strict reader, while JORM_MakeAddr also takes
 * the loose numeric forms of IPv4. The writers that fill a caller's buffer are compared with the
 * slower Reference functions, on chosen edge cases and then on random addresses. Written runs a
 * writer on a marked buffer and checks where it stored.
 */
#include "jorm/Address.h"

#include <array>
#include <cstdio>
#include <random>
#include <tuple>

#include "jorm/ByteOrder.h"
#include "jorm/Loopback.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

TEST(AddressText, IPv6HasOneWrittenForm) {
    // The longest run of zero groups becomes "::", and the first of equal runs wins. In the first
    // row both runs have two groups, so the earlier is shortened; in the second a run of three
    // beats the earlier two.
    const std::pair<const char*, const char*> cases[] = {
        {"20010db8 00000000 00010000 00000001", "2001:db8::1:0:0:1"},
        {"20010000 00000001 00000000 00000001", "2001:0:0:1::1"},
        {"20010db8 00000001 00010001 00010001", "2001:db8:0:1:1:1:1:1"},
        {"00000001 00000001 00000001 00000001", "0:1:0:1:0:1:0:1"},
        // Groups of every width, whose inner zeros stay.
        {"00ab0abc 0a0b0c0d 00000e0f 10000001", "ab:abc:a0b:c0d:0:e0f:1000:1"},
        {"00000000 00000000 0000ffff 01020304", "::ffff:1.2.3.4"},
        // Numbers of every width.
        {"00000000 00000000 0000ffff 0a006364", "::ffff:10.0.99.100"},
        // Five zeros first, not followed by ffff.
        {"00000000 00000000 00000005 00060007", "::5:6:7"},
        {"00000000 00000000 00000000 01020304", "::1.2.3.4"},
        {"00000000 00000000 00000000 00000001", "::1"},
        {"fe800000 00000000 00000000 00000000", "fe80::"},
        {"00000000 00000000 00000000 00000000", "::"},
        // The longest text of all, which the text's fixed room must hold.
        {"ffffffff ffffffff ffffffff ffffffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
        {"00000000 00000000 0000ffff ffffffff", "::ffff:255.255.255.255"},
    };
    for (const auto& [hex, text] : cases) {
        EXPECT_EQ(JORM_InetNtop(kFamilyIPv6, Hex(hex)), text);
        Buffer bytes(16);
        // Each text is read back too, so a writer and a reader that disagree on a form can't both
        // pass.
        EXPECT_TRUE(JORM_StringToAddr(text, bytes)) << text;
        EXPECT_EQ(bytes, Hex(hex)) << text;
    }
}

// The texts as the general formatter wrote them, a number at a time: the reference that the writers must
// match byte for byte.
std::string ReferenceIPv4(std::span<const uint8_t> octets) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", octets[0], octets[1], octets[2], octets[3]);
    return text;
}

// Finds the longest run of zero groups first; its place and length then decide between the plain
// form, a dotted IPv4 tail and "::" between two joined halves.
std::string ReferenceIPv6(std::span<const uint8_t> bytes) {
    std::array<unsigned, 8> groups{};
    for (size_t i = 0; i < groups.size(); ++i) {
        groups[i] = bytes[2 * i] << 8 | bytes[2 * i + 1];
    }
    size_t start = 0;
    size_t length = 0;
    // `run` counts the zeros that end at group i, so the run starts at i + 1 - run. Only a longer
    // run replaces the best one, which keeps the first of equals. For 2001:db8:0:0:1:0:0:1, group
    // 3 gives start 2 and length 2, and the second run, complete at group 6, changes nothing.
    for (size_t i = 0, run = 0; i < groups.size(); ++i) {
        run = groups[i] == 0 ? run + 1 : 0;
        if (run > length) std::tie(start, length) = std::pair(i + 1 - run, run);
    }
    // The colon goes before each group but the first of its range, so a half can be set right
    // beside "::". An empty range gives an empty text, as at the start of ::1.
    const auto join = [&](size_t first, size_t last) {
        std::string text;
        for (size_t i = first; i < last; ++i) {
            char group[8];
            std::snprintf(group, sizeof group, i > first ? ":%x" : "%x", groups[i]);
            text += group;
        }
        return text;
    };
    // A lone zero group is written as 0, not shortened.
    if (length < 2) return join(0, groups.size());
    // The dotted tail needs exactly six leading zero groups, or five followed by ffff. With seven,
    // as in ::1, or eight, as in ::, the run takes in part of the last four bytes and the groups
    // are joined instead. A last word of 00010000 leaves six, which gives ::0.1.0.0.
    if (start == 0 && (length == 6 || (length == 5 && groups[5] == 0xffff))) {
        return (length == 6 ? "::" : "::ffff:") + ReferenceIPv4(bytes.subspan(12));
    }
    return join(0, start) + "::" + join(start + length, groups.size());
}

// What a writer stored at `out`. It ends its text with a zero, may leave zeros beyond, and nothing beyond its
// room.
template <size_t Size>
std::string Written(char* (*writer)(std::span<const uint8_t, Size>, char*), std::span<const uint8_t> bytes,
                    size_t room) {
    constexpr char kUntouched = '\xee';
    // Eight marked bytes beyond the room catch a writer that stores too far.
    std::string buffer(room + 8, kUntouched);
    // A writer returns the address of its closing zero, so the difference is the text's length.
    const auto length = static_cast<size_t>(writer(bytes.first<Size>(), buffer.data()) - buffer.data());
    EXPECT_LE(length, room) << ToHex(bytes);
    EXPECT_EQ(buffer[length], 0) << "unterminated " << ToHex(bytes);
    for (size_t i = length + 1; i < buffer.size(); ++i) {
        EXPECT_TRUE(buffer[i] == kUntouched || (buffer[i] == 0 && i < room)) << i << " of " << ToHex(bytes);
    }
    return buffer.substr(0, length);
}

TEST(AddressText, WritersMatchTheGeneralFormatter) {
    const char* const edges[] = {
        "00000000 00000000 00000000 00000000",  // ::
        "ffffffff ffffffff ffffffff ffffffff",
        "00000000 00000000 00000000 00000001",  // ::1
        "00000000 00000000 00000000 01020304",  // ::1.2.3.4
        "00000000 00000000 0000ffff 00000000",  // ::ffff:0.0.0.0
        "00000000 00000000 0000ffff ffffffff",  // ::ffff:255.255.255.255
        "00000000 00000000 0000fffe 01020304",  // five zeros, not mapped
        "00000000 00000000 00010000 00000000",  // two runs, the later longer
        "00000000 00010000 00000000 00000001",  // a run at the start, a longer one behind
        "00010000 00000001 00000000 00000001",
        "20010db8 00000000 00010000 00000001",  // two equal runs: the first
        "20010db8 00000000 00000000 00000000",  // a run at the end
        "20010db8 00000001 00000000 00010001",  // a run in the middle
        "20010db8 00010001 00010001 00000001",  // a lone zero group stays
        "00000001 00000001 00000001 00000001",
        "000f00f0 0f00f000 00010010 01001000",  // every width, inner zeros kept
        "fe800000 00000000 00000000 00000000", "00000000 00000000 00000000 0000ffff",
        "00000000 00000000 00000000 00010000", "00000000 00000000 00000001 00000000",
    };
    const auto check = [](std::span<const uint8_t> bytes) {
        EXPECT_EQ(Written<16>(JORM_PutIPv6Text, bytes, kIPv6TextRoom), ReferenceIPv6(bytes)) << ToHex(bytes);
        EXPECT_EQ(JORM_InetNtop(kFamilyIPv6, bytes), ReferenceIPv6(bytes));
        // Each quarter of the 16 bytes also serves as an IPv4 address, so one call covers four of
        // them.
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            const auto octets = bytes.subspan(at, 4);
            EXPECT_EQ(Written<4>(JORM_PutIPv4Text, octets, kIPv4TextRoom), ReferenceIPv4(octets));
            // The reversed writer gets the octets back to front and must still give the same text:
            // 04 03 02 01 is written as 1.2.3.4.
            const Buffer reversed(octets.rbegin(), octets.rend());
            EXPECT_EQ(Written<4>(JORM_PutReversedIPv4Text, reversed, kIPv4TextRoom), ReferenceIPv4(octets));
        }
    };
    for (const char* hex : edges) {
        check(Hex(hex));
    }
    // These bring in octets of one, two and three digits, with 9, 10, 99 and 100 where the width
    // changes.
    for (const char* hex : {"00000000", "ffffffff", "0a006364", "09636400", "c0a80102"}) {
        EXPECT_EQ(Written<4>(JORM_PutIPv4Text, Hex(hex), kIPv4TextRoom), ReferenceIPv4(Hex(hex)));
    }
    // Groups of random widths, zero often enough for runs of every length and place.
    std::minstd_rand random(7);
    for (int round = 0; round < 20000; ++round) {
        Buffer bytes(16);
        // One group in three is made zero. The others are 16 random bits shifted right by 0 to 15,
        // so that short groups are common too; a shift of 15 leaves 0 or 1.
        for (size_t i = 0; i < bytes.size(); i += 2) {
            const auto group =
                static_cast<unsigned>(random() % 3 == 0 ? 0 : (random() & 0xffff) >> random() % 16);
            bytes[i] = static_cast<uint8_t>(group >> 8);
            bytes[i + 1] = static_cast<uint8_t>(group);
        }
        // Five leading zero groups would rarely come up by chance. Each multiple of ten is also
        // one of five, so those rounds get both steps and become ::ffff: addresses, while rounds
        // 5, 15 and so on keep a random sixth group.
        if (round % 5 == 0) std::fill_n(bytes.begin(), 10, 0);
        if (round % 10 == 0) std::fill_n(bytes.begin() + 10, 2, 0xff);
        check(bytes);
    }
}

TEST(AddressText, ReadsTheOtherValidForms) {
    // Here "::" may stand for a single zero group, as behind the 7, and a leading zero in IPv4
    // does not mean octal: 010 is read as 10. JORM_MakeAddr reads the same part as 8.
    const std::pair<const char*, const char*> cases[] = {
        {"1::1.2.3.4", "00010000 00000000 00000000 01020304"},
        {"00AB:cD:3:4:5:6:7::", "00ab00cd 00030004 00050006 00070000"},
        {"1:2:3:4:5:6:9.8.7.6", "00010002 00030004 00050006 09080706"},
        {"010.0.255.0001", "0a00ff01"},
    };
    for (const auto& [text, hex] : cases) {
        Buffer bytes(Hex(hex).size());
        EXPECT_TRUE(JORM_StringToAddr(text, bytes)) << text;
        EXPECT_EQ(bytes, Hex(hex)) << text;
    }
}

TEST(AddressText, RefusesMalformedTextAndWritesNothing) {
    // Among the less obvious ones, "::00001" has a group of five digits, and "1:2:3:4::5:6:7:8"
    // has all eight groups already, which leaves none for "::" to replace.
    for (const char* text : {"",
                             "1.2.3",
                             "1.2.3.4.5",
                             "1.2.3.256",
                             "1..2.3",
                             "1.2.3.4 ",
                             "-1.2.3.4",
                             "1:2",
                             ":",
                             ":::",
                             "1::2::3",
                             "::00001",
                             ":1::",
                             "1::2:",
                             "::g",
                             "1:2:3:4:5:6:7:8:9",
                             "1:2:3:4::5:6:7:8",
                             "1.2.3.4::",
                             "::1.2.3",
                             "::1.2.3.4:5",
                             "fe80::1%eth0"}) {
        // Some of these texts go wrong only at their last character, such as the one with a space
        // at its end. The untouched 0xee shows that no bytes are stored until the whole text has
        // been accepted.
        Buffer bytes(16, 0xee);
        EXPECT_FALSE(JORM_StringToAddr(text, bytes)) << text;
        EXPECT_EQ(bytes, Buffer(16, 0xee)) << text;
    }
    // Four bytes can't hold an IPv6 address, so both directions refuse: the reader returns false
    // and the writer an empty text.
    Buffer small(4);
    EXPECT_FALSE(JORM_StringToAddr("::1", small));
    EXPECT_EQ(JORM_InetNtop(kFamilyIPv6, small), "");
    // 10 is no family here; IPv6 has the number 23, seen as 17 in the layout below.
    EXPECT_EQ(JORM_InetNtop(10, Buffer(16)), "");
}

TEST(Address, IsLaidOutAsASocketAddress) {
    const JORM_ADDR_T v4 = JORM_MakeAddr(kFamilyIPv4, "192.0.2.7", 8000).value();
    const JORM_ADDR_T v6 = JORM_MakeAddr(kFamilyIPv6, "fe80::1", 554).value();
    const auto bytesOf = [](const JORM_ADDR_T& address, size_t size) {
        return Buffer(BytesOf(address).begin(), BytesOf(address).begin() + size);
    };
    // The family is stored low byte first, but the port and the address in network order: 8000 is
    // 1f40. In the IPv6 record, four zero bytes of flow information follow the port 022a, and four
    // of scope end it.
    EXPECT_EQ(bytesOf(v4, 16), Hex("0200 1f40 c0000207 00000000 00000000"));
    EXPECT_EQ(bytesOf(v6, 28), Hex("1700 022a 00000000 fe800000 00000000 00000000 00000001 00000000"));

    EXPECT_EQ(JORM_GetAddrPort(v4), 8000);
    // The value comes back in network order, so it has to be converted before it is compared with
    // a number.
    EXPECT_EQ(JORM_Ntohl(JORM_GetAddr4(v4).value()), 0xc0000207u);
    EXPECT_FALSE(JORM_GetAddr4(v6));
    EXPECT_FALSE(JORM_GetAddr6(v4));
    EXPECT_STREQ(JORM_GetAddrStringStatic(v6), "fe80::1");
    // An address without a family has no text at all, so the result is null and not an empty
    // string.
    EXPECT_EQ(JORM_GetAddrStringStatic({}), nullptr);
    EXPECT_NE(v4, JORM_MakeAddr(kFamilyIPv4, "192.0.2.8", 8000));
}

TEST(Address, IPv4TakesTheClassicNumericForms) {
    // With fewer than four parts, the last one fills the remaining bytes: in 10.1.258 it has two,
    // and 258 = 1 * 256 + 2 gives 1.2, while 65536 no longer fits. 0x marks hexadecimal and a
    // leading 0 octal, so 010 is 8 and 09 is refused. Text behind a space is ignored, but a space
    // alone is no address.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0.0.0.0"},
        {"127.1", "127.0.0.1"},
        {"10.1.258", "10.1.1.2"},
        {"0x7f000001", "127.0.0.1"},
        {"010.0.0.1", "8.0.0.1"},
        {"1.2.3.4 x", "1.2.3.4"},
        {"255.255.255.255", ""},
        {"1.2.3.256", ""},
        {"1.2.65536", ""},
        {"1.2.3.4.5", ""},
        {"09.1.1.1", ""},
        {"camera", ""},
        {"::1", ""},
        {"256.1.1.1", ""},
        {"1.2.3.", ""},
        {" ", ""},
    };
    for (const auto& [text, expected] : cases) {
        // A refused text turns into the empty address, whose text is "", so an empty expectation
        // in the table means refusal.
        EXPECT_EQ(JORM_GetAddrString(JORM_MakeAddr(kFamilyIPv4, text, 1).value_or(JORM_ADDR_T{})), expected)
            << text;
    }
    // An empty text is the address of all zeros, for IPv6 as for IPv4.
    EXPECT_EQ(JORM_GetAddrString(JORM_MakeAddr(kFamilyIPv6, "", 1).value()), "::");
    EXPECT_FALSE(JORM_MakeAddr(10, "", 1));
}

using Resolver = NetworkTest;

TEST_F(Resolver, AnswersInTheRuntimesOwnFamilies) {
    const JORM_ADDRINFO_T numeric{.flags = kResolveNumericHost, .type = SocketType::Stream};
    for (const auto& [family, text] :
         {std::pair(kFamilyIPv4, "192.0.2.1"), std::pair(kFamilyIPv6, "2001:db8::5")}) {
        const JORM_ADDRINFO_T answer = JORM_GetAddrInfo(text, "8000", numeric).value().at(0);
        EXPECT_EQ(answer.family, family);
        EXPECT_EQ(answer.type, SocketType::Stream);
        EXPECT_EQ(answer.address, JORM_MakeAddr(family, text, 8000));
    }
    // The flag allows numeric hosts only, so a name fails, and the failure must leave an error
    // code behind.
    EXPECT_FALSE(JORM_GetAddrInfo("camera", {}, numeric));
    EXPECT_NE(JORM_GetLastError(), 0);
    EXPECT_EQ(JORM_GetAddrString(JORM_GetHostByName("localhost").at(0)), "127.0.0.1");
}

}  // namespace
}  // namespace quorvex::test
