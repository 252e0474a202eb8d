#include "jorm/File.h"

#include "jorm/win32/FileTime.h"
#include "jorm/win32/Handles.h"

namespace quorvex {
namespace {

using os::AsHandle;

// The system error can't carry this: a read at the end of a file succeeds.
thread_local bool t_atEndOfFile = false;

DWORD AccessOf(uint32_t flags) {
    return (flags & kFileRead ? GENERIC_READ : 0) | (flags & kFileWrite ? GENERIC_WRITE : 0) |
           (flags & kFileExclusive ? GENERIC_EXECUTE : 0);
}

DWORD DispositionOf(uint32_t flags) {
    if (!(flags & kFileCreate)) return flags & kFileTruncate ? TRUNCATE_EXISTING : OPEN_EXISTING;
    if (flags & kFileExclusive) return CREATE_NEW;
    return flags & kFileTruncate ? CREATE_ALWAYS : OPEN_ALWAYS;
}

DWORD OptionsOf(uint32_t flags, uint32_t attributes) {
    DWORD options = FILE_ATTRIBUTE_NORMAL;
    if (attributes & kFileReadOnly) options |= FILE_ATTRIBUTE_READONLY;
    if (attributes & kFileHidden) options |= FILE_ATTRIBUTE_HIDDEN;
    if (attributes & kFileSystem) options |= FILE_ATTRIBUTE_SYSTEM;
    if (attributes & kFileDeleteOnClose) options |= FILE_FLAG_DELETE_ON_CLOSE;
    if (flags & kFileUnbuffered) options |= FILE_FLAG_NO_BUFFERING;
    if (flags & kFileAsync) options |= FILE_FLAG_OVERLAPPED;
    return options;
}

// The system's records of an open file and of a folder's entry share these members.
template <typename SystemInfo>
JORM_FINFO_T InfoOf(const SystemInfo& system, FileType type) {
    const DWORD attributes = system.dwFileAttributes;
    return {.type = type,
            .protection = (attributes & FILE_ATTRIBUTE_READONLY ? kFileReadOnly : kFileReadWrite) |
                          (attributes & FILE_ATTRIBUTE_HIDDEN ? kFileHidden : 0),
            .size = os::JoinWords(system.nFileSizeHigh, system.nFileSizeLow),
            .accessed = os::FromFileTime(system.ftLastAccessTime),
            .created = os::FromFileTime(system.ftCreationTime),
            .written = os::FromFileTime(system.ftLastWriteTime)};
}

std::optional<FileType> TypeOfOpenFile(HANDLE file) {
    switch (GetFileType(file)) {
    case FILE_TYPE_UNKNOWN: return std::nullopt;
    case FILE_TYPE_DISK: return FileType::Disk;
    case FILE_TYPE_CHAR: return FileType::Device;
    case FILE_TYPE_PIPE: return FileType::Pipe;
    default: return FileType::Other;
    }
}

FileType TypeOfEntry(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return FileType::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileType::Directory;
    return attributes & FILE_ATTRIBUTE_DEVICE ? FileType::Device : FileType::Regular;
}

struct Search {
    HANDLE handle = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA entry{};
    bool entryIsUnread = true;  // starting a search already finds its first entry
};

}  // namespace

JORM_FILE JORM_OpenFile(const std::string& path, uint32_t flags, uint32_t attributes) {
    if ((flags & kFileExclusive) && !(flags & kFileCreate)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return kInvalidFile;
    }
    const HANDLE handle =
        CreateFileA(path.c_str(), AccessOf(flags), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, DispositionOf(flags), OptionsOf(flags, attributes), nullptr);
    const auto file = reinterpret_cast<JORM_FILE>(handle);
    if (flags & kFileAppend) JORM_FileSeek(file, 0, SeekFrom::End);
    return file;
}

bool JORM_CloseFile(JORM_FILE file) {
    if (file == kInvalidFile) return false;
    os::Forget(file);
    return CloseHandle(AsHandle(file));
}

std::optional<size_t> JORM_ReadFile(JORM_FILE file, std::span<uint8_t> buffer) {
    DWORD count = 0;
    t_atEndOfFile = false;
    if (file == kInvalidFile ||
        !ReadFile(AsHandle(file), buffer.data(), os::TransferSize(buffer.size()), &count, nullptr)) {
        return std::nullopt;
    }
    t_atEndOfFile = count == 0 && !buffer.empty();
    return count;
}

std::optional<size_t> JORM_WriteFile(JORM_FILE file, std::span<const uint8_t> data) {
    DWORD count = 0;
    if (file == kInvalidFile ||
        !WriteFile(AsHandle(file), data.data(), os::TransferSize(data.size()), &count, nullptr)) {
        return std::nullopt;
    }
    return count;
}

// The system gathers only for unbuffered files, in whole pages, so the pieces go one after another.
std::optional<size_t> JORM_WriteFileGathered(JORM_FILE file,
                                             std::span<const std::span<const uint8_t>> pieces) {
    size_t total = 0;
    for (const std::span<const uint8_t> piece : pieces) {
        const std::optional<size_t> count = JORM_WriteFile(file, piece);
        if (!count) return total > 0 ? std::optional(total) : std::nullopt;
        total += *count;
        if (*count < piece.size()) break;
    }
    return total;
}

std::optional<uint64_t> JORM_FileSeek(JORM_FILE file, int64_t offset, SeekFrom origin) {
    LARGE_INTEGER position;
    if (file == kInvalidFile ||
        !SetFilePointerEx(AsHandle(file), {.QuadPart = offset}, &position, static_cast<DWORD>(origin))) {
        return std::nullopt;
    }
    return position.QuadPart;
}

bool JORM_FlushFile(JORM_FILE file) {
    return file != kInvalidFile && FlushFileBuffers(AsHandle(file));
}

std::optional<JORM_FINFO_T> JORM_FileStat(JORM_FILE file) {
    if (file == kInvalidFile) return std::nullopt;
    const auto type = TypeOfOpenFile(AsHandle(file));
    BY_HANDLE_FILE_INFORMATION system;
    if (!type || !GetFileInformationByHandle(AsHandle(file), &system)) return std::nullopt;

    JORM_FINFO_T info = InfoOf(system, *type);
    info.device = system.dwVolumeSerialNumber;
    info.links = system.nNumberOfLinks;
    info.index = os::JoinWords(system.nFileIndexHigh, system.nFileIndexLow);
    return info;
}

bool JORM_FileIsEOF(JORM_FILE file) {
    return file != kInvalidFile && t_atEndOfFile;
}

bool JORM_DeleteFile(const std::string& path) {
    return DeleteFileA(path.c_str());
}

bool JORM_CopyFile(const std::string& source, const std::string& destination, bool failIfExists) {
    return CopyFileA(source.c_str(), destination.c_str(), failIfExists);
}

bool JORM_MoveFile(const std::string& source, const std::string& destination) {
    return MoveFileA(source.c_str(), destination.c_str());
}

bool JORM_ReplaceFile(const std::string& source, const std::string& destination) {
    return MoveFileExA(source.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool JORM_AccessFile(const std::string& path, uint32_t mode) {
    if (mode & ~(kAccessRead | kAccessWrite)) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // On a folder the attribute protects nothing.
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    return !(readOnly && (mode & kAccessWrite));
}

bool JORM_MakeDir(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr);
}

bool JORM_RemoveDir(const std::string& path) {
    return RemoveDirectoryA(path.c_str());
}

JORM_HANDLE JORM_OpenDir(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string pattern = path + (os::IsPathSeparator(path.back()) ? "*" : "/*");
    auto search = std::make_unique<Search>();
    search->handle = FindFirstFileA(pattern.c_str(), &search->entry);
    return search->handle == INVALID_HANDLE_VALUE ? nullptr : search.release();
}

std::optional<DirectoryEntry> JORM_ReadDir(JORM_HANDLE directory) {
    auto* search = static_cast<Search*>(directory);
    if (!search) return std::nullopt;
    WIN32_FIND_DATAA& entry = search->entry;
    if (!std::exchange(search->entryIsUnread, false) && !FindNextFileA(search->handle, &entry)) {
        return std::nullopt;
    }
    return DirectoryEntry{entry.cFileName, InfoOf(entry, TypeOfEntry(entry.dwFileAttributes))};
}

bool JORM_CloseDir(JORM_HANDLE directory) {
    const std::unique_ptr<Search> search(static_cast<Search*>(directory));
    return search && FindClose(search->handle);
}

bool os::IsPathSeparator(char character) {
    return character == '/' || character == '\\';
}

}  // namespace quorvex
