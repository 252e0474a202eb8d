#include <future>
#include <thread>

#include "base/baseengine/BaseModule.h"
#include "export/ExportFrame.h"
#include "jorm/WaitChain.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using Action = std::function<void(int32_t handle)>;
using TickCallback = void (*)(int32_t handle, void* user);

void RunAction(int32_t handle, void* action) {
    (*static_cast<Action*>(action))(handle);
}

struct Tally {
    std::atomic<int> stopped = 0;
    std::atomic<int> destroyed = 0;
};

// Like a real module's session: its own thread calls back, and its stop joins that thread.
class TickingSession : public CBaseSession {
public:
    explicit TickingSession(Tally& tally) : m_tally(tally) {}
    ~TickingSession() override { ++m_tally.destroyed; }

    bool Tick(Action& action) {
        onTick.Store(RunAction, &action);
        return StartWorker([this] {
            do {
                onTick(Handle());
            } while (Pause(1));
        });
    }

    CallbackSlot<TickCallback> onTick{Gate()};
    std::function<void()> onStop;

private:
    void SessionStop() override {
        EXPECT_TRUE(IsStopping());
        if (onStop) onStop();
        JoinWorkers();
        SetLastError(ZAFO_ERR_SOCKET_CLOSED);
        ++m_tally.stopped;
    }

    Tally& m_tally;
};

using Engine = CBaseModule<TickingSession, ModuleId::Unassigned>;
constexpr int32_t kCapacity = Engine::kMaxSessions;

class SessionFrame : public LibraryTest {
protected:
    using Starter = std::function<bool(TickingSession&)>;

    int32_t Start(int32_t user, const Starter& start) {
        return LibraryCall([&] { return Engine::CreateWith(user, start, tally); });
    }
    int32_t StartIdle(int32_t user = 0) {
        return Start(user, [](TickingSession&) { return true; });
    }
    int32_t StartTicking(Action& action, int32_t user = 0) {
        return Valid(Start(user, [&](TickingSession& session) { return session.Tick(action); }));
    }
    static uint32_t Running() { return GetModuleCounter(ModuleId::Unassigned); }
    bool Destroyed(int count) {
        return Eventually([&] { return tally.destroyed == count; });
    }

    Tally tally;
    Action first;
    Action second;
    Recorder<bool> results;
    Gate entered;
};

TEST_F(SessionFrame, HandsOutHandlesRoundRobinUpToTheLimit) {
    const int32_t base = Valid(StartIdle());
    const auto nth = [&](int32_t n) { return (base + n) % kCapacity; };
    ASSERT_OK(Engine::Stop(base));
    for (int32_t n = 1; n <= kCapacity; ++n)
        ASSERT_EQ(StartIdle(), nth(n));
    EXPECT_NO_HANDLE(StartIdle(), ZAFO_ERR_TOO_MANY_SESSIONS);
    EXPECT_EQ(Running(), 512u);

    // A call in progress keeps the old object, but not its slot.
    const auto held = Engine::Find(nth(7));
    ASSERT_OK(Engine::Stop(nth(7)));
    EXPECT_EQ(StartIdle(), nth(7));
    EXPECT_NE(Engine::Find(nth(7)), held);
    EXPECT_TRUE(held->IsStopping());
}

TEST_F(SessionFrame, RefusesBadHandles) {
    using UnusedEngine = CBaseModule<TickingSession, ModuleId::T1Test>;
    EXPECT_FAILS(UnusedEngine::Stop(-1), ZAFO_ERR_CALL_ORDER);

    const int32_t handle = Valid(StartIdle(5));
    const auto userOf = [](int32_t of) {
        return SessionCall<Engine>(
            of, [](TickingSession& session) { return std::optional(session.GetUserID()); });
    };
    EXPECT_EQ(userOf(handle), 5);
    EXPECT_NO_HANDLE(userOf(-1), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(Engine::Stop(kCapacity), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(userOf((handle + 1) % kCapacity), ZAFO_ERR_CALL_ORDER);

    ASSERT_OK(Engine::Stop(handle));
    EXPECT_EQ(tally.destroyed, 1);
    EXPECT_FAILS(Engine::Stop(handle), ZAFO_ERR_CALL_ORDER);
    EXPECT_EQ(tally.stopped, 1);
}

TEST_F(SessionFrame, AStopThatFindsTheHandleClosingFailsWithoutAnErrorOfItsOwn) {
    const int32_t handle = Valid(StartIdle());
    Gate release;
    Engine::Find(handle)->onStop = [&] {
        entered.Open();
        release.Wait();
    };
    auto winner = std::async(std::launch::async, [&] { return Engine::Stop(handle); });
    ASSERT_TRUE(entered.Wait());

    SetLastError(ZAFO_ERR_SEND);
    EXPECT_FALSE(Engine::Stop(handle));
    EXPECT_EQ(LastError(), ZAFO_ERR_SEND);
    release.Open();
    EXPECT_TRUE(winner.get());
    EXPECT_FAILS(Engine::Stop(handle), ZAFO_ERR_CALL_ORDER);
    EXPECT_EQ(tally.stopped, 1);
}

TEST_F(SessionFrame, RollsBackAFailedStartAndKeepsItsError) {
    first = [](int32_t) {};
    EXPECT_NO_HANDLE(Start(0,
                           [&](TickingSession& session) -> bool {
                               session.Tick(first);
                               return Fail(ZAFO_ERR_CONNECT);
                           }),
                     ZAFO_ERR_CONNECT);
    EXPECT_NO_HANDLE(Start(0, [](TickingSession&) -> bool { throw std::bad_alloc(); }),
                     ZAFO_ERR_OUT_OF_RESOURCES);
    EXPECT_EQ(tally.stopped, 2);
    EXPECT_EQ(tally.destroyed, 2);
    EXPECT_EQ(Running(), 0u);
    EXPECT_FAILS(Engine::Stop(-1), ZAFO_ERR_PARAMETER);  // the module now counts as in use
}

TEST_F(SessionFrame, AStartingSessionIsOnlyForThoseWhoWereToldItsHandle) {
    Valid(Start(0, [](TickingSession& session) {
        EXPECT_EQ(Engine::FindEvenIfStarting(session.Handle()).get(), &session);
        EXPECT_FAILS(Engine::Find(session.Handle()), ZAFO_ERR_CALL_ORDER);
        EXPECT_FAILS(Engine::Stop(session.Handle()), ZAFO_ERR_CALL_ORDER);
        EXPECT_EQ(Running(), 0u);
        return session.Gate().Run([&] { EXPECT_OK(Engine::Find(session.Handle())); });
    }));
    EXPECT_EQ(Running(), 1u);
}

TEST_F(SessionFrame, ForceCloseTakesOneUsersSessionsAndCleanupTheRest) {
    first = [](int32_t) {};
    StartTicking(first, 1);
    const int32_t other = StartTicking(first, 2);
    StartTicking(first, 1);
    EXPECT_EQ(CountUserSessions(1), 2u);

    SetLastError(ZAFO_ERR_SEND);
    ForceCloseModules(1);
    EXPECT_EQ(LastError(), ZAFO_ERR_SEND);
    EXPECT_EQ(tally.destroyed, 2);
    ASSERT_EQ(Engine::All().size(), 1u);
    EXPECT_EQ(Engine::All()[0]->Handle(), other);

    ASSERT_OK(ZAFO_DVR_Init());
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(Running(), 1u);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(tally.destroyed, 3);
}

TEST_F(SessionFrame, ForceCloseInterruptsAStartAndWaitsForIt) {
    auto starter = std::async(std::launch::async, [&] {
        EXPECT_NO_HANDLE(Start(3,
                               [&](TickingSession& session) {
                                   entered.Open();
                                   return session.StopSignal().Wait();
                               }),
                         ZAFO_ERR_NOT_LOGGED_IN);
    });
    ASSERT_TRUE(entered.Wait());
    ForceCloseModules(3);
    EXPECT_EQ(tally.stopped, 1);
}

// A start whose callback told the handle: a stop of it cuts the start short, as a logout does, rather than
// waiting for it, and the start ends as its own body says.
TEST_F(SessionFrame, AStopInterruptsAStartAsALogoutDoes) {
    const std::function<bool(int32_t)> ways[] = {
        Engine::Stop,
        [](int32_t handle) { return Engine::With(handle, &TickingSession::CloseSelf); },
    };
    const auto patienceMs =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience).count());
    int ended = 0;
    for (const auto& stop : ways) {
        Gate told;
        std::atomic<int32_t> handle = ZAFO_INVALID_HANDLE;
        std::atomic<bool> interrupted = false;
        auto starter = std::async(std::launch::async, [&] {
            return Start(0, [&](TickingSession& session) -> bool {
                session.Gate().Run([&] { handle = session.Handle(); });
                told.Open();
                interrupted = session.StopSignal().Wait(patienceMs);
                // As a start's wait for its device reports the wait it lost.
                if (interrupted) return Fail(ZAFO_ERR_CONNECT);
                return true;
            });
        });
        ASSERT_TRUE(told.Wait());
        EXPECT_TRUE(stop(handle));
        EXPECT_TRUE(interrupted);
        EXPECT_LT(starter.get(), 0);
        EXPECT_TRUE(Destroyed(++ended));
    }
}

// A delivery that holds no reference to its session, on a thread that waits for the stopper: the drain
// leaves it out, and the session outlives it rather than being freed beneath it.
TEST_F(SessionFrame, ASessionOutlivesAPassThatItsStopCouldNotWaitFor) {
    const int32_t handle = StartIdle();
    CallbackGate& sessionGate = Engine::Find(handle)->Gate();
    CallbackGate stopper{CallbackGate::Kind::Independent};
    std::optional<CallbackGate::Pass> stopping;
    stopping.emplace(stopper);

    std::atomic<const WaitNode*> deliverer = nullptr;
    std::thread delivery([&] {
        const CallbackGate::Pass pass(sessionGate);
        deliverer = &WaitChain::ThisThread();
        stopper.Drain();  // waits for the stopper, which waits for this pass
    });
    ASSERT_TRUE(Eventually([&] {
        const std::lock_guard lock(WaitChain::Lock());
        return deliverer && deliverer.load()->waitsFor;
    }));
    EXPECT_OK(Engine::Stop(handle));
    EXPECT_EQ(tally.stopped, 1);
    EXPECT_EQ(tally.destroyed, 0) << "freed while its pass runs";

    stopping.reset();
    delivery.join();
    EXPECT_TRUE(Destroyed(1));
    EXPECT_FAILS(Engine::Stop(handle), ZAFO_ERR_CALL_ORDER);
}

TEST_F(SessionFrame, ACallbackMayEndItsOwnSession) {
    const std::function<bool(int32_t)> ways[] = {
        Engine::Stop,
        [](int32_t) { return ForceCloseModules(0), true; },
        [](int32_t handle) { return Engine::With(handle, &TickingSession::CloseSelf); },
    };
    int sessions = 0;
    for (const auto& end : ways) {
        for (const bool whileStarting : {true, false}) {
            Gate started;
            results.Clear();
            first = [&](int32_t handle) {
                if (!whileStarting) started.Wait();
                EXPECT_FAILS(ZAFO_DVR_Cleanup(), ZAFO_ERR_CALL_ORDER);
                results.Add(end(handle) && !Engine::Find(handle));
            };
            Valid(Start(0, [&](TickingSession& session) {
                return session.Tick(first) && (!whileStarting || results.WaitForCount(1)[0]);
            }));
            started.Open();
            ASSERT_TRUE(Destroyed(++sessions));
            EXPECT_EQ(results.All(), std::vector{true});
        }
    }
    EXPECT_EQ(tally.stopped, sessions);
}

TEST_F(SessionFrame, CallbacksMayStopEachOtherInARing) {
    constexpr size_t kRing = 3;
    Recorder<int32_t> arrived;
    first = [&](int32_t handle) {
        const auto session = Engine::Find(handle);
        arrived.Add(handle);
        const std::vector<int32_t> ring = arrived.WaitForCount(kRing);
        const size_t position = std::find(ring.begin(), ring.end(), handle) - ring.begin();
        results.Add(Engine::Stop(ring[(position + 1) % kRing]));
        session->StopSignal().Wait();  // so that it doesn't come round again
    };
    for (size_t count = 0; count < kRing; ++count)
        StartTicking(first);
    ASSERT_TRUE(Destroyed(kRing));
    EXPECT_EQ(results.All(), std::vector<bool>(kRing, true));
}

TEST_F(SessionFrame, AStopWaitsForTheRunningCallbackWhoeverCallsIt) {
    for (const bool fromCallback : {false, true}) {
        Gate inside;
        std::atomic<bool> returned = false;
        first = [&](int32_t handle) {
            const auto session = Engine::Find(handle);
            inside.Open();
            session->StopSignal().Wait();
            std::this_thread::sleep_for(20ms);  // room for a stop that doesn't wait to be caught
            returned = true;
        };
        const int32_t handle = StartTicking(first);
        ASSERT_TRUE(inside.Wait());

        const auto stop = [&] { EXPECT_TRUE(Engine::Stop(handle) && returned); };
        CallbackGate otherSession;
        fromCallback ? void(otherSession.Run(stop)) : stop();
    }
}

TEST_F(SessionFrame, ReplacingACallbackWaitsForTheOldOneButNotForItself) {
    std::atomic<bool> returned = false;
    first = [&](int32_t) {
        entered.Open();
        std::this_thread::sleep_for(20ms);
        returned = true;
    };
    second = [&](int32_t handle) {
        Engine::Find(handle)->onTick.Set(nullptr);
        results.Add(true);
    };
    const auto session = Engine::Find(StartTicking(first));
    ASSERT_TRUE(entered.Wait());
    session->onTick.Set(RunAction, &second);
    EXPECT_TRUE(returned);
    results.Next();
    EXPECT_FALSE(session->onTick(0));
}

TEST_F(SessionFrame, NoWorkerStartsAfterTheStop) {
    const auto session = Engine::Find(StartIdle());
    ASSERT_OK(Engine::Stop(session->Handle()));
    EXPECT_FAILS(session->StartWorker([] { ADD_FAILURE(); }), ZAFO_ERR_CALL_ORDER);
}

void ZAFO_CALL RunActionForException(uint32_t, int32_t, int32_t handle, void* action) {
    RunAction(handle, action);
}

// More sessions fail at once than there are delivery threads, and each goes on posting while it is stopped.
TEST_F(SessionFrame, ExceptionCallbacksMayStopTheSessionsThatPost) {
    constexpr int kSessions = 40;
    first = [&](int32_t handle) {
        const auto session = Engine::Find(handle);
        if (!Engine::Stop(handle)) return;
        EXPECT_FALSE(session->Gate().Run([] {}));
        results.Add(tally.stopped > 0);
    };
    second = [](int32_t handle) {
        Engine::With(handle, [](TickingSession& session) {
            for (int count = 0; count < 20; ++count)
                session.PostException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING);
        });
    };
    ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, RunActionForException, &first));
    for (int count = 0; count < kSessions; ++count)
        StartTicking(second);
    EXPECT_EQ(results.WaitForCount(kSessions), std::vector<bool>(kSessions, true));
    EXPECT_EQ(tally.stopped, kSessions);
}

TEST_F(SessionFrame, AStopDropsTheExceptionsStillQueued) {
    constexpr size_t kDeliveryThreads = 10;
    Recorder<int32_t> delivered;
    first = [&](int32_t handle) {
        delivered.Add(handle);
        results.WaitForCount(1);
    };
    ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, RunActionForException, &first));
    const auto blocker = Engine::Find(StartIdle());
    const auto stopped = Engine::Find(StartIdle());
    for (size_t count = 0; count < kDeliveryThreads; ++count)
        blocker->PostException(ZAFO_EXCEPTION_PLAYBACK);
    delivered.WaitForCount(kDeliveryThreads);

    stopped->PostException(ZAFO_EXCEPTION_PLAYBACK);
    blocker->PostException(ZAFO_EXCEPTION_PLAYBACK);
    EXPECT_OK(Engine::Stop(stopped->Handle()));
    results.Add(true);
    delivered.WaitForCount(kDeliveryThreads + 1);
    ZAFO_DVR_Cleanup();
    EXPECT_EQ(delivered.All(), std::vector(kDeliveryThreads + 1, blocker->Handle()));
}

// Meant for the sanitizers: everything races with everything.
TEST_F(SessionFrame, SurvivesStartsStopsAndLogoutsFromAllSides) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 150;
    std::atomic<uint32_t> dice = 0;
    first = [&](int32_t handle) {
        const int32_t neighbour = (handle + kCapacity - 1) % kCapacity;
        switch (dice++ % 6) {
        case 0: Engine::Stop(handle); break;
        case 1: Engine::Stop(neighbour); break;
        case 2: ForceCloseModules(handle % 2); break;
        case 3:
            Engine::With(neighbour, [&](TickingSession& other) { other.onTick.Set(RunAction, &first); });
            break;
        case 4:
            Engine::With(handle, [](TickingSession& self) { self.PostException(ZAFO_EXCEPTION_ALARM); });
            break;
        default: break;
        }
    };
    ASSERT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, RunActionForException, &first));

    std::vector<std::thread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, user = index % 2] {
            for (int round = 0; round < kRounds; ++round) {
                const int32_t handle = Start(user, [&](TickingSession& session) -> bool {
                    if (!session.Tick(first) || round % 5 == 0) return Fail(ZAFO_ERR_CONNECT);
                    if (round % 3 == 0 && !session.Pause(1)) return Fail(ZAFO_ERR_CONNECT);
                    return true;
                });
                if (round % 2 == 0) Engine::Stop(handle);
                if (round % 32 == 0) ForceCloseModules(user);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(tally.stopped, kThreads * kRounds);
    EXPECT_EQ(tally.destroyed, kThreads * kRounds);
}

}  // namespace
}  // namespace quorvex::test
