#include "jorm/File.h"

namespace quorvex {
namespace {

// Returns the count written, short only when a write failed.
size_t WriteAll(JORM_FILE file, std::span<const uint8_t> data) {
    size_t written = 0;
    while (written < data.size()) {
        const size_t count = JORM_WriteFile(file, data.subspan(written)).value_or(0);
        if (count == 0) break;
        written += count;
    }
    return written;
}

}  // namespace

File::File(const std::string& path, uint32_t flags, uint32_t attributes)
    : m_handle(JORM_OpenFile(path, flags, attributes)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_handle = std::exchange(other.m_handle, kInvalidFile);
    }
    return *this;
}

std::optional<size_t> File::Read(std::span<uint8_t> buffer) {
    size_t total = 0;
    do {
        const std::optional<size_t> count = JORM_ReadFile(m_handle, buffer.subspan(total));
        if (!count) return std::nullopt;
        if (*count == 0) break;
        total += *count;
    } while (total < buffer.size());
    return total;
}

bool File::Write(std::span<const uint8_t> data) {
    return WriteAll(m_handle, data) == data.size() && IsOpen();
}

size_t File::WriteGathered(std::span<const std::span<const uint8_t>> pieces) {
    size_t written = 0;
    for (;;) {
        while (!pieces.empty() && pieces.front().empty())
            pieces = pieces.subspan(1);
        if (pieces.empty() || !IsOpen()) return written;
        size_t count = JORM_WriteFileGathered(m_handle, pieces).value_or(0);
        if (count == 0) return written;
        written += count;
        for (; !pieces.empty() && count >= pieces.front().size(); pieces = pieces.subspan(1))
            count -= pieces.front().size();
        if (count == 0) continue;
        // A short write cut this one: its rest goes alone, and the others together again after it.
        const std::span<const uint8_t> rest = pieces.front().subspan(count);
        const size_t restWritten = WriteAll(m_handle, rest);
        written += restWritten;
        if (restWritten < rest.size()) return written;
        pieces = pieces.subspan(1);
    }
}

std::optional<uint64_t> File::Seek(int64_t offset, SeekFrom origin) {
    return JORM_FileSeek(m_handle, offset, origin);
}

std::optional<uint64_t> File::Size() const {
    const std::optional<JORM_FINFO_T> info = JORM_FileStat(m_handle);
    if (!info) return std::nullopt;
    return info->size;
}

bool File::Flush() {
    return JORM_FlushFile(m_handle);
}

bool File::Close() {
    return IsOpen() && JORM_CloseFile(std::exchange(m_handle, kInvalidFile));
}

}  // namespace quorvex
