/*
 * Makes one request and reply over a fresh loopback TCP connection with plain socket calls, and
 * tells whether the whole reply came.
 */
#include "support/BareExchange.h"

#include "NativeSockets.h"

namespace quorvex::bench {

bool BareExchange(uint16_t port, std::span<const uint8_t> request, std::span<uint8_t> reply) {
    using sim::native::Length;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const sim::native::Handle handle = socket(AF_INET, SOCK_STREAM, 0);
    // Closing by reset, as the library does, leaves no connections waiting to expire.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(handle, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    // Each step runs only if the one before it succeeded, and a single recv must fill reply
    // exactly: with a span of 100 bytes, 99 give false. The close below runs either way.
    const bool done = connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      send(handle, reinterpret_cast<const char*>(request.data()),
                           static_cast<Length>(request.size()), 0) > 0 &&
                      recv(handle, reinterpret_cast<char*>(reply.data()), static_cast<Length>(reply.size()),
                           0) == std::ssize(reply);
    sim::native::Close(handle);
    return done;
}

}  // namespace quorvex::bench
