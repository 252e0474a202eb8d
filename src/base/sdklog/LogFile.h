#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jorm/File.h"

namespace quorvex {

// The numbered log files of one folder. For one thread at a time.
class LogFile {
public:
    static constexpr uint64_t kDefaultMaxSize = 2 * 1024 * 1024;

    // Null is the default folder, and missing levels are made. False, and no change, for a folder that is
    // too long (ZAFO_ERR_PARAMETER) or can't be made (ZAFO_ERR_DIRECTORY).
    // Cycling reuses ten files; otherwise each full file is kept under a time-stamped name.
    bool SetLogFolder(const char* folder, bool cycling, uint64_t maxSize = kDefaultMaxSize);

    // A line that can't be written is lost, and the next one tries again.
    void WriteLogFile(std::string_view line);

    // The numbering goes on when a folder is set again.
    void Close() { m_file.Close(); }

private:
    std::string PathWith(std::string_view suffix) const;
    void Rotate();

    std::string m_folder;
    bool m_cycling = true;
    uint64_t m_maxSize = kDefaultMaxSize;
    uint32_t m_number = 1;
    File m_file;
};

}  // namespace quorvex
