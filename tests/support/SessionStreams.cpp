#include "support/SessionStreams.h"

#include <thread>

namespace quorvex::test {
namespace {

constexpr std::chrono::seconds kSendPatience{1};
constexpr uint32_t kRecordedSeconds = 1000;
constexpr uint32_t kPlaybackFlags = 0x80000000;
constexpr uint32_t kPlaybackHeadSize = 40;
constexpr uint32_t kPlaybackDataType = 20;

}  // namespace

SessionStreams::SessionStreams(sim::Device& device, Shape shape) : m_shape(shape) {
    device.On(kLiveView, [this](const sim::Request&, sim::Connection& link) {
        link.Reply(LiveViewStart());
        Stream(link, Pattern(m_shape.liveViewBytes));
    });
    device.On(kPlayByTime, [this](const sim::Request&, sim::Connection& link) {
        link.Reply(Wire(28).U32(0, kRecordedSeconds).U32(4, kPlaybackFlags).U32(24, kPlaybackHeadSize));
        link.WaitForRequest(kPlayStart);
        Stream(link, Packet(Words({kPlaybackDataType}) + Pattern(m_shape.playbackBytes)));
    });
    device.On(kArm, [this](const sim::Request&, sim::Connection& link) {
        link.Reply();
        Stream(link, Packet(AlarmFrame()));
    });
}

void SessionStreams::Stream(sim::Connection& link, const Wire& block) const {
    while (m_streaming && link.Send(block, kSendPatience))
        std::this_thread::sleep_for(m_shape.pause);
}

}  // namespace quorvex::test
