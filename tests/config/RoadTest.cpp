#include <quorvex/config/network.h>
#include <quorvex/config/stream.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Road = DeviceTest;

constexpr ZAFO_DVR_STREAM_INFO kStreams[] = {{72, "gate", 1}, {72, "yard", 2}};

Wire StreamConditions() {
    return Wire(148).U32(0, 2).U32(4, 72).Text(8, "gate").U32(40, 1).U32(76, 72).Text(80, "yard").U32(112, 2);
}

TEST_F(Road, BadArgumentsCauseNoTraffic) {
    const auto before = device.Commands();
    ZAFO_DVR_NET_CFG cfg{};
    ZAFO_DVR_STREAM_RECORD_STATUS items[2]{};
    uint32_t returned = 0;
    const uint32_t batchGet = ZAFO_CFG_GET_STREAM_RECORD_STATUS;
    const uint32_t batchSet = ZAFO_CFG_SET_STREAM_RECORD_STATUS;
    const ZAFO_DVR_STREAM_INFO unsized[2]{};

    const std::function<ZAFO_BOOL()> calls[] = {
        [&] { return GetRecord(user, 999999, cfg); },
        [&] { return GetRecord(user, 0, cfg); },
        [&] { return GetRecord(user, batchGet, items); },
        [&] { return SetRecord(user, ZAFO_CFG_SET_NETWORK, cfg); },
        [&] { return ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, nullptr, sizeof cfg, &returned); },
        [&] { return ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg - 1, &returned); },
        [&] { return ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &cfg, sizeof cfg, nullptr); },
        [&] { return GetItems(user, ZAFO_CFG_GET_NETWORK, kStreams, items); },
        [&] { return GetItems(user, batchGet, kStreams[0], items); },
        [&] { return GetItems(user, batchGet, unsized, items); },
        [&] { return GetItems(user + 1, batchGet, kStreams, items); },
        [&] { return SetItems(user, batchSet, kStreams, items); },
        [&] {
            return ZAFO_DVR_GetDeviceConfig(user, batchGet, 257, kStreams, 257 * 72, nullptr, items,
                                            257 * 20);
        },
        [&] { return ZAFO_DVR_GetDeviceConfig(user, batchGet, 2, nullptr, 144, nullptr, items, 40); },
        [&] { return ZAFO_DVR_GetDeviceConfig(user, batchGet, 2, kStreams, 144, nullptr, nullptr, 40); },
        [&] { return ZAFO_DVR_SetDeviceConfig(user, batchSet, 2, kStreams, 144, nullptr, nullptr, 40); },
        [&] {
            return ZAFO_DVR_SetDeviceConfig(user, batchSet, ZAFO_ALL_ITEMS, kStreams, 144, nullptr, items,
                                            40);
        },
        [&] { return Control(user, 999999, cfg); },
    };
    for (const auto& call : calls) {
        EXPECT_FAILS(call(), ZAFO_ERR_PARAMETER) << "case " << &call - calls;
    }
    EXPECT_EQ(device.Commands(), before);
}

TEST_F(Road, ReportsTheRecordsSizeOrAfterOlderCommandsTheBuffers) {
    device.Reply(0x110000, Wire(492).U32(0, 492));
    Wire buffer(4000);
    uint32_t returned = 0;
    ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, buffer.data(), 4000, &returned));
    EXPECT_EQ(returned, 1956u);
    ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_MULTI_NETWORK, 0, buffer.data(), 4000, &returned));
    EXPECT_EQ(returned, 4000u);
}

TEST_F(Road, BatchCarriesConditionsRecordsAndStatuses) {
    const Wire records = Wire(40).U32(0, 20).U8(4, 1).U32(20, 20).U32(28, 0x0102);
    device.Reply(0x116021, records + Words({1, 13}));
    ZAFO_DVR_STREAM_RECORD_STATUS items[2];
    uint32_t statuses[2];
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_STREAM_RECORD_STATUS, kStreams, items, statuses));
    EXPECT_EQ(device.LastRequest(0x116021).body, StreamConditions());
    EXPECT_EQ(items[0].byField4, 1);
    EXPECT_EQ(items[1].dwField8, 0x0102u);
    EXPECT_EQ(statuses[0], ZAFO_ERR_NONE);
    EXPECT_EQ(statuses[1], ZAFO_ERR_UNSUPPORTED);

    device.Reply(0x116022, Words({7, 1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_STREAM_RECORD_STATUS, kStreams, items, statuses));
    EXPECT_EQ(device.LastRequest(0x116022).body, StreamConditions() + records);
    EXPECT_EQ(statuses[0], ZAFO_ERR_BAD_CHANNEL);
    EXPECT_EQ(statuses[1], ZAFO_ERR_NONE);
}

TEST_F(Road, StatusesExplainABatchThatCannotBeConverted) {
    device.Reply(0x116021, Wire(40).U32(0, 20) + Words({1, 7}));
    ZAFO_DVR_STREAM_RECORD_STATUS items[2];
    uint32_t statuses[2];
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_STREAM_RECORD_STATUS, kStreams, items, statuses),
                 ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(statuses[1], ZAFO_ERR_BAD_CHANNEL);
}

}  // namespace
}  // namespace quorvex::test
