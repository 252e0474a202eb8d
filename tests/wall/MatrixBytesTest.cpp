// Matrix records byte for byte, with every device byte set.
#include <quorvex/config.h>
#include <quorvex/config/matrix.h>

#include <algorithm>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using MatrixBytes = DeviceTest;

// Byte offsets of the big-endian fields; every other byte after the size word is copied as it is.
struct Swapped {
    size_t at;
    size_t size;
};

Wire ToClient(Wire wire, std::initializer_list<Swapped> fields) {
    wire.LittleU32(0, wire.size());
    for (const Swapped& field : fields)
        std::reverse(wire.begin() + static_cast<ptrdiff_t>(field.at),
                     wire.begin() + static_cast<ptrdiff_t>(field.at + field.size));
    return wire;
}

TEST_F(MatrixBytes, RecordsOfOneLayoutSwapOnlyTheirWords) {
    const struct {
        uint32_t get, set, getCommand, setCommand;
        size_t size;
        bool byChannel;
        std::initializer_list<Swapped> swapped;
    } rows[] = {
        {ZAFO_CFG_GET_1140, ZAFO_CFG_SET_1141, 0x111205, 0x111206, 1232, true, {{12, 4}}},
        {ZAFO_CFG_GET_1511, ZAFO_CFG_SET_1512, 0x111920, 0x111921, 28, true, {}},
        {ZAFO_CFG_GET_1300,
         ZAFO_CFG_SET_1301,
         0x20010,
         0x20011,
         36,
         true,
         {{4, 2}, {6, 2}, {12, 2}, {14, 2}}},
        {ZAFO_CFG_GET_1304, ZAFO_CFG_SET_1305, 0x210017, 0x210018, 36, true, {}},
        {ZAFO_CFG_GET_1306, ZAFO_CFG_SET_1307, 0x210019, 0x210020, 44, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.get);
        const Wire channel = row.byChannel ? Words({1}) : Wire();
        const Wire wire = Pattern(row.size, row.get).U32(0, row.size);
        device.Reply(row.getCommand, wire);
        Wire record(row.size, 0xEE);
        uint32_t returned = 0;
        ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, row.get, 1, record.data(), record.Size32(), &returned));
        EXPECT_EQ(device.LastRequest(row.getCommand).body, channel);
        EXPECT_EQ(record, ToClient(wire, row.swapped));

        device.Reply(row.setCommand);
        ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, row.set, 1, record.data(), record.Size32()));
        EXPECT_EQ(device.LastRequest(row.setCommand).body, channel + wire);

        device.Reply(row.getCommand, Wire(wire).U32(0, row.size + 1));
        EXPECT_FAILS(ZAFO_DVR_GetDVRConfig(user, row.get, 1, record.data(), record.Size32(), &returned),
                     ZAFO_ERR_VERSION_MISMATCH);
        Wire wrong = Wire(record).LittleU32(0, row.size - 1);
        EXPECT_FAILS(ZAFO_DVR_SetDVRConfig(user, row.set, 1, wrong.data(), wrong.Size32()),
                     ZAFO_ERR_PARAMETER);
        EXPECT_EQ(device.Count(row.setCommand), 1u);
    }
}

// A network record as the two halves of the matrix record carry it; a few fields mark its place.
Wire NetworkRecord(uint16_t port, std::string_view text) {
    return Wire(492).U32(0, 492).U16(204, port).Put(210, Hex("0102")).U32(388, port * 2u).Text(392, text);
}

void ExpectNetworkRecord(const Wire& record, uint16_t port, std::string_view text) {
    EXPECT_EQ(record.LittleU32At(0), 1956u);
    EXPECT_EQ(record.LittleU16At(1044), port);
    EXPECT_EQ(record.Slice(1050, 2), Hex("0102"));
    EXPECT_EQ(record.LittleU32At(1696), port * 2u);
    EXPECT_EQ(record.TextAt(1700, 32), text);
}

TEST_F(MatrixBytes, TheNetworkRecordHoldsTwoNetworksAndATail) {
    const Wire tail = Pattern(64, 7);
    const Wire wire = Wire(1052)
                          .U32(0, 1052)
                          .Put(4, NetworkRecord(8000, "first"))
                          .Put(496, NetworkRecord(9000, "second"))
                          .Put(988, tail);
    device.Reply(0x1111E0, wire);
    Wire record(3980, 0xEE);
    uint32_t returned = 0;
    ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_MATRIX_NETWORK, 1, record.data(), 3980, &returned));
    EXPECT_EQ(device.LastRequest(0x1111E0).body, Wire());
    EXPECT_EQ(record.LittleU32At(0), 3980u);
    ExpectNetworkRecord(record.Slice(4, 1956), 8000, "first");
    ExpectNetworkRecord(record.Slice(1960, 1956), 9000, "second");
    EXPECT_EQ(record.Slice(3916), tail);

    // The caller need not fill in the sizes of the two inner records.
    Wire cfg = Wire(record).LittleU32(4, 0).LittleU32(1960, 7);
    device.Reply(0x1111E1);
    ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_MATRIX_NETWORK, 1, cfg.data(), cfg.Size32()));
    const Wire sent = device.LastRequest(0x1111E1).body;
    ASSERT_EQ(sent.size(), 1052u);
    EXPECT_EQ(sent.U32At(0), 1052u);
    for (const auto& [at, port, text] : {std::tuple{4, 8000, "first"}, std::tuple{496, 9000, "second"}}) {
        const Wire network = sent.Slice(at, 492);
        EXPECT_EQ(network.U32At(0), 492u);
        EXPECT_EQ(network.U16At(204), port);
        EXPECT_EQ(network.Slice(210, 2), Hex("0102"));
        EXPECT_EQ(network.U32At(388), port * 2u);
        EXPECT_EQ(network.TextAt(392, 32), text);
    }
    EXPECT_EQ(sent.Slice(988), tail);
}

}  // namespace
}  // namespace quorvex::test
