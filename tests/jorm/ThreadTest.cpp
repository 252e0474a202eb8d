/*
 * Tests the thread wrapper and the primitives around it: join rules, stack room, suspended start,
 * thread-local slots, atomics, mutex, semaphore and condition. Several tests lean on a Thread's
 * destructor joining: a temporary Thread has finished by the end of its statement, and an array of
 * them by the end of its scope. Events and recorders replace sleeps where a test must know that
 * another thread has reached a point.
 */
#include "jorm/Thread.h"

#include <gtest/gtest.h>

#include "jorm/Atomic.h"
#include "jorm/Event.h"
#include "jorm/FlexPool.h"
#include "jorm/Mutex.h"
#include "jorm/StackSize.h"
#include "jorm/ThreadHandle.h"
#include "jorm/WaitChain.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

TEST(Thread, KnowsItselfAndSurvivesWhatItsBodyThrows) {
    Thread thread;
    Recorder<bool> seen;
    ASSERT_TRUE(thread.Start([&] {
        // A thread that joins itself must get control back here; waiting for its own end would
        // hang.
        thread.Join();
        seen.Add(thread.IsCurrent() && IsLibraryThread());
        // An exception that left a thread's function would end the process, so the wrapper has to
        // stop it, whether it is a standard exception or, as in the second run, an int.
        throw std::runtime_error("from a callback");
    }));
    EXPECT_TRUE(thread.Joinable());
    EXPECT_FALSE(thread.IsCurrent() || IsLibraryThread());
    // Started again without a Join between; both runs must have recorded their entry when the one
    // Join below returns.
    ASSERT_TRUE(thread.Start([&] {
        seen.Add(thread.IsCurrent());
        throw 7;
    }));
    thread.Join();
    EXPECT_FALSE(thread.Joinable());
    EXPECT_EQ(seen.All(), std::vector({true, true}));
}

TEST(Thread, MayDestroyItsOwnObject) {
    Event done;
    auto* const thread = new Thread;
    thread->Start([thread, &done] {
        // The body runs on after its Thread is gone and still uses its capture of done, so the
        // running callable must not live inside the Thread object.
        delete thread;
        done.Set();
    });
    EXPECT_TRUE(done.Wait());
}

TEST(Thread, EveryJoinerWaitsForTheEnd) {
    Event release;
    // A plain bool is enough: it is written before the worker ends and read only after a Join,
    // which orders the two.
    bool finished = false;
    Thread worker;
    worker.Start([&] { finished = release.Wait(); });
    Thread joiners[3];
    for (Thread& joiner : joiners) {
        joiner.Start([&] {
            worker.Join();
            EXPECT_TRUE(finished);
        });
    }
    // Nobody has set the event yet, so this is a 20 ms pause that lets the joiners reach Join
    // while the worker still blocks.
    EXPECT_FALSE(release.Wait(20));
    release.Set();
}

// As much as callbacks.h lets a callback use.
// A thread that waits, through the wait-for chain, for the one that would join it: the join, or the pool's
// stop, is refused rather than hung in, and a later one, once the wait is over, completes.
TEST(Thread, AJoinThatWouldCloseARingIsRefused) {
    const WaitNode& joiner = WaitChain::ThisThread();
    Event waiting;
    Event release;
    Event over;
    const auto waitForJoiner = [&] {
        {
            // While this object lives, the worker counts as waiting for the test's thread, so a
            // join from that thread would close the ring.
            const ScopedWait wait(joiner);
            EXPECT_TRUE(wait);
            waiting.Set();
            release.Wait();
        }
        // Set outside the scope above, so the wait has left the chain before the second join is
        // tried.
        over.Set();
    };
    for (const bool pooled : {false, true}) {
        // The events stay set, so the pooled round would otherwise run through on the first
        // round's signals.
        for (Event* event : {&waiting, &release, &over})
            event->Reset();
        Thread thread;
        FlexPool pool(1, kWaitForever);
        ASSERT_TRUE(pooled ? pool.Post(waitForJoiner) : thread.Start(waitForJoiner));
        ASSERT_TRUE(waiting.Wait());
        EXPECT_FALSE(pooled ? pool.Stop() : thread.Join());
        release.Set();
        ASSERT_TRUE(over.Wait());
        EXPECT_TRUE(pooled ? pool.Stop() : thread.Join());
    }
}

TEST(Thread, AThreadOfCallbacksHoldsALargeCallback) {
    for (const ThreadStack& stack : kThreadStacks) {
        if (!stack.runsCallbacks) continue;
        bool ran = false;
        Thread().Start(
            [&] {
                // The initialiser writes the whole 768 KiB, not just the first byte, and volatile
                // keeps the array from being optimised away.
                volatile char frame[768 * 1024] = {1};
                ran = frame[0] == 1;
            },
            StackOf(stack.kind));
        EXPECT_TRUE(ran);
    }
}

TEST(ThreadHandle, StartsSuspendedAndCanEndItself) {
    Event ran;
    JORM_ThreadObj thread;
    const auto routine = [](void* event) -> uint32_t {
        static_cast<Event*>(event)->Set();
        JORM_Thread_Exit();
    };
    ASSERT_TRUE(thread.Create(routine, &ran, 0, true));
    EXPECT_FALSE(ran.Wait(20));
    EXPECT_TRUE(thread.Resume());
    EXPECT_TRUE(thread.Join());
    EXPECT_TRUE(ran.IsSet());
    // The first Join used up the handle, so there is nothing left to join.
    EXPECT_FALSE(thread.Join());
}

TEST(ThreadLocalSlot, HoldsAValueForEachThread) {
    int mine = 0;
    const uint32_t slot = JORM_TlsAlloc();
    ASSERT_TRUE(JORM_TlsSetValue(slot, &mine));
    Thread().Start([&] { EXPECT_EQ(JORM_TlsGetValue(slot), nullptr); });
    EXPECT_EQ(JORM_TlsGetValue(slot), &mine);
    EXPECT_TRUE(JORM_TlsFree(slot));

    EXPECT_FALSE(JORM_TlsSetValue(kInvalidTlsSlot, &mine));
    EXPECT_EQ(JORM_TlsGetValue(kInvalidTlsSlot), nullptr);
    EXPECT_FALSE(JORM_TlsFree(kInvalidTlsSlot));
}

TEST(Atomic, CountersGiveTheNewValueAndTheRestTheOld) {
    int32_t value = 5;
    EXPECT_EQ(JORM_AtomicInc(value), 6);
    EXPECT_EQ(JORM_AtomicDec(value), 5);
    EXPECT_EQ(JORM_AtomicAdd(value, 10), 5);
    // The new value comes before the expected one: 15 is not 14, so nothing changes; the next call
    // matches 15 and stores 2.
    EXPECT_EQ(JORM_AtomicCompareExchange(value, 1, 14), 15);
    EXPECT_EQ(JORM_AtomicCompareExchange(value, 2, 15), 15);
    EXPECT_EQ(JORM_AtomicExchange(value, 3), 2);
}

TEST(Mutex, IsReentrantForItsHolderOnly) {
    JORM_MUTEX_T mutex;
    EXPECT_FALSE(JORM_MutexLock(mutex));
    JORM_MutexCreate(mutex);
    ASSERT_TRUE(JORM_MutexLock(mutex));
    EXPECT_TRUE(JORM_MutexTryLock(mutex));
    JORM_MutexUnlock(mutex);
    // One of two locks has been released, so the mutex is still held and another thread can't take
    // it.
    Thread().Start([&] { EXPECT_FALSE(JORM_MutexTryLock(mutex)); });
    JORM_MutexUnlock(mutex);
    EXPECT_TRUE(JORM_MutexDestroy(mutex));
}

TEST(Semaphore, CountsUpToItsMaximum) {
    JORM_SEM_T semaphore;
    EXPECT_FALSE(JORM_SemCreate(semaphore, 65536));
    // The second argument is the starting count. 65535 is also the maximum, so a post fails until
    // a wait has taken one.
    ASSERT_TRUE(JORM_SemCreate(semaphore, 65535));
    EXPECT_FALSE(JORM_SemPost(semaphore));
    EXPECT_TRUE(JORM_SemTimedWait(semaphore, 0));
    EXPECT_TRUE(JORM_SemPost(semaphore));

    JORM_SemaphoreObj object;
    {
        Thread waiters[3];
        for (Thread& waiter : waiters) {
            waiter.Start([&] { EXPECT_TRUE(object.Wait(-1)); });
        }
        // The waiters are joined at the closing brace, so all three posts are spent before the
        // zero wait below.
        object.Post(3);
    }
    EXPECT_FALSE(object.Wait(0));
    EXPECT_TRUE(object.Post(70000));
}

TEST(Condition, ASignalWakesOneWaiterAndABroadcastTheRest) {
    JORM_MUTEX_T mutex;
    JORM_COND_T condition;
    JORM_MutexCreate(mutex);
    JORM_CondCreate(condition);
    Recorder<bool> waiting;
    Recorder<bool> woken;

    std::unique_lock lock(*mutex);
    // A signal with nobody waiting is not kept: the timed wait that follows runs out.
    EXPECT_TRUE(JORM_CondSignal(condition));
    EXPECT_FALSE(JORM_CondTimedWait(condition, mutex, 1));
    lock.unlock();

    Thread waiters[3];
    for (Thread& waiter : waiters) {
        waiter.Start([&] {
            const std::lock_guard held(*mutex);
            // Recorded with the mutex held. The test's thread can lock it after the third entry
            // only once every waiter has released it inside JORM_CondWait, so no signal comes too
            // early.
            waiting.Add(true);
            woken.Add(JORM_CondWait(condition, mutex));
        });
    }
    waiting.WaitForCount(3);
    lock.lock();
    JORM_CondSignal(condition);
    // Gives up the mutex so that the woken waiter can record itself. This wait began after the
    // signal and must not be woken by it.
    EXPECT_FALSE(JORM_CondTimedWait(condition, mutex, 20));
    lock.unlock();
    EXPECT_EQ(woken.WaitForCount(1).size(), 1u);

    lock.lock();
    JORM_CondBroadcast(condition);
    lock.unlock();
    EXPECT_EQ(woken.WaitForCount(3), std::vector(3, true));
}

}  // namespace
}  // namespace quorvex::test
