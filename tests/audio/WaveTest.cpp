#include <quorvex/errors.h>

#include "base/wave/WaveIn.h"
#include "base/wave/WaveOut.h"
#include "jorm/Event.h"
#include "support/Expect.h"
#include "support/Hex.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// Has some blocks ready, and then waits until it is interrupted.
class FakeMicrophone final : public CaptureDevice {
public:
    FakeMicrophone(int blocks, Recorder<std::string>& events) : m_blocks(blocks), m_events(events) {}
    ~FakeMicrophone() override { m_events.Add("closed"); }

    bool Read(MutableBytes) override { return m_blocks-- > 0 || !m_interrupted.Wait(); }
    void Interrupt() override {
        m_events.Add("interrupted");
        m_interrupted.Set();
    }

private:
    int m_blocks;
    Recorder<std::string>& m_events;
    Event m_interrupted;
};

// Has room for two blocks, and never plays them.
struct FakeSpeaker final : PlaybackDevice {
    bool HasFreeBlock() override { return queued.size() < 2; }
    bool SetVolume(uint16_t) override { return true; }
    bool Write(Bytes block) override {
        queued.push_back(ToHex(block));
        return true;
    }

    std::vector<std::string> queued;
};

using Events = std::vector<std::string>;

TEST(Wave, BuffersAbout240Milliseconds) {
    EXPECT_EQ((WaveFormat{8000, 320}.BufferCount()), 12u);
    EXPECT_EQ((WaveFormat{16000, 1280}.BufferCount()), 6u);
    EXPECT_FAILS(WaveOutCreate({8000, 0}), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(WaveInCreate({8000, 8000}, [](Bytes) {}), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(WaveInCreate({8000, 320}, nullptr), ZAFO_ERR_PARAMETER);
}

TEST(Wave, ClosingCaptureWaitsForTheCallbackAndAllowsNoOther) {
    Recorder<std::string> events;
    auto waveIn = std::make_unique<WaveIn>(std::make_unique<FakeMicrophone>(5, events));
    ASSERT_OK(waveIn->Start(4, [&](Bytes) {
        events.Add("began");
        events.WaitForCount(2);
        events.Add("ended");
    }));
    events.WaitForCount(1);
    waveIn.reset();
    EXPECT_EQ(events.All(), Events({"began", "interrupted", "ended", "closed"}));
}

TEST(Wave, TheCaptureCallbackMayCloseIt) {
    Recorder<std::string> events;
    Gate started;
    auto waveIn = std::make_unique<WaveIn>(std::make_unique<FakeMicrophone>(5, events));
    auto close = [&, last = std::shared_ptr<void>(nullptr, [&](void*) { events.Add("gone"); })](Bytes) {
        started.Wait();
        waveIn.reset();
        events.Add("returned");
    };
    ASSERT_OK(waveIn->Start(4, std::move(close)));
    started.Open();
    EXPECT_EQ(events.WaitForCount(4), Events({"interrupted", "closed", "returned", "gone"}));
}

TEST(Wave, PlaysWholeBlocksAndDropsThoseWithoutRoom) {
    auto device = std::make_unique<FakeSpeaker>();
    const FakeSpeaker& speaker = *device;
    WaveOut waveOut(std::move(device), 4);
    EXPECT_TRUE(waveOut.Write(Hex("0102 0304 0506")));
    EXPECT_TRUE(waveOut.Write(Hex("0708")));
    EXPECT_FALSE(waveOut.Write(Hex("090a 0b0c")));
    EXPECT_EQ(speaker.queued, Events({"01020304", "07080000"}));
}

}  // namespace
}  // namespace quorvex::test
