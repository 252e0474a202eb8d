/*
 * Feeds ticks, data, silence and errors straight into the watch of a link, with no device or
 * network, and checks the action that each tick returns. Ticks and reported silences add to one
 * count and data clears it; past six, the watch asks for a reconnection or reports the loss. Begin
 * starts a link's count and tells whether it is counted at all.
 */
#include "module/preview/LinkWatch.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using Action = LinkWatch::Action;
using Actions = std::vector<Action>;

class Watched : public CBaseSession {
    void SessionStop() override {}
};

// With the usual receive time-out, six silent counts make the long time-out.
class Watch : public LibraryTest {
protected:
    Actions Ticks(size_t count, bool mayReconnect, bool reconnecting = false) {
        Actions actions;
        for (size_t i = 0; i < count; ++i)
            actions.push_back(watch.Tick(mayReconnect, reconnecting));
        return actions;
    }

    static Actions Repeated(Action action, size_t count) { return Actions(count, action); }
    static Actions Then(Actions first, const Actions& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // As the session's handler does: the watch hears of a block only while the steps ask.
    void Block() {
        if (!steps.TakesNone()) watch.OnData();
    }

    // The watch is built from references to the session and the steps. Members are made in this
    // order and destroyed in reverse, so both must stay declared ahead of it.
    std::shared_ptr<Watched> session = std::make_shared<Watched>();
    BlockSteps steps;
    LinkWatch watch{*session, steps};
};

TEST_F(Watch, ReconnectsAtTheLimitOrReportsTheLossOnce) {
    watch.Begin(true);
    // Six ticks keep the link alive and the seventh asks for the reconnection. That also clears
    // the count, so the eighth is a keep-alive again.
    EXPECT_EQ(Ticks(7, true), Then(Repeated(Action::KeepAlive, 6), {Action::Reconnect}));
    EXPECT_EQ(Ticks(1, true), Actions{Action::KeepAlive});

    watch.Begin(true);
    EXPECT_EQ(Ticks(9, false),
              Then(Repeated(Action::KeepAlive, 6), {Action::ReportLoss, Action::None, Action::None}));
}

TEST_F(Watch, DataStartsTheCountAgainAndTheLinksSilenceCountsToo) {
    watch.Begin(true);
    Block();
    EXPECT_TRUE(steps.TakesNone());
    Ticks(5, true);
    Block();
    for (int i = 0; i < 3; ++i)
        watch.OnSilence(false);
    // The second block cleared the five ticks before it. Three silences and three ticks then make
    // six, and the fourth tick is over the limit.
    EXPECT_EQ(Ticks(4, true), Then(Repeated(Action::KeepAlive, 3), {Action::Reconnect}));

    watch.Begin(true);
    Block();
    for (int i = 0; i < 5; ++i)
        watch.OnSilence(false);
    Block();
    // The block got through, so the silences had made the steps ask for data again. It wiped out
    // all five, which leaves the full seven ticks.
    EXPECT_TRUE(steps.TakesNone());
    EXPECT_EQ(Ticks(7, true), Then(Repeated(Action::KeepAlive, 6), {Action::Reconnect}));
}

TEST_F(Watch, ALostLinkReconnectsUnlessItRanOutOfResources) {
    watch.Begin(true);
    watch.OnError(ZAFO_ERR_SOCKET_CLOSED);
    // An error needs no count: the very next tick acts on it, once.
    EXPECT_EQ(Ticks(2, true), (Actions{Action::Reconnect, Action::KeepAlive}));

    watch.Begin(true);
    watch.OnError(ZAFO_ERR_OUT_OF_RESOURCES);
    EXPECT_EQ(Ticks(2, true), (Actions{Action::ReportLoss, Action::None}));
    // Not even a new link brings it back; only a device that moves its live view does.
    watch.Begin(true);
    EXPECT_EQ(Ticks(1, true), Actions{Action::None});
    watch.ForgetLoss();
    EXPECT_EQ(Ticks(1, true), Actions{Action::KeepAlive});
}

TEST_F(Watch, NeitherAReconnectionNorASharedLinkIsCounted) {
    watch.Begin(true);
    EXPECT_EQ(Ticks(10, true, true), Repeated(Action::None, 10));
    // The ten ticks during the reconnection added nothing, so the full count is still ahead.
    EXPECT_EQ(Ticks(7, true), Then(Repeated(Action::KeepAlive, 6), {Action::Reconnect}));

    watch.Begin(false);
    for (int i = 0; i < 10; ++i)
        watch.OnSilence(false);
    // Begun with false, the link is kept alive forever: neither ten silences nor twenty ticks lead
    // to a loss.
    EXPECT_EQ(Ticks(20, false), Repeated(Action::KeepAlive, 20));
}

}  // namespace
}  // namespace quorvex::test
