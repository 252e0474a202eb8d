#include "support/PostTimes.h"

#include <quorvex/callbacks.h>

#include <algorithm>
#include <vector>

#include "jorm/WindowMessage.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

using Clock = std::chrono::steady_clock;

struct Post {
    uint32_t type;
    Clock::time_point at;
};

constexpr uint32_t kMessage = 0x400;

Recorder<Post>& Posts() {
    static auto& posts = *new Recorder<Post>;
    return posts;
}

void Note(void*, uint32_t, uintptr_t type, intptr_t) {
    Posts().Add({static_cast<uint32_t>(type), Clock::now()});
}

ZAFO_HWND Window() {
    static int window;
    return reinterpret_cast<ZAFO_HWND>(&window);
}

}  // namespace

PostTimes::PostTimes() {
    Posts().Clear();
    SetWindowMessageSink(Note);
    ZAFO_DVR_SetExceptionCallBack_V30(kMessage, Window(), nullptr, nullptr);
}

PostTimes::~PostTimes() {
    ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
    SetWindowMessageSink(nullptr);
}

std::chrono::microseconds PostTimes::ShortestGap(uint32_t type, size_t count) {
    std::vector<Clock::time_point> times;
    // Others may come between, and the recorder has no wait for a filtered count.
    for (size_t seen = count; times.size() < count; ++seen) {
        times.clear();
        for (const Post& post : Posts().WaitForCount(seen)) {
            if (post.type == type) times.push_back(post.at);
        }
    }
    auto shortest = Clock::duration::max();
    for (size_t i = 1; i < times.size(); ++i) {
        shortest = std::min(shortest, times[i] - times[i - 1]);
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(shortest);
}

}  // namespace quorvex::test
