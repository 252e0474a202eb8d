#pragma once

#include "companions/Control.h"

namespace quorvex::sim {

// The decode-card library, with four channels. Its functions succeed (0) unless told otherwise, and
// HW_InputData takes all it is given. Pictures are 352 by 288 and filled with 'Y'; a converted
// picture's file holds "BMP" and then the picture.
class Marlo {
public:
    static constexpr const char* kName = "Marlo";
    static constexpr uint32_t kLibraryType = 1;
    static constexpr uint32_t kFirstHandle = 100;  // of channel 0; the others follow

    // Calls back on the channel's thread and waits for that; false when no callback is set.
    virtual bool Draw(int32_t channel, void* deviceContext) = 0;

protected:
    ~Marlo() = default;
};

// An edition with two channels that lacks every function but those that open and close them. It has no
// controls.
struct MarloBasic {
    static constexpr const char* kName = "MarloBasic";
    static constexpr uint32_t kLibraryType = Marlo::kLibraryType;
};

}  // namespace quorvex::sim
