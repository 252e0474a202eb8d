/*
 * Runs the file and folder functions on real files in a temporary folder. The fixture supplies one
 * file holding "abcd" and one path where nothing exists yet, and most tests then read the folder
 * back through the helper, so a result is confirmed apart from the handle that produced it. Files
 * opened as unnamed temporaries close at the end of their statement, before the next line looks at
 * the disk.
 */
#include <gtest/gtest.h>

#include "jorm/Directory.h"
#include "jorm/Time.h"
#include "jorm/bytes/Bytes.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class Files : public testing::Test {
protected:
    // Declared first because the two paths below are initialised from it.
    TempFolder folder;
    std::string existing = folder.Write("existing", "abcd");
    std::string missing = folder.Path("missing");
};

TEST_F(Files, FlagsDecideWhatOpeningDoes) {
    const struct {
        uint32_t flags;
        const char* afterWritingX;  // to the existing file; null when it is refused
        bool createsMissing;
    } cases[] = {
        {0, "Xbcd", false},
        {kFileAppend, "abcdX", false},
        {kFileTruncate, "X", false},
        {kFileCreate, "Xbcd", true},
        {kFileCreate | kFileAppend, "abcdX", true},
        {kFileCreate | kFileTruncate, "X", true},
        {kFileCreate | kFileExclusive, nullptr, true},
        {kFileExclusive, nullptr, false},
    };
    for (const auto& [flags, after, createsMissing] : cases) {
        SCOPED_TRACE(flags);
        folder.Write("existing", "abcd");
        // A refused open shows up here as a failed write, and the text must then still be "abcd".
        EXPECT_EQ(File(existing, kFileWrite | flags).Write(Text("X")), after != nullptr);
        EXPECT_EQ(folder.ReadText("existing"), after ? after : "abcd");
        EXPECT_EQ(File(missing, kFileWrite | flags).IsOpen(), createsMissing);
        // Succeeds only if the open above made the file, and clears the path for the next row.
        EXPECT_EQ(JORM_DeleteFile(missing), createsMissing);
    }
    EXPECT_FALSE(File::OpenForReading(folder.Path()));
    EXPECT_FALSE(File::OpenForReading(existing).Write(Text("X")));
}

TEST_F(Files, ReadToTheEndAndSeekBeyondFourGigabytes) {
    File file(existing, kFileRead | kFileWrite | kFileAppend);
    uint8_t bytes[8];
    // Opening with kFileAppend starts at the end, so 4 - 3 gives position 1.
    EXPECT_EQ(file.Seek(-3, SeekFrom::Current), 1u);
    // Lands at position 1 in spite of kFileAppend, which sets the starting place and does not
    // force later writes to the end.
    EXPECT_TRUE(file.Write(Text("B")) && file.Flush());
    EXPECT_EQ(file.Read({bytes, 1}), 1u);
    EXPECT_FALSE(JORM_FileIsEOF(file.Get()));
    // The position was 2 after the write and 3 after the first read, so of the 8 bytes asked for
    // just the "d" is left.
    EXPECT_EQ(file.Read(bytes), 1u);
    EXPECT_TRUE(JORM_FileIsEOF(file.Get()));
    EXPECT_EQ(folder.ReadText("existing"), "aBcd");
    EXPECT_EQ(file.Size(), 4u);

    // 5 GiB past the 4 bytes is 5368709124, which a 32-bit position would cut short.
    EXPECT_EQ(file.Seek(int64_t{5} << 30, SeekFrom::End), (uint64_t{5} << 30) + 4);
    EXPECT_FALSE(file.Seek(-1));
    EXPECT_TRUE(file.Close());
    // Once closed, a file reads nothing, has no size and cannot be closed again.
    EXPECT_FALSE(file.Read(bytes) || file.Size() || file.Close());
}

// More pieces than one call of the system takes, some of them empty.
TEST_F(Files, AGatheredWriteKeepsThePiecesInOrder) {
    std::vector<std::string> texts;
    std::string whole;
    for (size_t i = 0; i < 200; ++i) {
        // Lengths run from 0 to 6, so every seventh piece is empty, and the changing letters
        // expose a swapped piece.
        texts.emplace_back(i % 7, static_cast<char>('a' + i % 26));
        whole += texts.back();
    }
    // The spans point into the strings, so they are taken after the vector has stopped growing; a
    // reallocation would leave them dangling.
    std::vector<std::span<const uint8_t>> pieces;
    for (const std::string& text : texts)
        pieces.push_back(BytesOfText(text));

    File file = File::Create(missing);
    EXPECT_EQ(file.WriteGathered(pieces), whole.size());
    EXPECT_EQ(file.WriteGathered({}), 0u);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(folder.ReadText("missing"), whole);
    EXPECT_EQ(file.WriteGathered(pieces), 0u);
}

TEST_F(Files, AttributesApplyToANewFile) {
    const File readOnly(missing, kFileWrite | kFileCreate, kFileReadOnly);
    const JORM_FINFO_T info = JORM_FileStat(readOnly.Get()).value();
    EXPECT_EQ(info.type, FileType::Disk);
    EXPECT_EQ(info.protection, kFileReadOnly);
    EXPECT_EQ(info.links, 1u);
    for (const JORM_TIME_T time : {info.created, info.written, info.accessed}) {
        EXPECT_LT(std::abs(JORM_TimeToSec(JORM_TimeNow() - time)), 3600);
    }
    // Windows does not delete a read-only file, so the permission is given back before cleaning
    // up.
    std::filesystem::permissions(missing, std::filesystem::perms::owner_all);

    EXPECT_TRUE(File(folder.Path("scratch"), kFileWrite | kFileCreate, kFileDeleteOnClose).Write(Text("x")));
    EXPECT_FALSE(folder.Has("scratch"));
}

TEST_F(Files, CopyingAndMovingNeverDestroyUnasked) {
    const std::string other = folder.Write("other", "a longer text");
    EXPECT_FALSE(JORM_MoveFile(existing, other));
    EXPECT_FALSE(JORM_CopyFile(existing, other, true));
    EXPECT_FALSE(JORM_CopyFile(missing, other, false));
    // Copying a file onto itself must fail before the target is truncated, or the source would be
    // lost with it.
    EXPECT_FALSE(JORM_CopyFile(other, other, false));
    EXPECT_EQ(folder.ReadText("other"), "a longer text");

    EXPECT_TRUE(JORM_CopyFile(existing, other, false));
    EXPECT_TRUE(JORM_MoveFile(other, missing));
    EXPECT_EQ(folder.ReadText("missing"), "abcd");
    EXPECT_FALSE(JORM_AccessFile(other));
    EXPECT_TRUE(JORM_AccessFile(missing, kAccessRead | kAccessWrite));
    // An unsupported mode is refused even though the file is there.
    EXPECT_FALSE(JORM_AccessFile(missing, 1));
}

TEST_F(Files, AReplacementTakesTheFilesPlaceWhetherOrNotItIsThere) {
    const std::string other = folder.Write("other", "a longer text");
    EXPECT_TRUE(JORM_ReplaceFile(other, existing));
    EXPECT_EQ(folder.ReadText("existing"), "a longer text");
    EXPECT_FALSE(folder.Has("other"));
    EXPECT_TRUE(JORM_ReplaceFile(existing, missing));
    EXPECT_EQ(folder.ReadText("missing"), "a longer text");
    // The source was moved away just above, and its absence must not cost the target its text.
    EXPECT_FALSE(JORM_ReplaceFile(existing, missing));
    EXPECT_EQ(folder.ReadText("missing"), "a longer text");
}

TEST_F(Files, FoldersAreMadeListedAndRemoved) {
    ASSERT_TRUE(JORM_MakeDir(folder.Path("inner")));
    EXPECT_FALSE(JORM_MakeDir(folder.Path("two/levels")));
    for (const std::string& path : {folder.Path(), folder.Path() + "/"}) {
        std::map<std::string, JORM_FINFO_T> entries;
        for (const DirectoryEntry& entry : ListDirectory(path)) {
            // Keyed by name, so the order of the listing does not matter.
            entries[entry.name] = entry.info;
        }
        EXPECT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries["inner"].type, FileType::Directory);
        EXPECT_EQ(entries["existing"].type, FileType::Regular);
        EXPECT_EQ(entries["existing"].size, 4u);
        EXPECT_EQ(entries["existing"].protection, kFileReadWrite);
    }
    EXPECT_TRUE(ListDirectory(missing).empty());
    EXPECT_FALSE(JORM_RemoveDir(folder.Path()));
    EXPECT_TRUE(JORM_RemoveDir(folder.Path("inner")));
}

TEST(ModuleFolder, IsThatOfTheProgramWhichHoldsTheCode) {
    const std::string program = JORM_GetCurExePath().value();
    // Cutting off the folder's length must leave the bare program name, which holds only if the
    // folder includes its final separator.
    EXPECT_TRUE(program.substr(ModuleFolder().size()).starts_with("jorm_test")) << program;
    EXPECT_EQ(FolderOf("plain"), "");
}

}  // namespace
}  // namespace quorvex::test
