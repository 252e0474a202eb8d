#include "base/baseengine/BaseSession.h"

#include <iterator>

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

    const auto worker = m_workers.emplace(m_workers.end());
    const bool started = worker->thread.Start(
        [this, worker, job = std::move(body)]() mutable {
            RunGuarded(job);
            job = nullptr;
            Reclaim(worker);
        },
        stackSize);
    if (started) return true;
    m_workers.erase(worker);
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

// An ended worker gives its thread back at once, so that its stack is not kept until the session stops.
// One that JoinWorkers holds already is joined there.
void CBaseSession::Reclaim(std::list<Worker>::iterator worker) {
    const std::lock_guard lock(m_workersMutex);
    if (!worker->joining) m_workers.erase(worker);  // the thread detaches itself and touches no more of this
}

bool CBaseSession::JoinWorkers() {
    std::list<Worker> workers;
    {
        const std::lock_guard lock(m_workersMutex);
        for (Worker& worker : m_workers)
            worker.joining = true;
        workers.swap(m_workers);
    }
    for (auto worker = workers.begin(); worker != workers.end();)
        worker = worker->thread.Join() ? workers.erase(worker) : std::next(worker);
    if (workers.empty()) return true;
    const std::lock_guard lock(m_workersMutex);
    m_workers.splice(m_workers.end(), workers);
    return false;
}

void CBaseSession::CloseSelf() {
    m_table->Close(shared_from_this());
}

}  // namespace quorvex
