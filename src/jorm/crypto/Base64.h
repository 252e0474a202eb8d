// Base64 with the standard alphabet of RFC 4648.
#pragma once

#include <optional>
#include <string>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Ends each full line of 80 characters with CR LF.
std::string Base64Encode(Bytes data);

// One line, however long.
std::string Base64EncodeLine(Bytes data);

// Skips line breaks and counts other strange characters as zero. Fails for an empty text, and for
// one that is not made of whole groups of four characters.
std::optional<Buffer> Base64Decode(std::string_view text);

}  // namespace quorvex
