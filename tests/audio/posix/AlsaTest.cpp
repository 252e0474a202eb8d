#include <quorvex/errors.h>

#include "base/wave/WaveIn.h"
#include "base/wave/WaveOut.h"
#include "support/Expect.h"
#include "support/Hex.h"
#include "support/Recorder.h"
#include "support/posix/SoundFiles.h"

namespace quorvex::test {
namespace {

TEST(Alsa, CapturesTheMicrophoneInWholeBlocks) {
    for (const WaveFormat format : {WaveFormat{8000, 320}, WaveFormat{16000, 1280}}) {
        // More than the device buffers, so that its ring wraps.
        const size_t count = format.BufferCount() + 3;
        const Wire microphone = Pattern(count * format.blockSize);
        const SoundFiles sound(microphone);
        Recorder<Buffer> blocks;
        const auto waveIn = WaveInCreate(format, [&](Bytes block) {
            blocks.Add({block.begin(), block.end()});
        });
        ASSERT_OK(waveIn);
        for (size_t i = 0; i < count; ++i) {
            ASSERT_EQ(ToHex(blocks.Next()), ToHex(microphone.Slice(i * format.blockSize, format.blockSize)))
                << i;
        }
    }
}

TEST(Alsa, PlaysBlocksAtTheVolumeThatIsSet) {
    const SoundFiles sound(Pattern(2));
    const Wire sounds = Pattern(20 * 320);
    auto waveOut = WaveOutCreate({8000, 320});
    ASSERT_OK(waveOut);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_TRUE(waveOut->Write(sounds.Slice(i * 320, 320)));
    EXPECT_TRUE(waveOut->SetVolume(0x4000));
    EXPECT_TRUE(waveOut->Write(Hex("0040 0080")));
    waveOut.reset();
    EXPECT_EQ(ToHex(sound.Played()), ToHex(sounds) + "001000e0" + ToHex(Buffer(316)));
}

TEST(Alsa, FailsWithoutADevice) {
    const SoundFiles none;
    EXPECT_FAILS(WaveInCreate({8000, 320}, [](Bytes) {}), ZAFO_ERR_AUDIO_DEVICE);
    EXPECT_FAILS(WaveOutCreate({8000, 320}), ZAFO_ERR_AUDIO_DEVICE);
}

}  // namespace
}  // namespace quorvex::test
