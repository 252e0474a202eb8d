#pragma once

#include "companions/Control.h"

namespace quorvex::sim {

// The stream transform library. Its functions succeed (0) unless told otherwise, and transform
// handles count from 1. It "converts" by inverting every byte: the stream header, put out before the
// first block, and then each block. Output goes to the file, or to the callback on the transform's
// thread, and is complete when MORVIK_Stop returns.
class Morvik {
public:
    static constexpr const char* kName = "Morvik";
    static constexpr uint32_t kLibraryType = 2;

    static Block Converted(Block block) {
        for (uint8_t& byte : block) {
            byte = static_cast<uint8_t>(~byte);
        }
        return block;
    }

    virtual void Reset() = 0;
    // Makes MORVIK_InputData call back before it returns, on its caller's thread.
    virtual void DeliverInline(bool on) = 0;
    // Calls back with any record, also after a stop, and waits for that; false without a callback.
    virtual bool Emit(uint32_t handle, uint32_t type, const Block& data) = 0;

protected:
    ~Morvik() = default;
};

}  // namespace quorvex::sim
