#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "jorm/Directory.h"
#include "jorm/Platform.h"
#include "jorm/Time.h"
#include "jorm/posix/PlainCalls.h"
#include "jorm/posix/Posix.h"

namespace quorvex {
namespace {

using os::Descriptor;
using os::Uninterrupted;

static_assert(sizeof(off_t) == 8, "recordings are larger than 2 GB: build with _FILE_OFFSET_BITS=64");

constexpr size_t kCopyChunk = 64 * 1024;
// Enough for what one receive brings. A longer list goes in more calls.
constexpr size_t kPiecesAtOnce = 64;
static_assert(kPiecesAtOnce <= IOV_MAX);

thread_local bool lastReadMetEnd = false;

int SystemFlags(uint32_t flags) {
    int result = O_CLOEXEC | O_NOCTTY;
    if (flags & kFileWrite) result |= flags & kFileRead ? O_RDWR : O_WRONLY;
    if (flags & kFileCreate) result |= O_CREAT;
    if (flags & kFileExclusive) result |= O_EXCL;
    if (flags & kFileTruncate) result |= O_TRUNC;
    // O_DIRECT would refuse unaligned buffers, and some file systems altogether.
    if (flags & kFileUnbuffered) result |= O_DSYNC;
    return result;
}

std::optional<size_t> CountOf(int64_t result) {
    if (result < 0) return std::nullopt;
    return static_cast<size_t>(result);
}

std::optional<std::string> ReadLink(const std::string& link) {
    char target[PATH_MAX];
    const auto length = CountOf(readlink(link.c_str(), target, sizeof target));
    if (!length || *length == sizeof target) return std::nullopt;
    return std::string(target, *length);
}

JORM_TIME_T TimeOf(const timespec& time) {
    constexpr int64_t kNanosPerMicro = 1000;
    return JORM_TimeFromSec(time.tv_sec) + time.tv_nsec / kNanosPerMicro;
}

// The time of the last status change stands in where the file system records no birth.
JORM_TIME_T CreationTime(int folder, const char* name, const struct stat& status) {
    struct statx extended {};
    const bool known =
        statx(folder, name, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME);
    return TimeOf(known ? timespec{extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec} : status.st_ctim);
}

// The members that open files and folder entries have in common.
JORM_FINFO_T CommonInfo(const struct stat& status, std::string_view name) {
    const bool hidden = name.starts_with('.') && name != "." && name != "..";
    return {
        .protection =
            (status.st_mode & S_IWUSR ? kFileReadWrite : kFileReadOnly) | (hidden ? kFileHidden : 0),
        .size = static_cast<uint64_t>(status.st_size),
        .accessed = TimeOf(status.st_atim),
        .written = TimeOf(status.st_mtim),
    };
}

FileType OpenFileType(mode_t mode) {
    if (S_ISREG(mode) || S_ISBLK(mode)) return FileType::Disk;
    if (S_ISCHR(mode)) return FileType::Device;
    return S_ISFIFO(mode) ? FileType::Pipe : FileType::Other;
}

FileType EntryType(mode_t mode) {
    if (S_ISLNK(mode)) return FileType::Link;
    if (S_ISDIR(mode)) return FileType::Directory;
    return S_ISCHR(mode) || S_ISBLK(mode) ? FileType::Device : FileType::Regular;
}

bool CopyContents(File& source, File& destination) {
    std::vector<uint8_t> chunk(kCopyChunk);
    while (const auto count = source.Read(chunk)) {
        if (*count == 0) return true;
        if (!destination.Write({chunk.data(), *count})) break;
    }
    return false;
}

bool Refuse(int error) {
    errno = error;
    return false;
}

}  // namespace

JORM_FILE JORM_OpenFile(const std::string& path, uint32_t flags, uint32_t attributes) {
    if ((flags & kFileExclusive) && !(flags & kFileCreate)) {
        errno = EINVAL;
        return kInvalidFile;
    }
    const mode_t mode = attributes & kFileReadOnly ? 0444 : 0666;
    const int file = Uninterrupted([&] { return open(path.c_str(), SystemFlags(flags), mode); });
    if (file < 0) return kInvalidFile;
    if (struct stat status{}; fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(file);
        errno = EISDIR;
        return kInvalidFile;
    }
    // The name goes now, and the contents with the last descriptor.
    if (attributes & kFileDeleteOnClose) unlink(path.c_str());
    if (flags & kFileAppend) lseek(file, 0, SEEK_END);
    return file;
}

bool JORM_CloseFile(JORM_FILE file) {
    return os::CloseDescriptor(file);
}

std::optional<size_t> JORM_ReadFile(JORM_FILE file, std::span<uint8_t> buffer) {
    const auto count =
        CountOf(Uninterrupted([&] { return read(Descriptor(file), buffer.data(), buffer.size()); }));
    lastReadMetEnd = count == 0 && !buffer.empty();
    return count;
}

std::optional<size_t> JORM_WriteFile(JORM_FILE file, std::span<const uint8_t> data) {
    return CountOf(Uninterrupted([&] { return write(Descriptor(file), data.data(), data.size()); }));
}

std::optional<size_t> JORM_WriteFileGathered(JORM_FILE file,
                                             std::span<const std::span<const uint8_t>> pieces) {
    std::array<iovec, kPiecesAtOnce> vectors;
    const size_t count = std::min(pieces.size(), vectors.size());
    for (size_t i = 0; i < count; ++i)
        vectors[i] = {const_cast<uint8_t*>(pieces[i].data()), pieces[i].size()};
    return CountOf(Uninterrupted(
        [&] { return os::PlainWriteGathered(Descriptor(file), vectors.data(), static_cast<int>(count)); }));
}

std::optional<uint64_t> JORM_FileSeek(JORM_FILE file, int64_t offset, SeekFrom origin) {
    static_assert(SEEK_SET == 0 && SEEK_CUR == 1 && SEEK_END == 2);
    const off_t position = lseek(Descriptor(file), offset, static_cast<int>(origin));
    if (position < 0) return std::nullopt;
    return static_cast<uint64_t>(position);
}

bool JORM_FlushFile(JORM_FILE file) {
    return Uninterrupted([&] { return fsync(Descriptor(file)); }) == 0;
}

std::optional<JORM_FINFO_T> JORM_FileStat(JORM_FILE file) {
    struct stat status {};
    if (fstat(Descriptor(file), &status) != 0) return std::nullopt;
    const std::string path = ReadLink("/proc/self/fd/" + std::to_string(file)).value_or("");
    JORM_FINFO_T info = CommonInfo(status, path.substr(FolderOf(path).size()));
    info.type = OpenFileType(status.st_mode);
    info.device = static_cast<uint32_t>(status.st_dev);
    info.links = static_cast<uint32_t>(status.st_nlink);
    info.index = status.st_ino;
    info.created = CreationTime(Descriptor(file), "", status);
    return info;
}

bool JORM_FileIsEOF(JORM_FILE file) {
    return file != kInvalidFile && lastReadMetEnd;
}

bool JORM_DeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool JORM_CopyFile(const std::string& source, const std::string& destination, bool failIfExists) {
    File from = File::OpenForReading(source);
    struct stat original {};
    if (!from || fstat(Descriptor(from.Get()), &original) != 0) return false;
    // Emptying the destination would destroy the source.
    if (struct stat existing{}; stat(destination.c_str(), &existing) == 0 &&
                                existing.st_dev == original.st_dev && existing.st_ino == original.st_ino) {
        return Refuse(EINVAL);
    }
    File to(destination, kFileWrite | kFileCreate | (failIfExists ? kFileExclusive : kFileTruncate));
    if (!to) return false;
    // Before the contents, so that a private file is never readable by others.
    fchmod(Descriptor(to.Get()), original.st_mode & ACCESSPERMS);
    return CopyContents(from, to) && to.Close();
}

bool JORM_MoveFile(const std::string& source, const std::string& destination) {
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EXDEV) return JORM_CopyFile(source, destination, true) && JORM_DeleteFile(source);
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Some file systems can't refuse to replace by themselves.
    if (JORM_AccessFile(destination)) return Refuse(EEXIST);
    return std::rename(source.c_str(), destination.c_str()) == 0;
}

bool JORM_ReplaceFile(const std::string& source, const std::string& destination) {
    std::string target = destination;
    if (char* resolved = realpath(destination.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    // The new file would otherwise show a private one to everybody.
    if (struct stat existing{};
        stat(target.c_str(), &existing) == 0 && chmod(source.c_str(), existing.st_mode & ALLPERMS) != 0) {
        return false;
    }
    return std::rename(source.c_str(), target.c_str()) == 0;
}

bool JORM_AccessFile(const std::string& path, uint32_t mode) {
    if (mode & ~(kAccessRead | kAccessWrite)) return Refuse(EINVAL);
    return access(path.c_str(), (mode & kAccessRead ? R_OK : 0) | (mode & kAccessWrite ? W_OK : 0)) == 0;
}

bool JORM_MakeDir(const std::string& path) {
    return mkdir(path.c_str(), ACCESSPERMS) == 0;
}

bool JORM_RemoveDir(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

JORM_HANDLE JORM_OpenDir(const std::string& path) {
    return opendir(path.c_str());
}

std::optional<DirectoryEntry> JORM_ReadDir(JORM_HANDLE directory) {
    if (!directory) return std::nullopt;
    DIR* const stream = static_cast<DIR*>(directory);
    const int folder = dirfd(stream);
    if (folder < 0) return std::nullopt;
    while (const dirent* entry = readdir(stream)) {
        struct stat status {};
        // It may have been deleted since it was listed.
        if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        JORM_FINFO_T info = CommonInfo(status, entry->d_name);
        info.type = EntryType(status.st_mode);
        info.created = CreationTime(folder, entry->d_name, status);
        return DirectoryEntry{entry->d_name, info};
    }
    return std::nullopt;
}

bool JORM_CloseDir(JORM_HANDLE directory) {
    return directory && closedir(static_cast<DIR*>(directory)) == 0;
}

std::optional<std::string> JORM_GetCurExePath() {
    return ReadLink("/proc/self/exe");
}

bool os::IsPathSeparator(char character) {
    return character == '/';
}

}  // namespace quorvex
