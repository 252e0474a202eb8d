#pragma once

#include <cstdint>
#include <span>

namespace quorvex::bench {

// Neither is inlined, so that the instructions inside each can be counted.

// Connect, send, receive and close on the loopback address, in the fewest system calls that do it.
[[gnu::noinline]] bool BareExchange(uint16_t port, std::span<const uint8_t> request,
                                    std::span<uint8_t> reply);

// The same exchange with every system call that the library's command makes, in the same order and with
// the same flags: a non-blocking socket, address reuse, no delay and linger set, the connect and its wait,
// the local address for the request's header, the send, a wait for the reply, the receive, and a shutdown
// before the close.
[[gnu::noinline]] bool BareExchangeWithLibraryCalls(uint16_t port, std::span<const uint8_t> request,
                                                    std::span<uint8_t> reply);

}  // namespace quorvex::bench
