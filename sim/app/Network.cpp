#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

const Family kNetwork([](Device& device) {
    device.Store(0x110000, 0x110001,
                 Wire(492)
                     .U32(0, 492)
                     .LittleU32(4, 0xC000020A)   // 192.0.2.10
                     .LittleU32(28, 0xFFFFFF00)  // 255.255.255.0
                     .U16(60, 0x0200)            // the hardware address
                     .U32(62, 1));
});

}  // namespace
}  // namespace quorvex::sim
