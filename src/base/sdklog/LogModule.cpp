#include "base/sdklog/LogModule.h"

#include <cassert>
#include <cstdio>

#include "base/sdklog/Version.h"
#include "jorm/Debug.h"
#include "jorm/Runtime.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

constexpr size_t kQueueSize = 2 * 1024 * 1024;

unsigned BitOf(LogTarget target) {
    return 1u << static_cast<unsigned>(target);
}

std::string Banner() {
    char text[32];
    std::snprintf(text, sizeof text, "SDK V%u.%u.%u.%u\n", kSdkVersion >> 24, kSdkVersion >> 16 & 0xFF,
                  kSdkVersion >> 8 & 0xFF, kSdkVersion & 0xFF);
    return text;
}

}  // namespace

LogModule& GetLogModule() {
    static auto& instance = *new LogModule;
    return instance;
}

void SwitchLogOutputs(uint32_t flags, const char* folder) {
    LogModule& log = GetLogModule();
    if (flags == 0) {
        log.StopLogModule();
        log.DisableLogTarget(LogTarget::Debugger);
        return;
    }
    log.ResetLogModule();
    if (flags & kLogToFile) log.EnableLogFile(folder, false);
    if (flags & kLogToDebugger) log.EnableLogTarget(LogTarget::Debugger);
    log.SetLogLevel(LogLevel::Info);
}

bool LogModule::IsOn(LogTarget target) const {
    return (m_targets & BitOf(target)) != 0;
}

void LogModule::EnableLogTarget(LogTarget target) {
    const std::lock_guard lock(m_startMutex);
    m_targets |= BitOf(target);
}

bool LogModule::EnableLogFile(const char* folder, bool cycling) {
    const std::lock_guard startLock(m_startMutex);
    Flush();
    const std::lock_guard fileLock(m_fileMutex);
    if (!m_file.SetLogFolder(folder, cycling)) return false;
    m_targets |= BitOf(LogTarget::File);
    return true;
}

void LogModule::DisableLogTarget(LogTarget target) {
    const std::lock_guard lock(m_startMutex);
    if (!IsOn(target)) return;
    Flush();
    SwitchOff(target);
    if (m_targets == 0) StopLogWriter();
}

void LogModule::SwitchOff(LogTarget target) {
    const std::lock_guard lock(m_fileMutex);
    m_targets &= ~BitOf(target);
    if (target == LogTarget::File) m_file.Close();
}

void LogModule::StopLogModule() {
    const std::lock_guard lock(m_startMutex);
    m_stopped = true;
    StopLogWriter();
    SwitchOff(LogTarget::File);
}

LogResult LogModule::PushLogLine(std::string_view line) {
    if (!m_running) {
        if (const LogResult result = StartLogWriter(); result != LogResult::Queued) return result;
    }
    const std::lock_guard lock(m_queueMutex);
    return m_running ? Enqueue(line) : LogResult::Stopped;
}

LogResult LogModule::StartLogWriter() {
    if (m_stopped) return LogResult::Stopped;
    const std::lock_guard startLock(m_startMutex);
    if (m_running) return LogResult::Queued;
    if (m_stopped) return LogResult::Stopped;
    if (m_targets == 0) return LogResult::NoTarget;

    const std::lock_guard queueLock(m_queueMutex);
    if (!m_writer.Start([this] { LogWriterThread(); }, StackOf(ThreadKind::LogWriter)))
        return LogResult::NoWriter;
    m_running = true;
    return Enqueue(Banner());
}

void LogModule::StopLogWriter() {
    {
        const std::lock_guard lock(m_queueMutex);
        if (!m_running.exchange(false)) return;
    }
    m_queueChanged.notify_all();
    // The writer only writes and never waits, so no join of it closes a ring.
    [[maybe_unused]] const bool joined = m_writer.Join();
    assert(joined);
}

LogResult LogModule::Enqueue(std::string_view line) {
    const size_t size = line.size() + 1;
    if (m_bytesQueued - m_bytesWritten + size > kQueueSize) return LogResult::Full;
    m_queue.reserve(m_queue.size() + size);  // so that a line never goes in without its terminator
    m_queue.append(line).push_back('\0');
    m_bytesQueued += size;
    m_queueChanged.notify_all();
    return LogResult::Queued;
}

void LogModule::Flush() {
    std::unique_lock lock(m_queueMutex);
    m_queueChanged.wait(lock, [this, goal = m_bytesQueued] { return m_bytesWritten >= goal; });
}

void LogModule::LogWriterThread() {
    std::string batch;
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_queueChanged.wait(lock, [this] { return !m_queue.empty() || !m_running; });
        if (m_queue.empty()) break;
        batch.swap(m_queue);
        lock.unlock();
        RunGuarded([&] { WriteLines(batch); });
        lock.lock();
        m_bytesWritten += batch.size();
        batch.clear();
        m_queueChanged.notify_all();
    }
    m_queue.shrink_to_fit();
}

void LogModule::WriteLines(const std::string& lines) {
    for (size_t at = 0; at < lines.size();) {
        // Each line ends in a zero of its own.
        const char* const line = lines.c_str() + at;
        const std::string_view text(line);
        if (IsOn(LogTarget::Console)) std::fputs(line, stdout);
        if (IsOn(LogTarget::Debugger)) JORM_OutputDebugString(line);
        const std::lock_guard lock(m_fileMutex);
        if (IsOn(LogTarget::File)) m_file.WriteLogFile(text);
        at += text.size() + 1;
    }
    if (IsOn(LogTarget::Console)) std::fflush(stdout);
}

}  // namespace quorvex
