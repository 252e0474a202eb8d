#include "base/protocol/IOrynAsyncIOInstance.h"
#include "base/protocol/IOrynProtocolInstance.h"
#include "module/alarm/AlarmSession.h"
#include "module/cms/PushCommands.h"
#include "module/preview/StreamRequest.h"
#include "module/query/SearchTable.h"
#include "module/vod/VodRequest.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

enum class Kind { Blocking, Queue, Rtsp };

Kind KindOfLink(LinkFacts facts, uint32_t type) {
    const LINK_HANDLE link = CreateCommandInstance({.type = static_cast<LinkType>(type), .facts = facts});
    EXPECT_TRUE(link);
    if (dynamic_cast<IOrynProtocolInstance*>(link.get())) return Kind::Blocking;
    if (dynamic_cast<IOrynAsyncIOInstance*>(link.get())) return Kind::Queue;
    return Kind::Rtsp;
}

using InstanceFactory = LibraryTest;

// Types below 4 are the private protocol's link modes; 4 and above, compared without sign, the RTSP modes.
TEST_F(InstanceFactory, ChoosesTheKindByTheLinksFactsAndType) {
    const std::tuple<LinkFacts, Kind, Kind> cases[] = {
        {{}, Kind::Blocking, Kind::Blocking},
        {{.framing = Framing::Stream}, Kind::Blocking, Kind::Blocking},
        {{.receiver = Receiver::SharedWorkers}, Kind::Queue, Kind::Queue},
        {{.rtspWhenAsked = true}, Kind::Blocking, Kind::Rtsp},
        {{.receiver = Receiver::SharedWorkers, .rtspWhenAsked = true}, Kind::Queue, Kind::Rtsp},
    };
    for (const auto& test : cases) {
        const auto& [facts, privateModes, rtspModes] = test;
        SCOPED_TRACE(&test - cases);
        for (const uint32_t type : {0u, 1u, 2u, 3u})
            EXPECT_EQ(KindOfLink(facts, type), privateModes) << type;
        for (const uint32_t type : {4u, 5u, 8u, 9u, 0x80000000u})
            EXPECT_EQ(KindOfLink(facts, type), rtspModes) << type;
    }
}

// The long links that run on the queue's workers, or can be RTSP, say so where the modules name them.
TEST_F(InstanceFactory, ModulesStateTheKindOfTheirLinks) {
    const auto search = [](SearchCommand command) { return FindSearchRow(command)->link; };
    const auto liveView = [](PREVIEW_PARA para) { return StreamCommand(para).facts; };
    const std::tuple<LinkFacts, Kind, Kind> cases[] = {
        {search(SearchCommand::Files), Kind::Queue, Kind::Queue},
        {search(SearchCommand::FilesV30), Kind::Queue, Kind::Queue},
        {search(SearchCommand::Events), Kind::Queue, Kind::Queue},
        {search(SearchCommand::Smart), Kind::Queue, Kind::Queue},
        {search(SearchCommand::Log), Kind::Queue, Kind::Queue},
        {search(SearchCommand::LogV30), Kind::Queue, Kind::Queue},
        {search(SearchCommand::NvrFiles), Kind::Blocking, Kind::Blocking},
        {kCommandArm.facts, Kind::Queue, Kind::Queue},
        {kCommandArmV30.facts, Kind::Queue, Kind::Queue},
        {kCommandRegistrationLink.facts, Kind::Queue, Kind::Queue},
        {kCommandPlayByName.facts, Kind::Blocking, Kind::Rtsp},
        {kCommandPlayByTime.facts, Kind::Blocking, Kind::Rtsp},
        {liveView({.nPreviewMode = ZAFO_LINK_TCP}), Kind::Queue, Kind::Rtsp},
        {liveView({.nPreviewMode = ZAFO_LINK_UDP}), Kind::Queue, Kind::Rtsp},
        {liveView({.requestForm = 1}), Kind::Queue, Kind::Rtsp},
        {liveView({.nPreviewMode = ZAFO_LINK_MULTICAST}), Kind::Blocking, Kind::Rtsp},
        {liveView({.zeroChannel = true, .nPreviewMode = ZAFO_LINK_UDP}), Kind::Blocking, Kind::Rtsp},
    };
    for (const auto& test : cases) {
        const auto& [facts, privateModes, rtspModes] = test;
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(KindOfLink(facts, 0), privateModes);
        EXPECT_EQ(KindOfLink(facts, 5), rtspModes);
    }
    for (const PREVIEW_PARA& para :
         {PREVIEW_PARA{.nPreviewMode = ZAFO_LINK_MULTICAST}, PREVIEW_PARA{.requestForm = 1}})
        EXPECT_EQ(StreamCommand(para).facts.framing, Framing::Stream);
    EXPECT_TRUE(search(SearchCommand::Log).reportsSilence);
    EXPECT_FALSE(search(SearchCommand::NvrFiles).reportsSilence);
}

}  // namespace
}  // namespace quorvex::test
