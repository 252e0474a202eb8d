#include "sim/device/RequestLog.h"

namespace quorvex::sim {

std::vector<Request> RequestLog::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<Request> RequestLog::Requests(uint32_t command) const {
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.command != command; });
    return requests;
}

std::vector<uint32_t> RequestLog::Commands() const {
    std::vector<uint32_t> commands;
    for (const Request& request : Requests()) {
        commands.push_back(request.command);
    }
    return commands;
}

Request RequestLog::LastRequest() const {
    const std::lock_guard lock(m_mutex);
    if (m_requests.empty()) throw NeverHappened("the device has had no request");
    return m_requests.back();
}

Request RequestLog::LastRequest(uint32_t command) const {
    const std::vector<Request> requests = Requests(command);
    if (requests.empty()) throw NeverHappened("the device has had no request " + CommandName(command));
    return requests.back();
}

Request RequestLog::WaitForRequest(uint32_t command, Duration timeout) {
    std::unique_lock lock(m_mutex);
    const bool found = m_grown.wait_for(lock, timeout, [&] {
        size_t& index = m_searchFrom[command];
        while (index < m_requests.size() && m_requests[index].command != command) {
            ++index;
        }
        return index < m_requests.size();
    });
    if (!found) throw NeverHappened("no request " + CommandName(command) + " came to the device");
    return m_requests[m_searchFrom[command]++];
}

void RequestLog::ClearRequests() {
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
    m_searchFrom.clear();
}

void RequestLog::StopLogging() {
    const std::lock_guard lock(m_mutex);
    m_logging = false;
}

void RequestLog::Log(const Request& request) {
    const std::lock_guard lock(m_mutex);
    if (m_logging) m_requests.push_back(request);
    m_grown.notify_all();
}

}  // namespace quorvex::sim
