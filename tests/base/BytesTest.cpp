#include <gtest/gtest.h>

#include "base/error/LastError.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "support/Hex.h"

namespace quorvex::test {
namespace {

TEST(ByteReader, ReadsBothByteOrdersAndUnterminatedText) {
    const Buffer bytes = Hex("01 0203 04050607 08090a0b 616263");
    ByteReader reader(bytes);
    EXPECT_EQ(reader.U8(), 0x01);
    EXPECT_EQ(reader.U16(), 0x0203);
    EXPECT_EQ(reader.U32(), 0x04050607u);
    EXPECT_EQ(reader.LittleU32(), 0x0b0a0908u);
    EXPECT_EQ(reader.Text(3), "abc");
    EXPECT_EQ(reader.At(1).U64(), 0x0203040506070809u);
    EXPECT_TRUE(reader.Ok());
}

TEST(ByteReader, MissingBytesReadAsZeroAndAreRemembered) {
    const Buffer bytes = Hex("aabb");
    ByteReader reader(bytes);
    EXPECT_EQ(reader.U32(), 0xaabb0000u);
    EXPECT_TRUE(reader.At(SIZE_MAX).Take(SIZE_MAX).empty());
    EXPECT_EQ(reader.At(0).U8(), 0xaa);
    EXPECT_FALSE(reader.Ok());
}

TEST(ByteWriter, CutsAndPadsText) {
    EXPECT_EQ(ByteWriter().U16(0x0102).LittleU32(3).Text("abc", 2).Text("d", 2).PadTo(12).I32(-2).Take(),
              Hex("0102 03000000 6162 6400 0000 fffffffe"));
}

TEST(Failure, BecomesAnEmptyResult) {
    EXPECT_FALSE([]() -> bool { return Fail(ZAFO_ERR_SEND); }());
    EXPECT_FALSE([]() -> std::optional<int32_t> { return Fail(ZAFO_ERR_SEND); }());
    EXPECT_FALSE([]() -> std::optional<Buffer> { return Fail(ZAFO_ERR_SEND); }());
    EXPECT_FALSE([]() -> std::shared_ptr<int> { return Fail(ZAFO_ERR_RECEIVE); }());
    EXPECT_EQ(LastError(), ZAFO_ERR_RECEIVE);
}

}  // namespace
}  // namespace quorvex::test
