// The log's settings, and the thread that carries queued lines to the targets.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "base/sdklog/LogFile.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Thread.h"

namespace quorvex {

enum class LogTarget { Console, Debugger, File };

class LogModule {
public:
    void SetLogLevel(LogLevel level) { m_level = level; }

    // Console or debugger.
    void EnableLogTarget(LogTarget target);
    // See LogFile::SetLogFolder.
    bool EnableLogFile(const char* folder, bool cycling);
    // Writes the lines queued so far first. The writer ends with the last target.
    void DisableLogTarget(LogTarget target);

    // Between these two, lines are refused. The stop writes what is queued and switches the file off.
    void StopLogModule();
    void ResetLogModule() { m_stopped = false; }

    // Queued if a line of this level is wanted, else the reason why not.
    LogResult Admit(LogLevel level) const {
        if (level > m_level.load(std::memory_order_relaxed)) return LogResult::AboveLevel;
        if (m_targets.load(std::memory_order_relaxed) == 0) return LogResult::NoTarget;
        return LogResult::Queued;
    }

    // Starts the writer if need be. A line that finds no room is dropped.
    LogResult PushLogLine(std::string_view line);

private:
    bool IsOn(LogTarget target) const;
    void SwitchOff(LogTarget target);
    LogResult StartLogWriter();
    void StopLogWriter();
    LogResult Enqueue(std::string_view line);
    void Flush();
    void LogWriterThread();
    void WriteLines(const std::string& lines);

    std::atomic<LogLevel> m_level = LogLevel::Info;
    std::atomic<unsigned> m_targets = 0;  // a bit for each
    std::atomic<bool> m_stopped = false;

    std::mutex m_startMutex;  // taken before the others
    Thread m_writer;

    std::mutex m_fileMutex;
    LogFile m_file;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::atomic<bool> m_running = false;
    std::string m_queue;  // lines, each with its terminator
    // Their difference is what the queue and the writer hold together.
    uint64_t m_bytesQueued = 0;
    uint64_t m_bytesWritten = 0;
};

LogModule& GetLogModule();

// The work behind JORM_SetLogOutput.
void SwitchLogOutputs(uint32_t flags, const char* folder);

}  // namespace quorvex
