#include <gtest/gtest.h>

#include "jorm/Event.h"
#include "jorm/Thread.h"
#include "jorm/crypto/Rsa.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

Buffer Draw(RandomPool& pool, size_t count) {
    Buffer bytes(count);
    return RandomPoolGenerate(pool, bytes) ? bytes : Buffer();
}

TEST(RandomPool, GivesTheDigestsOfACounterOnceItHasEnoughSeed) {
    RandomPool pool;
    RandomPoolInit(pool);
    RandomPoolUpdate(pool, Buffer(255, 1));
    EXPECT_EQ(Draw(pool, 1), Buffer());
    RandomPoolUpdate(pool, Buffer(2, 2));
    EXPECT_EQ(Draw(pool, 5), Hex("9363124eaf"));
    EXPECT_EQ(Draw(pool, 27), Hex("55e10a226151de8182a89cf62e65447ebd161eba20111ce79e081b"));

    RandomPoolFinal(pool);
    EXPECT_EQ(ToHex(BytesOf(pool)), ToHex(Buffer(sizeof pool)));
}

TEST(RandomPool, StirringChangesTheOutputAndRepeatsNoBlock) {
    RandomPool pool;
    RandomPoolSeedFromTime(pool);
    RandomPool unstirred = pool;
    RandomPoolStir(pool);
    const Buffer first = Draw(pool, 16);
    EXPECT_NE(first, Draw(unstirred, 16));
    EXPECT_NE(first, Draw(pool, 16));
}

class RsaKeys : public testing::Test {
protected:
    RsaResult Generate(uint32_t bits) { return RsaGenerateKeys(publicKey, privateKey, {bits, true}, pool); }

    RsaPublicKey publicKey{};
    RsaPrivateKey privateKey{};
    RandomPool pool{};
};

TEST_F(RsaKeys, NeedASupportedLengthAndASeededPool) {
    RandomPoolInit(pool);
    EXPECT_EQ(Generate(507), RsaResult::BadModulusLength);
    EXPECT_EQ(Generate(1025), RsaResult::BadModulusLength);
    EXPECT_EQ(Generate(512), RsaResult::NeedsSeed);
    EXPECT_FALSE(RsaGenerateKeyPair(publicKey, privateKey, {507, true}));
}

TEST_F(RsaKeys, DifferFromPairToPair) {
    RsaPublicKey other;
    ASSERT_TRUE(RsaGenerateKeyPair(publicKey, privateKey, {508, true}));
    ASSERT_TRUE(RsaGenerateKeyPair(other, privateKey, {508, true}));
    EXPECT_NE(publicKey.modulus, other.modulus);

    // The clocks alone would give pairs made in the same millisecond the same seed.
    Event go;
    std::array<RsaPublicKey, 2> together{};
    std::array<Thread, 2> makers;
    for (size_t i = 0; i < makers.size(); ++i) {
        makers[i].Start([&, i] {
            RsaPrivateKey secret;
            go.Wait();
            EXPECT_TRUE(RsaGenerateKeyPair(together[i], secret, {508, true}));
        });
    }
    go.Set();
    for (Thread& maker : makers)
        maker.Join();
    EXPECT_NE(together[0].modulus, together[1].modulus);
}

}  // namespace
}  // namespace quorvex::test
