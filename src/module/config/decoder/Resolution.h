// The resolution codes of the older display records, and the resolution words of the newer ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvex {

// Each kind of output has codes of its own. The values are those of a display record's class byte.
enum class OutputClass : uint8_t { None = 0, Vga = 1, Hdmi = 2, Dvi = 3, Fourth = 4 };

// The word of a code; none for an unknown code.
std::optional<uint32_t> ConvertResolutionCode(size_t code);
// The code of a word; 0 when the class has none for it.
uint8_t ResolutionCodeOf(uint32_t word, OutputClass outputClass);

OutputClass ClassOfCode(uint8_t code);

// Outputs are numbered by kind.
constexpr uint8_t kFirstVgaOutput = 1;
constexpr uint8_t kFirstBncOutput = 9;
constexpr uint8_t kFirstHdmiOutput = 25;
constexpr uint8_t kFirstDviOutput = 29;
OutputClass ClassOfOutput(uint32_t output);

// Devices of this type number their outputs freely, and name each one's class instead.
constexpr uint16_t kDeviceTypeWithOutputClasses = 201;

}  // namespace quorvex
