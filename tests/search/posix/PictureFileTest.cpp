// Local files that refuse what is written to them.
#include <quorvex/search.h>

#include "support/DeviceTest.h"
#include "support/TempFolder.h"
#include "support/posix/SmallFiles.h"

namespace quorvex::test {
namespace {

using PictureFile = DeviceTest;

TEST_F(PictureFile, AFailedWriteLeavesWhatWasThereAndNothingElse) {
    const Wire picture = Pattern(5000);
    device.Reply(0x111149, picture);
    const TempFolder folder;

    // A link to a device that takes no bytes: written in place, and both stay.
    const std::string full = folder.Path("full.jpg");
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_FAILS(ZAFO_DVR_GetPicture(user, "p1", full.c_str()), ZAFO_ERR_WRITE_FILE);
    EXPECT_TRUE(std::filesystem::is_symlink(full));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const std::string old = folder.Write("old.jpg", "an older picture");
    {
        const SmallFiles small(100);
        EXPECT_FAILS(ZAFO_DVR_GetPicture(user, "p1", old.c_str()), ZAFO_ERR_WRITE_FILE);
        EXPECT_FAILS(ZAFO_DVR_GetPicture(user, "p1", folder.Path("new.jpg").c_str()), ZAFO_ERR_WRITE_FILE);
    }
    EXPECT_EQ(folder.ReadText("old.jpg"), "an older picture");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"old.jpg"});
    EXPECT_OK(ZAFO_DVR_GetPicture(user, "p1", folder.Path("new.jpg").c_str()));
    EXPECT_EQ(folder.Read("new.jpg"), picture);
}

}  // namespace
}  // namespace quorvex::test
