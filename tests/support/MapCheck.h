// Checks that hold for every record map, whatever its layout. They can't tell a right offset from a wrong
// one: that takes bytes written out by hand.
#pragma once

#include "base/wire/Converter.h"

namespace quorvex::test {

// Over many patterns, in both directions: the map stays inside its bytes, no two fields overlap, and a get
// followed by a set gives back what both carry.
void ExpectSoundMap(const Converter& map, const DeviceFacts& device = AnyDevice());

// A device record that a get accepts, and a caller's record that a set accepts, as full as the map allows.
std::optional<Buffer> SampleWireRecord(const Converter& map, const DeviceFacts& device = AnyDevice());
std::optional<Buffer> SampleClientRecord(const Converter& map, const DeviceFacts& device = AnyDevice());

}  // namespace quorvex::test
