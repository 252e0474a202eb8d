#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "base/baseengine/CallbackGate.h"
#include "base/baseengine/CallbackSlot.h"
#include "jorm/WaitChain.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// A pass on a thread of its own, held until the test lets it end. It is made in room filled with a pattern,
// so that a field which no way of the pass sets is not zero by luck.
class HeldPass {
public:
    HeldPass(CallbackGate& gate, const void* tag = nullptr)
        : m_thread([this, &gate, tag] {
              alignas(CallbackGate::Pass) std::array<unsigned char, sizeof(CallbackGate::Pass)> room;
              room.fill(kLeftover);
              auto* pass = new (room.data()) CallbackGate::Pass(gate, tag);
              m_entered.Open();
              m_release.Wait();
              m_ending = true;
              pass->~Pass();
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
    static constexpr unsigned char kLeftover = 0xa5;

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

// The tag that the held passes carry, and one that none does.
const int kPassTag = 0;
const int kOtherTag = 0;

// Whether a drain with the tag waits for a held pass that carries kPassTag.
struct DrainCase {
    const char* name;
    const void* drainedTag;
    bool waits;
};
const DrainCase kDrainCases[] = {
    {"all passes", nullptr, true},
    {"the pass's tag", &kPassTag, true},
    {"a tag that no pass carries", &kOtherTag, false},
};

// Drains beside the held pass, then ends it, and checks that the drain waited for it as the case says.
void CheckDrain(CallbackGate& gate, HeldPass& pass, const DrainCase& test) {
    SCOPED_TRACE(test.name);
    DrainBeside drain(gate, test.drainedTag, pass);
    if (test.waits) {
        EXPECT_TRUE(drain.IsWaiting());
    } else {
        drain.Join();
    }
    pass.End();
    EXPECT_EQ(drain.Join(), test.waits);
}

// The newest pass is the one that usually ends first; here the older one does, and the drain that starts then
// must still find the newer one, and only that one.
TEST(CallbackGate, ADrainFindsThePassesLeftAfterOneEndsOutOfOrder) {
    for (const DrainCase& test : kDrainCases) {
        CallbackGate gate;
        HeldPass older(gate, &kPassTag);
        HeldPass newer(gate, &kPassTag);
        older.End();
        CheckDrain(gate, newer, test);
    }
}

// A pass that is alone in its gate takes no lock; a drain must still wait for the one that runs as it begins,
// pass it over for another tag, and never wait for one that takes the empty place after it began.
TEST(CallbackGate, ADrainWaitsForTheLonePassOnlyWhenItRunsAsTheDrainBegins) {
    for (const DrainCase& test : kDrainCases) {
        CallbackGate gate;
        HeldPass alone(gate, &kPassTag);
        CheckDrain(gate, alone, test);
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

// A Guard marks the lone place before a Drain does; the Drain must still wait for the pass there, and its end
// must wake the Drain alone.
TEST(CallbackGate, ADrainWaitsForTheLonePassThatAGuardMarkedFirst) {
    CallbackGate gate;
    HeldPass alone(gate);
    gate.Guard([] {});
    DrainBeside drain(gate, nullptr, alone);
    EXPECT_TRUE(drain.IsWaiting());
    alone.End();
    EXPECT_TRUE(drain.Join());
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

// Every way into a gate looks at its closed and entered flags together: the first pass into a gate that was
// never entered notes it, and a closed gate refuses each kind, entered before or not.
struct PassKind {
    const char* name;
    bool (*enters)(CallbackGate& gate);
};
const PassKind kPassKinds[] = {
    {"plain", [](CallbackGate& gate) { return static_cast<bool>(CallbackGate::Pass(gate)); }},
    {"alone only",
     [](CallbackGate& gate) {
         return static_cast<bool>(CallbackGate::Pass(gate, nullptr, CallbackGate::AloneOnly{}));
     }},
    {"lock-free read",
     [](CallbackGate& gate) {
         return static_cast<bool>(CallbackGate::Pass(
             gate, nullptr, [] {}, CallbackGate::LockFreeRead{}));
     }},
    {"on entry",
     [](CallbackGate& gate) { return static_cast<bool>(CallbackGate::Pass(gate, nullptr, [] {})); }},
};

TEST(CallbackGate, EachKindOfPassNotesTheFirstEntryAndIsRefusedOnceClosed) {
    for (const PassKind& kind : kPassKinds) {
        for (const bool enteredBefore : {false, true}) {
            for (const bool closed : {false, true}) {
                SCOPED_TRACE(testing::Message() << kind.name << (enteredBefore ? ", entered" : ", fresh")
                                                << (closed ? ", closed" : ", open"));
                CallbackGate gate;
                if (enteredBefore) {
                    EXPECT_TRUE(CallbackGate::Pass(gate));
                }
                if (closed) gate.Close();
                EXPECT_EQ(kind.enters(gate), !closed);
                EXPECT_EQ(gate.WasEverEntered(), enteredBefore || !closed);
                // The place was left as the pass ended, so a drain has nothing to wait for.
                EXPECT_TRUE(gate.Drain());
            }
        }
    }
}

// A user value of many words, so that a pair read while a Store writes it shows a tear: each word names the
// callback that it goes with. Its record is freed once the Set that replaced it has returned.
struct WideUser {
    struct Record {
        std::atomic<bool> freed = false;
    };
    Record* record;
    std::array<uintptr_t, 14> marks;
};

std::atomic<int> g_tornCalls = 0;
std::atomic<int> g_lateCalls = 0;

template <uintptr_t kMark>
void CheckWideUser(int /*value*/, WideUser user) {
    for (const uintptr_t mark : user.marks) {
        if (mark != kMark) ++g_tornCalls;
    }
    if (user.record->freed) ++g_lateCalls;
}

// A call that is alone in its gate reads the pair without the lock; one beside it reads under the lock.
// Either must take the pair whole, and none may use a pair after the Set that replaced it has returned.
TEST(CallbackSlot, ACallTakesOnePairWholeAndNoneOutlivesTheSetThatReplacedIt) {
    constexpr int kSets = 20000;
    constexpr int kCallers = 3;
    CallbackGate gate;
    CallbackSlot<void (*)(int, WideUser), WideUser> slot(gate);
    std::vector<WideUser::Record> records(kSets);
    const auto set = [&](int index) {
        const bool first = index % 2 == 0;
        WideUser user{&records[index], {}};
        user.marks.fill(first ? 1 : 2);
        slot.Set(first ? CheckWideUser<1> : CheckWideUser<2>, user);
    };
    set(0);

    std::atomic<bool> done = false;
    std::atomic<int> calls = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back([&, caller] {
            while (!done) {
                if (slot(caller)) ++calls;
            }
        });
    }
    for (int index = 1; index < kSets; ++index) {
        set(index);
        records[index - 1].freed = true;
    }
    done = true;
    for (std::thread& caller : callers)
        caller.join();

    EXPECT_GT(calls, 0);
    EXPECT_EQ(g_tornCalls, 0);
    EXPECT_EQ(g_lateCalls, 0);
}

}  // namespace
}  // namespace quorvex::test
