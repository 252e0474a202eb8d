#include "base/upload/UploadSource.h"

#include "base/error/LastError.h"

namespace quorvex {
namespace {

constexpr size_t kPathLimit = 260;
// A length word may count itself.
constexpr uint64_t kMaxLength = UINT32_MAX - sizeof(uint32_t);

}  // namespace

UploadSource::UploadSource(Buffer bytes)
    : m_bytes(std::move(bytes)), m_length(static_cast<uint32_t>(m_bytes.size())) {}

std::optional<UploadSource> UploadSource::Open(const std::string& path) {
    if (path.size() >= kPathLimit) return Fail(ZAFO_ERR_OPEN_FILE);
    UploadSource source;
    source.m_file = File::OpenForReading(path);
    const std::optional<uint64_t> size = source.m_file.Size();
    if (!size || *size > kMaxLength) return Fail(ZAFO_ERR_OPEN_FILE);
    source.m_length = static_cast<uint32_t>(*size);
    return source;
}

bool UploadSource::Read(uint64_t offset, MutableBytes target) {
    if (offset > m_length || target.size() > m_length - offset) return Fail(ZAFO_ERR_OPEN_FILE);
    if (!m_file) {
        CopyBytes(target, Bytes(m_bytes).subspan(static_cast<size_t>(offset)));
        return true;
    }
    const bool whole = m_file.Seek(static_cast<int64_t>(offset)) && m_file.Read(target) == target.size();
    return whole || Fail(ZAFO_ERR_OPEN_FILE);
}

}  // namespace quorvex
