// Local files that refuse what is written to them.
#include <sys/resource.h>

#include <quorvex/search.h>

#include <csignal>

#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using PictureFile = DeviceTest;

// While it lives, no file of this process grows past a few bytes, and a write beyond that fails.
class SmallFiles {
public:
    explicit SmallFiles(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit small{bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    SmallFiles(const SmallFiles&) = delete;
    ~SmallFiles() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_limit{};
    void (*m_signal)(int);
};

TEST_F(PictureFile, AFailedWriteRemovesOnlyAFileThatItMade) {
    const Wire picture = Pattern(5000);
    device.Reply(0x111149, picture);
    const TempFolder folder;

    // A path that is there already: a link to a device that takes no bytes. Both stay.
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
    EXPECT_EQ(folder.Read("old.jpg"), picture.Slice(0, 100)) << "emptied, then written as far as it went";
    EXPECT_FALSE(folder.Has("new.jpg"));
    EXPECT_OK(ZAFO_DVR_GetPicture(user, "p1", folder.Path("new.jpg").c_str()));
    EXPECT_EQ(folder.Read("new.jpg"), picture);
}

}  // namespace
}  // namespace quorvex::test
