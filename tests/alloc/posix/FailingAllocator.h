// Makes one chosen allocation of the library fail. This program replaces the global operator new and
// delete, and the library's thread starts, so nothing of it reaches the library that ships.
//
// Counted are either the allocations and thread starts of a thread while it holds an InLibrary (the test's
// calls into the library), or those on the library's own threads. The simulated device and the test's own
// code keep allocating as usual.
#pragma once

#include <cstdint>

namespace quorvex::test::allocation {

// Which allocations count. Those of the library's threads interleave with each other, but at least not
// with the caller's, so that each kind is walked on its own.
enum class Counted { OnCaller, OnLibraryThreads };

// From now on the failAt-th counted allocation fails, counting from 1.
void Arm(Counted which, uint64_t failAt);
// Stops counting; true when the chosen allocation was failed.
bool Disarm();

// Whether the chosen allocation has been failed yet.
bool Fired();

// Around a call into the library.
class InLibrary {
public:
    InLibrary();
    ~InLibrary();
    InLibrary(const InLibrary&) = delete;
    InLibrary& operator=(const InLibrary&) = delete;

private:
    bool m_outer;
};

// Around the test's own code in a callback, which runs on a library thread.
class Exempt {
public:
    Exempt();
    ~Exempt();
    Exempt(const Exempt&) = delete;
    Exempt& operator=(const Exempt&) = delete;

private:
    bool m_outer;
};

}  // namespace quorvex::test::allocation
