// Writing a file so that a failure leaves the one that was there as it was, with no half-written one beside
// it.
#pragma once

#include <span>
#include <string>

namespace quorvex {

enum class WholeFileWrite { Written, NotCreated, NotWritten };

// Writes to a new file beside the path and puts it in the path's place only once all of it is written.
// What is no file on a disk, such as a device, is written in place.
WholeFileWrite WriteWholeFile(const std::string& path, std::span<const uint8_t> data);

}  // namespace quorvex
