#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/device/Connection.h"

namespace quorvex::fuzz {

// How one connection's bytes go out over time. The input marks it with words that are not sent:
//   <pause>  a pause of a millisecond, so that what follows arrives apart
//   <drip>   the bytes up to the next word go out one at a time
//   <stop>   here the caller stops or logs out, while the rest is still on its way
//   <close>  the connection closes here, and nothing after it is sent; <reset> resets it
class Delivery {
public:
    enum class Ending { Open, Closed, Reset };

    explicit Delivery(std::string_view script);

    // Each is passed: a send to a peer that is gone does not end the delivery.
    size_t Stops() const { return m_stops; }
    // What goes out, without the words.
    std::string Bytes() const;
    // Calls onStop at each <stop>. The connection stays open unless the script ends it.
    Ending Perform(sim::Connection& link, const std::function<void()>& onStop) const;

private:
    enum class Kind { Send, Drip, Pause, Stop, Close, Reset };
    struct Step {
        Kind kind;
        std::string bytes;
        size_t dripped;  // how many of them go out one at a time
    };

    std::vector<Step> m_steps;
    size_t m_stops = 0;
};

}  // namespace quorvex::fuzz
