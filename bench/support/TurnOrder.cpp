#include "support/TurnOrder.h"

namespace quorvex::bench {
namespace {

// The first round zigzags, 0 1 n-1 2 n-2 ...: its steps from one turn to the next are 1, -2, 3, -4 ..., each
// a different distance round the circle, so that the rounds that shift it by 1, 2 ... n-1 place every side
// just after every other side once. With an odd count, some distances come twice and others not at all; the
// same rounds played backwards make up for it.
size_t ZigzagSide(size_t turn, size_t count) {
    const size_t half = (turn + 1) / 2;
    return turn % 2 == 1 ? half : (count - half) % count;
}

}  // namespace

size_t TurnCycle(size_t count) {
    return count % 2 == 0 ? count : 2 * count;
}

size_t TurnOf(size_t round, size_t turn, size_t count) {
    const size_t inCycle = round % TurnCycle(count);
    const size_t shift = inCycle % count;
    const bool backwards = inCycle >= count;
    const size_t place = backwards ? count - 1 - turn : turn;
    return (ZigzagSide(place, count) + shift) % count;
}

}  // namespace quorvex::bench
