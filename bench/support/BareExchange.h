#pragma once

#include <cstdint>
#include <span>

namespace quorvex::bench {

// Connect, send, receive and close on the loopback address, in the fewest system calls that do it.
bool BareExchange(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply);

}  // namespace quorvex::bench
