#include "support/CommandCases.h"

#include <quorvex/errors.h>

#include <gtest/gtest.h>

#include "support/Expect.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kStatusUnsupported = 13;

void ExpectCommandCase(sim::Device& device, int32_t user, const CommandCase& c) {
    SCOPED_TRACE(testing::Message() << std::hex << c.command);
    device.Reply(c.command, Wire());
    device.ClearRequests();
    EXPECT_OK(c.call(user));
    ASSERT_EQ(device.Commands(), std::vector<uint32_t>{c.command});
    EXPECT_EQ(device.LastRequest().body, c.body);
    device.Reply(c.command, kStatusUnsupported, Wire());
    EXPECT_FAILS(c.call(user), ZAFO_ERR_UNSUPPORTED);
}

}  // namespace

void ExpectCommandCases(sim::Device& device, int32_t user, std::span<const CommandCase> cases) {
    for (const CommandCase& c : cases)
        ExpectCommandCase(device, user, c);
}

}  // namespace quorvex::test
