// A session's worker that has ended leaves no stack mapped behind it.
#include <quorvex/preview.h>

#include <fstream>
#include <sstream>

#include "support/DeviceTest.h"
#include "support/SessionReplies.h"
#include "support/posix/ProcessState.h"

namespace quorvex::test {
namespace {

constexpr size_t kViews = 128;
constexpr unsigned long kGuardSize = 4096;
constexpr unsigned long kSmallestStack = 1 << 20;
constexpr int kHex = 16;

// A thread's stack is a guard page with a writable mapping of at least 1 MB after it. The C library keeps
// some stacks of ended threads for reuse, up to a fixed total.
size_t StackMappings() {
    std::ifstream maps("/proc/self/maps");
    size_t stacks = 0;
    bool afterGuard = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        fields >> range >> permissions;
        const size_t dash = range.find('-');
        const unsigned long size = std::stoul(range.substr(dash + 1), nullptr, kHex) -
                                   std::stoul(range.substr(0, dash), nullptr, kHex);
        if (afterGuard && permissions == "rw-p" && size >= kSmallestStack) ++stacks;
        afterGuard = permissions == "---p" && size == kGuardSize;
    }
    return stacks;
}

class WorkerStack : public DeviceTest {};

// Each start that doesn't block links on a worker of its own, which ends once the view is up.
TEST_F(WorkerStack, EndsWithItsWorker) {
    device.Hold(kLiveView, LiveViewStart());
    std::vector<int32_t> views;
    for (size_t count = 0; count < kViews; ++count) {
        const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 0};
        views.push_back(Valid(ZAFO_DVR_RealPlay_V40(user, &info, nullptr, nullptr)));
    }
    ASSERT_TRUE(Eventually([&] { return device.Count(kLiveView) == kViews; }));

    // Beside the threads that run, at most the stacks that the C library keeps for reuse are left. It trims
    // what it keeps when a thread ends, and a stack whose thread was still ending then waits for the next.
    // The simulated device joins the thread of an ended connection when the next one comes.
    const auto fewStacks = [&] {
        std::thread([] {}).join();
        ZAFO_DVR_MakeKeyFrame(user, 1);
        return StackMappings() < ThreadCount() + kViews / 2;
    };
    EXPECT_TRUE(Eventually(fewStacks)) << StackMappings() << " stacks for " << ThreadCount() << " threads";
    for (const int32_t view : views)
        EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
}

}  // namespace
}  // namespace quorvex::test
