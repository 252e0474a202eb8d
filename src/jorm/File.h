// Files and folders. Paths are in the system's code page, and offsets have 64 bits everywhere.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "jorm/Types.h"

namespace quorvex {

// Open flags.
inline constexpr uint32_t kFileRead = 0x1;
inline constexpr uint32_t kFileWrite = 0x2;
inline constexpr uint32_t kFileCreate = 0x4;
inline constexpr uint32_t kFileAppend = 0x8;  // only starts at the end; seeking still works
inline constexpr uint32_t kFileTruncate = 0x10;
inline constexpr uint32_t kFileExclusive = 0x40;  // needs kFileCreate
inline constexpr uint32_t kFileUnbuffered = 0x800;
inline constexpr uint32_t kFileAsync = 0x10000;  // for an IO queue only

// Attributes of a file that is being created, and the protection that is reported.
inline constexpr uint32_t kFileSystem = 0x100;
inline constexpr uint32_t kFileDeleteOnClose = 0x200;
inline constexpr uint32_t kFileReadOnly = 0x1000;
inline constexpr uint32_t kFileReadWrite = 0x6000;
inline constexpr uint32_t kFileHidden = 0x8000;

// Modes of JORM_AccessFile.
inline constexpr uint32_t kAccessExists = 0;
inline constexpr uint32_t kAccessWrite = 2;
inline constexpr uint32_t kAccessRead = 4;

enum class SeekFrom { Start = 0, Current = 1, End = 2 };

enum class FileType : uint32_t {
    Device = 1,
    // Of an open file.
    Disk = 2,
    Pipe = 4,
    Other = 8,
    // Of a folder's entry.
    Link = 64,
    Directory = 256,
    Regular = 512,
};

struct JORM_FINFO_T {
    FileType type;
    uint32_t owner;  // always 0
    uint32_t group;  // always 0
    uint32_t protection;
    uint32_t device;
    uint32_t links;
    uint64_t index;
    uint64_t size;
    JORM_TIME_T accessed;
    JORM_TIME_T created;
    JORM_TIME_T written;
};

struct DirectoryEntry {
    std::string name;
    JORM_FINFO_T info;
};

// Owns an open file. Every operation fails on one that is not open.
class File {
public:
    File() = default;
    File(const std::string& path, uint32_t flags, uint32_t attributes = 0);
    File(File&& other) noexcept : m_handle(std::exchange(other.m_handle, kInvalidFile)) {}
    File& operator=(File&& other) noexcept;
    ~File() { Close(); }

    static File OpenForReading(const std::string& path) { return File(path, kFileRead); }
    // An existing file is emptied.
    static File Create(const std::string& path) {
        return File(path, kFileWrite | kFileCreate | kFileTruncate);
    }
    // Opens for writing and tells whether the file was made here, so that a failure removes only such a
    // file. An existing one is opened with the extra flags.
    static File OpenOrCreate(const std::string& path, bool& created, uint32_t existingFlags = 0) {
        File file(path, kFileWrite | kFileCreate | kFileExclusive);
        created = file.IsOpen();
        if (!created) file = File(path, kFileWrite | existingFlags);
        return file;
    }

    bool IsOpen() const { return m_handle != kInvalidFile; }
    explicit operator bool() const { return IsOpen(); }
    JORM_FILE Get() const { return m_handle; }

    // Fills the buffer unless the file ends first, and returns the count.
    std::optional<size_t> Read(std::span<uint8_t> buffer);
    // True when all of it was written.
    bool Write(std::span<const uint8_t> data);
    // The pieces one after another, in as few calls as the system allows. Returns the count written: all
    // of it, or what came before the byte that failed.
    size_t WriteGathered(std::span<const std::span<const uint8_t>> pieces);
    // Returns the new position.
    std::optional<uint64_t> Seek(int64_t offset, SeekFrom origin = SeekFrom::Start);
    std::optional<uint64_t> Size() const;
    // Writes are not buffered in the process; this waits for the disk.
    bool Flush();
    bool Close();

private:
    JORM_FILE m_handle = kInvalidFile;
};

// Supplied by each platform.

JORM_FILE JORM_OpenFile(const std::string& path, uint32_t flags, uint32_t attributes = 0);
bool JORM_CloseFile(JORM_FILE file);
// The count may be short; a read at the end gives 0.
std::optional<size_t> JORM_ReadFile(JORM_FILE file, std::span<uint8_t> buffer);
std::optional<size_t> JORM_WriteFile(JORM_FILE file, std::span<const uint8_t> data);
// Writes the pieces in order and returns the count of bytes, which may be short like JORM_WriteFile's.
std::optional<size_t> JORM_WriteFileGathered(JORM_FILE file,
                                             std::span<const std::span<const uint8_t>> pieces);
std::optional<uint64_t> JORM_FileSeek(JORM_FILE file, int64_t offset, SeekFrom origin);
bool JORM_FlushFile(JORM_FILE file);
std::optional<JORM_FINFO_T> JORM_FileStat(JORM_FILE file);
// Whether the calling thread's last read met the end of its file.
bool JORM_FileIsEOF(JORM_FILE file);

bool JORM_DeleteFile(const std::string& path);
bool JORM_CopyFile(const std::string& source, const std::string& destination, bool failIfExists);
// Never replaces a file.
bool JORM_MoveFile(const std::string& source, const std::string& destination);
// Puts the source in the destination's place in one step, on the same volume. A destination that is a link
// has what it names replaced, and a replaced file's permissions stay where the system has them.
bool JORM_ReplaceFile(const std::string& source, const std::string& destination);
bool JORM_AccessFile(const std::string& path, uint32_t mode = kAccessExists);
// One level; fails when it exists.
bool JORM_MakeDir(const std::string& path);
bool JORM_RemoveDir(const std::string& path);

// Null on failure. The entries include "." and "..".
JORM_HANDLE JORM_OpenDir(const std::string& path);
std::optional<DirectoryEntry> JORM_ReadDir(JORM_HANDLE directory);
bool JORM_CloseDir(JORM_HANDLE directory);

}  // namespace quorvex
