// One entry of the discovery list with every field set, as the device sends it and as the caller reads it.
#pragma once

#include "support/Wire.h"

namespace quorvex::test {

inline Wire DiscoveryEntry() {
    return Wire(256)
        .Put(0, Hex("0100000a"))
        .U16(24, 0x0102)
        .U16(26, 0x0304)
        .Fill(28, 48, 5)
        .Fill(76, 12, 6)
        .Fill(88, 4, 7)
        .U16(92, 0x0506)
        .Fill(94, 4, 8)
        .U16(98, 0x0708)
        .Put(124, Hex("0300000a"))
        .U8(196, 9)
        .U8(197, 10)
        .Fill(198, 58, 11);
}

// The 956 bytes of the caller's entry, of which the last 158 don't travel.
inline Wire DiscoveryEntryRead() {
    Wire read = Wire(956)
                    .Text(0, "10.0.0.1")
                    .LittleU16(144, 0x0102)
                    .LittleU16(146, 0x0304)
                    .Fill(148, 48, 5)
                    .Fill(196, 12, 6)
                    .Fill(208, 4, 7)
                    .LittleU16(212, 0x0506)
                    .Fill(214, 4, 8)
                    .U16(218, 0x0708)
                    .U8(796, 9)
                    .U8(797, 10);
    for (const size_t at : {16, 236, 380, 524, 668}) {
        read.Text(at, "::");
    }
    for (const size_t at : {220, 508, 652}) {
        read.Text(at, "0.0.0.0");
    }
    return read.Text(364, "10.0.0.3");
}

}  // namespace quorvex::test
