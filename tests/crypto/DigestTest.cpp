#include <gtest/gtest.h>

#include "jorm/crypto/Base64.h"
#include "jorm/crypto/HmacMd5.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

TEST(Md5, GivesTheDigestsOfRfc1321) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(ToHex(Md5(BytesOfText(text))), digest) << text;
}

TEST(HmacMd5, GivesTheDigestsOfRfc2202) {
    const struct {
        Buffer key;
        const char* text;
        const char* digest;
    } cases[] = {
        {Buffer(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {Hex("4a656665"), "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {Buffer(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    for (const auto& [key, text, digest] : cases)
        EXPECT_EQ(ToHex(HmacMd5(BytesOfText(text), key)), digest);
}

TEST(Base64, CodesTheTextsOfRfc4648) {
    const std::pair<const char*, const char*> cases[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64Encode(BytesOfText(plain)), coded);
        EXPECT_EQ(TextOf(Base64Decode(coded).value()), plain);
    }
}

TEST(Base64, BreaksOnlyFullLines) {
    const std::string line(80, 'A');
    EXPECT_EQ(Base64Encode(Buffer(59)), line.substr(1) + "=");
    EXPECT_EQ(Base64Encode(Buffer(60)), line + "\r\n");
    EXPECT_EQ(Base64Encode(Buffer(121)), line + "\r\n" + line + "\r\nAA==");
    EXPECT_EQ(Base64EncodeLine(Buffer(121)), line + line + "AA==");
}

TEST(Base64, DecodesLooseTextButNoPartOfAGroup) {
    EXPECT_EQ(Base64Decode("YW\r\nJj\nYQ==\r\n"), Hex("61626361"));
    EXPECT_EQ(Base64Decode("YQ==YWJj"), Hex("61"));
    EXPECT_EQ(Base64Decode("Y*\xff/"), Hex("60003f"));
    for (const char* text : {"", "Y", "YWJ", "YWJjY", "YWJ\n"})
        EXPECT_FALSE(Base64Decode(text)) << text;
}

}  // namespace
}  // namespace quorvex::test
