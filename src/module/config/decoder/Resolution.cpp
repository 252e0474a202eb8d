#include "module/config/decoder/Resolution.h"

#include <iterator>

namespace quorvex {
namespace {

using enum OutputClass;

constexpr uint32_t kFlagged = 0x10000000;

constexpr uint32_t Word(uint32_t width, uint32_t height, uint32_t rate, uint32_t flag = 0) {
    return (width << 16) + (height << 7) + rate + flag;
}

struct Resolution {
    OutputClass outputClass;
    uint32_t word;
};

// By code.
// clang-format off
constexpr Resolution kResolutions[] = {
    {None, 0},
    {Vga, Word(800, 600, 60)},               {Vga, Word(800, 600, 75)},     {Vga, Word(1024, 768, 60)},
    {Vga, Word(1024, 768, 75)},              {Vga, Word(1280, 1024, 60)},   {Vga, Word(1280, 720, 60)},
    {Vga, Word(1920, 1080, 60, kFlagged)},   {Vga, Word(1920, 1080, 30)},   {Vga, Word(1600, 1200, 30)},
    // 10
    {Hdmi, Word(1024, 768, 60)},             {Hdmi, Word(1280, 1024, 60)},  {Hdmi, Word(1280, 960, 60)},
    {Hdmi, Word(1280, 720, 60)},             {Hdmi, Word(1280, 720, 50)},   {Hdmi, Word(1920, 1080, 60, kFlagged)},
    {Hdmi, Word(1920, 1080, 50, kFlagged)},  {Hdmi, Word(1920, 1080, 25)},  {Hdmi, Word(1920, 1080, 30)},
    {Hdmi, Word(1920, 1080, 50)},            {Hdmi, Word(1920, 1080, 60)},  {Hdmi, Word(1600, 1200, 60)},
    // 22
    {Dvi, Word(1024, 768, 60)},              {Dvi, Word(1280, 1024, 60)},   {Dvi, Word(1280, 960, 60)},
    {Dvi, Word(1280, 720, 60)},              {Dvi, Word(1280, 720, 50)},    {Dvi, Word(1920, 1080, 60, kFlagged)},
    {Dvi, Word(1920, 1080, 50, kFlagged)},   {Dvi, Word(1920, 1080, 25)},   {Dvi, Word(1920, 1080, 30)},
    {Dvi, Word(1920, 1080, 50)},             {Dvi, Word(1920, 1080, 60)},   {Dvi, Word(1600, 1200, 60)},
    // 34
    {Vga, Word(1280, 960, 60)},              {Hdmi, Word(1920, 1080, 24)},  {Dvi, Word(1920, 1080, 24)},
    {Fourth, Word(1280, 720, 60)},           {Fourth, Word(1920, 1080, 60, kFlagged)},
};
// clang-format on
static_assert(std::size(kResolutions) == 39);

}  // namespace

std::optional<uint32_t> ConvertResolutionCode(size_t code) {
    if (code >= std::size(kResolutions)) return std::nullopt;
    return kResolutions[code].word;
}

uint8_t ResolutionCodeOf(uint32_t word, OutputClass outputClass) {
    for (size_t code = 0; code < std::size(kResolutions); ++code) {
        if (kResolutions[code].outputClass == outputClass && kResolutions[code].word == word)
            return static_cast<uint8_t>(code);
    }
    return 0;
}

OutputClass ClassOfCode(uint8_t code) {
    return code < std::size(kResolutions) ? kResolutions[code].outputClass : None;
}

OutputClass ClassOfOutput(uint32_t output) {
    if (output >= kFirstDviOutput) return Dvi;
    if (output >= kFirstHdmiOutput) return Hdmi;
    return output >= kFirstVgaOutput && output < kFirstBncOutput ? Vga : None;
}

}  // namespace quorvex
