// A generator of pseudo-random bytes: the MD5 digests of a seeded counter.
#pragma once

#include "jorm/crypto/Md5.h"

namespace quorvex {

struct RandomPool {
    size_t bytesNeeded;
    Md5Digest state;
    size_t outputLeft;
    Md5Digest output;
};

// The pool then needs 256 bytes of seed.
void RandomPoolInit(RandomPool& pool);
void RandomPoolUpdate(RandomPool& pool, Bytes seed);
// Fails while the pool still needs seed.
bool RandomPoolGenerate(RandomPool& pool, MutableBytes output);
void RandomPoolFinal(RandomPool& pool);

// Initialises the pool from the clocks alone, which others can guess: add real seed before making keys.
void RandomPoolSeedFromTime(RandomPool& pool);
// Mixes the clocks into the state and starts a new output block.
void RandomPoolStir(RandomPool& pool);

}  // namespace quorvex
