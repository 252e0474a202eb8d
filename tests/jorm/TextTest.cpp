/*
 * Pins down the edge cases of the text helpers: number parsing and printing, bounded copies, and
 * comparison and search with and without case. Where these calls differ from their C library
 * namesakes, the expected values here are the contract to keep.
 */
#include "jorm/Text.h"

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

// The used length counts blanks, sign and prefix. Radix 0 picks the base from the prefix: "0178"
// is octal and stops at the 8, giving 1 * 8 + 7 = 15 from 3 characters. Beyond its range the
// narrow result is clamped, while the wide one becomes -1.
TEST(Numbers, AreReadWithTheirLength) {
    const struct {
        const char* text;
        int radix;
        int32_t narrow;
        int64_t wide;
        size_t used;
    } cases[] = {
        {"  -0x1A", 0, -26, -26, 7},
        {"+0Xff", 16, 255, 255, 5},
        {"0178", 0, 15, 15, 3},
        {"12a", 10, 12, 12, 2},
        {"0xg", 0, 0, 0, 1},
        {" --1", 10, 0, 0, 0},
        {"", 10, 0, 0, 0},
        {"10", 17, 0, 0, 0},
        {"99999999999", 10, INT32_MAX, 99999999999, 11},
        {"-9223372036854775808", 10, INT32_MIN, INT64_MIN, 20},
        {"9223372036854775808", 10, INT32_MAX, -1, 19},
        {"-99999999999999999999x", 10, INT32_MIN, -1, 21},
    };
    for (const auto& row : cases) {
        // A value no row expects, so a call that leaves it unwritten fails even where 0 is right.
        size_t used = 99;
        EXPECT_EQ(JORM_StrToL(row.text, &used, row.radix), row.narrow) << row.text;
        EXPECT_EQ(used, row.used) << row.text;
        EXPECT_EQ(JORM_StrToI64(row.text, nullptr, row.radix), row.wide) << row.text;
    }
}

TEST(Numbers, AreWrittenWithASignInDecimalOnly) {
    EXPECT_EQ(JORM_ItoA(INT32_MIN, 10), "-2147483648");
    EXPECT_EQ(JORM_ItoA(-1, 16), "ffffffff");
    EXPECT_EQ(JORM_ItoA(35, 36), "z");
    EXPECT_EQ(JORM_ItoA(1, 37), "");
}

TEST(Texts, CopiesStayInsideTheirTarget) {
    char target[4];
    // A text that fills the target leaves no terminator, so the target is read back with an
    // explicit length.
    JORM_StrNCopy(target, "abcdef");
    EXPECT_EQ(std::string(target, 4), "abcd");
    EXPECT_EQ(JORM_StrNDup(target, 4), "abcd");
    JORM_StrNCopy(target, "a");
    EXPECT_EQ(std::string(target, 4), std::string("a\0\0\0", 4));
    EXPECT_FALSE(JORM_StrCopy(target, "abcd"));
    EXPECT_STREQ(target, "abc");
}

TEST(Texts, CompareAndSearch) {
    // Bytes compare as unsigned: 0 - 0xf0. Signed characters would give +16.
    EXPECT_EQ(JORM_StrCmp("ab", "ab\xf0"), -0xf0);
    EXPECT_EQ(JORM_StrNCmp("abc", "abd", 2), 0);
    EXPECT_EQ(JORM_StrNICmp("aBc", "Abe", 9), -2);
    // The underscore lies between the two cases.
    EXPECT_GT(JORM_StrICmp("_", "a"), 0);
    EXPECT_LT(JORM_StrCaseCmp("_", "A"), 0);

    EXPECT_STREQ(JORM_StrIStr("aaAb!", "AAB"), "aAb!");
    EXPECT_EQ(JORM_StrIStr("ab", "abc"), nullptr);
    EXPECT_STREQ(JORM_StrIStr("", ""), "");
    EXPECT_EQ(JORM_StrChr("ab", '\0'), nullptr);
    EXPECT_STREQ(JORM_StrChr("abb", 'b'), "bb");
}

}  // namespace
}  // namespace quorvex::test
