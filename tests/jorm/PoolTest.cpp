/*
 * Drives the two thread pools with jobs that block until told otherwise, which fixes how many
 * workers are busy at the moment of each check. FlexPool queues what its workers cannot take yet,
 * while FixedPool refuses such a job or makes the caller wait. Objects that jobs refer to are
 * declared before the pool, so they outlive its workers.
 */
#include <gtest/gtest.h>

#include "jorm/Event.h"
#include "jorm/FixedPool.h"
#include "jorm/FlexPool.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// Jobs that hold their worker until they are released.
struct Blockers {
    // The job refers to this object, which must therefore stay in place until the job has ended.
    Job Make() {
        return [this] {
            started.Add(IsLibraryThread());
            release.Wait();
        };
    }

    Recorder<bool> started;
    Event release;
};

TEST(FlexPool, ABurstGetsAWorkerForEachJobAndAllButOneRetire) {
    Blockers bursts[3];
    FlexPool pool(4, 5);
    // From the second burst on there is an idle worker, behind which nothing may queue.
    for (Blockers& burst : bursts) {
        // Four of the six jobs occupy the workers and two queue; after the release those two run
        // straight through, as the event stays set.
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(pool.Post(burst.Make()));
        }
        EXPECT_EQ(burst.started.WaitForCount(4), std::vector(4, true));
        EXPECT_EQ(pool.WorkerCount(), 4u);
        burst.release.Set();
        burst.started.WaitForCount(6);
        EXPECT_TRUE(Eventually([&] { return pool.WorkerCount() == 1; }));
    }
}

TEST(FlexPool, LosesNoJobWhileWorkersComeAndGo) {
    std::atomic<int> done = 0;
    // With no idle time allowed, workers retire as soon as they run dry, so posts keep meeting
    // workers on their way out.
    FlexPool pool(8, 0);
    Thread posters[4];
    for (Thread& poster : posters) {
        poster.Start([&] {
            for (int i = 0; i < 250; ++i) {
                EXPECT_TRUE(pool.Post([&] { ++done; }));
            }
        });
    }
    EXPECT_TRUE(Eventually([&] { return done == 1000; }));
}

TEST(FlexPool, KeepsOrderAndOutlivesAJobThatThrows) {
    Recorder<int> order;
    FlexPool pool(1, kWaitForever);
    // Goes first on the single worker, so the numbers arrive only if the pool survives the
    // exception.
    pool.Post([] { throw std::bad_alloc(); });
    for (int i = 0; i < 3; ++i) {
        pool.Post([&order, i] { order.Add(i); });
    }
    EXPECT_EQ(order.WaitForCount(3), std::vector({0, 1, 2}));
}

TEST(FlexPool, StoppingFinishesTheRunningJobAndDropsTheQueuedOnes) {
    FlexPool pool(1, kWaitForever);
    Event started;
    bool finished = false;
    pool.Post([&] {
        started.Set();
        // Keeps posting until the pool refuses, which happens once Stop has begun. The posts
        // accepted before that wait behind this job and must be dropped.
        finished = Eventually([&] { return !pool.Post([] { ADD_FAILURE() << "a queued job ran"; }); });
    });
    // Without this, Stop could drop the job before it had started.
    started.Wait();
    pool.Stop();
    EXPECT_TRUE(finished);
}

TEST(FlexPool, ByHandleChecksItsArgumentsAndPassesItems) {
    const auto work = [](void* event) { static_cast<Event*>(event)->Set(); };
    EXPECT_EQ(JORM_ThreadPoolFlex_Create(0, 1, work, 0), nullptr);
    EXPECT_EQ(JORM_ThreadPoolFlex_Create(1, 1, nullptr, 0), nullptr);
    EXPECT_EQ(JORM_ThreadPoolFlex_Create(1, 1, work, -1), nullptr);
    Event item;
    JORM_ThreadPoolFlex* const pool = JORM_ThreadPoolFlex_Create(1, 1, work, 1000);
    ASSERT_TRUE(JORM_ThreadPoolFlex_Work(pool, &item));
    // The item lives in this frame, so its job must be done with it before the test goes on.
    item.Wait();
    JORM_ThreadPoolFlex_Destroy(pool);
}

TEST(Pools, AJobMayDestroyItsOwnPool) {
    Recorder<bool> done;
    auto* const flexible = new FlexPool(2, 1);
    flexible->Post([&done, flexible] {
        delete flexible;
        // Uses a capture after the delete, so destroying the pool must not free the job that is
        // still running.
        done.Add(true);
    });
    FixedPool* const fixed = JORM_ThreadPool_CreateSimple(2, 2);
    fixed->Work([&done, fixed] { done.Add(JORM_ThreadPool_Destroy(fixed)); }, false);
    EXPECT_EQ(done.WaitForCount(2), std::vector(2, true));
}

TEST(FixedPool, GrowsToItsMaximumThenRefusesOrWaits) {
    Blockers blockers;
    const auto pool = FixedPool::Create(2, 10, 0, 5);
    EXPECT_EQ(pool->ThreadCount(), 2u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(pool->Work(blockers.Make(), false));
    }
    EXPECT_FALSE(pool->Work(blockers.Make(), false));

    Thread patient;
    // The release is set only after all ten workers are blocked, so finding it set shows that the
    // call waited for a free one.
    patient.Start([&] { EXPECT_TRUE(pool->Work(blockers.Make(), true) && blockers.release.IsSet()); });
    blockers.started.WaitForCount(10);
    blockers.release.Set();
    blockers.started.WaitForCount(11);
    EXPECT_TRUE(Eventually([&] { return pool->ThreadCount() == 2; }));
}

TEST(FixedPool, StoppingRunsTheJobTakenAndFailsAWaitingCaller) {
    Blockers blockers;
    const auto pool = FixedPool::Create(0, 1);
    ASSERT_TRUE(pool->Work(blockers.Make(), false));
    Thread patient;
    patient.Start([&] {
        EXPECT_FALSE(pool->Work(blockers.Make(), true));
        blockers.release.Set();
    });
    // The running job is released only when the waiting caller has been turned away, so Stop must
    // fail that caller before it joins the worker, or both would hang.
    pool->Stop();
    EXPECT_EQ(blockers.started.Count(), 1u);
}

TEST(FixedPool, HasLimits) {
    EXPECT_FALSE(FixedPool::Create(0, 513));
    EXPECT_FALSE(FixedPool::Create(3, 2));
    std::vector<std::unique_ptr<FixedPool>> pools;
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(pools.emplace_back(FixedPool::Create(0, 512)));
    }
    // All 64 places are taken; giving one back makes room again.
    EXPECT_FALSE(FixedPool::Create(0, 1));
    pools.pop_back();
    EXPECT_TRUE(FixedPool::Create(0, 1));
}

}  // namespace
}  // namespace quorvex::test
