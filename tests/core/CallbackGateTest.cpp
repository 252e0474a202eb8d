#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/baseengine/CallbackGate.h"
#include "jorm/WaitChain.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// A pass on a thread of its own, held until the test lets it end.
class HeldPass {
public:
    HeldPass(CallbackGate& gate, const void* tag = nullptr)
        : m_thread([this, &gate, tag] {
              const CallbackGate::Pass pass(gate, tag);
              m_entered.Open();
              m_release.Wait();
              m_ending = true;
          }) {
        EXPECT_TRUE(m_entered.Wait());
    }
    ~HeldPass() { End(); }

    void End() {
        m_release.Open();
        if (m_thread.joinable()) m_thread.join();
    }
    bool IsEnding() const { return m_ending; }

private:
    Gate m_entered;
    Gate m_release;
    std::atomic<bool> m_ending = false;
    std::thread m_thread;
};

bool WaitsNow(const WaitNode& node) {
    const std::lock_guard lock(WaitChain::Lock());
    return node.waitsFor != nullptr;
}

// A Drain on a thread of its own, which notes whether `pass` was ending when the Drain returned.
class DrainBeside {
public:
    DrainBeside(CallbackGate& gate, const void* tag, const HeldPass& pass)
        : m_thread([this, &gate, tag, &pass] {
              m_drainer = &WaitChain::ThisThread();
              EXPECT_TRUE(gate.Drain(tag));
              m_sawEnding = pass.IsEnding();
          }) {}
    ~DrainBeside() { Join(); }

    bool IsWaiting() const {
        return Eventually([&] { return m_drainer && WaitsNow(*m_drainer); });
    }
    // Whether the pass was ending as the Drain returned.
    bool Join() {
        if (m_thread.joinable()) m_thread.join();
        return m_sawEnding;
    }

private:
    std::atomic<const WaitNode*> m_drainer = nullptr;
    std::atomic<bool> m_sawEnding = false;
    // Last, so that it starts once the rest is there.
    std::thread m_thread;
};

// The newest pass is the one that usually ends first; here the older one does, and the drain that starts then
// must still find the newer one, and only that one.
TEST(CallbackGate, ADrainFindsThePassesLeftAfterOneEndsOutOfOrder) {
    struct Case {
        const char* name;
        const void* drainedTag;
        bool waitsForNewer;
    };
    const int tag = 0;
    const int otherTag = 0;
    const Case cases[] = {
        {"all passes", nullptr, true},
        {"the newer one's tag", &tag, true},
        {"a tag that neither carries", &otherTag, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CallbackGate gate;
        HeldPass older(gate, &tag);
        HeldPass newer(gate, &tag);
        older.End();

        DrainBeside drain(gate, test.drainedTag, newer);
        if (test.waitsForNewer) {
            EXPECT_TRUE(drain.IsWaiting());
        } else {
            drain.Join();
        }
        newer.End();
        EXPECT_EQ(drain.Join(), test.waitsForNewer);
    }
}

// A pass that is alone in its gate takes no lock; a drain must still wait for the one that runs as it begins,
// pass it over for another tag, and never wait for one that takes the empty place after it began.
TEST(CallbackGate, ADrainWaitsForTheLonePassOnlyWhenItRunsAsTheDrainBegins) {
    struct Case {
        const char* name;
        const void* drainedTag;
        bool waits;
    };
    const int tag = 0;
    const int otherTag = 0;
    const Case cases[] = {
        {"all passes", nullptr, true},
        {"its tag", &tag, true},
        {"another tag", &otherTag, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CallbackGate gate;
        HeldPass alone(gate, &tag);
        DrainBeside drain(gate, test.drainedTag, alone);
        if (test.waits) {
            EXPECT_TRUE(drain.IsWaiting());
        } else {
            drain.Join();
        }
        alone.End();
        EXPECT_EQ(drain.Join(), test.waits);
    }

    CallbackGate gate;
    HeldPass older(gate);
    HeldPass newer(gate);
    older.End();
    DrainBeside drain(gate, nullptr, newer);
    EXPECT_TRUE(drain.IsWaiting());
    HeldPass later(gate);
    newer.End();
    EXPECT_TRUE(drain.Join());
    EXPECT_FALSE(later.IsEnding());
}

TEST(CallbackGate, NoPassStartsOnceClosedAndADrainThenReturnsAtOnce) {
    CallbackGate gate;
    {
        const CallbackGate::Pass before(gate);
        EXPECT_TRUE(before);
        // The place is taken, so this one takes the lock.
        const CallbackGate::Pass beside(gate);
        EXPECT_TRUE(beside);
        EXPECT_TRUE(gate.HoldsThisThread());
        EXPECT_FALSE(gate.Drain());
    }
    EXPECT_TRUE(gate.WasEverEntered());
    gate.Close();
    const CallbackGate::Pass after(gate);
    EXPECT_FALSE(after);
    EXPECT_FALSE(gate.HoldsThisThread());
    EXPECT_TRUE(gate.Drain());
}

}  // namespace
}  // namespace quorvex::test
