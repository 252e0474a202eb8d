#include "jorm/crypto/Rsa.h"

#include <algorithm>
#include <bitset>

#include "jorm/System.h"
#include "jorm/crypto/BigNumber.h"
#include "jorm/crypto/Wipe.h"

namespace quorvex {
namespace {

// Both are prime, which the arithmetic below relies on.
constexpr uint32_t kSmallExponent = 3;
constexpr uint32_t kLargeExponent = 65537;
constexpr uint32_t kTrialDivisionLimit = 8192;

std::vector<uint32_t> SmallOddPrimes() {
    std::vector<uint32_t> primes;
    std::bitset<kTrialDivisionLimit> composite;
    for (uint32_t number = 3; number < kTrialDivisionLimit; number += 2) {
        if (composite[number]) continue;
        primes.push_back(number);
        for (uint32_t multiple = number; multiple < kTrialDivisionLimit; multiple += number)
            composite[multiple] = true;
    }
    return primes;
}

bool IsProbablePrime(const BigNumber& candidate, const std::vector<uint32_t>& smallPrimes) {
    const auto divides = [&](uint32_t prime) { return candidate % prime == 0; };
    return std::none_of(smallPrimes.begin(), smallPrimes.end(), divides) &&
           BigNumber(2).PowerModulo(candidate, candidate) == 2;
}

// Searches upwards from a random start. The two top bits are set, so that the product of two such
// primes has its full length.
RsaResult FindPrime(BigNumber& prime, size_t bits, RandomPool& pool) {
    RsaHalfNumber random;
    if (!RandomPoolGenerate(pool, random)) return RsaResult::NeedsSeed;
    const BigNumber range = BigNumber::PowerOfTwo(bits - 2);
    prime = range * 3 + BigNumber::FromBytes(random) % range;
    Wipe(random);
    if (prime % 2 == 0) prime = prime + 1;

    const std::vector<uint32_t> smallPrimes = SmallOddPrimes();
    for (const BigNumber end = BigNumber::PowerOfTwo(bits); prime < end; prime = prime + 2) {
        if (IsProbablePrime(prime, smallPrimes)) return RsaResult::Ok;
    }
    return RsaResult::NoPrimeInRange;
}

// The exponent has an inverse only when it does not divide the prime less one.
RsaResult FindFactor(BigNumber& prime, size_t bits, uint32_t exponent, RandomPool& pool) {
    RsaResult result;
    do {
        result = FindPrime(prime, bits, pool);
    } while (result == RsaResult::Ok && prime % exponent == 1);
    return result;
}

// The inverse is (k * modulus + 1) / exponent for the one k below the exponent that leaves no rest.
BigNumber InverseOf(uint32_t exponent, const BigNumber& modulus) {
    const uint64_t residue = modulus % exponent;
    uint32_t k = 1;
    while (k < exponent && (k * residue + 1) % exponent != 0)
        ++k;
    return (modulus * k + 1) / exponent;
}

void WritePrivateKey(RsaPrivateKey& key, const BigNumber& p, const BigNumber& q, uint32_t exponent) {
    const BigNumber privateExponent = InverseOf(exponent, (p - 1) * (q - 1));
    (p * q).ToBytes(key.modulus);
    BigNumber(exponent).ToBytes(key.publicExponent);
    privateExponent.ToBytes(key.exponent);
    p.ToBytes(key.primes[0]);
    q.ToBytes(key.primes[1]);
    (privateExponent % (p - 1)).ToBytes(key.primeExponents[0]);
    (privateExponent % (q - 1)).ToBytes(key.primeExponents[1]);
    q.PowerModulo(p - 2, p).ToBytes(key.coefficient);
}

}  // namespace

RsaResult RsaGenerateKeys(RsaPublicKey& publicKey, RsaPrivateKey& privateKey, const RsaPrototype& prototype,
                          RandomPool& pool) {
    if (prototype.bits < kRsaLeastBits || prototype.bits > kRsaMostBits) return RsaResult::BadModulusLength;
    const uint32_t exponent = prototype.largeExponent ? kLargeExponent : kSmallExponent;

    BigNumber p;
    BigNumber q;
    RsaResult result = FindFactor(p, (prototype.bits + 1) / 2, exponent, pool);
    if (result == RsaResult::Ok) result = FindFactor(q, prototype.bits / 2, exponent, pool);
    if (result != RsaResult::Ok) return result;

    privateKey.bits = static_cast<uint16_t>(prototype.bits);
    WritePrivateKey(privateKey, std::max(p, q), std::min(p, q), exponent);
    publicKey = {privateKey.bits, privateKey.modulus, privateKey.publicExponent};
    return RsaResult::Ok;
}

bool RsaGenerateKeyPair(RsaPublicKey& publicKey, RsaPrivateKey& privateKey, const RsaPrototype& prototype) {
    uint8_t seed[kMd5BlockSize];
    if (!FillRandom(seed)) return false;
    RandomPool pool;
    RandomPoolSeedFromTime(pool);
    RandomPoolUpdate(pool, seed);
    Wipe(seed);
    const RsaResult result = RsaGenerateKeys(publicKey, privateKey, prototype, pool);
    RandomPoolFinal(pool);
    return result == RsaResult::Ok;
}

}  // namespace quorvex
