/*
 * Calls the exported G.711, G.722 and G.726 functions and compares the results with fixed bytes
 * and checksums. EachFrame cuts a signal into frames for an encoder, and the frames that come back
 * go through the matching decoder the same way. The G.722 and G.726 codecs keep state between
 * calls, so a stream has to pass through one handle in order. The remaining tests cover missing
 * arguments, failed creation and calls made before initialization.
 */
#include <quorvex/codec.h>

#include "codec/Signals.h"
#include "support/Hex.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using CodecExports = LibraryTest;

// Runs a stream through a frame call. Each frame has a buffer of its exact size, at an odd address.
template <typename Call>
Buffer EachFrame(Bytes stream, size_t inSize, size_t outSize, Call call) {
    Buffer result;
    for (size_t index = 0; index < stream.size() / inSize; ++index) {
        // The extra byte in front puts the frame at an odd address, which a codec that needs
        // aligned 16-bit samples could not handle.
        Buffer in(inSize + 1);
        Buffer out(outSize + 1);
        CopyBytes(MutableBytes(in).subspan(1), stream.subspan(index * inSize));
        EXPECT_OK(call(&in[1], &out[1], index));
        result.insert(result.end(), out.begin() + 1, out.end());
    }
    return result;
}

TEST_F(CodecExports, EveryG711LawButZeroIsALaw) {
    // Law 256 has a low byte of zero, so it would pass for law 0 if the argument were narrowed to
    // eight bits. The strings are little-endian samples: code 0x80 decodes to 0x7d7c, or 32124,
    // under law 0 and to 0x1580, or 5504, under the others.
    const struct {
        uint32_t law;
        uint8_t silence;
        const char* sampleOf80;
    } cases[] = {{0, 0xff, "7c7d"}, {1, 0xd5, "8015"}, {256, 0xd5, "8015"}};
    for (const auto& [law, silence, sampleOf80] : cases) {
        Buffer frame(160);
        Buffer pcm(320);
        EXPECT_OK(ZAFO_DVR_EncodeG711Frame(law, pcm.data(), frame.data()));
        EXPECT_EQ(frame, Buffer(160, silence));
        frame.back() = 0x80;
        EXPECT_OK(ZAFO_DVR_DecodeG711Frame(law, frame.data(), pcm.data()));
        EXPECT_EQ(ToHex(Bytes(pcm).last(2)), sampleOf80);
    }
}

TEST_F(CodecExports, G722CarriesItsStateFromCallToCall) {
    const ZAFO_CODEC encoder = ZAFO_DVR_InitG722Encoder();
    const ZAFO_CODEC decoder = ZAFO_DVR_InitG722Decoder(16000);
    const Buffer frames = EachFrame(MixedSignal(), 1280, 80, [&](void* in, void* out, size_t) {
        return ZAFO_DVR_EncodeG722Frame(encoder, in, out);
    });
    const Buffer pcm = EachFrame(frames, 80, 1280, [&](void* in, void* out, size_t) {
        return ZAFO_DVR_DecodeG722Frame(decoder, in, out);
    });
    // G722Test expects the same two checksums when the whole signal goes through in one call, so
    // they match here only if the state survives from one of the 25 calls to the next.
    EXPECT_EQ(Crc32(frames), 0x11c8566au);
    EXPECT_EQ(Crc32(pcm), 0x8b9fd5fb);
    ZAFO_DVR_ReleaseG722Encoder(encoder);
    ZAFO_DVR_ReleaseG722Decoder(decoder);
}

TEST_F(CodecExports, G722At24KbitsDecodesOneFrameOfTheFirst60Bytes) {
    Buffer frame =
        Hex("1ab8b8ad3f1cf20b682b690d6306baa1c802802c 2580e57c7367bfc0c81f681b3e56e9f494d2d2f3"
            "bcd4e51548babb5adb4b191139847c362c260b4d");
    // A frame at this rate has 60 bytes, and zeros fill the buffer up to 80. The output room of
    // 1280 bytes is twice what one frame yields, so its second half must keep the 0xee.
    frame.resize(80);
    Buffer pcm(1280, 0xee);
    const ZAFO_CODEC decoder = ZAFO_DVR_InitG722Decoder(24000);
    EXPECT_OK(ZAFO_DVR_DecodeG722Frame(decoder, frame.data(), pcm.data()));
    EXPECT_EQ(ToHex(Bytes(pcm).subspan(320, 8)), "f4ff70ff3cff5c00");
    EXPECT_EQ(ToHex(Bytes(pcm).last(640)), ToHex(Buffer(640, 0xee)));
    ZAFO_DVR_ReleaseG722Decoder(decoder);
}

TEST_F(CodecExports, G726ResetsOnlyOnTheLowestBit) {
    ZAFO_CODEC encoder = nullptr;
    ZAFO_CODEC decoder = nullptr;
    const ZAFO_CODEC returned[] = {ZAFO_DVR_InitG726Encoder(&encoder), ZAFO_DVR_InitG726Decoder(&decoder)};
    EXPECT_EQ(returned[0], encoder);
    EXPECT_EQ(returned[1], decoder);

    // The first run, which is never reset, starts from a state of zeros.
    for (const bool reset : {false, true}) {
        // Bit 1 is set in both 3 and 2, so bit 0 alone makes the difference. If 2 also reset the
        // codec, both runs would give the same output and one of them would fail its check.
        const auto flag = [&](size_t index) -> uint8_t { return reset && index == 0 ? 3 : 2; };
        const Buffer frames = EachFrame(MixedSignal(), 640, 80, [&](void* in, void* out, size_t index) {
            return ZAFO_DVR_EncodeG726Frame(encoder, in, out, flag(index));
        });
        const Buffer pcm = EachFrame(frames, 80, 640, [&](void* in, void* out, size_t index) {
            return ZAFO_DVR_DecodeG726Frame(decoder, in, out, flag(index));
        });
        EXPECT_EQ(Crc32(frames) == 0xf6b19bd7, reset);
        EXPECT_EQ(Crc32(pcm) == 0x495c3c6f, reset);
    }
    ZAFO_DVR_ReleaseG726Encoder(encoder);
    ZAFO_DVR_ReleaseG726Decoder(decoder);
}

TEST_F(CodecExports, RefuseMissingBuffersAndCodecs) {
    uint8_t buffer[1280] = {};
    EXPECT_FAILS(ZAFO_DVR_EncodeG711Frame(0, nullptr, buffer), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_DecodeG711Frame(0, buffer, nullptr), ZAFO_ERR_PARAMETER);

    ZAFO_CODEC slot = nullptr;
    // Function objects of one shape let a single loop serve the four codecs. Both G.726 creations
    // write to the same slot, so the first handle is kept only through the returned value.
    const struct {
        ZAFO_CODEC codec;
        std::function<ZAFO_BOOL(ZAFO_CODEC, const void*, void*)> code;
        std::function<void(ZAFO_CODEC)> release;
    } cases[] = {
        {ZAFO_DVR_InitG722Encoder(), ZAFO_DVR_EncodeG722Frame, ZAFO_DVR_ReleaseG722Encoder},
        {ZAFO_DVR_InitG722Decoder(32000), ZAFO_DVR_DecodeG722Frame, ZAFO_DVR_ReleaseG722Decoder},
        {ZAFO_DVR_InitG726Encoder(&slot), [](auto... given) { return ZAFO_DVR_EncodeG726Frame(given..., 1); },
         ZAFO_DVR_ReleaseG726Encoder},
        {ZAFO_DVR_InitG726Decoder(&slot), [](auto... given) { return ZAFO_DVR_DecodeG726Frame(given..., 1); },
         ZAFO_DVR_ReleaseG726Decoder},
    };
    for (const auto& [codec, code, release] : cases) {
        EXPECT_FAILS(code(codec, nullptr, buffer), ZAFO_ERR_PARAMETER);
        EXPECT_FAILS(code(codec, buffer, nullptr), ZAFO_ERR_PARAMETER);
        for (const ZAFO_CODEC none : {ZAFO_CODEC{}, ZAFO_INVALID_CODEC}) {
            EXPECT_FAILS(code(none, buffer, buffer), ZAFO_ERR_PARAMETER);
            release(none);
            // The refused call just before has set a parameter error, so this shows that releasing
            // no codec clears it.
            EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_NONE);
        }
        release(codec);
    }
}

TEST_F(CodecExports, AFailedCreationGivesMinusOne) {
    EXPECT_NO_HANDLE(reinterpret_cast<intptr_t>(ZAFO_DVR_InitG726Encoder(nullptr)), ZAFO_ERR_PARAMETER);
    testing::internal::CaptureStdout();
    EXPECT_NO_HANDLE(reinterpret_cast<intptr_t>(ZAFO_DVR_InitG722Decoder(8000)), ZAFO_ERR_OUT_OF_RESOURCES);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: bitrate must be 16000 or 24000 or 32000");
}

TEST(CodecExportsBeforeInit, Fail) {
    uint8_t buffer[320] = {};
    ZAFO_CODEC slot = nullptr;
    EXPECT_FAILS(ZAFO_DVR_EncodeG711Frame(0, buffer, buffer), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_NO_HANDLE(reinterpret_cast<intptr_t>(ZAFO_DVR_InitG726Decoder(&slot)), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_EQ(slot, nullptr);
    // The release returns nothing, so the last error is what shows that it was refused.
    ZAFO_DVR_ReleaseG722Encoder(buffer);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_NOT_INITIALIZED);
}

}  // namespace
}  // namespace quorvex::test
