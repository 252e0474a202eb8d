#include "support/Delivery.h"

#include <array>
#include <thread>

namespace quorvex::fuzz {

namespace {

// Enough to split a frame anywhere and still run hundreds of inputs a second.
constexpr size_t kMostPauses = 4;
constexpr std::chrono::milliseconds kPause(1);
// Beyond this a drip goes out whole.
constexpr size_t kLongestDrip = 64;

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
    Kind next = Kind::Send;
    size_t pauses = 0;
    while (true) {
        size_t at = std::string_view::npos;
        const std::pair<std::string_view, Kind>* found = nullptr;
        for (const auto& marker : kMarkers) {
            const size_t position = script.find(marker.first);
            if (position < at) at = position, found = &marker;
        }
        m_steps.push_back({next, std::string(script.substr(0, at))});
        if (!found) return;
        script.remove_prefix(at + found->first.size());
        next = Kind::Send;
        switch (found->second) {
        case Kind::Drip: next = Kind::Drip; break;
        case Kind::Pause:
            if (pauses++ < kMostPauses) m_steps.push_back({Kind::Pause, {}});
            break;
        case Kind::Stop:
            ++m_stops;
            m_steps.push_back({Kind::Stop, {}});
            break;
        default:  // what follows the end of the connection is never sent
            m_steps.push_back({found->second, {}});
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
        switch (step.kind) {
        case Kind::Send: link.Send(AsBytes(step.bytes)); break;
        case Kind::Drip: {
            const std::string_view bytes = step.bytes;
            const std::string_view drip = bytes.substr(0, kLongestDrip);
            for (size_t at = 0; at < drip.size(); ++at)
                link.Send(AsBytes(drip.substr(at, 1)));
            link.Send(AsBytes(bytes.substr(drip.size())));
            break;
        }
        case Kind::Pause: std::this_thread::sleep_for(kPause); break;
        case Kind::Stop: onStop(); break;
        case Kind::Close: link.HangUp(); return Ending::Closed;
        case Kind::Reset: link.Reset(); return Ending::Reset;
        }
    }
    return Ending::Open;
}

}  // namespace quorvex::fuzz
