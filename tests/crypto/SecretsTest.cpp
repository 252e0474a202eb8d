#include <gtest/gtest.h>

#include <ctime>

#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/crypto/Base64.h"
#include "jorm/crypto/HmacMd5.h"
#include "jorm/crypto/ProtocolConstants.h"
#include "jorm/crypto/Secrets.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

constexpr CipherKey kNewKey = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
const Bytes kSecret = BytesOfText("a secret");

Buffer Encrypted(const CipherKey& key, Bytes data) {
    return DesContext(key, DesContext::Mode::Encrypt).Apply(data);
}

std::string KeyText(const CipherKey& key, int64_t age, uint8_t innerPad, uint8_t outerPad, size_t size = 31) {
    ByteWriter content;
    content.U8(0xee).Append(key).Text(std::to_string(std::time(nullptr) - age), 10).Text("99", 2);
    content.U8(innerPad).U8(outerPad);
    return Base64EncodeLine(content.View().first(size));
}

Buffer KeyBlock(std::string_view text) {
    ByteWriter block;
    ByteReader characters(BytesOfText(text));
    for (uint32_t pair = 0; characters.Remaining() > 0; ++pair) {
        block.LittleU32(0xabcd1234).LittleU32(characters.LittleU32() + 0x1234 + pair);
    }
    return block.PadTo(128).Take();
}

class LoginKey : public testing::Test {
    void TearDown() override {
        ASSERT_TRUE(InstallLoginKey(KeyBlock(KeyText(kProtocolConstants.loginKey, 0, 0x36, 0x5c))));
    }
};

TEST_F(LoginKey, EncryptsWholeZeroFilledBlocksAndAtLeastOne) {
    const std::pair<size_t, size_t> cases[] = {{0, 16}, {1, 16}, {16, 16}, {17, 32}};
    for (const auto& [size, paddedSize] : cases) {
        const Buffer data(size, 0x5a);
        Buffer padded = data;
        padded.resize(paddedSize);
        EXPECT_EQ(EncryptByLoginKey(data), Encrypted(kProtocolConstants.loginKey, padded)) << size;
    }
}

TEST_F(LoginKey, IsReplacedTogetherWithThePadBytes) {
    for (const int64_t age : {30, -3600}) {
        ASSERT_TRUE(InstallLoginKey(KeyBlock(KeyText(kNewKey, age, 0x11, 0x22))));
        EXPECT_EQ(EncryptByLoginKey(kSecret), Encrypted(kNewKey, kSecret));
        EXPECT_EQ(HmacMd5(kSecret, {}), Md5(Buffer(64, 0x22), Md5(Buffer(64, 0x11), kSecret)));

        CipherKey changed = kNewKey;
        changed[0] = 0x80;
        SetLoginKeyFirstByte(0x80);
        EXPECT_EQ(EncryptByLoginKey(kSecret), Encrypted(changed, kSecret));
    }
}

TEST_F(LoginKey, StaysWhenTheBlockIsOldOrMalformed) {
    const std::string good = KeyText(kNewKey, 0, 0x11, 0x22);
    Buffer shortBlock = KeyBlock(good);
    shortBlock.pop_back();
    const Buffer blocks[] = {shortBlock,
                             KeyBlock(KeyText(kNewKey, 61, 0x11, 0x22)),
                             KeyBlock(KeyText(kNewKey, 0, 0x11, 0x22, 30)),
                             KeyBlock(good + "A"),
                             Buffer(128),
                             Buffer(128, 0xff)};
    const Md5Digest digest = HmacMd5(kSecret, {});
    for (const Buffer& block : blocks) {
        EXPECT_FALSE(InstallLoginKey(block)) << ToHex(block);
        EXPECT_EQ(EncryptByLoginKey(kSecret), Encrypted(kProtocolConstants.loginKey, kSecret));
        EXPECT_EQ(HmacMd5(kSecret, {}), digest);
    }
}

TEST(BuiltinKeys, EachDirectionHasItsOwn) {
    const Buffer plain(32, 0x42);
    EXPECT_EQ(EncryptByBuiltinKey(plain), Encrypted(kProtocolConstants.builtinEncryptKey, plain));
    EXPECT_EQ(DecryptByBuiltinKey(Encrypted(kProtocolConstants.builtinDecryptKey, plain)), plain);
    EXPECT_FALSE(DecryptByBuiltinKey(Buffer(20)));
}

TEST(HashLoginString, SumsSignedCharactersByPosition) {
    // (97 ^ 1) + (196 ^ 2) + (297 ^ 3), and (-1 ^ 1) + (-256 ^ 2).
    const std::pair<const char*, uint32_t> cases[] = {{"abc", 592}, {"\xff\x80", 0xffffff00}};
    for (const auto& [text, sum] : cases) {
        std::string expected;
        for (uint32_t rest = sum * kProtocolConstants.loginHashMultiplier; rest > 0; rest /= 10) {
            expected.insert(expected.begin(), kProtocolConstants.loginHashDigits[rest % 10]);
        }
        EXPECT_EQ(HashLoginString(text), expected);
    }
    EXPECT_EQ(HashLoginString(""), "");
}

TEST(ScrambleBuffer, MasksWholeWordsOnly) {
    const Buffer plain = Hex("00000000 00000000 aabbcc");
    const std::string mask = ToHex(kProtocolConstants.scrambleMask);
    Buffer buffer = plain;
    ScrambleBuffer(buffer);
    EXPECT_EQ(ToHex(buffer), mask + mask + "aabbcc");
    ScrambleBuffer(buffer);
    EXPECT_EQ(buffer, plain);
}

}  // namespace
}  // namespace quorvex::test
