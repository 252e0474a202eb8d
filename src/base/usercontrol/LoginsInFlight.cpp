#include "base/usercontrol/LoginsInFlight.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/globalcontrol/Lifecycle.h"

namespace quorvex {
namespace {

struct Flights {
    std::mutex mutex;
    std::condition_variable landed;
    std::vector<LoginInFlight*> flying;
};

Flights& TheFlights() {
    static auto& flights = *new Flights;
    return flights;
}

}  // namespace

LoginInFlight::LoginInFlight() {
    Flights& flights = TheFlights();
    const std::lock_guard lock(flights.mutex);
    // Under the lock: the last clean-up lowers the count before it takes the lock to cut the flights short.
    m_entered = CheckInit();
    if (m_entered) flights.flying.push_back(this);
}

LoginInFlight::~LoginInFlight() {
    if (!m_entered) return;
    Flights& flights = TheFlights();
    const std::lock_guard lock(flights.mutex);
    std::erase(flights.flying, this);
    if (flights.flying.empty()) flights.landed.notify_all();
}

bool LoginInFlight::Holds() const {
    return !m_cleanup.IsSet() && GetInitCount() != 0;
}

void StopLoginsInFlight() {
    Flights& flights = TheFlights();
    std::unique_lock lock(flights.mutex);
    for (LoginInFlight* flight : flights.flying)
        flight->m_cleanup.Set();
    flights.landed.wait(lock, [&] { return flights.flying.empty(); });
}

}  // namespace quorvex
