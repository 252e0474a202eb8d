#include "jorm/StackSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "jorm/Thread.h"
#include "support/Recorder.h"
#include "support/StackReserve.h"
#include "support/Wine.h"

namespace quorvex::test {
namespace {

constexpr size_t kKiB = 1024;

struct KindCase {
    const char* name;
    ThreadKind kind;
    size_t bytes;
};

// Threads that call the application take at least the callbacks' megabyte; the rest what their work needs.
const KindCase kCases[] = {
    {"log writer", ThreadKind::LogWriter, 128 * kKiB},
    {"keep-alive", ThreadKind::KeepAlive, 256 * kKiB},
    {"keep-alive job", ThreadKind::KeepAliveJob, 128 * kKiB},
    {"login callback", ThreadKind::AsyncLogin, 1024 * kKiB},
    {"link receive", ThreadKind::LinkReceive, 1024 * kKiB},
    {"completion worker", ThreadKind::CompletionWorker, 1024 * kKiB},
    {"IO queue", ThreadKind::IoQueue, 1024 * kKiB},
    {"listener", ThreadKind::Listener, 256 * kKiB},
    {"datagram listener", ThreadKind::DatagramListener, 1024 * kKiB},
    {"listen worker", ThreadKind::ListenWorker, 1024 * kKiB},
    {"exception delivery", ThreadKind::ExceptionDelivery, 1024 * kKiB},
    {"live-view watch", ThreadKind::LiveViewWatch, 0},
    {"alarm ticker", ThreadKind::AlarmTicker, 0},
    {"closer", ThreadKind::Closer, 256 * kKiB},
    {"wave capture", ThreadKind::WaveCapture, 1024 * kKiB},
    {"session worker", ThreadKind::SessionWorker, 256 * kKiB},
    {"session callback worker", ThreadKind::SessionCallbackWorker, 1024 * kKiB},
};

TEST(StackSize, EachKindAsksForItsSize) {
    EXPECT_EQ(std::size(kCases), kThreadStacks.size());
    for (const auto& [name, kind, bytes] : kCases) {
        EXPECT_EQ(StackOf(kind), bytes) << name;
    }
}

// What the system reserves for each size, which the platform may round up: Wine takes 1 MB at least.
TEST(StackSize, AThreadReservesWhatItsKindAsksFor) {
    const size_t platformLeast = UnderWine() ? 1024 * kKiB : 0;
    for (const auto& [name, kind, bytes] : kCases) {
        if (bytes == 0) continue;
        Recorder<size_t> reserve;
        Thread thread;
        ASSERT_TRUE(thread.Start([&] { reserve.Add(StackReserveOfThisThread()); }, StackOf(kind)));
        const size_t reserved = reserve.Next();
        // The measure that the 32-bit build's notes quote.
        std::string key = name;
        std::replace(key.begin(), key.end(), ' ', '_');
        RecordProperty(key, std::to_string(reserved / kKiB) + " KiB");
        EXPECT_GE(reserved, bytes) << name;
        // Rounded at most to the next 64 KiB, and an allowance for the C library's thread data.
        if (StackReserveIsExact()) {
            EXPECT_LE(reserved, std::max(bytes, platformLeast) + 128 * kKiB) << name;
        }
    }
}

}  // namespace
}  // namespace quorvex::test
