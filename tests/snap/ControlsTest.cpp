#include <quorvex/config/recorder.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using RecorderControls = DeviceTest;

TEST_F(RecorderControls, KindChoosesTheBodyAndTheSecretIsScrambled) {
    ZAFO_DVR_CONTROL6216 control{.dwSize = sizeof control, .struAddress = {.sIPv4 = "10.0.0.2"}};
    control.uBody.struKind0 = {.sSecret = "a", .byField17 = 4};
    const Wire bodies[] = {Hex("c4c3e197 a5c3e197 a5c3e197 a5c3e197 0004"), Text("a"), {}};
    device.Reply(0x116216);
    for (const Wire& body : bodies) {
        ASSERT_OK(Control(user, ZAFO_CONTROL_6216, control));
        EXPECT_EQ(device.LastRequest(0x116216).body,
                  Wire(388).U16(0, 388).Put(4, Hex("0a000002")).Put(28, body).U8(132, control.byKind));
        ++control.byKind;
    }
}

TEST_F(RecorderControls, FirstWordIsCheckedOnlyWhereItIsASize) {
    device.Reply(0x11612E);
    ASSERT_OK(Control(user, ZAFO_CONTROL_6106, ZAFO_DVR_CONTROL6106{.dwSize = 5, .dwField8 = 6}));
    EXPECT_EQ(device.LastRequest(0x11612E).body, Words({5, 0, 6, 0, 0, 0}));

    device.Reply(0x116145);
    ZAFO_DVR_CONTROL6144 control{.struStream = {.dwChannel = 3}, .dwField76 = 4};
    EXPECT_FAILS(Control(user, ZAFO_CONTROL_6144, control), ZAFO_ERR_PARAMETER);
    control.struStream.dwSize = sizeof control.struStream;
    ASSERT_OK(Control(user, ZAFO_CONTROL_6144, control));
    EXPECT_EQ(device.LastRequest(0x116145).body, Wire(272).U32(0, 72).U32(36, 3).U32(76, 4));
}

}  // namespace
}  // namespace quorvex::test
