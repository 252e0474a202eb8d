#include "support/Delivery.h"

#include <algorithm>
#include <array>
#include <thread>

namespace quorvex::fuzz {

namespace {

// Enough to split a frame anywhere and still run hundreds of inputs a second.
constexpr size_t kMostPauses = 4;
constexpr std::chrono::milliseconds kPause(1);
// Bytes that go out one at a time, in all the drips of a delivery. The rest of a drip goes out whole.
constexpr size_t kMostDrippedBytes = 256;

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

Delivery::Delivery(std::string_view script) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 5> kMarkers{{
        {"<pause>", Kind::Pause},
        {"<drip>", Kind::Drip},
        {"<stop>", Kind::Stop},
        {"<close>", Kind::Close},
        {"<reset>", Kind::Reset},
    }};
    // Where each word comes next, found again only once it is passed, so that parsing stays linear.
    std::array<size_t, kMarkers.size()> next{};
    for (size_t i = 0; i < kMarkers.size(); ++i)
        next[i] = script.find(kMarkers[i].first);

    Kind kind = Kind::Send;
    size_t at = 0;
    size_t pauses = 0;
    size_t dripBudget = kMostDrippedBytes;
    while (true) {
        const size_t i = static_cast<size_t>(std::min_element(next.begin(), next.end()) - next.begin());
        const std::string_view bytes =
            script.substr(at, next[i] == std::string_view::npos ? next[i] : next[i] - at);
        const size_t dripped = kind == Kind::Drip ? std::min(bytes.size(), dripBudget) : 0;
        dripBudget -= dripped;
        m_steps.push_back({kind, std::string(bytes), dripped});
        if (next[i] == std::string_view::npos) return;

        at = next[i] + kMarkers[i].first.size();
        for (size_t j = 0; j < kMarkers.size(); ++j) {
            if (next[j] != std::string_view::npos && next[j] < at)
                next[j] = script.find(kMarkers[j].first, at);
        }
        kind = Kind::Send;
        switch (kMarkers[i].second) {
        case Kind::Drip: kind = Kind::Drip; break;
        case Kind::Pause:
            if (pauses++ < kMostPauses) m_steps.push_back({Kind::Pause, {}, 0});
            break;
        case Kind::Stop:
            ++m_stops;
            m_steps.push_back({Kind::Stop, {}, 0});
            break;
        default:  // what follows the end of the connection is never sent
            m_steps.push_back({kMarkers[i].second, {}, 0});
            return;
        }
    }
}

std::string Delivery::Bytes() const {
    std::string bytes;
    for (const Step& step : m_steps)
        bytes += step.bytes;
    return bytes;
}

Delivery::Ending Delivery::Perform(sim::Connection& link, const std::function<void()>& onStop) const {
    for (const Step& step : m_steps) {
        const std::string_view bytes = step.bytes;
        switch (step.kind) {
        case Kind::Send: link.Send(AsBytes(bytes)); break;
        case Kind::Drip:
            for (size_t at = 0; at < step.dripped; ++at)
                link.Send(AsBytes(bytes.substr(at, 1)));
            link.Send(AsBytes(bytes.substr(step.dripped)));
            break;
        case Kind::Pause: std::this_thread::sleep_for(kPause); break;
        case Kind::Stop: onStop(); break;
        case Kind::Close: link.HangUp(); return Ending::Closed;
        case Kind::Reset: link.Reset(); return Ending::Reset;
        }
    }
    return Ending::Open;
}

}  // namespace quorvex::fuzz
