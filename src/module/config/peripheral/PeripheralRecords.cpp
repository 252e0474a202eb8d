#include <quorvex/config/peripherals.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertTestSpot(OnWire<20> wire, ZAFO_DVR_TEST_SPOT_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertCabinetEntry(OnWire<60> wire, ZAFO_DVR_CABINET_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(32, entry.byField32);
    wire.At(33, entry.byField33);
    wire.At(34, entry.byField34);
}

void ConvertCabinetCfg(OnWire<572> wire, ZAFO_DVR_CABINET_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struEntry, ConvertCabinetEntry);
}

void ConvertRS485WorkMode(OnWire<36> wire, ZAFO_DVR_RS485_WORK_MODE& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertMode1Peer(OnWire<48> wire, ZAFO_DVR_TRANSPARENT_MODE1_PEER& peer) {
    wire.Address(0, peer.struAddress, Octets::Network);
    wire.At(24, peer.wPort);
    wire.At(26, peer.byField146);
}

void ConvertMode1(OnWire<512> wire, ZAFO_DVR_TRANSPARENT_MODE1& mode) {
    wire.At(0, mode.byField0);
    wire.At(4, mode.struPeer, ConvertMode1Peer);
    wire.At(196, mode.byField676);
}

void ConvertMode2Peer(OnWire<44> wire, ZAFO_DVR_TRANSPARENT_MODE2_PEER& peer) {
    wire.Address(0, peer.struAddress, Octets::Network);
    wire.At(24, peer.byField144);
}

void ConvertMode2(OnWire<512> wire, ZAFO_DVR_TRANSPARENT_MODE2& mode) {
    wire.At(0, mode.wField0);
    wire.At(2, mode.byField2);
    wire.At(8, mode.struPeer, ConvertMode2Peer);
    wire.At(184, mode.byField664);
}

void ConvertTransParentChanCfg(OnWire<520> wire, ZAFO_DVR_TRANSPARENT_CHANNEL_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byMode);
    wire.At(5, cfg.byField5);
    if (cfg.byMode == 1) wire.At(8, cfg.uMode.struMode1, ConvertMode1);
    if (cfg.byMode == 2) wire.At(8, cfg.uMode.struMode2, ConvertMode2);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_TEST_SPOT, 0x120002},
     .set = {ZAFO_CFG_SET_TEST_SPOT, 0x120003},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertTestSpot>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_CABINET, 0x113514},
     .set = {ZAFO_CFG_SET_CABINET, 0x113515},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCabinetCfg>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_RS485_WORK_MODE, 0x120100},
     .set = {ZAFO_CFG_SET_RS485_WORK_MODE, 0x120101},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertRS485WorkMode>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_TRANSPARENT_CHANNEL, 0x120102},
     .set = {ZAFO_CFG_SET_TRANSPARENT_CHANNEL, 0x120103},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertTransParentChanCfg>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kPeripheralTable{.rows = kRows};

}  // namespace quorvex
