#include "jorm/AsyncIO2.h"
#include "jorm/Event.h"
#include "jorm/File.h"
#include "jorm/Loopback.h"
#include "jorm/Thread.h"
#include "jorm/Time.h"
#include "support/Hex.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using Outcome = std::pair<uint32_t, uint32_t>;  // error, bytes

class AsyncIO : public NetworkTest {
protected:
    ~AsyncIO() override { JORM_AsyncIO_DestroyQueue(queue); }

    bool Bind(JORM_SOCKET handle) { return JORM_AsyncIO_BindIOHandleToQueue(handle, queue); }

    // Holds every worker at once, so that all of them have started and wait in the queue afterwards.
    void Gather() {
        const auto arrived = std::make_shared<std::atomic<int>>(0);
        for (int i = 0; i < kWorkers; ++i) {
            JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, [arrived](uint32_t, uint32_t) {
                ++*arrived;
                EXPECT_TRUE(Eventually([&] { return *arrived == kWorkers; }));
            });
        }
        EXPECT_TRUE(Eventually([&] { return *arrived == kWorkers; }));
    }

    // Holds the only worker of `single` in a callback until the event is set, so that what comes meanwhile
    // waits for it.
    static std::shared_ptr<Event> HoldTheOnlyWorker(JORM_HANDLE single) {
        const auto holding = std::make_shared<Event>();
        const auto release = std::make_shared<Event>();
        EXPECT_TRUE(
            JORM_AsyncIO_PostQueuedCompleteStatus(single, 0, 0, [holding, release](uint32_t, uint32_t) {
                holding->Set();
                release->Wait(kLongMs);
            }));
        EXPECT_TRUE(holding->Wait(kLongMs));
        return release;
    }

    JORM_AsyncIOCallBack Record() {
        return [this](uint32_t error, uint32_t bytes) {
            EXPECT_TRUE(IsLibraryThread());
            outcomes.Add({error, bytes});
        };
    }

    Recorder<Outcome> outcomes;
    Buffer buffer = Buffer(3);
    static constexpr int kWorkers = 3;
    JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(kWorkers);
};

TEST_F(AsyncIO, ReceivesWhatComesBeforeOrAfterTheStartAndThenTheEnd) {
    Link link;
    ASSERT_TRUE(Bind(link.client));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    JORM_Send(link.server, Hex("010203 0405"));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 3));
    EXPECT_EQ(buffer, Hex("010203"));

    link.server.Close();
    for (const uint32_t bytes : {2u, 0u}) {
        ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
        EXPECT_EQ(outcomes.Next(), Outcome(0, bytes));
    }
    EXPECT_EQ(buffer, Hex("040503"));
}

// A receive that emptied the socket leaves the next one to wait for the data, which may come before the
// next receive starts (the pause makes that likely) or after.
TEST_F(AsyncIO, AReceiveAfterOneThatEmptiedTheSocketTakesWhatComesNext) {
    Link link;
    ASSERT_TRUE(Bind(link.client));
    JORM_Send(link.server, Hex("01"));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));

    JORM_Send(link.server, Hex("02"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));
    EXPECT_EQ(buffer[0], 0x02);

    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    JORM_Send(link.server, Hex("0304"));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 2));
    EXPECT_EQ(buffer, Hex("030400"));
}

TEST_F(AsyncIO, SendsCompleteWholeAndInOrder) {
    const Link link;
    const Buffer flood = Flood();
    const Buffer tail = Hex("abcdef");
    ASSERT_TRUE(Bind(link.client));
    ASSERT_TRUE(JORM_AsyncIO_Send(link.client, flood, Record()));
    ASSERT_TRUE(JORM_AsyncIO_Send(link.client, tail, Record()));
    EXPECT_TRUE(ReceiveExactly(link.server, flood.size()) == flood);
    EXPECT_EQ(ReceiveExactly(link.server, tail.size()), tail);
    std::vector<Outcome> both = outcomes.WaitForCount(2);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<Outcome>{{0, 3}, {0, kFloodSize}}));
}

TEST_F(AsyncIO, ClosingCompletesWhatIsPendingWithAnError) {
    Link link;
    const Buffer flood = Flood();
    ASSERT_TRUE(Bind(link.client));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    ASSERT_TRUE(JORM_AsyncIO_Send(link.client, flood, Record()));
    link.client.Close();
    EXPECT_NE(outcomes.Next().first, 0u);
    EXPECT_NE(outcomes.Next().first, 0u);
}

// Records each completion, and gives back what `next` chooses for it.
class ContinualReceiver final : public JORM_AsyncIOReceiver {
public:
    using Room = JORM_AsyncIONextRoom;
    explicit ContinualReceiver(std::function<Room(Outcome)> chooser) : next(std::move(chooser)) {}

    Room OnReceived(uint32_t error, uint32_t bytes) override {
        EXPECT_TRUE(IsLibraryThread());
        outcomes.Add({error, bytes});
        return next({error, bytes});
    }

    std::function<Room(Outcome)> next;
    Recorder<Outcome> outcomes;
};

bool RecvContinually(JORM_SOCKET socket, std::span<uint8_t> buffer,
                     const std::shared_ptr<ContinualReceiver>& receiver) {
    return JORM_AsyncIO_RecvContinually(JORM_AsyncIO_FindChannel(socket), buffer, receiver);
}

// Any span is a room, an empty one without memory too, and keeps its memory and size; only the end is none.
TEST(AsyncIONextRoom, TellsEveryRoomFromTheEnd) {
    uint8_t bytes[3] = {};
    for (const std::span<uint8_t> room :
         {std::span<uint8_t>(bytes), std::span<uint8_t>(bytes, 0), std::span<uint8_t>()}) {
        const JORM_AsyncIONextRoom next(room);
        EXPECT_FALSE(next.IsEnd());
        EXPECT_EQ(next.Room().data(), room.data());
        EXPECT_EQ(next.Room().size(), room.size());
    }
    EXPECT_TRUE(JORM_AsyncIONextRoom::End().IsEnd());
}

// Each block lands in the room given back for it, and nothing is received once no room is given: the next
// bytes wait for a receive of their own, which only then may start.
TEST_F(AsyncIO, AContinualReceiveTakesEachBlockIntoTheRoomGivenBackUntilNone) {
    Link link;
    ASSERT_TRUE(Bind(link.client));
    Buffer second(2);
    const auto receiver =
        std::make_shared<ContinualReceiver>([&](Outcome outcome) -> ContinualReceiver::Room {
            if (outcome.second == 3) return ContinualReceiver::Room(second);
            return ContinualReceiver::Room::End();
        });
    ASSERT_TRUE(RecvContinually(link.client, buffer, receiver));
    JORM_Send(link.server, Hex("010203"));
    EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 3));
    JORM_Send(link.server, Hex("0405"));
    EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 2));
    EXPECT_EQ(buffer, Hex("010203"));
    EXPECT_EQ(second, Hex("0405"));
    EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));

    JORM_Send(link.server, Hex("06"));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));
    EXPECT_EQ(receiver->outcomes.Count(), 2u);
}

// A close ends the receive with an error, also where the receiver closes the socket itself and still gives
// back a room; an error ends it whatever the receiver gives back.
TEST_F(AsyncIO, AContinualReceiveEndsWithAnErrorAtTheClose) {
    for (const bool closedInside : {false, true}) {
        SCOPED_TRACE(closedInside ? "closed by the receiver" : "closed beside it");
        Link link;
        ASSERT_TRUE(Bind(link.client));
        const auto receiver = std::make_shared<ContinualReceiver>([&](Outcome outcome) {
            if (closedInside && outcome.first == 0) link.client.Close();
            return ContinualReceiver::Room(buffer);
        });
        ASSERT_TRUE(RecvContinually(link.client, buffer, receiver));
        if (closedInside) {
            JORM_Send(link.server, Hex("01"));
            EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 1));
        } else {
            link.client.Close();
        }
        EXPECT_NE(receiver->outcomes.Next().first, 0u);
        EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
        EXPECT_EQ(receiver->outcomes.Count(), closedInside ? 2u : 1u);
    }
}

// A receiver that throws ends its receive, which lets it go, and nothing more: every worker goes on, and the
// bytes after are for the next receive.
TEST_F(AsyncIO, AContinualReceiverThatThrowsEndsOnlyItsReceive) {
    Link link;
    ASSERT_TRUE(Bind(link.client));
    const auto receiver = std::make_shared<ContinualReceiver>(
        [](Outcome) -> ContinualReceiver::Room { throw std::runtime_error("from a receiver"); });
    ASSERT_TRUE(RecvContinually(link.client, buffer, receiver));
    JORM_Send(link.server, Hex("01"));
    EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 1));
    EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
    Gather();

    JORM_Send(link.server, Hex("02"));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));
    EXPECT_EQ(buffer[0], 0x02);
    EXPECT_EQ(receiver->outcomes.Count(), 1u);
}

// Bytes that come while the receiver runs, and whose readiness another worker takes meanwhile (the pause
// makes that likely), are received next: by the same receive where the receiver gives back a room, else by
// the receive started after it.
TEST_F(AsyncIO, WhatComesWhileAContinualReceiverRunsIsReceivedNext) {
    for (const bool roomGiven : {true, false}) {
        SCOPED_TRACE(roomGiven ? "room given back" : "no room given back");
        Link link;
        ASSERT_TRUE(Bind(link.client));
        Buffer second(2);
        const auto receiver =
            std::make_shared<ContinualReceiver>([&](Outcome outcome) -> ContinualReceiver::Room {
                if (outcome.second != 1) return ContinualReceiver::Room::End();
                JORM_Send(link.server, Hex("0203"));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (roomGiven) return ContinualReceiver::Room(second);
                return ContinualReceiver::Room::End();
            });
        ASSERT_TRUE(RecvContinually(link.client, buffer, receiver));
        JORM_Send(link.server, Hex("01"));
        EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 1));
        if (roomGiven) {
            EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 2));
            EXPECT_EQ(second, Hex("0203"));
        } else {
            EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
            ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, second, Record()));
            EXPECT_EQ(outcomes.Next(), Outcome(0, 2));
            EXPECT_EQ(second, Hex("0203"));
        }
    }
}

// The waiter runs the continual receiver whose block it took with the waiting still its own: while the
// receiver blocks, another worker has to take the waiting from it, and what the receiver posted. A standby
// that dozed while the waiter stayed in epoll has to be woken for it, here by nothing but the waiter.
TEST_F(AsyncIO, AContinualReceiverThatBlocksLeavesTheWaitingToOthers) {
    Gather();
    for (const bool dozed : {false, true}) {
        SCOPED_TRACE(dozed ? "after the standby dozed" : "at once");
        const Link first;
        const Link second;
        Buffer secondBuffer(1);
        const auto all = std::make_shared<Event>();
        const int expected = dozed ? 1 : 2;
        const auto delivered = std::make_shared<std::atomic<int>>(0);
        const auto deliver = [all, delivered, expected](uint32_t, uint32_t) {
            if (++*delivered == expected) all->Set();
        };
        ASSERT_TRUE(Bind(first.client) && Bind(second.client));
        ASSERT_TRUE(JORM_AsyncIO_Recv(second.client, secondBuffer, deliver));
        const auto receiver = std::make_shared<ContinualReceiver>([&](Outcome) -> ContinualReceiver::Room {
            // A post from the waiter's own callback wakes a dozing standby itself.
            if (!dozed) {
                EXPECT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, deliver));
            }
            JORM_Send(second.server, Hex("02"));
            EXPECT_TRUE(all->Wait(kLongMs));
            return ContinualReceiver::Room::End();
        });
        ASSERT_TRUE(RecvContinually(first.client, buffer, receiver));
        // Many bounds in which the waiter stays in epoll.
        if (dozed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        JORM_Send(first.server, Hex("01"));
        EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 1));
        EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
        EXPECT_EQ(secondBuffer, Hex("02"));
    }
}

// What a continual receiver posts, the worker that ran it runs before it waits in epoll again, also where
// it is the queue's only worker and nothing more comes to wake it.
TEST_F(AsyncIO, WhatAContinualReceiverPostsRunsBeforeItsWorkerWaitsAgain) {
    const JORM_HANDLE lone = JORM_AsyncIO_CreateQueueEx(1);
    Link link;
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(link.client, lone));
    const auto receiver = std::make_shared<ContinualReceiver>([&](Outcome) {
        EXPECT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(lone, 0, 0, Record()));
        return ContinualReceiver::Room(buffer);
    });
    ASSERT_TRUE(RecvContinually(link.client, buffer, receiver));
    JORM_Send(link.server, Hex("01"));
    EXPECT_EQ(receiver->outcomes.Next(), Outcome(0, 1));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 0));
    link.client.Close();
    EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(lone));
}

// What a continual receive holds, here the very socket that it waits on, is let go when its queue goes.
TEST_F(AsyncIO, AQueueThatGoesLetsGoOfItsContinualReceives) {
    const JORM_HANDLE dying = JORM_AsyncIO_CreateQueueEx(1);
    auto link = std::make_shared<Link>();
    const std::weak_ptr<Link> watched = link;
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(link->client, dying));
    ASSERT_TRUE(RecvContinually(link->client, buffer, std::make_shared<ContinualReceiver>([link](Outcome) {
                                    return ContinualReceiver::Room::End();
                                })));
    link.reset();
    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(dying));
    EXPECT_TRUE(Eventually([&] { return watched.expired(); }));
}

TEST_F(AsyncIO, RefusedStartsNeverCallBack) {
    const Link link;
    EXPECT_FALSE(JORM_AsyncIO_BindIOHandleToQueue(link.client, &buffer));
    ASSERT_TRUE(Bind(link.client));
    EXPECT_FALSE(Bind(link.client));
    EXPECT_FALSE(JORM_AsyncIO_Send(link.client, buffer, nullptr));
    EXPECT_FALSE(JORM_AsyncIO_Send(kInvalidSocket, buffer, Record()));
    EXPECT_FALSE(JORM_AsyncIO_PostQueuedCompleteStatus(queue, 1, 1, nullptr));
    EXPECT_FALSE(JORM_AsyncIO_DestroyQueue(&buffer));

    EXPECT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(queue, 55, 7, Record()));
    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(queue));
    EXPECT_EQ(outcomes.All(), std::vector{Outcome(55, 7)});
}

TEST_F(AsyncIO, AcceptsIntoThePreparedSocket) {
    const Socket listener = Listener();
    const Socket prepared = Socket::Tcp(kFamilyIPv4);
    const Socket client = Socket::Tcp(kFamilyIPv4);
    JORM_ADDR_T peer{};
    ASSERT_TRUE(Bind(listener));
    ASSERT_TRUE(JORM_AsyncIO_Accept(listener, prepared, &peer, Record()));
    ASSERT_TRUE(JORM_ConnectWithTimeOut(client, LocalAddressOf(listener), kLongMs));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 0));
    EXPECT_EQ(peer, LocalAddressOf(client));

    ASSERT_TRUE(Bind(prepared));
    ASSERT_TRUE(JORM_AsyncIO_Recv(prepared, buffer, Record()));
    JORM_Send(client, Hex("01"));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));
}

TEST_F(AsyncIO, DatagramsCarryTheirSender) {
    const Socket from = Bound(SocketType::Datagram);
    const Socket to = Bound(SocketType::Datagram);
    const Buffer datagram = Hex("0a0b0c");
    JORM_ADDR_T sender{};
    ASSERT_TRUE(Bind(from) && Bind(to));
    ASSERT_TRUE(JORM_AsyncIO_RecvFrom(to, buffer, &sender, Record()));
    ASSERT_TRUE(JORM_AsyncIO_SendTo(from, datagram, LocalAddressOf(to), Record()));
    EXPECT_EQ(outcomes.WaitForCount(2), std::vector(2, Outcome(0, 3)));
    EXPECT_EQ(buffer, datagram);
    EXPECT_EQ(sender, LocalAddressOf(from));
}

TEST_F(AsyncIO, FilesAreWrittenAndReadAtTheirStart) {
    const TempFolder folder;
    const File file(folder.Write("data", Hex("eeeeeeee")), kFileRead | kFileWrite | kFileAsync);
    const Buffer data = Hex("0102");
    ASSERT_TRUE(Bind(file.Get()));
    ASSERT_TRUE(JORM_AsyncIO_WriteFile(file.Get(), data, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 2));
    ASSERT_TRUE(JORM_AsyncIO_ReadFile(file.Get(), buffer, Record()));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 3));
    EXPECT_EQ(buffer, Hex("0102ee"));
}

// Descriptors are reused all the while, and data races with each close.
TEST_F(AsyncIO, EveryOperationCompletesOnceWhileLinksComeAndGo) {
    constexpr size_t kRounds = 50;
    Thread threads[4];
    for (Thread& thread : threads) {
        thread.Start([this] {
            for (size_t round = 0; round < kRounds; ++round) {
                Link link;
                const auto target = std::make_shared<Buffer>(1);
                EXPECT_TRUE(Bind(link.client));
                EXPECT_TRUE(
                    JORM_AsyncIO_Recv(link.client, *target, [this, target](uint32_t error, uint32_t bytes) {
                        EXPECT_TRUE(error != 0 || *target == Hex("5a"));
                        outcomes.Add({error, bytes});
                    }));
                JORM_Send(link.server, Hex("5a"));
                link.client.Close();
            }
        });
    }
    outcomes.WaitForCount(std::size(threads) * kRounds);
    JORM_AsyncIO_DestroyQueue(queue);
    EXPECT_EQ(outcomes.Count(), std::size(threads) * kRounds);
}

// The closes race with the completions and their next receives: each continual receive ends once, with an
// error, after which its receiver is neither called nor held.
TEST_F(AsyncIO, EveryContinualReceiveEndsOnceWhileLinksComeAndGo) {
    constexpr size_t kRounds = 50;
    std::atomic<size_t> ended = 0;
    Thread threads[4];
    for (Thread& thread : threads) {
        thread.Start([&] {
            for (size_t round = 0; round < kRounds; ++round) {
                Link link;
                EXPECT_TRUE(Bind(link.client));
                const auto target = std::make_shared<Buffer>(1);
                const auto receiver = std::make_shared<ContinualReceiver>([&, target](Outcome outcome) {
                    if (outcome.first != 0) ++ended;
                    return ContinualReceiver::Room(*target);
                });
                EXPECT_TRUE(RecvContinually(link.client, *target, receiver));
                JORM_Send(link.server, Hex("5a5a"));
                link.client.Close();
                EXPECT_TRUE(Eventually([&] { return receiver.use_count() == 1; }));
                const std::vector<Outcome> all = receiver->outcomes.All();
                ASSERT_FALSE(all.empty());
                EXPECT_NE(all.back().first, 0u);
                EXPECT_TRUE(
                    std::all_of(all.begin(), all.end() - 1, [](Outcome o) { return o == Outcome(0, 1); }));
            }
        });
    }
    for (Thread& thread : threads)
        thread.Join();
    EXPECT_EQ(ended, std::size(threads) * kRounds);
}

// A queue's destruction closes its channels while some of their sockets are closed on another thread, and
// the next sockets take those numbers at once: each must work on another queue, and no receive of the old
// channels may take its bytes.
TEST_F(AsyncIO, SocketsClosedWhileTheirQueueGoesLeaveTheirNumbersFit) {
    constexpr size_t kRounds = 30;
    constexpr size_t kLinks = 8;
    for (size_t round = 0; round < kRounds; ++round) {
        const JORM_HANDLE dying = JORM_AsyncIO_CreateQueueEx(1);
        std::vector<Link> links(kLinks);
        const auto target = std::make_shared<Buffer>(1);
        for (Link& link : links) {
            ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(link.client, dying));
            ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, *target, [target](uint32_t, uint32_t) {}));
        }
        // Half of them close during the destruction, the others after it.
        Thread closer;
        closer.Start([&] {
            for (size_t i = 0; i < kLinks; i += 2)
                links[i].client.Close();
        });
        EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(dying));
        closer.Join();
        for (Link& link : links)
            link.client.Close();
        EXPECT_TRUE(Eventually([&] { return target.use_count() == 1; }));

        std::vector<Link> next(kLinks);
        for (Link& link : next) {
            ASSERT_TRUE(Bind(link.client));
            ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
            JORM_Send(link.server, Hex("5a"));
            EXPECT_EQ(outcomes.Next(), Outcome(0, 1));
        }
    }
}

TEST_F(AsyncIO, ABlockedCallbackHoldsUpNeitherOthersNorDestruction) {
    const Link link;
    const auto release = std::make_shared<Event>();
    JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, [release](uint32_t, uint32_t) { release->Wait(); });
    ASSERT_TRUE(Bind(link.client));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, Record()));
    JORM_Send(link.server, Hex("01"));
    EXPECT_EQ(outcomes.Next(), Outcome(0, 1));

    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(queue));
    release->Set();
    EXPECT_TRUE(Eventually([&] { return release.use_count() == 1; }));
}

// The worker that took the readiness runs the callback, and what that callback starts or posts is its own
// to run next: while it blocks, another worker has to take over both the waiting and those completions.
TEST_F(AsyncIO, ACallbackThatBlocksLeavesWhatItStartedToOthers) {
    const Link first;
    const Link second;
    Buffer secondBuffer(1);
    const auto started = std::make_shared<Event>();
    const auto both = std::make_shared<Event>();
    std::atomic<int> delivered = 0;
    const auto deliver = [both, &delivered](uint32_t, uint32_t) {
        if (++delivered == 2) both->Set();
    };
    ASSERT_TRUE(Bind(first.client) && Bind(second.client));
    Gather();
    ASSERT_TRUE(JORM_AsyncIO_Recv(first.client, buffer, [&](uint32_t, uint32_t) {
        EXPECT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, deliver));
        EXPECT_TRUE(JORM_AsyncIO_Recv(second.client, secondBuffer, deliver));
        started->Set();
        outcomes.Add({both->Wait(kLongMs), 0});
    }));
    JORM_Send(first.server, Hex("01"));
    ASSERT_TRUE(started->Wait(kLongMs));
    JORM_Send(second.server, Hex("02"));
    EXPECT_EQ(outcomes.Next(), Outcome(true, 0));
    EXPECT_EQ(secondBuffer, Hex("02"));
}

// The waiter runs what its own readiness completes itself, but never ahead of what was queued before: a
// worker held longer than its look in epoll comes back to entries, looks there first, and then runs them.
TEST_F(AsyncIO, WhatReadinessCompletesRunsAfterWhatWasQueuedBefore) {
    const JORM_HANDLE single = JORM_AsyncIO_CreateQueueEx(1);
    const Link link;
    Recorder<std::string> order;
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(link.client, single));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link.client, buffer, [&](uint32_t, uint32_t) { order.Add("received"); }));
    const std::shared_ptr<Event> release = HoldTheOnlyWorker(single);
    ASSERT_TRUE(JORM_AsyncIO_PostQueuedCompleteStatus(single, 0, 0,
                                                      [&](uint32_t, uint32_t) { order.Add("posted"); }));
    JORM_Send(link.server, Hex("010203"));
    JORM_Sleep(kBriefMs);
    release->Set();
    EXPECT_EQ(order.Next(), "posted");
    EXPECT_EQ(order.Next(), "received");
    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(single));
}

// One wait's readiness of several streams completes in the order it came, also where an operation of
// another kind completes among the continual receives.
TEST_F(AsyncIO, ABatchsCompletionsRunInTheOrderTheirReadinessCame) {
    const JORM_HANDLE single = JORM_AsyncIO_CreateQueueEx(1);
    const std::vector<std::string> names = {"first", "second", "operation", "fourth"};
    const std::vector<Link> links(names.size());
    std::vector<Buffer> buffers(names.size(), Buffer(3));
    std::vector<std::shared_ptr<ContinualReceiver>> receivers;
    Recorder<std::string> order;
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(links[i].client, single));
        const auto record = [&order, name = names[i]] { order.Add(name); };
        if (names[i] == "operation") {
            ASSERT_TRUE(
                JORM_AsyncIO_Recv(links[i].client, buffers[i], [record](uint32_t, uint32_t) { record(); }));
            continue;
        }
        receivers.push_back(std::make_shared<ContinualReceiver>([record](Outcome) -> ContinualReceiver::Room {
            record();
            return ContinualReceiver::Room::End();
        }));
        ASSERT_TRUE(RecvContinually(links[i].client, buffers[i], receivers.back()));
    }
    // One wait brings every stream's readiness.
    const std::shared_ptr<Event> release = HoldTheOnlyWorker(single);
    for (const Link& link : links) {
        JORM_Send(link.server, Hex("010203"));
    }
    JORM_Sleep(kBriefMs);
    release->Set();
    for (const std::string& name : names) {
        EXPECT_EQ(order.Next(), name);
    }
    EXPECT_TRUE(JORM_AsyncIO_DestroyQueue(single));
}

TEST_F(AsyncIO, ACallbackMayDestroyItsQueueWhichReleasesWhatIsPending) {
    // The pending callback alone owns the socket that it waits on.
    auto link = std::make_shared<Link>();
    const std::weak_ptr<Link> watched = link;
    ASSERT_TRUE(Bind(link->client));
    ASSERT_TRUE(JORM_AsyncIO_Recv(link->client, buffer, [link](uint32_t, uint32_t) { ADD_FAILURE(); }));
    link.reset();
    JORM_AsyncIO_PostQueuedCompleteStatus(queue, 0, 0, [this](uint32_t, uint32_t) {
        outcomes.Add({JORM_AsyncIO_DestroyQueue(queue), 0});
    });
    EXPECT_EQ(outcomes.Next(), Outcome(true, 0));
    EXPECT_TRUE(Eventually([&] { return watched.expired(); }));
}

TEST_F(AsyncIO, TheCallbackOfAHandleRunsOnlyWhileItIsBound) {
    EXPECT_EQ(JORM_AsyncIO2_CreateQueueEx(131), nullptr);
    const Link link;
    AsyncPort port(1);
    {
        AsyncHandle handle;
        EXPECT_FALSE(handle.Recv(buffer, nullptr));
        ASSERT_TRUE(handle.Bind(link.client, port));
        EXPECT_FALSE(JORM_AsyncIO2_BindIOHandleToQueue(link.client, port.Get()));
        handle.SetCallBack([](uint32_t error, uint32_t bytes, void* user) {
            Recorder<Outcome>::From(user).Add({error, bytes});
        });
        ASSERT_TRUE(handle.Recv(buffer, &outcomes));
        JORM_Send(link.server, Hex("0102"));
        EXPECT_EQ(outcomes.Next(), Outcome(0, 2));

        // Holds the only worker, so that the completion below is still queued at the unbinding.
        JORM_AsyncIO_PostQueuedCompleteStatus(port.Get(), 0, 0, [&](uint32_t, uint32_t) {
            EXPECT_EQ(WaitForSocket(link.client, SocketReady::Readable, kLongMs), WaitResult::Ready);
        });
        ASSERT_TRUE(JORM_AsyncIO2_PostQueuedCompleteStatus(port.Get(), link.client, 9, 9, &outcomes));
    }
    JORM_Send(link.server, Hex("03"));
    port.Close();
    EXPECT_EQ(outcomes.Count(), 1u);
}

}  // namespace
}  // namespace quorvex::test
