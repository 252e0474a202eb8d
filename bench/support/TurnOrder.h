// The order in which the sides of a comparison take their turns. What ran just before a side moves its figure
// by as much as a tenth (see "The order of turns" in docs/benchmarks.md), so no side may follow some sides
// more often than others.
#pragma once

#include <cstddef>

namespace quorvex::bench {

// Rounds after which every side has gone first, and followed every other side, equally often: `count` rounds
// where `count` is even, twice as many where it is odd.
size_t TurnCycle(size_t count);

// Which of `count` sides takes `turn` in `round`. Each round is a permutation of the sides.
size_t TurnOf(size_t round, size_t turn, size_t count);

}  // namespace quorvex::bench
