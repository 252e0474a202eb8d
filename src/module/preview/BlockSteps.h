// Which of a live view's steps its blocks take beside the data callbacks, in one word: a stream that takes
// none of them, as most that reach only an application do, looks at that word alone. Each step's owner turns
// its own bit; a block reads the word once, so it takes every step as it stood at that moment.
#pragma once

#include <atomic>
#include <cstdint>

namespace quorvex {

class BlockSteps {
public:
    enum class Step : uint32_t {
        Player = 1 << 0,  // an open player is fed
        Save = 1 << 1,    // a save is armed or running
        // The stream is framed, pushed, standard, or kept from the data callbacks. Set only while no link
        // delivers.
        OtherWay = 1 << 2,
        // The link watch has counted a tick, or waits for the link's first report: the next block tells it.
        Watch = 1 << 3,
    };

    void Turn(Step step, bool on) {
        if (on) {
            m_steps.fetch_or(Bit(step));
        } else {
            m_steps.fetch_and(~Bit(step));
        }
    }
    bool Takes(Step step) const { return (m_steps.load() & Bit(step)) != 0; }
    bool TakesNone() const { return m_steps.load() == 0; }

private:
    static constexpr uint32_t Bit(Step step) { return static_cast<uint32_t>(step); }

    std::atomic<uint32_t> m_steps = 0;
};

}  // namespace quorvex
