#include "base/sdklog/LogFile.h"

#include <algorithm>
#include <cstdio>

#include "base/error/LastError.h"
#include "base/sdklog/DefaultLogFolder.h"
#include "jorm/Time.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {
namespace {

constexpr size_t kLongestFolder = 256;
// The first file is never reused, so that the start of a long run stays on record.
constexpr uint32_t kFirstCycledNumber = 2;
constexpr uint32_t kLastCycledNumber = 10;
constexpr std::string_view kBeingWritten = "_W";

std::string TimeStamp() {
    const JORM_TIME_EXP_T now = LocalTimeNow();
    char text[80];
    std::snprintf(text, sizeof text, "_%02d%02d_%02d%02d%02d%03d", now.month + 1, now.day, now.hour,
                  now.minute, now.second, now.microsecond);
    return text;
}

// Each level in turn, since the platform makes one at a time. Those that exist, and a drive name, fail
// harmlessly; what counts is whether the whole folder is there at the end.
bool MakeEveryLevel(const std::string& folder) {
    for (size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1)) {
        JORM_MakeDir(folder.substr(0, end));
    }
    return JORM_AccessFile(folder);
}

}  // namespace

bool LogFile::SetLogFolder(const char* folder, bool cycling, uint64_t maxSize) {
    std::string path = folder ? folder : kDefaultLogFolder;
    if (path.size() > kLongestFolder) return Fail(ZAFO_ERR_PARAMETER);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.ends_with('/')) path += '/';

    if (!MakeEveryLevel(path)) return Fail(ZAFO_ERR_DIRECTORY);
    if (path != m_folder) Close();
    m_folder = std::move(path);
    m_cycling = cycling;
    m_maxSize = maxSize;
    return true;
}

void LogFile::WriteLogFile(std::string_view line) {
    // Asking the file, rather than counting, copes with one that was emptied from outside.
    if (m_file && m_file.Seek(0, SeekFrom::End).value_or(0) + line.size() > m_maxSize) Rotate();
    if (!m_file) {
        JORM_DeleteFile(PathWith(""));
        m_file = File::Create(PathWith(kBeingWritten));
    }
    m_file.Write(BytesOfText(line));
}

std::string LogFile::PathWith(std::string_view suffix) const {
    return m_folder + "PrivateSdkLog_" + std::to_string(m_number).append(suffix) + ".log";
}

void LogFile::Rotate() {
    Close();
    JORM_MoveFile(PathWith(kBeingWritten), PathWith(m_cycling ? "" : TimeStamp()));
    m_number = m_cycling ? std::max(m_number % kLastCycledNumber + 1, kFirstCycledNumber) : m_number + 1;
}

}  // namespace quorvex
