#include <sys/resource.h>
#include <unistd.h>

#include <quorvex/sdk.h>
#include <quorvex/tools.h>

#include <fstream>

#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using ConfigFileMemoryTest = DeviceTest;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

size_t MappedBytes() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// In a child process, whose address space can be made too small without harm to the other threads.
TEST_F(ConfigFileMemoryTest, AFileTooLargeForTheMemoryIsAnAllocationFailure) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer's allocator ends the process where an allocation fails";
    GTEST_FLAG_SET(death_test_style, "fast");
    const TempFolder folder;
    const std::string path = folder.Path("config");
    std::ofstream(path).close();
    std::filesystem::resize_file(path, size_t{1} << 30);
    const auto storeInLittleRoom = [&] {
        const rlimit limit{MappedBytes() + (size_t{64} << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        _exit(ZAFO_DVR_SetConfigFile(user, path.c_str()) ? 0 : static_cast<int>(ZAFO_DVR_GetLastError()));
    };
    EXPECT_EXIT(storeInLittleRoom(), testing::ExitedWithCode(ZAFO_ERR_OUT_OF_RESOURCES), "");
    EXPECT_TRUE(device.Commands().empty());
}

}  // namespace
}  // namespace quorvex::test
