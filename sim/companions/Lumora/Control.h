#pragma once

#include "companions/Control.h"

namespace quorvex::sim {

// The player library. Its functions succeed (1) unless told otherwise, and ports count from 0.
// Pictures are 352 by 288. A snapshot is the text "BMP" or "JPEG"; a converted picture's file holds
// that text and then the picture.
//
// Each control calls back on the port's thread and waits for that; false when no callback is set.
class Lumora {
public:
    static constexpr const char* kName = "Lumora";
    static constexpr uint32_t kLibraryType = 0;

    virtual bool ShowPicture(int32_t port, const Block& picture, int32_t frameType) = 0;
    virtual bool DecodeFrame(int32_t port, const Block& frame) = 0;
    virtual bool Draw(int32_t port, void* deviceContext) = 0;
    virtual bool EndFile(int32_t port) = 0;

protected:
    ~Lumora() = default;
};

// An edition that only plays streams and lacks every other function. It has no controls.
struct LumoraBasic {
    static constexpr const char* kName = "LumoraBasic";
    static constexpr uint32_t kLibraryType = Lumora::kLibraryType;
};

}  // namespace quorvex::sim
