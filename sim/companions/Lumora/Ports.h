#pragma once

#include <atomic>

#include "companions/Recorder.h"
#include "companions/Worker.h"

namespace quorvex::sim {

inline constexpr int32_t kTrue = 1;

using DecodeCallback = void(STAND_IN_CALL*)(int32_t port, const uint8_t* frame, int32_t size,
                                            const void* info, void*, void*);
using DisplayCallback = void(STAND_IN_CALL*)(int32_t port, const uint8_t* picture, int32_t size,
                                             int32_t width, int32_t height, int32_t, int32_t frameType,
                                             void*);
using PortCallback = void(STAND_IN_CALL*)(int32_t port, void* user);
using DrawCallback = void(STAND_IN_CALL*)(int32_t port, void* deviceContext, void* user);

struct Port {
    std::atomic<DecodeCallback> decode;
    std::atomic<DisplayCallback> display;
    std::atomic<PortCallback> fileEnd;
    std::atomic<void*> fileEndUser;
    std::atomic<DrawCallback> draw;
    std::atomic<void*> drawUser;
    Worker worker;
};

inline Objects<Port> ports;

}  // namespace quorvex::sim
