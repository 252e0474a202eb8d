// A queue's workers against callbacks that block: while one of them is free, a free channel's completion
// is taken, whichever worker blocks, however the blocked callbacks were reached and in whatever order
// they return.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include "jorm/AsyncIO.h"
#include "jorm/Event.h"
#include "jorm/Loopback.h"
#include "support/Hex.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// Far above what a take-over takes, so that only a completion that nobody takes misses it.
constexpr uint32_t kTakenWithinMs = 2000;
constexpr uint32_t kSeeds = 10;
constexpr int kRoundsEach = 150;
constexpr uint32_t kMostWorkers = 5;
constexpr uint32_t kLongestBriefUs = 1000;
constexpr uint32_t kLongestPauseUs = 300;

using Random = std::minstd_rand;

uint32_t Below(Random& random, uint32_t bound) {
    return static_cast<uint32_t>(random() % bound);
}

// Half of the time none.
void PauseUpTo(Random& random, uint32_t longestUs) {
    if (Below(random, 2) == 0) return;
    std::this_thread::sleep_for(std::chrono::microseconds(Below(random, longestUs)));
}

// A callback that blocks, and how it is reached: readiness of its busy link, which the worker waiting for
// readiness takes; a completion posted from outside; or one that the blocker before it posts from its own
// callback just before it blocks, which that worker would run next.
struct Blocker {
    enum class Route { Link, Posted, FromBlocker };

    Route route;
    // Until the probe has been taken, else only for a while.
    bool held;
    uint32_t briefUs;
    std::shared_ptr<Event> release = std::make_shared<Event>();
};

// The probe comes by readiness of the free link, posted from outside, or posted by the last blocker.
enum class ProbeRoute { Link, Posted, FromLastBlocker };

const char* NameOf(Blocker::Route route) {
    switch (route) {
    case Blocker::Route::Link: return "link";
    case Blocker::Route::Posted: return "posted";
    case Blocker::Route::FromBlocker: return "from the blocker before";
    }
    return "";
}

const char* NameOf(ProbeRoute route) {
    switch (route) {
    case ProbeRoute::Link: return "link";
    case ProbeRoute::Posted: return "posted";
    case ProbeRoute::FromLastBlocker: return "from the last blocker";
    }
    return "";
}

// A queue of a few workers, one busy link for each, and a free link whose callback never blocks.
class Rig {
public:
    explicit Rig(uint32_t seed) : m_random(seed), m_workers(2 + Below(m_random, kMostWorkers - 1)) {
        m_busy.resize(m_workers);
        m_bytes.resize(m_workers, Buffer(1));
        for (size_t i = 0; i < m_busy.size(); ++i) {
            EXPECT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(m_busy[i].client, m_queue));
            Receive(i);
        }
        EXPECT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(m_free.client, m_queue));
        ReceiveProbes();
    }

    ~Rig() {
        for (Link& link : m_busy)
            link.server.Close();
        m_free.server.Close();
        EXPECT_TRUE(Eventually([&] { return m_ended == m_busy.size() + 1; }));
        JORM_AsyncIO_DestroyQueue(m_queue);
    }

    // The failure, if the probe was not taken in time.
    std::optional<std::string> PlayRound() {
        const std::vector<Blocker> blockers = Plan();
        m_probe->Reset();
        m_returned = 0;
        for (size_t i = 0; i < blockers.size(); ++i) {
            if (blockers[i].route == Blocker::Route::Link) JORM_Send(m_busy[i].server, Hex("01"));
            if (blockers[i].route == Blocker::Route::Posted) Post([this, i] { Block(i); });
            PauseUpTo(m_random, kLongestPauseUs);
        }
        if (m_probeRoute == ProbeRoute::Link) JORM_Send(m_free.server, Hex("02"));
        if (m_probeRoute == ProbeRoute::Posted) Post([probe = m_probe] { probe->Set(); });
        const bool taken = m_probe->Wait(kTakenWithinMs);
        Release(blockers);
        EXPECT_TRUE(Eventually([&] { return m_returned == blockers.size(); }));
        if (taken) return std::nullopt;
        return Describe(blockers);
    }

private:
    std::vector<Blocker> Plan() {
        const uint32_t count = 1 + Below(m_random, m_workers - 1);
        const std::lock_guard lock(m_mutex);
        m_blockers.clear();
        for (uint32_t i = 0; i < count; ++i) {
            const auto route = static_cast<Blocker::Route>(Below(m_random, i == 0 ? 2 : 3));
            m_blockers.push_back({route, Below(m_random, 3) != 0, Below(m_random, kLongestBriefUs)});
        }
        m_probeRoute = static_cast<ProbeRoute>(Below(m_random, 3));
        return m_blockers;
    }

    // The held ones in any order.
    void Release(std::vector<Blocker> blockers) {
        std::shuffle(blockers.begin(), blockers.end(), m_random);
        for (const Blocker& blocker : blockers) {
            blocker.release->Set();
            PauseUpTo(m_random, kLongestPauseUs);
        }
    }

    std::string Describe(const std::vector<Blocker>& blockers) const {
        std::ostringstream text;
        text << m_workers << " workers, probe " << NameOf(m_probeRoute) << ", blockers:";
        for (const Blocker& blocker : blockers) {
            text << " [" << NameOf(blocker.route) << (blocker.held ? ", held" : ", brief") << "]";
        }
        return text.str();
    }

    // Each byte on a busy link runs the blocker of that index.
    void Receive(size_t index) {
        const bool started = JORM_AsyncIO_Recv(m_busy[index].client, m_bytes[index],
                                               [this, index](uint32_t error, uint32_t bytes) {
                                                   if (error != 0 || bytes == 0) return End();
                                                   Block(index);
                                                   Receive(index);
                                               });
        if (!started) End();
    }

    void ReceiveProbes() {
        const bool started =
            JORM_AsyncIO_Recv(m_free.client, m_probeByte, [this](uint32_t error, uint32_t bytes) {
                if (error != 0 || bytes == 0) return End();
                m_probe->Set();
                ReceiveProbes();
            });
        if (!started) End();
    }

    void Block(size_t index) {
        std::unique_lock lock(m_mutex);
        const Blocker blocker = m_blockers[index];
        const bool postsNext =
            index + 1 < m_blockers.size() && m_blockers[index + 1].route == Blocker::Route::FromBlocker;
        const bool postsProbe = m_probeRoute == ProbeRoute::FromLastBlocker && index + 1 == m_blockers.size();
        lock.unlock();
        if (postsNext) Post([this, index] { Block(index + 1); });
        if (postsProbe) Post([probe = m_probe] { probe->Set(); });
        if (blocker.held) {
            blocker.release->Wait(kLongMs);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(blocker.briefUs));
        }
        ++m_returned;
    }

    void Post(std::function<void()> work) {
        EXPECT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(
            m_queue, 0, 0, [work = std::move(work)](uint32_t, uint32_t) { work(); }));
    }

    void End() { ++m_ended; }

    Random m_random;
    const uint32_t m_workers;
    JORM_HANDLE m_queue = JORM_AsyncIO_CreateQueueEx(static_cast<int>(m_workers));
    std::vector<Link> m_busy;
    std::vector<Buffer> m_bytes;
    Link m_free;
    Buffer m_probeByte = Buffer(1);
    const std::shared_ptr<Event> m_probe = std::make_shared<Event>();

    std::mutex m_mutex;
    std::vector<Blocker> m_blockers;
    ProbeRoute m_probeRoute = ProbeRoute::Link;
    std::atomic<size_t> m_returned = 0;
    std::atomic<size_t> m_ended = 0;
};

// QUORVEX_SEED repeats a run.
uint32_t FirstSeed() {
    const char* const given = std::getenv("QUORVEX_SEED");
    return given ? static_cast<uint32_t>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
}

using TakeOver = NetworkTest;

TEST_F(TakeOver, AFreeChannelIsServedWhileAnyWorkerIsFree) {
    const uint32_t first = FirstSeed();
    for (uint32_t seed = first; seed != first + kSeeds; ++seed) {
        Rig rig(seed);
        for (int round = 0; round < kRoundsEach; ++round) {
            const std::optional<std::string> failure = rig.PlayRound();
            ASSERT_FALSE(failure) << "seed " << seed << ", round " << round << ": the probe waited, with "
                                  << *failure;
        }
    }
}

}  // namespace
}  // namespace quorvex::test
