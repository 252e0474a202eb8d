// Reading the kernel's text files under /proc and /sys.
#pragma once

#include <string>
#include <vector>

namespace quorvex::os {

using Words = std::vector<std::string>;

// Each line that is not blank, split at white space; nothing when the file can't be read.
std::vector<Words> ReadWordsByLine(const std::string& path);

}  // namespace quorvex::os
