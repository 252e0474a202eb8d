#pragma once

#include <quorvex/callbacks.h>
#include <quorvex/preview.h>

#include <set>

#include "support/DeviceTest.h"
#include "support/SessionReplies.h"
#include "support/TempFolder.h"

namespace quorvex::test {

constexpr uint32_t kKeepAlive = 0x30006;

// What one data callback has received.
struct Sink {
    static void ZAFO_CALL Callback(int32_t handle, uint32_t type, const uint8_t* data, uint32_t size,
                                   void* user) {
        Sink& sink = *static_cast<Sink*>(user);
        if (sink.onBlock) sink.onBlock(handle, type);
        if (type != ZAFO_STREAM_HEADER) sink.stream.Add(data, size);
        sink.blocks.Add({type, Wire(data, size)});
    }

    using Block = std::pair<uint32_t, Wire>;
    Recorder<Block> blocks;
    ByteRecorder stream;
    std::function<void(int32_t handle, uint32_t type)> onBlock;
};

inline Wire Head(uint32_t seed = 1) {
    return Pattern(40, seed).U8(0, 'H').U16(8, 0);
}

inline Wire PrivateReply(const Wire& head = Head()) {
    return Words({40}) + head + Wire(1);
}

inline Wire StandardReply() {
    return Words({40}) + Head() + Wire(1, 4);
}

inline Wire Rtp(uint8_t payloadType) {
    return Pattern(30, payloadType).U8(0, 0x80).U8(1, payloadType).U32(8, 0x55667788);
}

inline Wire Framed(const Wire& packet) {
    return Wire(4).U8(0, '$').LittleU16(2, packet.size() + 4) + packet;
}

class PreviewTest : public DeviceTest {
protected:
    PreviewTest() { LoginWithProtocol(0x0F); }

    void LoginWithProtocol(uint8_t protocol, std::map<size_t, uint8_t> bytes = {}) {
        bytes.insert({{58, protocol}, {61, protocol}});
        Login({.loginBytes = bytes});
    }

    int32_t Start(ZAFO_DVR_LIVEVIEW_INFO info = {.lChannel = 1}, Sink* receiver = nullptr) {
        info.dwBlocking = 1;
        return ZAFO_DVR_RealPlay_V40(user, &info, receiver ? Sink::Callback : nullptr, receiver);
    }

    // Starts `view` on channel 1 and returns the device's end of its link.
    sim::Connection& Play(Sink* receiver, const Wire& reply = PrivateReply(), ZAFO_HWND window = nullptr) {
        device.Hold(kLiveView, reply);
        view = Valid(Start({.lChannel = 1, .pWindow = window}, receiver));
        return device.WaitForLink(kLiveView);
    }

    // That many views on channel 1, without a receiver.
    std::set<int32_t> PlayMany(size_t count) {
        std::set<int32_t> views;
        for (size_t i = 0; i < count; ++i) {
            Play(nullptr);
            views.insert(view);
        }
        return views;
    }

    int32_t view = ZAFO_INVALID_HANDLE;
    Sink sink;
    Sink second;
    TempFolder folder;
};

}  // namespace quorvex::test
