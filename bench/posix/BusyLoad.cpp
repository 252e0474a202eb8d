#include "support/BusyLoad.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvex::bench {

// Processes rather than threads, so that they count against neither side's processor time.
struct BusyLoad::Loops {
    std::vector<pid_t> children;
};

namespace {

[[noreturn]] void Spin() {
    // Ends with the benchmark, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Holds no socket open behind the benchmark's back.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    volatile uint64_t turns = 0;
    for (;;) {
        turns = turns + 1;
    }
}

}  // namespace

BusyLoad::BusyLoad(size_t processors) : m_loops(std::make_unique<Loops>()) {
    while (m_loops->children.size() < processors) {
        const pid_t child = fork();
        if (child == 0) Spin();
        if (child < 0) {
            std::perror("starting a busy loop");
            std::exit(EXIT_FAILURE);
        }
        m_loops->children.push_back(child);
    }
}

BusyLoad::~BusyLoad() {
    for (const pid_t child : m_loops->children) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

}  // namespace quorvex::bench
