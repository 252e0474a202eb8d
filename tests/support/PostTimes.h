#pragma once

#include <chrono>
#include <cstdint>

namespace quorvex::test {

// Takes the exceptions as window messages, which the library hands on in the thread that posts them, and so
// knows when each was posted: a lower bound on the time between two attempts, which can't flake. One at a
// time, while the library is initialised; it puts the exception callback back to none at the end.
class PostTimes {
public:
    PostTimes();
    ~PostTimes();
    PostTimes(const PostTimes&) = delete;
    PostTimes& operator=(const PostTimes&) = delete;

    // The shortest time between two posts of the type in a row, once there have been `count` of them.
    static std::chrono::microseconds ShortestGap(uint32_t type, size_t count);
};

}  // namespace quorvex::test
