// The primitives against an independent implementation.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <gtest/gtest.h>
#include <openssl/des.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/rsa.h>

#include <random>

#include "jorm/crypto/Base64.h"
#include "jorm/crypto/BigNumber.h"
#include "jorm/crypto/Des.h"
#include "jorm/crypto/HmacMd5.h"
#include "jorm/crypto/Rsa.h"

namespace quorvex::test {
namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

Number NumberOf(Bytes bytes) {
    return {BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), BN_free};
}

class OpenSsl : public testing::Test {
protected:
    Buffer RandomBytes(size_t count) {
        Buffer bytes(count);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        return bytes;
    }

    std::mt19937 random{1};
};

TEST_F(OpenSsl, AgreesOnDigestsAndBase64AtEveryLength) {
    for (size_t size = 1; size <= 200; ++size) {
        SCOPED_TRACE(size);
        const Buffer data = RandomBytes(size);
        const Buffer key = RandomBytes(201 - size);
        Md5Digest expected;
        MD5(data.data(), size, expected.data());
        EXPECT_EQ(Md5(Bytes(data).first(size / 3), Bytes(data).subspan(size / 3)), expected);

        HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()), data.data(), size, expected.data(),
             nullptr);
        EXPECT_EQ(HmacMd5(data, key), expected);

        Buffer text(2 * size + 4);
        EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(size));
        EXPECT_EQ(Base64EncodeLine(data), TextOf(text));
        EXPECT_EQ(Base64Decode(Base64Encode(data)), data);
    }
}

void DesOnBothHalves(Buffer& block, uint8_t* key, int direction) {
    DES_key_schedule schedule;
    DES_set_key_unchecked(reinterpret_cast<DES_cblock*>(key), &schedule);
    auto* halves = reinterpret_cast<DES_cblock*>(block.data());
    DES_ecb_encrypt(&halves[0], &halves[0], &schedule, direction);
    DES_ecb_encrypt(&halves[1], &halves[1], &schedule, direction);
}

TEST_F(OpenSsl, AgreesOnTheBlockCipher) {
    for (int round = 0; round < 100; ++round) {
        CipherKey key;
        CopyBytes(key, RandomBytes(16));
        const Buffer plain = RandomBytes(16);

        Buffer block = plain;
        DesOnBothHalves(block, &key[0], DES_ENCRYPT);
        std::swap_ranges(&block[4], &block[8], &block[8]);
        DesOnBothHalves(block, &key[8], DES_DECRYPT);
        std::swap_ranges(&block[4], &block[8], &block[8]);
        DesOnBothHalves(block, &key[0], DES_ENCRYPT);

        ASSERT_EQ(DesContext(key, DesContext::Mode::Encrypt).Apply(plain), block);
        ASSERT_EQ(DesContext(key, DesContext::Mode::Decrypt).Apply(block), plain);
    }
}

// Runs of 00 and ff are what upsets the estimates of a long division.
TEST_F(OpenSsl, AgreesOnRemainders) {
    const auto awkward = [&](size_t longest) {
        Buffer bytes = RandomBytes(1 + random() % longest);
        const auto fill = static_cast<uint8_t>(random() % 2 == 0 ? 0 : 0xff);
        const auto rarity = 1 + random() % 40;
        for (uint8_t& byte : bytes)
            byte = random() % rarity == 0 ? byte : fill;
        bytes.front() |= 1;
        return bytes;
    };
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    for (int round = 0; round < 3000; ++round) {
        const Buffer dividend = awkward(132);
        const Buffer divisor = awkward(64);
        Buffer rest(64);
        (BigNumber::FromBytes(dividend) % BigNumber::FromBytes(divisor)).ToBytes(rest);
        const Number expected = NumberOf({});
        BN_mod(expected.get(), NumberOf(dividend).get(), NumberOf(divisor).get(), context.get());
        ASSERT_EQ(BN_cmp(NumberOf(rest).get(), expected.get()), 0) << round;
    }
}

TEST_F(OpenSsl, AcceptsTheRsaKeys) {
    for (const RsaPrototype prototype : {RsaPrototype{508, false}, {767, false}, {1024, true}}) {
        SCOPED_TRACE(prototype.bits);
        RandomPool pool;
        RandomPoolInit(pool);
        RandomPoolUpdate(pool, RandomBytes(256));
        RsaPublicKey publicKey;
        RsaPrivateKey key;
        ASSERT_EQ(RsaGenerateKeys(publicKey, key, prototype, pool), RsaResult::Ok);

        const std::unique_ptr<RSA, decltype(&RSA_free)> rsa(RSA_new(), RSA_free);
        RSA_set0_key(rsa.get(), NumberOf(key.modulus).release(), NumberOf(key.publicExponent).release(),
                     NumberOf(key.exponent).release());
        RSA_set0_factors(rsa.get(), NumberOf(key.primes[0]).release(), NumberOf(key.primes[1]).release());
        RSA_set0_crt_params(rsa.get(), NumberOf(key.primeExponents[0]).release(),
                            NumberOf(key.primeExponents[1]).release(), NumberOf(key.coefficient).release());
        EXPECT_EQ(RSA_check_key(rsa.get()), 1);
        EXPECT_EQ(RSA_bits(rsa.get()), static_cast<int>(prototype.bits));
        EXPECT_EQ(BN_get_word(RSA_get0_e(rsa.get())), prototype.largeExponent ? 65537u : 3u);
        EXPECT_GT(key.primes[0], key.primes[1]);
        EXPECT_EQ(key.bits, prototype.bits);
        EXPECT_EQ(std::tie(publicKey.bits, publicKey.modulus, publicKey.exponent),
                  std::tie(key.bits, key.modulus, key.publicExponent));
    }
}

}  // namespace
}  // namespace quorvex::test
