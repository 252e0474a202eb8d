#pragma once

#include <condition_variable>
#include <map>

#include "sim/device/Protocol.h"
#include "sim/device/Socket.h"

namespace quorvex::sim {

// Every request that a device has read, in order. A request is in it before it is answered.
class RequestLog {
public:
    std::vector<Request> Requests() const;
    std::vector<Request> Requests(uint32_t command) const;
    std::vector<uint32_t> Commands() const;
    size_t Count(uint32_t command) const { return Requests(command).size(); }
    // These throw when there is none.
    Request LastRequest() const;
    Request LastRequest(uint32_t command) const;
    // The oldest request for the command that no earlier call has returned, waiting for it if need be.
    Request WaitForRequest(uint32_t command, Duration timeout = kPatience);

    void ClearRequests();
    // For long runs, where the log would grow without bound.
    void StopLogging();

protected:
    void Log(const Request& request);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_grown;
    bool m_logging = true;
    std::vector<Request> m_requests;
    std::map<uint32_t, size_t> m_searchFrom;
};

}  // namespace quorvex::sim
