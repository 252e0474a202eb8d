#include <cmath>
#include <cstring>
#include <random>

#include "base/wire/Converter.h"
#include "jorm/Address.h"
#include "module/config/common/CommonFields.h"
#include "support/Expect.h"
#include "support/Hex.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

template <size_t Size, typename Record>
Wire Sent(RecordMap<Size, Record> map, const std::type_identity_t<Record>& record) {
    return ToWire(map, record).value();
}

template <size_t Size, typename Record>
Record Received(RecordMap<Size, Record> map, const Wire& bytes) {
    Record record{};
    EXPECT_OK(FromWire(map, bytes, record));
    return record;
}

struct Mixed {
    uint32_t dwSize;
    uint8_t byWidened;
    uint8_t byMode;
    uint8_t byType;
    uint16_t wPort;
    uint16_t wPair[2];
    char sText[4];
    char sSecret[4];
    uint8_t byBits[10];
    uint8_t byMask[3];
    ZAFO_DVR_TIME_COMPACT struTime;
};

void MapMixed(OnWire<40> wire, Mixed& record) {
    wire.LengthHead(record, {.version = 1, .laterMayDiffer = true});
    wire.As<uint32_t>(4, record.byWidened);
    MapModeByteWithFlag(wire, 8, record.byMode);
    MapRecordType(wire, 9, record.byType);
    wire.ZeroMeans(10, record.wPort, 123);
    wire.At(12, record.wPair);
    wire.Text(16, record.sText);
    wire.Scrambled(20, record.sSecret);
    wire.Bits(24, record.byBits);
    wire.Mask32(26, record.byMask, Flag::NonZero);
    wire.At(30, record.struTime);
    wire.Constant<uint16_t>(38, 0x0102);
}

TEST(WireMap, EachKindOfFieldTravelsInItsOwnForm) {
    const Mixed record{sizeof(Mixed),
                       7,
                       0x81,
                       6,
                       0,
                       {1, 2},
                       {'a', 0, 'x', 'x'},
                       {0, 0, 0, 1},
                       {2, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                       {0, 0, 5},
                       {2024, 2, 29, 23, 59, 58, 9}};
    const Wire bytes =
        Hex("0028 0100 00000007 83 09 0000 00010002 61000000 a5c3e196 0202 00000004 07e8021d173b3a09 0102");
    EXPECT_EQ(Sent(MapMixed, record), bytes);

    const Mixed read = Received(MapMixed, bytes);
    EXPECT_EQ(read.dwSize, sizeof(Mixed));
    EXPECT_EQ(read.wPort, 123);
    EXPECT_EQ(ToHex(read.byBits), "00010000000000000001");
    EXPECT_EQ(ToHex(read.byMask), "000001");
    EXPECT_EQ(Sent(MapMixed, read), Wire(bytes).U16(10, 123));
}

TEST(WireMap, AWrongHeadFailsAndLeavesTheRecord) {
    Mixed record{.byWidened = 9};
    EXPECT_FAILS(ToWire(MapMixed, record), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(FromWire(MapMixed, Wire(40).U16(0, 44), record), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(FromWire(MapMixed, Wire(39).U16(0, 40), record), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(record.byWidened, 9);
    EXPECT_OK(FromWire(MapMixed, Wire(40).U16(0, 44).U8(2, 1), record));
}

TEST(WireMap, AnAccessOutsideTheRecordFails) {
    const auto map = +[](OnWire<4> wire, uint32_t& word) { wire.Part<4>(2).At(0, word); };
    uint32_t word = 0;
    EXPECT_FAILS(ToWire(map, word), ZAFO_ERR_INTERNAL);
    EXPECT_FAILS(FromWire(map, Wire(8), word), ZAFO_ERR_INTERNAL);
}

TEST(WireMap, FractionsRoundToThousandths) {
    const auto map = +[](OnWire<4> wire, float& value) { wire.SignedThousandths32(0, value); };
    const std::pair<float, int32_t> cases[] = {{0.0005F, 1},   {0.0004F, 0},   {8.0625F, 8063},
                                               {-0.0015F, -2}, {-0.0014F, -1}, {NAN, 0}};
    for (const auto& [value, thousandths] : cases) {
        EXPECT_EQ(Sent(map, value), Words({thousandths})) << value;
    }
    EXPECT_EQ(Received(map, Words({-1234})), -1.234F);
    EXPECT_OK(ToWire(map, INFINITY));
}

TEST(WireMap, ARectangleMustFitItsFields) {
    const auto map = +[](OnWire<8> wire, ZAFO_VCA_RECT& rect) { wire.At(0, rect); };
    EXPECT_EQ(Sent(map, {0.5F, 1, 65.53F, 0}), Hex("01f4 03e8 fffa 0000"));
    for (const float side : {65.535F, -0.001F, NAN}) {
        EXPECT_FAILS(ToWire(map, ZAFO_VCA_RECT{.fHeight = side}), ZAFO_ERR_PARAMETER);
    }
}

TEST(WireMap, TextThatIsNoAddressTravelsAsZeros) {
    const auto map =
        +[](OnWire<20> wire, ZAFO_DVR_IPADDR& address) { wire.Address(0, address, Octets::Network); };
    EXPECT_EQ(Sent(map, {"10.0.0.1", "::1"}), Wire(20).U32(0, 0x0A000001).U8(19, 1));
    for (const char* text : {"192.168.1.256", "1.2.3", "1.2.-3.4", "", "1111111111111111"}) {
        ZAFO_DVR_IPADDR address{};
        SetText(address.sIPv4, text);
        SetText(address.sIPv6, std::string(128, '1'));
        EXPECT_EQ(Sent(map, address), Wire(20)) << text;
    }
}

// A text is followed by zeros to the end of its field, whether the record started cleared or as the caller
// left it, and whichever way round the IPv4 octets travel. Groups and octets of every width, and runs of
// zeros.
TEST(WireMap, AnAddressTextIsFollowedByZeros) {
    const auto network =
        +[](OnWire<20> wire, ZAFO_DVR_IPADDR& address) { wire.Address(0, address, Octets::Network); };
    const auto reversed =
        +[](OnWire<20> wire, ZAFO_DVR_IPADDR& address) { wire.Address(0, address, Octets::Reversed); };
    std::minstd_rand random(3);
    for (int round = 0; round < 2000; ++round) {
        Wire bytes(20);
        for (size_t i = 0; i < bytes.size(); ++i) {
            const auto value = static_cast<uint8_t>(random() >> 8);
            bytes[i] = random() % 3 == 0 ? uint8_t{0} : static_cast<uint8_t>(value >> random() % 8);
        }
        const Wire octets = bytes.Slice(0, 4);
        const Wire turned(std::vector<uint8_t>(octets.rbegin(), octets.rend()));
        for (const bool isReversed : {false, true}) {
            ZAFO_DVR_IPADDR expected{};
            SetText(expected.sIPv4, JORM_InetNtop(kFamilyIPv4, isReversed ? turned : octets));
            SetText(expected.sIPv6, JORM_InetNtop(kFamilyIPv6, std::span(bytes).subspan(4)));
            for (const bool overCallerBytes : {false, true}) {
                ZAFO_DVR_IPADDR address;
                std::memset(&address, 0xee, sizeof address);
                const auto map = isReversed ? reversed : network;
                const Converter converter = overCallerBytes ? OverCallerBytes(map) : Converter(map);
                ASSERT_TRUE(converter.FromWire(bytes, MutableBytesOf(address)));
                EXPECT_EQ(WireOf(address), WireOf(expected)) << ToHex(bytes);
            }
        }
    }
}

TEST(WireMap, SecondsBecomeADate) {
    const auto map =
        +[](OnWire<4> wire, ZAFO_DVR_TIME_WORDS& time) { wire.Seconds(0, time, WireMap::Zone::Utc); };
    EXPECT_EQ(WireOf(Received(map, Words({86401}))), WireOf(ZAFO_DVR_TIME_WORDS{1970, 1, 2, 0, 0, 1}));
    EXPECT_EQ(WireOf(Received(map, Words({0}))), Wire(24));
}

}  // namespace
}  // namespace quorvex::test
