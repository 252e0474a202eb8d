#include <windows.h>

#include <set>

#include <quorvex/alarm.h>

#include "preview/PreviewTest.h"

namespace quorvex::test {
namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kViews = 64;
constexpr size_t kAlarms = 16;
constexpr uint32_t kArmV30 = 0x111020;
// Room for a few threads and the heap, not for a thread per view.
constexpr size_t kLeftFree = 24 * kMiB;

// Reserves the address space that is left, as an application of a gigabyte or two would hold it, but
// for the given amount in pieces of 1 MiB. Given back at the end.
class AddressSqueeze {
public:
    explicit AddressSqueeze(size_t leftFree) {
        for (size_t size = 256 * kMiB; size >= kMiB; size /= 2) {
            while (void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)) {
                m_blocks.push_back(block);
            }
        }
        for (size_t freed = 0; freed < leftFree && !m_blocks.empty(); freed += kMiB) {
            VirtualFree(m_blocks.back(), 0, MEM_RELEASE);
            m_blocks.pop_back();
        }
    }
    ~AddressSqueeze() {
        for (void* block : m_blocks) {
            VirtualFree(block, 0, MEM_RELEASE);
        }
    }
    AddressSqueeze(const AddressSqueeze&) = delete;
    AddressSqueeze& operator=(const AddressSqueeze&) = delete;

private:
    std::vector<void*> m_blocks;
};

using SqueezedDrop = PreviewTest;

// When a drop leaves too little address space for a reconnect thread per session, the exceptions still
// arrive, and every view comes back: one without a thread tries again later.
TEST_F(SqueezedDrop, EveryViewComesBackAndEveryAlarmLinkIsTold) {
    if (sizeof(void*) > 4) GTEST_SKIP() << "only a 32-bit process runs out of address space";
    SpeedUp(50);
    // A view that had no thread tries again after a full count of silence: 6 s here, well within a wait.
    TolerateSilence(10);
    ASSERT_OK(ZAFO_DVR_SetReconnect(0, ZAFO_TRUE));
    const std::set<int32_t> views = PlayMany(kViews);
    device.Hold(kArmV30);
    std::set<int32_t> alarms;
    for (size_t i = 0; i < kAlarms; ++i) {
        alarms.insert(Valid(ZAFO_DVR_SetupAlarmChan_V30(user)));
        device.WaitForLink(kArmV30);
    }
    bool allTold = false;
    {
        // Nothing in it may start a thread, which the test's own failure would.
        const AddressSqueeze squeeze(kLeftFree);
        device.Stop();
        allTold = Eventually([&] {
            return Told({ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING, ZAFO_EXCEPTION_LIVE_VIEW}) == views &&
                   Told({ZAFO_EXCEPTION_ALARM_RECONNECTING, ZAFO_EXCEPTION_ALARM}) == alarms;
        });
    }
    device.Start();
    EXPECT_TRUE(allTold);
    EXPECT_TRUE(Eventually([&] { return Told({ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED}) == views; }));
    EXPECT_EQ(Told({ZAFO_EXCEPTION_LIVE_VIEW}), std::set<int32_t>{});
}

}  // namespace
}  // namespace quorvex::test
