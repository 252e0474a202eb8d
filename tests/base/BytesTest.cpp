#include <array>

#include <gtest/gtest.h>

#include "base/error/LastError.h"
#include "base/protocol/ReceiveBuffer.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"
#include "jorm/bytes/KernelMemory.h"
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

// Padding is written rather than taken for granted, and what outgrows the caller's room takes what came
// before along.
TEST(ByteWriter, FillsTheCallersRoomAndThenTheHeap) {
    std::array<uint8_t, 6> room;
    room.fill(0xee);
    ByteWriter wire(room);
    wire.U16(0x0102).PadTo(4);
    EXPECT_EQ(wire.View().data(), room.data());
    wire.U32(0x03040506).Zeros(1);
    EXPECT_EQ(Buffer(wire.View().begin(), wire.View().end()), Hex("0102 0000 03040506 00"));
    EXPECT_EQ(wire.Take(), Hex("0102 0000 03040506 00"));
}

// A destination a few bytes past a line, as the heap gives a large block, costs the kernel's copy about
// twice as much.
TEST(KernelMemory, StartsOnAPageOrForSmallBlocksOnACacheLine) {
    constexpr size_t kPage = 4096;
    constexpr size_t kLine = 64;
    const auto offset = [](const void* where, size_t alignment) {
        return reinterpret_cast<uintptr_t>(where) % alignment;
    };

    ReceiveBuffer buffer(256 << 10);
    EXPECT_EQ(offset(buffer.Room(1).data(), kPage), 0u);
    ASSERT_TRUE(buffer.Resize(100));
    EXPECT_EQ(offset(buffer.Room(1).data(), kLine), 0u);
    buffer.Append(Hex("0102"));
    ASSERT_TRUE(buffer.Resize(1 << 20));
    EXPECT_EQ(offset(buffer.Held().data(), kPage), 0u);
    EXPECT_EQ(buffer.Held().size(), 2u);

    KernelBuffer gathered;
    for (const size_t size : {size_t{10}, size_t{5000}, size_t{256 << 10}}) {
        gathered.Resize(size);
        EXPECT_EQ(offset(gathered.data(), size < kPage ? kLine : kPage), 0u) << size;
    }
}

// What was appended survives each growth, and a reserve made first keeps the place of what follows.
TEST(KernelMemory, GathersAppendedBytesInOrder) {
    KernelBuffer gathered;
    gathered.Append(Hex("0102"));
    gathered.Append({});
    const Buffer block(5000, 0xab);
    gathered.Append(block);
    gathered.Append(Hex("03"));
    ASSERT_EQ(gathered.size(), 5003u);
    EXPECT_EQ(Buffer(gathered.begin(), gathered.begin() + 2), Hex("0102"));
    EXPECT_EQ(Buffer(gathered.begin() + 2, gathered.end() - 1), block);
    EXPECT_EQ(gathered.data()[5002], 0x03);

    gathered.Clear();
    gathered.Reserve(1 << 16);
    const uint8_t* const place = gathered.data();
    gathered.Append(block);
    gathered.Resize(gathered.size() + 2);
    EXPECT_EQ(gathered.data(), place);
    EXPECT_EQ(Buffer(gathered.end() - 3, gathered.end()), Hex("ab 0000"));

    KernelBuffer taken = std::move(gathered);
    EXPECT_EQ(taken.size(), 5002u);
    EXPECT_TRUE(gathered.empty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the type
    gathered.Append(Hex("04"));
    EXPECT_EQ(gathered.size(), 1u);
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
