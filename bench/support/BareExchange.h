#pragma once

#include <cstdint>
#include <span>

namespace quorvex::bench {

// Connect, send, receive and close on the loopback address, in the fewest system calls that do it.
bool BareExchange(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply);

// The same exchange with every call that the library's command makes: address reuse, no delay and linger
// set, a non-blocking connect and its wait, the local address for the request's header, a wait for the
// reply, and a shutdown before the close.
bool BareExchangeWithLibraryCalls(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply);

}  // namespace quorvex::bench
