// Local files that take fewer bytes than the device sends.
#include <sys/stat.h>

#include <quorvex/tools.h>

#include "support/DeviceTest.h"
#include "support/TempFolder.h"
#include "support/posix/SmallFiles.h"

namespace quorvex::test {
namespace {

using FileReplace = DeviceTest;

mode_t PermissionsOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & ALLPERMS;
}

TEST_F(FileReplace, OnlyAWholeReplyTakesTheCallersFilesPlace) {
    const ZAFO_DVR_JPEG_PARAM jpeg{2, 3};
    const struct {
        uint32_t command;
        std::function<ZAFO_BOOL(const char*)> fetch;
    } exports[] = {
        {0x20A00, [&](const char* path) { return ZAFO_DVR_GetConfigFile(user, path); }},
        {0x30009, [&](const char* path) { return ZAFO_DVR_CaptureJPEGPicture(user, 1, &jpeg, path); }},
    };
    for (const auto& [command, fetch] : exports) {
        const TempFolder folder;
        const Wire reply = Pattern(5000);
        device.Reply(command, reply);
        const std::string old = folder.Write("old", "what the caller had");
        chmod(old.c_str(), S_IRUSR | S_IWUSR);
        {
            const SmallFiles small(100);
            EXPECT_FAILS(fetch(old.c_str()), ZAFO_ERR_WRITE_FILE) << command;
            EXPECT_FAILS(fetch(folder.Path("new").c_str()), ZAFO_ERR_WRITE_FILE) << command;
        }
        EXPECT_EQ(folder.ReadText("old"), "what the caller had") << command;
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"old"}) << command;

        EXPECT_OK(fetch(old.c_str()));
        EXPECT_EQ(folder.Read("old"), reply) << command;
        EXPECT_EQ(PermissionsOf(old), static_cast<mode_t>(S_IRUSR | S_IWUSR)) << command;
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"old"}) << command;
    }
}

}  // namespace
}  // namespace quorvex::test
