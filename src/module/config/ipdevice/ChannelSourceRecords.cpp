#include <quorvex/config/channel_source.h>

#include "module/config/road/ConfigRow.h"
#include "module/config/snap/OlderChannelSource.h"

namespace quorvex {
namespace {

void ConvertChanByteList(OnWire<4> wire, uint32_t& channel) {
    wire.As<uint8_t>(0, channel);
}

void ConvertCfgList6162(OnWire<508> wire, ZAFO_DVR_CFG6162& cfg) {
    wire.WireLengthHead();
    cfg.wSize = 108;
    wire.At(2, cfg.byVersion);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.wField6);
    wire.At(72, cfg.byField152);
    wire.At(104, cfg.byField184);
    wire.At(120, cfg.byField200);
    wire.At(184, cfg.byField264);
    wire.At(248, cfg.byField328);
    wire.At(253, cfg.byAddressKind);
    if (cfg.byAddressKind == 0) {
        wire.Address(8, cfg.uAddress.struAddress, Octets::Network);
    } else {
        wire.At(8, cfg.uAddress.sText);
    }
}

bool LacksTheList(const DeviceFacts& device) {
    return (device.info.byte59 & 0x02) == 0;
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_6162, 0x116282},
     .set = {ZAFO_CFG_SET_6162, 0x116283},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfgList6162>,
     .routine = {ConvertCfg6162Compat, LacksTheList},
     .batch = BatchForm{.condition = kMap<ConvertChanByteList>}},
};

}  // namespace

extern constexpr ConfigTable kChannelSourceTable{.rows = kRows};

}  // namespace quorvex
