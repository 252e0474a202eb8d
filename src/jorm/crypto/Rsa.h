// Makes RSA key pairs. Numbers in the keys are big-endian, at the end of their fields.
#pragma once

#include "jorm/crypto/RandomPool.h"

namespace quorvex {

inline constexpr uint32_t kRsaLeastBits = 508;
inline constexpr uint32_t kRsaMostBits = 1024;

using RsaNumber = std::array<uint8_t, kRsaMostBits / 8>;
using RsaHalfNumber = std::array<uint8_t, kRsaMostBits / 16>;

struct RsaPrototype {
    uint32_t bits;
    bool largeExponent;  // 65537 rather than 3
};

struct RsaPublicKey {
    uint16_t bits;
    RsaNumber modulus;
    RsaNumber exponent;
};

struct RsaPrivateKey {
    uint16_t bits;
    RsaNumber modulus;
    RsaNumber publicExponent;
    RsaNumber exponent;
    std::array<RsaHalfNumber, 2> primes;  // p, the larger, and q
    std::array<RsaHalfNumber, 2> primeExponents;
    RsaHalfNumber coefficient;  // the inverse of q modulo p
};

enum class RsaResult { Ok = 0, NoPrimeInRange = 1025, BadModulusLength = 1031, NeedsSeed = 1032 };

RsaResult RsaGenerateKeys(RsaPublicKey& publicKey, RsaPrivateKey& privateKey, const RsaPrototype& prototype,
                          RandomPool& pool);

// With a pool of its own, seeded from the clocks and the system's generator.
bool RsaGenerateKeyPair(RsaPublicKey& publicKey, RsaPrivateKey& privateKey, const RsaPrototype& prototype);

}  // namespace quorvex
