#include "jorm/crypto/RandomPool.h"

#include <algorithm>

#include "jorm/Time.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

constexpr size_t kSeedBytes = 256;
constexpr size_t kClockSeedBytes = 512;
constexpr Md5Digest kOne = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Both are 128-bit big-endian numbers.
void AddTo(Md5Digest& state, const Md5Digest& addend) {
    unsigned carry = 0;
    for (size_t i = state.size(); i-- > 0; carry >>= 8) {
        carry += state[i] + addend[i];
        state[i] = static_cast<uint8_t>(carry);
    }
}

void StartOutputBlock(RandomPool& pool) {
    pool.output = Md5(pool.state);
    pool.outputLeft = pool.output.size();
    AddTo(pool.state, kOne);
}

}  // namespace

void RandomPoolInit(RandomPool& pool) {
    pool = {.bytesNeeded = kSeedBytes};
}

void RandomPoolUpdate(RandomPool& pool, Bytes seed) {
    AddTo(pool.state, Md5(seed));
    pool.bytesNeeded -= std::min(pool.bytesNeeded, seed.size());
}

bool RandomPoolGenerate(RandomPool& pool, MutableBytes output) {
    if (pool.bytesNeeded > 0) return false;
    for (uint8_t& byte : output) {
        if (pool.outputLeft == 0) StartOutputBlock(pool);
        byte = pool.output[pool.output.size() - pool.outputLeft--];
    }
    return true;
}

void RandomPoolFinal(RandomPool& pool) {
    Wipe(MutableBytesOf(pool));
}

void RandomPoolSeedFromTime(RandomPool& pool) {
    pool = {.bytesNeeded = kClockSeedBytes};
    while (pool.bytesNeeded > 0) {
        const JORM_TIME_EXP_T now = JORM_ExpTimeGmt(JORM_TimeNow());
        const int32_t calendar[] = {now.second, now.minute,  now.hour,    now.day,  now.month,
                                    now.year,   now.weekDay, now.yearDay, now.isDst};
        RandomPoolUpdate(pool, BytesOf(calendar));
        RandomPoolUpdate(pool, BytesOf(TickCount()));
    }
}

void RandomPoolStir(RandomPool& pool) {
    const uint32_t ticks = TickCount();
    const int64_t seconds = JORM_TimeToSec(JORM_TimeNow());
    for (size_t i = 0; i < sizeof ticks; ++i) {
        pool.state[i] ^= static_cast<uint8_t>(ticks >> 8 * i);
        pool.state[pool.state.size() - 1 - i] ^= static_cast<uint8_t>(seconds >> 8 * i);
    }
    StartOutputBlock(pool);
}

}  // namespace quorvex
