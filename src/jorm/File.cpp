#include "jorm/File.h"

namespace quorvex {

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
    while (!data.empty()) {
        const size_t count = JORM_WriteFile(m_handle, data).value_or(0);
        if (count == 0) return false;
        data = data.subspan(count);
    }
    return IsOpen();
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
