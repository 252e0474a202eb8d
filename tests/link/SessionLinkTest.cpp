/*
 * Runs a session's link against a simulated device, from its opening to its loss, close or
 * reconnection. A test starts a session through the engine, opens or adopts a connection in the
 * start callable and hands the link its handlers. The simulated device then sends packets, stays
 * silent or hangs up, and the handlers pass what they see to recorders from which the test thread
 * takes it. A stop or a logout ends the link through SessionStop. Several tests hold threads at
 * gates, because what they check depends on which thread is waiting at that moment.
 */
#include "base/session/SessionLink.h"

#include <future>

#include "base/baseengine/BaseModule.h"
#include "base/session/PushStart.h"
#include "jorm/WaitChain.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kFormat = 0x30C00;
constexpr uint32_t kAlarm = 0x111020;

// The smallest session around one link. SessionStop closes the link, which is how Engine::Stop and
// a logout end its connection.
class Session : public CBaseSession {
public:
    ~Session() override {
        // Runs before the members are destroyed, so the link still exists when a test learns of
        // the session's end.
        if (onDestroyed) onDestroyed();
    }

    SessionLink link{*this};
    std::function<void()> onDestroyed;

private:
    void SessionStop() override { link.Close(); }
};

using Engine = CBaseModule<Session, ModuleId::Unassigned>;

// One that began with the device of the call that started it.
class DeviceSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;
    // Lets the test's callable decide whether the session starts: a false result makes
    // StartSession fail.
    bool Start(const std::function<bool(DeviceSession&)>& start) { return start(*this); }

    SessionLink link{*this};
    // Declared after the link, so that it is constructed once the link exists and destroyed before
    // it.
    PushStart push{*this, link};

private:
    void SessionStop() override { link.Close(); }
};

using DeviceEngine = CBaseModule<DeviceSession, ModuleId::Unassigned>;

class SessionLinkTest : public DeviceTest {
protected:
    SessionLinkTest() : DeviceTest({.form = sim::LoginForm::Hashed}) {}

    // Fails the test unless `start` succeeds.
    std::shared_ptr<Session> Start(const std::function<bool(Session&)>& start) {
        // CreateWith gives back a handle, so the callable keeps the session itself. The caller's
        // pointer lets a test use the session after it has been stopped.
        std::shared_ptr<Session> started;
        Valid(Engine::CreateWith(user, [&](Session& session) {
                  started = std::static_pointer_cast<Session>(session.shared_from_this());
                  return start(session);
              }).value_or(-1));
        return started;
    }

    std::shared_ptr<Session> StartReceiving(uint32_t command, const LinkHandlers& handlers) {
        // The device must know that it is to keep this link open before the command reaches it.
        device.Hold(command);
        return Start(
            [&](Session& session) { return session.link.Open(command) && session.link.Receive(handlers); });
    }

    // A frame is recorded as its code followed by its payload, which is the packet as sent:
    // Words({28, 50}) comes out as code 28 and payload 50, and compares equal to the whole.
    LinkHandlers Recording() {
        return {.onFrame = [this](const Frame& frame) { frames.Add(Words({frame.code}) + frame.payload); },
                .onLost = [this](uint32_t error) { losses.Add(error); }};
    }

    Recorder<Wire> frames;
    Recorder<uint32_t> losses;
    Recorder<int> events;
    Gate gates[2];
    std::atomic<int32_t> handles[2];
    std::atomic<int> count = 0;
};

TEST_F(SessionLinkTest, StartsAfterANewLoginAndKeepsWhatFollowsTheReply) {
    for (const uint32_t command : {kFormat, kAlarm}) {
        // The device no longer knows the login, so the first command is refused. The link must log
        // in again and repeat the command, which gives the four requests expected below.
        device.ForgetLogins();
        device.ClearRequests();
        // The packet follows the reply directly and may arrive together with it, before Receive
        // has set the handlers. Open must not drop those bytes.
        device.On(command, sim::AnswerThen(Text("ok"), Packet(Words({28, 50}))));
        RECV_BUF reply;
        const auto session = Start([&](Session& started) {
            return started.link.Open(command, Words({3}), reply) && started.link.Receive(Recording());
        });
        EXPECT_EQ(device.Commands(), (std::vector{command, sim::kKeepAlive, sim::kLogin, command}));
        EXPECT_EQ(device.LastRequest().body, Words({3}));
        EXPECT_EQ(Wire(reply.allocated), Text("ok"));
        EXPECT_EQ(frames.Next(), Words({28, 50}));
        EXPECT_FAILS(session->link.Open(command), 12);
    }
}

TEST_F(SessionLinkTest, ARefusedStartLeavesNoLink) {
    const auto session = Start([](Session&) { return true; });
    // Device code 11 becomes error 20 after a single request, while code 30 becomes 47 after four,
    // hence the count of 1 + 4.
    device.Reply(kFormat, 11);
    EXPECT_FAILS(session->link.Open(kFormat), 20);
    device.Reply(kFormat, 30);
    EXPECT_FAILS(session->link.Open(kFormat), 47);
    EXPECT_EQ(device.Count(kFormat), 1u + 4u);
    EXPECT_FAILS(session->link.SendCommand(1), 8);
    EXPECT_FAILS(session->link.SendAll(Wire(1)), 8);

    // The session outlives a plain logout, but must not follow its ID to the next login.
    ASSERT_OK(ZAFO_DVR_Logout(user));
    // The new login gets the same ID, so a session that compared IDs alone would open its link
    // under it.
    ASSERT_EQ(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr), user);
    EXPECT_FAILS(session->link.Open(kFormat), 102);
}

// Another thread logs out and in again between the call's check and its session's start: the ID now names
// a login that the call never saw, and the table can't know the session to stop it.
TEST_F(SessionLinkTest, ASessionOnTheCallsDeviceNeverOpensUnderALaterLoginOfItsID) {
    // Taken before the logout, this is the device as the call's check saw it.
    const std::optional<Device> checked = Device::Find(user);
    ASSERT_TRUE(checked);
    ASSERT_OK(ZAFO_DVR_Logout(user));
    ASSERT_EQ(ZAFO_DVR_Login_V30(device.Address(), device.Port(), sim::kUser, sim::kPassword, nullptr), user);
    device.ClearRequests();
    const auto started = StartSession<DeviceEngine>(*checked, [](DeviceSession& session) {
        EXPECT_FAILS(session.link.Open(kFormat), 102);
        EXPECT_FAILS(session.push.Request(kFormat, {}, [] { return true; }), 102);
        return session.link.IsOpen();
    });
    EXPECT_FALSE(started);
    // Both refusals must come before anything is sent. The error must also survive the end of the
    // failed session, as the caller reads it afterwards.
    EXPECT_EQ(device.Count(kFormat), 0u);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 102u);
}

TEST_F(SessionLinkTest, LogoutInterruptsAStartThatGetsNoAnswer) {
    // At 1000 seconds the time-out can't end the wait within the test, which leaves the logout to
    // do it.
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(1000000));
    device.HoldUnanswered(kFormat);
    auto start = std::async(std::launch::async, [&] {
        return Engine::CreateWith(user, [](Session& session) { return session.link.Open(kFormat); });
    });
    // Waits until the command has reached the device, so that the logout meets a start that is
    // already under way.
    sim::Connection& peer = device.WaitForLink(kFormat);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_FALSE(start.get());
    EXPECT_TRUE(peer.WaitForClose());
}

TEST_F(SessionLinkTest, IsLostOnceAfterTheLongTimeOutOfCountedSilence) {
    SpeedUp(2500);
    LinkHandlers handlers = Recording();
    // False keeps an interval out of the count. Calls 1 to 4 return false and calls 5 to 10 true,
    // so the sixth counted interval loses the link after 4 + 6 calls.
    handlers.onSilence = [this] { return ++count > 4; };
    const auto session = StartReceiving(kFormat, handlers);
    EXPECT_EQ(losses.Next(), 10u);
    // Data after the loss must reach no handler. The stop comes before the counts are read, so
    // that a late call would show in them.
    device.WaitForLink(kFormat).SendPacket(Words({1}));
    EXPECT_OK(Engine::Stop(session->Handle()));
    EXPECT_EQ(count, 4 + 6);
    EXPECT_EQ(losses.Count() + frames.Count(), 1u);
}

TEST_F(SessionLinkTest, DataStartsTheSilenceCountAgain) {
    constexpr uint32_t kTwoIntervalsMs = 2000;  // a long time-out of 12 s
    ASSERT_OK(ZAFO_DVR_SetRecvTimeOut(kTwoIntervalsMs));
    const auto session = StartReceiving(kAlarm, Recording());
    // The second silence in a row is the one that returns true. This is the first, and without the
    // packet the next call would already return true.
    EXPECT_FALSE(session->link.CountSilence());
    device.WaitForLink(kAlarm).SendPacket(Words({1}));
    // Once the frame is here the data has been received, so the next silence counts as the first
    // again.
    frames.Next();
    EXPECT_FALSE(session->link.CountSilence());
    EXPECT_TRUE(session->link.CountSilence());

    // A mute is no silent interval, and the count's new start keeps it.
    session->link.Mute();
    session->link.EndSilence();
    EXPECT_FALSE(session->link.CountSilence());
    EXPECT_TRUE(session->link.CountSilence());
}

TEST_F(SessionLinkTest, AShortFrameOrAHangUpLosesTheLinkUnlessItIsMuted) {
    StartReceiving(kFormat, Recording());
    // Three bytes are too few for the four-byte code that begins a frame, so the link is lost with
    // error 11.
    device.WaitForLink(kFormat).SendPacket(Wire(3));
    EXPECT_EQ(losses.Next(), 11u);

    const auto finished = StartReceiving(kFormat, Recording());
    // Neither the frame nor the hang-up that follow may be reported. The next loss must therefore
    // be the 73 of the third link.
    finished->link.Mute();
    sim::Connection& peer = device.WaitForLink(kFormat);
    peer.SendPacket(Words({1}));
    peer.HangUp();

    StartReceiving(kFormat, Recording());
    device.WaitForLink(kFormat).HangUp();
    EXPECT_EQ(losses.Next(), 73u);
    // Ends the sessions, so that the counts are final: two losses, 11 and 73, and no frame from
    // the muted link.
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_EQ(losses.Count(), 2u);
    EXPECT_EQ(frames.Count(), 0u);
}

TEST_F(SessionLinkTest, HandlersMayCloseEachOthersLinksAndLogOut) {
    const uint32_t commands[] = {kFormat, kAlarm};
    for (int self = 0; self < 2; ++self) {
        const auto onData = [this, self](Bytes) {
            // Looked up before the gates, because once both handlers go on, the other's logout may
            // already have removed this session.
            const auto other = Engine::Find(handles[1 - self]);
            // Each handler opens its own gate and waits for the other's, so both are running when
            // they close each other's links. If either close waited for the other handler, the two
            // events would not come.
            gates[self].Open();
            gates[1 - self].Wait();
            other->link.Close();
            ZAFO_DVR_Logout_V30(user);
            events.Add(self);
        };
        handles[self] = StartReceiving(commands[self], {.onData = onData})->Handle();
    }
    sim::Connection* peers[] = {&device.WaitForLink(kFormat), &device.WaitForLink(kAlarm)};
    for (sim::Connection* peer : peers)
        peer->SendPacket(Words({1}));
    events.WaitForCount(2);
    for (sim::Connection* peer : peers)
        EXPECT_TRUE(peer->WaitForClose());
}

// A handler on a thread that waits for the stopper, so that neither the link's close nor the handlers' drain
// can wait for it: the session outlives it rather than being freed beneath it.
TEST_F(SessionLinkTest, ASessionOutlivesAHandlerThatItsStopCouldNotWaitFor) {
    CallbackGate stopper{CallbackGate::Kind::Independent};
    std::optional<CallbackGate::Pass> stopping;
    // While this pass is held, Drain in the handler can't return. The test thread holds it during
    // the stop, so a stop that waited for the handler would deadlock.
    stopping.emplace(stopper);
    std::atomic<const WaitNode*> handler = nullptr;
    std::atomic<bool> destroyed = false;
    const auto onData = [&](Bytes) {
        handler = &WaitChain::ThisThread();
        stopper.Drain();  // waits for the stopper, which waits for this handler
        events.Add(destroyed ? 0 : 1);
    };
    auto session = StartReceiving(kFormat, {.onData = onData});
    session->onDestroyed = [&] { destroyed = true; };
    const int32_t handle = session->Handle();
    // Drops the test's own reference, which would otherwise keep the session alive and hide an
    // early release.
    session.reset();
    device.WaitForLink(kFormat).SendPacket(Words({1}));
    ASSERT_TRUE(Eventually([&] {
        // Other threads change the chain, so it is read under its lock. The stop must not begin
        // before the handler is seen waiting.
        const std::lock_guard lock(WaitChain::Lock());
        return handler && handler.load()->waitsFor;
    }));
    EXPECT_OK(Engine::Stop(handle));
    EXPECT_FALSE(destroyed) << "freed while its handler runs";

    // Lets Drain return. The handler then records 1 if the session still exists and 0 if it was
    // destroyed beneath it.
    stopping.reset();
    EXPECT_EQ(events.Next(), 1);
    EXPECT_TRUE(Eventually([&] { return destroyed.load(); }));
}

// A handler that closed its own link runs on; the stop, on another thread, no longer holds that link and
// still waits for the handler. On a link of its own thread and on one of the shared workers.
TEST_F(SessionLinkTest, AStopWaitsForAHandlerThatClosedItsOwnLink) {
    for (const Receiver receiver : {Receiver::OwnThread, Receiver::SharedWorkers}) {
        SCOPED_TRACE(receiver == Receiver::OwnThread ? "own thread" : "shared workers");
        const LinkCommand command{kFormat, {.receiver = receiver}};
        Gate handlerGate;
        Recorder<int> order;
        std::atomic<Session*> self = nullptr;
        const auto onData = [&](Bytes) {
            // Ignores data that comes before the test has set the session, or after the handler
            // has closed its link.
            if (!self) return;
            self.load()->link.Close();
            self = nullptr;
            events.Add(1);
            handlerGate.Wait();
            order.Add(1);
        };
        device.Hold(kFormat);
        const auto session = Start([&](Session& started) {
            return started.link.Open(command) && started.link.Receive({.onData = onData});
        });
        self = session.get();
        device.WaitForLink(kFormat).SendPacket(Words({1}));
        ASSERT_EQ(events.Next(), 1);

        std::atomic<const WaitNode*> stopper = nullptr;
        auto stop = std::async(std::launch::async, [&] {
            stopper = &WaitChain::ThisThread();
            EXPECT_OK(Engine::Stop(session->Handle()));
            order.Add(2);
        });
        // The gate stays shut until the stop is seen waiting. Otherwise the handler could finish
        // first, and the order 1, 2 would prove nothing.
        EXPECT_TRUE(Eventually([&] {
            const std::lock_guard lock(WaitChain::Lock());
            return stopper && stopper.load()->waitsFor;
        })) << "the stop did not wait for the handler";
        handlerGate.Open();
        stop.get();
        EXPECT_EQ(order.Next(), 1);
        EXPECT_EQ(order.Next(), 2);
    }
}

TEST_F(SessionLinkTest, AdoptsOneConnectionAndSpeaksPushHeadersOnIt) {
    for (const uint32_t command : {kFormat, kAlarm}) {
        sim::Socket listener = sim::Socket::Tcp();
        listener.Listen();
        Socket first = Socket::Tcp(kFamilyIPv4);
        Socket second = Socket::Tcp(kFamilyIPv4);
        ASSERT_TRUE(
            JORM_ConnectWithTimeOut(first, *JORM_MakeAddr(kFamilyIPv4, "127.0.0.1", listener.Port()), 5000));
        sim::Connection peer(std::move(*listener.Accept()));

        const auto session = Start([](Session&) { return true; });
        ASSERT_OK(session->link.Adopt(command, first) && session->link.Receive(Recording()));
        EXPECT_FAILS(session->link.Adopt(command, second), 12);
        // A refused socket is left open and stays with the caller.
        EXPECT_TRUE(second.IsOpen());

        peer.SendPacket(Words({7, 8}));
        EXPECT_EQ(frames.Next(), Words({7, 8}));
        EXPECT_OK(session->link.SendCommand(0x30103, Text("go")));
        // Twenty bytes of header and two of payload: the third word is the command 0x30103, the
        // fifth the payload length 2, and 676f is "go".
        EXPECT_EQ(peer.Read(22), Wire(Hex("d7c9cec4 01140180 00030103 00000000 00000002 676f")));
        EXPECT_OK(Engine::Stop(session->Handle()));
        EXPECT_FAILS(session->link.Adopt(command, second), 12);
    }
}

class ReconnectTest : public SessionLinkTest {
protected:
    bool Link(Session& session, uint32_t intervalMs) {
        LinkHandlers handlers = Recording();
        // Each new link gets this handler again through Link, so a later loss starts another
        // reconnection. A false result from the callable leads to a further attempt. Events hold
        // the retries alone, not the first link.
        handlers.onLost = [=, this, &session](uint32_t) {
            session.link.Reconnect(intervalMs, [=, this, &session] {
                const bool linked = Link(session, intervalMs);
                events.Add(linked);
                return linked;
            });
        };
        return session.link.Open(kAlarm) && session.link.Receive(handlers);
    }
};

TEST_F(ReconnectTest, GoesOnThroughRefusalsAndLinksThatAreDroppedAtOnce) {
    const sim::Handler dropped = sim::SendRawAndHangUp(sim::ReplyFrame(1));
    // The first answer serves the link that Start opens. The retries then meet 33, a reset, two
    // links dropped at once and the held one, which gives 0, 0, 1, 1, 1.
    for (const sim::Handler& answer : {dropped, sim::Answer(33), sim::Reset(), dropped, dropped}) {
        device.Once(kAlarm, answer);
    }
    device.Hold(kAlarm);
    const auto session = Start([&](Session& started) { return Link(started, 1); });
    device.WaitForLink(kAlarm).SendPacket(Words({5}));
    EXPECT_EQ(frames.Next(), Words({5}));
    // The frame can arrive before the callable has added its event, so the events are read once
    // the reconnection is over.
    EXPECT_TRUE(Eventually([&] { return !session->link.IsReconnecting(); }));
    EXPECT_EQ(events.All(), (std::vector{0, 0, 1, 1, 1}));
}

TEST_F(ReconnectTest, KeepsItsIntervalUntilTheStopEndsIt) {
    device.On(kAlarm, sim::SendRawAndHangUp(sim::ReplyFrame(1)));
    const auto session = Start([&](Session& started) { return Link(started, 1000000); });
    events.Next();
    // The first retry comes without waiting out the interval of 1000 seconds. Its link is dropped
    // too, and the next retry is now waiting, so the stop must end that wait and the device sees
    // two commands in total.
    EXPECT_TRUE(Eventually([&] { return session->link.IsReconnecting() && !session->link.IsOpen(); }));
    EXPECT_OK(Engine::Stop(session->Handle()));
    EXPECT_EQ(device.Count(kAlarm), 2u);
}

}  // namespace
}  // namespace quorvex::test
