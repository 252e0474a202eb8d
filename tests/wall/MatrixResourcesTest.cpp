/*
 * Checks the typed calls that manage trunks, ports, resources, groups, users, matrices, cameras
 * and monitors. The usual path is a round trip: the device replies with a wire record, a get fills
 * the caller's structure, and an add or modify call sends that structure back and has to reproduce
 * the wire bytes. Structures with flags, an address or a time are larger in memory than on the
 * wire. Later tests cover bare numbers, whole tables in the caller's arrays and replies cut short.
 */
#include <quorvex/matrix_resources.h>

#include <functional>
#include <memory>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using MatrixResources = DeviceTest;

// True when the two stretches differ by one 4-byte pattern, repeated, that is not zero.
bool DifferByOneWordMask(const Wire& left, const Wire& right) {
    // Unequal lengths or a broken last word cannot carry the pattern. Two empty stretches pass
    // this line but still give false, as nothing differs.
    if (left.size() != right.size() || left.size() % 4 != 0) return false;
    bool someDiffer = false;
    for (size_t i = 0; i < left.size(); ++i) {
        // The first four XOR values are the pattern, and each byte is held against the one at its
        // index modulo 4. Differences 5 0 0 9 5 0 0 9 pass; 5 0 0 9 5 0 1 9 fail at index 6.
        if ((left[i] ^ right[i]) != (left[i % 4] ^ right[i % 4])) return false;
        // Without this, equal stretches would count as masked with a zero pattern.
        someDiffer = someDiffer || left[i] != right[i];
    }
    return someDiffer;
}

TEST_F(MatrixResources, EntriesWithoutAnIndexTravelAlone) {
    const Wire trunk = Wire(72)
                           .Words(0, {72, 5})
                           .U8(8, 8)
                           .U32(40, 0x40)
                           .U32(44, 0x44)
                           .U8(48, 0x48)
                           .U16(52, 0x5253)
                           .U8(71, 0x71);
    device.Reply(0x11151F, trunk);
    ZAFO_DVR_MATRIX_TRUNK read;
    ASSERT_OK(ZAFO_DVR_MatrixGetTrunkInfo(user, 9, &read));
    EXPECT_EQ(device.LastRequest(0x11151F).body, Words({9}));
    EXPECT_EQ(read.dwField4, 5u);
    EXPECT_EQ(read.dwField44, 0x44u);
    EXPECT_EQ(read.wField52, 0x5253);
    EXPECT_EQ(read.byField54[17], 0x71);

    read.dwSize = 0;  // not looked at on the way out
    // Add and modify send the same body without a number in front, and both write 72 as the size
    // although dwSize is now 0.
    for (const uint32_t command : {0x111520U, 0x111521U}) {
        device.Reply(command);
        ASSERT_OK(command == 0x111520 ? ZAFO_DVR_MatrixAddTrunk(user, &read)
                                      : ZAFO_DVR_MatrixModTrunkInfo(user, &read));
        EXPECT_EQ(device.LastRequest(command).body, trunk);
    }
    // A trunk reply with a wrong size is a parameter error, while the port, user and matrix
    // replies below give a version mismatch.
    device.Reply(0x11151F, Wire(trunk).U32(0, 71));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetTrunkInfo(user, 9, &read), ZAFO_ERR_PARAMETER);
}

TEST_F(MatrixResources, EntriesWithAnIndexFollowIt) {
    const Wire uart = Wire(68).U32(0, 68).U8(4, 4).U16(36, 0x3637).U8(38, 1).U8(45, 8).U8(67, 0x67);
    device.Reply(0x11150F, uart);
    ZAFO_DVR_MATRIX_UART port;
    ASSERT_OK(ZAFO_DVR_MatrixGetUartParam(user, 2, &port));
    EXPECT_EQ(port.wField36, 0x3637);
    EXPECT_EQ(port.byField38[7], 8);
    device.Reply(0x111510);
    ASSERT_OK(ZAFO_DVR_MatrixSetUartParam(user, 3, &port));
    EXPECT_EQ(device.LastRequest(0x111510).body, Words({3}) + uart);
    // Unlike the trunk calls, this one checks the caller's dwSize and refuses 67.
    port.dwSize = 67;
    EXPECT_FAILS(ZAFO_DVR_MatrixSetUartParam(user, 3, &port), ZAFO_ERR_PARAMETER);
    device.Reply(0x11150F, Wire(uart).U32(0, 72));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetUartParam(user, 2, &port), ZAFO_ERR_VERSION_MISMATCH);

    const Wire resource =
        Wire(2108).U32(0, 2108).U8(36, 1).U16(38, 0x3839).U32(40, 0x40).U32(2084, 0x2084).U8(2107, 7);
    device.Reply(0x111517, resource);
    const auto set = std::make_unique<ZAFO_DVR_MATRIX_RESOURCE>();
    ASSERT_OK(ZAFO_DVR_MatrixGetResourceInfo(user, 4, set.get()));
    EXPECT_EQ(set->wField38, 0x3839);
    // Word 511 lies at 40 + 4 * 511 = 2084, so this proves that the byte order is changed up to
    // the array's end.
    EXPECT_EQ(set->dwField40[511], 0x2084u);
    for (const uint32_t command : {0x111518U, 0x111519U}) {
        device.Reply(command);
        ASSERT_OK(command == 0x111518 ? ZAFO_DVR_MatrixAddResourceInfo(user, 5, set.get())
                                      : ZAFO_DVR_MatrixModResourceInfo(user, 5, set.get()));
        EXPECT_EQ(device.LastRequest(command).body, Words({5}) + resource);
    }
}

// The 4-byte mask at 1056 becomes 32 flag bytes, so 1080 bytes on the wire fill a structure of
// 1108.
TEST_F(MatrixResources, AGroupsMaskBecomesOneBytePerBit) {
    const Wire wire =
        Wire(1080).U32(0, 1080).U16(36, 0x0102).U16(544, 0x0304).U16(546, 5).U32(1056, 0x5).U8(1079, 9);
    device.Reply(0x11151B, wire);
    const auto group = std::make_unique<ZAFO_DVR_MATRIX_USER_GROUP>();
    ASSERT_OK(ZAFO_DVR_MatrixGetUserGroupInfo(user, 1, group.get()));
    EXPECT_EQ(group->dwSize, 1108u);
    EXPECT_EQ(group->wField36[254], 0x0304);
    EXPECT_EQ(group->wField546[0], 5);
    EXPECT_EQ(Wire(group->byFlag1056, 32), Wire(32).U8(0, 1).U8(2, 1));
    // Behind the flags everything sits 28 bytes later: wire byte 1079 is 1107 here, index 19 of
    // the field at 1088.
    EXPECT_EQ(group->byField1088[19], 9);
    for (const uint32_t command : {0x11151CU, 0x11151DU}) {
        device.Reply(command);
        ASSERT_OK(command == 0x11151C ? ZAFO_DVR_MatrixAddUserGroupInfo(user, 2, group.get())
                                      : ZAFO_DVR_MatrixModUserGroupInfo(user, 2, group.get()));
        EXPECT_EQ(device.LastRequest(command).body, Words({2}) + wire);
    }
    // The caller has to give the size in memory, so the wire size is refused.
    group->dwSize = 1080;
    EXPECT_FAILS(ZAFO_DVR_MatrixAddUserGroupInfo(user, 2, group.get()), ZAFO_ERR_PARAMETER);
}

TEST_F(MatrixResources, NamesAndPasswordsAreScrambledOnTheWire) {
    const Wire wire =
        Wire(72).U32(0, 72).Text(4, "operator-of-the-matrix").Text(36, "secret").U8(52, 1).U8(71, 2);
    device.Reply(0x111513, wire);
    ZAFO_DVR_MATRIX_USER person;
    ASSERT_OK(ZAFO_DVR_MatrixGetUserInfo(user, 1, &person));
    const Wire seen = WireOf(person);
    // Name and password are each checked for one repeated 4-byte pattern, whose value the test
    // leaves open. Bytes 0 to 3 are left out because the size has another byte order in memory.
    EXPECT_TRUE(DifferByOneWordMask(seen.Slice(4, 32), wire.Slice(4, 32)));
    EXPECT_TRUE(DifferByOneWordMask(seen.Slice(36, 16), wire.Slice(36, 16)));
    EXPECT_EQ(seen.Slice(52), wire.Slice(52));
    for (const uint32_t command : {0x111514U, 0x111515U}) {
        device.Reply(command);
        ASSERT_OK(command == 0x111514 ? ZAFO_DVR_MatrixAddUser(user, 3, &person)
                                      : ZAFO_DVR_MatrixModUserInfo(user, 3, &person));
        // Sending applies the XOR a second time, which cancels it and brings the original bytes
        // back.
        EXPECT_EQ(device.LastRequest(command).body, Words({3}) + wire);
    }
    device.Reply(0x111513, Wire(wire).U32(0, 71));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetUserInfo(user, 1, &person), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixResources, AMatrixCarriesTheFormThatItsSelectorNames) {
    const Wire head =
        Wire(256).U32(0, 256).U32(4, 4).U8(8, 8).U8(41, 0x41).U32(144, 0x144).U32(148, 0x148).U8(255, 0x55);
    // The network form's address word 0x4001A8C0 travels as 40 01 A8 C0 and is read from its last
    // byte to its first: C0 A8 01 40 is 192.168.1.64.
    const struct {
        uint8_t form;
        Wire wire;
        std::function<void(const ZAFO_DVR_MATRIX_INFO&)> check;
    } cases[] = {
        {1, Wire(head).U8(40, 1).U8(48, 0x48).U8(49, 0x49).U32(52, 0x52).U8(59, 0x59).U32(60, 0x60),
         [](const ZAFO_DVR_MATRIX_INFO& matrix) {
             EXPECT_EQ(matrix.uForm.struPlain.byField0[1], 0x49);
             EXPECT_EQ(matrix.uForm.struPlain.dwField4, 0x52u);
             EXPECT_EQ(matrix.uForm.struPlain.byField8[3], 0x59);
             EXPECT_EQ(matrix.uForm.struPlain.dwField12, 0x60u);
         }},
        {2, Wire(head).U8(40, 2).U32(48, 0x4001A8C0).U16(72, 8000).U8(74, 0x74),
         [](const ZAFO_DVR_MATRIX_INFO& matrix) {
             EXPECT_STREQ(matrix.uForm.struNetwork.struAddress.sIPv4, "192.168.1.64");
             EXPECT_EQ(matrix.uForm.struNetwork.wField144, 8000);
             EXPECT_EQ(matrix.uForm.struNetwork.byField146, 0x74);
         }},
        {3, Wire(head).U8(40, 3).U8(48, 0x48).U8(74, 0x74),
         [](const ZAFO_DVR_MATRIX_INFO& matrix) {
             EXPECT_EQ(WireOf(matrix.uForm), Wire(sizeof matrix.uForm));
         }},
    };
    for (const auto& [form, wire, check] : cases) {
        SCOPED_TRACE(int{form});
        device.Reply(0x11150B, wire);
        // Left uninitialised, so the zeros expected for selector 3 have to be written by the call.
        ZAFO_DVR_MATRIX_INFO matrix;
        ASSERT_OK(ZAFO_DVR_GetSingleMatrixInfo(user, 6, &matrix));
        // The 140 bytes beyond the wire size are 120 for the address and 20 for the time.
        EXPECT_EQ(matrix.dwSize, 396u);
        EXPECT_EQ(matrix.byForm, form);
        EXPECT_EQ(matrix.dwField264, 0x144u);
        EXPECT_EQ(matrix.byField376[19], 0x55);
        // The time word in the reply is 0, which gives an all-zero time and not the start of an
        // epoch.
        EXPECT_EQ(WireOf(matrix.struTime), Wire(24));
        check(matrix);
        device.Reply(0x11150C);
        ASSERT_OK(ZAFO_DVR_AddMatrix(user, &matrix));
        // Selector 3 matches neither of the two forms, so the bytes at 48 and 74 were not taken
        // into the structure and go back as 0.
        EXPECT_EQ(device.LastRequest(0x11150C).body, form == 3 ? Wire(wire).U8(48, 0).U8(74, 0) : wire);
    }
    ZAFO_DVR_MATRIX_INFO matrix{.dwSize = 256};
    EXPECT_FAILS(ZAFO_DVR_ModMatrixInfo(user, &matrix), ZAFO_ERR_PARAMETER);
    // In a reply the sizes swap roles: 256 is right there, and the structure's 396 is a mismatch.
    device.Reply(0x11150B, Wire(head).U32(0, 396));
    EXPECT_FAILS(ZAFO_DVR_GetSingleMatrixInfo(user, 6, &matrix), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixResources, ATimeSurvivesTheWayThereAndBack) {
    const Wire camera = Wire(108).U32(0, 108).U32(36, 0x36).U8(51, 0x51).U8(56, 0x56).U8(107, 0x7);
    device.Reply(0x111502, camera);
    ZAFO_DVR_MATRIX_CAMERA read;
    ASSERT_OK(ZAFO_DVR_MatrixGetSingleCameraInfo(user, 1, &read));
    EXPECT_EQ(WireOf(read.struTime), Wire(24));
    // The time takes 4 bytes on the wire and 24 in memory, which moves wire byte 56 to 76.
    EXPECT_EQ(read.byField76[0], 0x56);
    EXPECT_EQ(read.byField108[19], 0x7);
    device.Reply(0x111504);
    ASSERT_OK(ZAFO_DVR_MatrixModCameraInfo(user, &read));
    EXPECT_EQ(device.LastRequest(0x111504).body, camera);

    // A set time becomes one word at wire byte 52. The test asks only that the word is not zero
    // and that reading it gives the same time again, so it does not depend on how the conversion
    // counts.
    read.struTime = {2026, 1, 15, 10, 20, 30};
    ASSERT_OK(ZAFO_DVR_MatrixModCameraInfo(user, &read));
    const Wire sent = device.LastRequest(0x111504).body;
    EXPECT_NE(sent.U32At(52), 0u);
    device.Reply(0x111502, sent);
    ZAFO_DVR_MATRIX_CAMERA again;
    ASSERT_OK(ZAFO_DVR_MatrixGetSingleCameraInfo(user, 1, &again));
    EXPECT_EQ(WireOf(again.struTime), WireOf(read.struTime));

    const Wire monitor = Wire(104).U32(0, 104).U32(40, 0x40).U8(47, 0x47).U8(52, 0x52).U8(103, 0x3);
    device.Reply(0x111507, monitor);
    ZAFO_DVR_MATRIX_MONITOR screen;
    ASSERT_OK(ZAFO_DVR_MatrixGetSingleMonitorInfo(user, 2, &screen));
    EXPECT_EQ(screen.byField44[3], 0x47);
    EXPECT_EQ(screen.byField72[0], 0x52);
    device.Reply(0x111509);
    ASSERT_OK(ZAFO_DVR_MatrixModMonitorInfo(user, &screen));
    EXPECT_EQ(device.LastRequest(0x111509).body, monitor);
}

TEST_F(MatrixResources, IndexOnlyCommandsSendTheirNumber) {
    const struct {
        uint32_t command;
        ZAFO_BOOL(ZAFO_CALL* call)(int32_t, uint32_t);
    } cases[] = {
        {0x111505, ZAFO_DVR_MatrixDelCamera},
        {0x11150A, ZAFO_DVR_MatrixDelMonitor},
        {0x11150E, ZAFO_DVR_DelMatrix},
        {0x111516, ZAFO_DVR_MatrixDelUser},
        {0x11151A, ZAFO_DVR_MatrixDelResourceInfo},
        {0x11151E, ZAFO_DVR_MatrixDelUserGroup},
    };
    for (const auto& [command, call] : cases) {
        device.Reply(command);
        ASSERT_OK(call(user, 0x01020304));
        EXPECT_EQ(device.LastRequest(command).body, Hex("01020304"));
    }
}

TEST_F(MatrixResources, TrunksAreControlledByNumber) {
    for (const uint8_t control : {uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
        const uint32_t command = 0x111521U + control;
        device.Reply(command);
        ASSERT_OK(ZAFO_DVR_MatrixTrunkCtrl(user, 7, control));
        EXPECT_EQ(device.LastRequest(command).body, Words({7}));
    }
    // Emptied so that the check below sees just the two refused calls. Added to the base like the
    // others, control 4 would give 0x111525, the status query.
    device.ClearRequests();
    for (const uint8_t control : {uint8_t{0}, uint8_t{4}}) {
        EXPECT_FAILS(ZAFO_DVR_MatrixTrunkCtrl(user, 7, control), ZAFO_ERR_PARAMETER);
    }
    EXPECT_TRUE(device.Commands().empty());

    // The device answers with a whole word, of which the caller gets the low byte, 4.
    device.Reply(0x111525, Words({0x01020304}));
    uint8_t status = 0;
    ASSERT_OK(ZAFO_DVR_MatrixTrunkStatusQuery(user, 7, &status));
    EXPECT_EQ(device.LastRequest(0x111525).body, Words({7}));
    EXPECT_EQ(status, 4);
}

TEST_F(MatrixResources, WholeTablesFitTheCallersArray) {
    const Wire trunk = Wire(72).U32(0, 72).U32(4, 1);
    ZAFO_DVR_MATRIX_TRUNK trunks[2];
    // The caller supplies the array and its size in bytes; the call fills in dwSize and dwCount.
    ZAFO_DVR_MATRIX_LIST list{.pItems = trunks, .dwItemsSize = sizeof trunks};
    device.Reply(0x111526, Words({2}) + trunk + Wire(trunk).U32(4, 2));
    ASSERT_OK(ZAFO_DVR_MatrixGetAllTrunkInfo(user, &list));
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwCount, 2u);
    EXPECT_EQ(trunks[1].dwField4, 2u);
    list.dwItemsSize = 72 * 2 - 1;
    EXPECT_FAILS(ZAFO_DVR_MatrixGetAllTrunkInfo(user, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    // A size of 0 counts as a bad parameter and not as a small buffer.
    list.dwItemsSize = 0;
    EXPECT_FAILS(ZAFO_DVR_MatrixGetAllTrunkInfo(user, &list), ZAFO_ERR_PARAMETER);

    const auto monitors = std::make_unique<ZAFO_DVR_MATRIX_MONITOR[]>(3);
    list = {.pItems = monitors.get(), .dwItemsSize = 3 * sizeof(ZAFO_DVR_MATRIX_MONITOR)};
    // The size words of these entries are 0 and the call still succeeds, so monitors in a table
    // are not checked for size, unlike the matrices below.
    device.Reply(0x111506, Words({3}) + Wire(104 * 3).U32(104 * 2 + 40, 0x40));
    ASSERT_OK(ZAFO_DVR_MatrixGetAllMonitorInfo(user, &list));
    EXPECT_EQ(monitors[2].dwField40, 0x40u);
    // The array is large enough this time. The reply is one byte short of three entries, and that
    // gives the same error.
    device.Reply(0x111506, Words({3}) + Wire(104 * 3 - 1));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetAllMonitorInfo(user, &list), ZAFO_ERR_BUFFER_TOO_SMALL);

    ZAFO_DVR_MATRIX_INFO matrices[1];
    list = {.pItems = matrices, .dwItemsSize = sizeof matrices};
    device.Reply(0x111527, Words({1}) + Wire(256).U32(0, 256).U32(4, 9));
    ASSERT_OK(ZAFO_DVR_MatrixGetAllMatrixInfo(user, &list));
    EXPECT_EQ(matrices[0].dwField4, 9u);
    device.Reply(0x111527, Words({1}) + Wire(256).U32(0, 255));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetAllMatrixInfo(user, &list), ZAFO_ERR_VERSION_MISMATCH);
    list.pItems = nullptr;
    EXPECT_FAILS(ZAFO_DVR_MatrixGetAllMatrixInfo(user, &list), ZAFO_ERR_PARAMETER);
}

TEST_F(MatrixResources, MonitorsAreAddedAsAList) {
    ZAFO_DVR_MATRIX_MONITOR monitors[2]{};
    // Each dwSize is passed on as it stands: 104 goes out for the first monitor and 0 for the
    // second.
    monitors[0].dwSize = 104;
    monitors[1].dwField36 = 0x36;
    device.Reply(0x111508);
    ASSERT_OK(ZAFO_DVR_MatrixAddMonitor(user, 2, monitors, sizeof monitors));
    EXPECT_EQ(device.LastRequest(0x111508).body,
              Words({2}) + Wire(104).U32(0, 104) + Wire(104).U32(36, 0x36));
    device.ClearRequests();
    // The size must cover the count: 2 monitors of 124 bytes need 248, so 247 fails.
    EXPECT_FAILS(ZAFO_DVR_MatrixAddMonitor(user, 2, monitors, sizeof monitors - 1), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixAddMonitor(user, 0, monitors, sizeof monitors), ZAFO_ERR_PARAMETER);
    // 0x80000000 times 124 is a multiple of 2 to the power 32. A product taken in 32 bits would be
    // 0 and let this count pass the size check.
    EXPECT_FAILS(ZAFO_DVR_MatrixAddMonitor(user, 0x80000000, monitors, sizeof monitors), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixAddMonitor(user, 1, nullptr, 124), ZAFO_ERR_PARAMETER);
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(MatrixResources, AShortReplyIsNoEntry) {
    ZAFO_DVR_MATRIX_CAMERA camera;
    ZAFO_DVR_MATRIX_MONITOR monitor;
    uint8_t status = 0;
    const struct {
        uint32_t command;
        size_t size;
        std::function<ZAFO_BOOL()> call;
    } cases[] = {
        {0x111502, 108, [&] { return ZAFO_DVR_MatrixGetSingleCameraInfo(user, 1, &camera); }},
        {0x111507, 104, [&] { return ZAFO_DVR_MatrixGetSingleMonitorInfo(user, 1, &monitor); }},
        {0x111525, 4, [&] { return ZAFO_DVR_MatrixTrunkStatusQuery(user, 1, &status); }},
    };
    for (const auto& [command, size, call] : cases) {
        // An empty reply and one a single byte short, such as 107 bytes for the camera, must both
        // fail.
        for (const size_t length : {size_t{0}, size - 1}) {
            // The hex base stays in force for the length too, so 107 prints as 6b.
            SCOPED_TRACE(testing::Message() << std::hex << command << " " << length);
            device.Reply(command, Wire(length, 0xAB));
            EXPECT_FAILS(call(), ZAFO_ERR_VERSION_MISMATCH);
        }
    }
}

}  // namespace
}  // namespace quorvex::test
