// The wall list that a long link delivers record by record.
#include <quorvex/remote_config.h>
#include <quorvex/remote_config_records.h>

#include "support/DeviceTest.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

class WallRemoteList : public DeviceTest {
protected:
    sim::Connection& Start() {
        device.Hold(0x11152D);
        handle = Valid(ZAFO_DVR_StartRemoteConfig(user, ZAFO_REMOTE_LIST_1717, nullptr, 0, nullptr, nullptr));
        return device.WaitForLink(0x11152D);
    }

    int32_t Next(ZAFO_DVR_REMOTE_ITEM1717& item) {
        int32_t result = 0;
        Eventually(
            [&] { return (result = ZAFO_DVR_GetNextRemoteConfig(handle, &item, sizeof item)) != 1001; });
        return result;
    }

    int32_t handle = -1;
};

TEST_F(WallRemoteList, ARecordCarriesItsWordsInHostOrder) {
    auto& link = Start();
    Wire record = Wire(212).Words(0, {212, 4, 8, 12, 16}).U32(20 + 4 * 31, 0x01020304).U8(148, 0xEE);
    link.SendPacket(Words({1001, 1}) + record);
    link.SendPacket(Words({1000}));
    ZAFO_DVR_REMOTE_ITEM1717 item;
    ASSERT_EQ(Next(item), 1000);
    EXPECT_EQ(item.dwSize, sizeof item);
    EXPECT_EQ(item.dwField16, 16u);
    EXPECT_EQ(item.dwField20[31], 0x01020304u);
    EXPECT_EQ(item.byReserved148[0], 0);
    EXPECT_EQ(device.LastRequest(0x11152D).body, Wire());
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
}

TEST_F(WallRemoteList, ARecordOfAnotherSizeIsDropped) {
    auto& link = Start();
    link.SendPacket(Words({1001, 1}) + Wire(212).U32(0, 211));
    link.SendPacket(Words({1000}));
    ZAFO_DVR_REMOTE_ITEM1717 item{};
    EXPECT_EQ(Next(item), 1002);  // the list ends without it
    EXPECT_EQ(item.dwSize, 0u);
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
}

}  // namespace
}  // namespace quorvex::test
