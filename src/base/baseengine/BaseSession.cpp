#include "base/baseengine/BaseSession.h"

#include "base/baseengine/Exceptions.h"
#include "base/baseengine/SessionTable.h"
#include "base/error/LastError.h"

namespace quorvex {

CBaseSession::~CBaseSession() = default;

void CBaseSession::PostException(uint32_t type, uint32_t errorCode) {
    // The stop does not wait for an exception callback, which only passes through the gate on its way.
    PostExceptionIf(type, m_userId, m_handle, errorCode, [weak = weak_from_this()] {
        const auto session = weak.lock();
        return session && session->m_gate.Run([] {});
    });
}

bool CBaseSession::StartWorker(Job body, size_t stackSize) {
    const std::lock_guard lock(m_workersMutex);
    if (IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    m_workers.remove_if([](const Worker& worker) { return worker.done.load(); });

    Worker& worker = m_workers.emplace_back();
    const bool started = worker.thread.Start(
        [&worker, job = std::move(body)]() mutable {
            RunGuarded(job);
            job = nullptr;
            worker.done = true;
        },
        stackSize);
    if (started) return true;
    m_workers.pop_back();
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

void CBaseSession::JoinWorkers() {
    std::list<Worker> workers;
    {
        const std::lock_guard lock(m_workersMutex);
        workers.swap(m_workers);
    }
    for (Worker& worker : workers)
        worker.thread.Join();
}

void CBaseSession::CloseSelf() {
    m_table->Close(shared_from_this());
}

}  // namespace quorvex
