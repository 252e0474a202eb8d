#include <quorvex/config/zero_channel.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg1102(OnWire<48> wire, ZAFO_DVR_CFG1102& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.byField16);
}

void ConvertCfg1106(OnWire<72> wire, ZAFO_DVR_CFG1106& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struPoint);
    wire.At(8, cfg.byField12);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_1102, 0x1110C4},
     .set = {ZAFO_CFG_SET_1102, 0x1110C5},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1102>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1106, 0x1110C8},
     .set = {ZAFO_CFG_SET_1106, 0x1110C9},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1106>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kZeroChannelTable{.rows = kRows};

}  // namespace quorvex
