#include <sys/resource.h>
#include <unistd.h>

#include "base/error/LastError.h"
#include "base/session/CommandRunner.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

// Lowers the process's limit to the descriptors now open, so that the next socket can't be made.
class NoFreeDescriptor {
public:
    NoFreeDescriptor() {
        getrlimit(RLIMIT_NOFILE, &m_old);
        const int lowestFree = dup(STDIN_FILENO);
        close(lowestFree);
        rlimit tight = m_old;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeDescriptor() { setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};

class DescriptorLimitTest : public DeviceTest {};

TEST_F(DescriptorLimitTest, ACommandWithoutASocketFailsWithItsOwnError) {
    const Device found = UserDevice();
    device.Reply(0x20100);
    // Also the first meeting with each type, for which a sanitizer's check takes a descriptor of its own.
    EXPECT_OK(SimpleCommandToDvr(found, 0x20100));
    uint32_t error = 0;
    // Another thread may close a lower descriptor meanwhile, which lets one command through.
    EXPECT_TRUE(Eventually([&found, &error] {
        const NoFreeDescriptor limit;
        const bool sent = SimpleCommandToDvr(found, 0x20100);
        error = LastError();
        return !sent;
    }));
    EXPECT_EQ(error, uint32_t{ZAFO_ERR_CREATE_SOCKET});
    EXPECT_OK(SimpleCommandToDvr(found, 0x20100));
}

}  // namespace
}  // namespace quorvex::test
