#pragma once

#include <optional>
#include <string>

#include "jorm/File.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// What an upload sends: a file, or bytes in memory. Every failure is ZAFO_ERR_OPEN_FILE.
class UploadSource {
public:
    UploadSource() = default;
    // Fewer than 4 GB.
    explicit UploadSource(Buffer bytes);

    // Refuses a path of 260 characters or more, and a file whose length no length word can announce.
    static std::optional<UploadSource> Open(const std::string& path);

    // As it was when the file was opened.
    uint32_t Length() const { return m_length; }

    // Fills the target whole.
    bool Read(uint64_t offset, MutableBytes target);

private:
    File m_file;
    Buffer m_bytes;
    uint32_t m_length = 0;
};

}  // namespace quorvex
