// The seam through which tests take away the threads that the library may start. It is not exported.
#pragma once

#include <cstdint>

namespace quorvex {

// While one exists, only `allowed` more threads start; every later start fails as it does when the system
// has no thread to give.
class ThreadSqueeze {
public:
    explicit ThreadSqueeze(uint32_t allowed);
    ThreadSqueeze(const ThreadSqueeze&) = delete;
    ThreadSqueeze& operator=(const ThreadSqueeze&) = delete;
    ~ThreadSqueeze();

    // How many starts it has refused so far.
    uint32_t Refused() const;
};

// Takes one start from what a squeeze allows: false when none is left.
bool MayStartThread();

}  // namespace quorvex
