#include "base/protocol/IOrynAsyncIOInstance.h"
#include "base/protocol/IOrynProtocolInstance.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

enum class Kind { Blocking, Queue, Rtsp };

Kind KindOfLink(uint32_t command, uint32_t type) {
    const LINK_HANDLE link = CreateCommandInstance({.type = static_cast<LinkType>(type), .command = command});
    EXPECT_TRUE(link);
    if (dynamic_cast<IOrynProtocolInstance*>(link.get())) return Kind::Blocking;
    if (dynamic_cast<IOrynAsyncIOInstance*>(link.get())) return Kind::Queue;
    return Kind::Rtsp;
}

using InstanceFactory = LibraryTest;

// Types below 4 are the private protocol's link modes; 4 and above, compared without sign, the RTSP modes.
TEST_F(InstanceFactory, ChoosesTheKindByCommandAndLinkType) {
    struct Row {
        std::vector<uint32_t> commands;
        Kind privateModes;
        Kind rtspModes;
    };
    const Row rows[] = {
        {{0x111000, 0x111020, 0x111040, 0x1110C1, 0x111FFF, 0x30100, 0x30400, 0x30E00, 0x90413},
         Kind::Queue,
         Kind::Queue},
        {{0x30101, 0x30102, 0x30123, 0x30124, 0x11610A}, Kind::Blocking, Kind::Rtsp},
        {{0x30000, 0x30001, 0x111273}, Kind::Queue, Kind::Rtsp},
        {{0x30002, 0x30003, 0x130000, 0x130001, 0x130002, 0x130003}, Kind::Blocking, Kind::Rtsp},
        {{0x10000, 0x10200, 0x30004, 0x30103, 0x111274, 0x130004}, Kind::Blocking, Kind::Blocking},
    };
    for (const Row& row : rows) {
        for (const uint32_t command : row.commands) {
            SCOPED_TRACE(testing::Message() << std::hex << command);
            for (const uint32_t type : {0u, 1u, 2u, 3u})
                EXPECT_EQ(KindOfLink(command, type), row.privateModes) << type;
            for (const uint32_t type : {4u, 5u, 8u, 9u, 0x80000000u})
                EXPECT_EQ(KindOfLink(command, type), row.rtspModes) << type;
        }
    }
}

}  // namespace
}  // namespace quorvex::test
