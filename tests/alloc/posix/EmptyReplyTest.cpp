#include <quorvex/login.h>
#include <quorvex/sdk.h>
#include <quorvex/tools.h>

#include "FailingAllocator.h"
#include "sim/device/Device.h"

namespace quorvex::test {
namespace {

// A reply without a body needs no room: a command that gets one takes no memory on the caller's thread,
// where every command would otherwise pay for an allocation of nothing.
TEST(EmptyReply, ACommandWhoseReplyHasNoBodyTakesNoMemory) {
    ASSERT_TRUE(ZAFO_DVR_Init());
    {
        sim::Device device;
        const int32_t user =
            ZAFO_DVR_Login_V30(sim::kLoopback, device.Port(), sim::kUser, sim::kPassword, nullptr);
        ASSERT_GE(user, 0);
        // The first command may set up what later ones share.
        ASSERT_TRUE(ZAFO_DVR_TestDVRAlive(user));
        allocation::Arm(allocation::Counted::OnCaller, 1);
        bool alive = false;
        {
            const allocation::InLibrary inLibrary;
            alive = ZAFO_DVR_TestDVRAlive(user) != ZAFO_FALSE;
        }
        EXPECT_FALSE(allocation::Disarm()) << "the command took memory";
        EXPECT_TRUE(alive);
        ZAFO_DVR_Logout(user);
    }
    ZAFO_DVR_Cleanup();
}

}  // namespace
}  // namespace quorvex::test
