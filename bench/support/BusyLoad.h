// Other work on the machine, made by the benchmarks themselves, so that a loaded figure can be repeated
// anywhere: a busy loop on each of some processors, for as long as the object lives.
#pragma once

#include <cstddef>
#include <memory>

namespace quorvex::bench {

class BusyLoad {
public:
    explicit BusyLoad(size_t processors);
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;
    ~BusyLoad();

private:
    struct Loops;
    std::unique_ptr<Loops> m_loops;
};

}  // namespace quorvex::bench
