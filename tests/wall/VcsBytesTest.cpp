// Video control system records byte for byte: every device byte is set, so a field at a wrong offset, or
// one that is carried though it should not be, shows.
#include <quorvex/config.h>
#include <quorvex/config/vcs.h>

#include <cstdio>
#include <span>

#include "jorm/crypto/ProtocolConstants.h"
#include "wall/VcsTest.h"

namespace quorvex::test {
namespace {

enum class Form { Copied, Swapped, Scrambled };

struct Field {
    size_t wire;
    size_t client;
    size_t size;
    Form form = Form::Copied;
};

// Moves each field from one record's bytes to the other's; what no field names stays as the target has it.
void Carry(const Wire& from, size_t fromBase, Wire& to, size_t toBase, std::span<const Field> fields,
           bool toClient) {
    for (const Field& field : fields) {
        const size_t source = fromBase + (toClient ? field.wire : field.client);
        const size_t target = toBase + (toClient ? field.client : field.wire);
        for (size_t i = 0; i < field.size; ++i) {
            uint8_t byte = from[source + i];
            if (field.form == Form::Swapped) byte = from[source + field.size - 1 - i];
            if (field.form == Form::Scrambled && i < field.size / 4 * 4)
                byte ^= kProtocolConstants.scrambleMask[i % 4];
            to[target + i] = byte;
        }
    }
}

void Carry(const Wire& from, size_t fromBase, Wire& to, size_t toBase, std::initializer_list<Field> fields,
           bool toClient) {
    Carry(from, fromBase, to, toBase, std::span(fields.begin(), fields.size()), toClient);
}

std::string Dotted(const Wire& bytes, size_t at) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
    return text;
}

// An IPv4 word and 16 IPv6 bytes on the wire, the two as text for the caller.
void CarryAddress(const Wire& wire, size_t wireAt, Wire& client, size_t clientAt, std::string_view ipv6) {
    client.Text(clientAt, Dotted(wire, wireAt)).Text(clientAt + 16, ipv6);
}

// The user's fields outside its two tables of entries.
constexpr Field kUserFields[] = {
    {4, 4, 32, Form::Scrambled}, {36, 36, 16, Form::Scrambled}, {76, 196, 7}, {84, 204, 4, Form::Swapped}};
constexpr Field kUserRight[] = {{0, 0, 1}, {4, 4, 4, Form::Swapped}, {8, 8, 2, Form::Swapped}};
constexpr Field kUserEntry[] = {{0, 0, 1}, {4, 4, 4, Form::Swapped}};

const Wire kIPv6 = Hex("20010db8 00000000 00000000 00000001");
constexpr char kIPv6Text[] = "2001:db8::1";

using VcsBytes = VcsTest;

TEST_F(VcsBytes, UserNamesAndPasswordsAreScrambledWordByWord) {
    constexpr size_t kWire = 36056, kClient = 36176;
    // Every byte set, the address aside; name and password end in no zero, as a scrambled text may.
    Wire wire = Pattern(kWire, 3).U32(0, kWire).Put(52, Hex("0A010203")).Put(56, kIPv6);
    Wire expected = Wire(kClient).LittleU32(0, kClient);
    Carry(wire, 0, expected, 0, kUserFields, true);
    CarryAddress(wire, 52, expected, 52, kIPv6Text);
    for (size_t i = 0; i < 1024; ++i)
        Carry(wire, 88 + 28 * i, expected, 208 + 28 * i, kUserRight, true);
    for (size_t i = 0; i < 256; ++i)
        Carry(wire, 28760 + 28 * i, expected, 28880 + 28 * i, kUserEntry, true);

    device.Reply(0x1119B9, wire);
    const Wire record = Get(ZAFO_CFG_GET_VCS_USER, kClient);
    EXPECT_EQ(device.LastRequest(0x1119B9).body, Words({1}));
    EXPECT_EQ(record, expected);

    // Back again, only what travels is there: the gaps and the 128 bytes at the end are zero.
    Wire sent = Wire(kWire).U32(0, kWire).Put(52, Hex("0A010203")).Put(56, kIPv6);
    Carry(record, 0, sent, 0, kUserFields, false);
    for (size_t i = 0; i < 1024; ++i)
        Carry(record, 208 + 28 * i, sent, 88 + 28 * i, kUserRight, false);
    for (size_t i = 0; i < 256; ++i)
        Carry(record, 28880 + 28 * i, sent, 28760 + 28 * i, kUserEntry, false);
    device.Reply(0x1119BA);
    ASSERT_OK(Set(ZAFO_CFG_SET_VCS_USER, record));
    EXPECT_EQ(device.LastRequest(0x1119BA).body, Words({1}) + sent);
    // Scrambling twice is no scrambling: the wire took back exactly the bytes that came.
    EXPECT_EQ(sent.Slice(4, 48), wire.Slice(4, 48));

    EXPECT_FAILS(Set(ZAFO_CFG_SET_VCS_USER, Wire(record).LittleU32(0, kClient - 1)), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1119BA), 1u);
}

TEST_F(VcsBytes, AllInputSignalsComeInTheirPlacesAndABadOneStaysZero) {
    constexpr size_t kWire = 77064, kClient = 130824, kWireStep = 344, kClientStep = 584;
    Wire wire = Pattern(kWire, 4).U32(0, kWire);
    Wire expected = Wire(kClient).LittleU32(0, kClient);
    for (size_t i = 0; i < 224; ++i) {
        const size_t at = 4 + kWireStep * i;
        const size_t to = 4 + kClientStep * i;
        // The stream's two addresses, first part first.
        wire.U32(at, i == 1 ? kWireStep - 1 : kWireStep).Put(at + 48 + 108, kIPv6);
        if (i == 1) continue;
        expected.LittleU32(to, kClientStep);
        Carry(wire, at, expected, to,
              {{4, 4, 2},
               {6, 6, 2, Form::Swapped},
               {8, 8, 40},
               {300, 540, 2, Form::Swapped},
               {302, 542, 2, Form::Swapped},
               {304, 544, 2, Form::Swapped},
               {306, 546, 2, Form::Swapped},
               {308, 548, 34},
               {342, 582, 1}},
              true);
        // The embedded decode record: its own size, two addresses, the rest as its description says.
        const size_t decode = at + 48;
        expected.LittleU32(to + 48, 492);
        Carry(wire, decode, expected, to + 48,
              {{4, 4, 4},
               {32, 152, 2, Form::Swapped},
               {34, 154, 70},
               {128, 368, 2, Form::Swapped},
               {130, 370, 5},
               {137, 377, 3},
               {140, 380, 112}},
              true);
        expected.Text(to + 48 + 8, Dotted(wire, decode + 8));
        CarryAddress(wire, decode + 104, expected, to + 48 + 224, kIPv6Text);
    }
    Carry(wire, 0, expected, 0, {{77060, 130820, 4}}, true);

    device.Reply(0x1119A8, wire);
    const Wire record = Get(ZAFO_CFG_GET_VCS_INPUT_SIGNALS, kClient);
    EXPECT_EQ(device.LastRequest(0x1119A8).body, Words({1}));
    for (size_t i = 0; i < 224; ++i)
        ASSERT_EQ(record.Slice(4 + kClientStep * i, kClientStep),
                  expected.Slice(4 + kClientStep * i, kClientStep))
            << "signal " << i;
    EXPECT_EQ(record, expected);
}

TEST_F(VcsBytes, StatusCarriesTwoWordsAndAByte) {
    const Wire wire = Pattern(140, 5).U32(0, 140);
    Wire expected = Wire(140).LittleU32(0, 140);
    Carry(wire, 0, expected, 0, {{4, 4, 4, Form::Swapped}, {8, 8, 4, Form::Swapped}, {12, 12, 1}}, true);
    device.Reply(0x1119B1, wire);
    EXPECT_EQ(Get(ZAFO_CFG_GET_VCS_STATUS, 140), expected);
    EXPECT_EQ(device.LastRequest(0x1119B1).body, Wire());

    device.Reply(0x1119B1, Wire(wire).U32(0, 139));
    Wire record(140);
    uint32_t returned = 0;
    EXPECT_FAILS(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_VCS_STATUS, 1, record.data(), 140, &returned),
                 ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(VcsBytes, AScreenSendsItsWindowsInNetworkOrder) {
    constexpr size_t kSize = 9912;
    // A name that fills its field has no terminator, and loses nothing.
    constexpr char kName[] = "the screen of the great hall 01";
    Wire screen = Pattern(kSize, 6).LittleU32(0, kSize).Text(8, kName).U8(39, '2');
    Wire expected = Wire(kSize).U32(0, kSize).Text(8, kName).U8(39, '2');
    Carry(screen, 0, expected, 0, {{4, 4, 4}, {9896, 9896, 16}}, false);
    for (size_t i = 0; i < 224; ++i) {
        const size_t at = 40 + 44 * i;
        screen.LittleU32(at, 44);
        expected.U32(at, 44);
        Carry(screen, at, expected, at,
              {{4, 4, 2},
               {6, 6, 2, Form::Swapped},
               {8, 8, 4, Form::Swapped},
               {12, 12, 2, Form::Swapped},
               {14, 14, 2, Form::Swapped},
               {16, 16, 2, Form::Swapped},
               {18, 18, 2, Form::Swapped},
               {20, 20, 3},
               {24, 24, 4, Form::Swapped}},
              false);
    }
    device.Reply(0x1119A6);
    ASSERT_OK(Set(ZAFO_CFG_SET_VCS_SCREEN, screen));
    EXPECT_EQ(device.LastRequest(0x1119A6).body, Words({1}) + expected);

    // One window of the wrong size spoils the screen.
    EXPECT_FAILS(Set(ZAFO_CFG_SET_VCS_SCREEN, Wire(screen).LittleU32(40 + 44 * 223, 43)), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1119A6), 1u);
}

}  // namespace
}  // namespace quorvex::test
