// The encoding choices reported for a device that can't list its own.
#pragma once

#include <quorvex/ability.h>

namespace quorvex {

// Both fill a record that the caller has zeroed.
void BuildEncodeAbilityNameTables(ZAFO_DVR_COMPRESSION_ABILITY& ability);
// Only the second numbering of resolutions. The size word is not written.
void BuildEncodeAbilityNameTable1(ZAFO_DVR_COMPRESSION_ABILITY& ability);

}  // namespace quorvex
