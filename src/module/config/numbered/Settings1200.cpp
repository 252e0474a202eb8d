#include <quorvex/config/settings1200.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg11070(OnWire<164> wire, ZAFO_DVR_CFG11070& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.byField6);
    wire.Address(76, cfg.struAddress, Octets::Network);
    wire.At(100, cfg.byField220);
}

void ConvertCfg1242(OnWire<136> wire, ZAFO_DVR_CFG1242& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1252Entry(OnWire<8> wire, ZAFO_DVR_CFG1252_ENTRY& entry) {
    wire.At(0, entry.byField0);
}

void ConvertCfg1252(OnWire<92> wire, ZAFO_DVR_CFG1252& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.struEntry, ConvertCfg1252Entry);
}

void ConvertCfg1254Block(OnWire<116> wire, ZAFO_DVR_CFG1254_BLOCK& block) {
    wire.At(0, block.byField0);
    wire.Address(8, block.struAddress1, Octets::Network);
    wire.Address(32, block.struAddress2, Octets::Network);
    wire.At(56, block.dwField296);
    wire.At(60, block.wField300);
    wire.At(62, block.wField302);
    wire.At(64, block.byField304);
    wire.Address(72, block.struAddress3, Octets::Network);
}

void ConvertCfg1254(OnWire<280> wire, ZAFO_DVR_CFG1254& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struBlock, ConvertCfg1254Block);
}

void ConvertCfg1256Entry(OnWire<60> wire, ZAFO_DVR_CFG1256_ENTRY& entry) {
    wire.Address(0, entry.struAddress, Octets::Network);
    wire.At(24, entry.dwField144);
}

void ConvertCfg1256(OnWire<7720> wire, ZAFO_DVR_CFG1256& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.wField4);
    wire.At(8, cfg.struEntry, ConvertCfg1256Entry);
}

void ConvertCfg1278Block(OnWire<48> wire, ZAFO_DVR_CFG1278_BLOCK& block) {
    wire.At(0, block.byField0);
    wire.At(8, block.dwField8);
    wire.At(24, block.byField24);
}

void ConvertCfg1278(OnWire<160> wire, ZAFO_DVR_CFG1278& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struBlock, ConvertCfg1278Block);
}

void ConvertCfg1280Block(OnWire<16> wire, ZAFO_DVR_CFG1280_BLOCK& block) {
    wire.At(0, block.byField0);
}

void ConvertCfg1280(OnWire<880> wire, ZAFO_DVR_CFG1280& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struField4);
    wire.At(8, cfg.dwField8);
    wire.At(24, cfg.struField24);
    wire.At(28, cfg.dwField28);
    wire.At(32, cfg.struField32, ConvertCfg1280Block);
    wire.At(544, cfg.struField1184, ConvertCfg1280Block);
    wire.At(800, cfg.byField1760);
}

void ConvertCfg1282Day(OnWire<4> wire, ZAFO_DVR_CFG1282_DAY& day) {
    wire.At(0, day.byField0);
}

void ConvertCfg1282Segment(OnWire<8> wire, ZAFO_DVR_CFG1282_SEGMENT& segment) {
    wire.At(0, segment.byField0);
}

void ConvertCfg1282(OnWire<596> wire, ZAFO_DVR_CFG1282& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struField8, ConvertCfg1282Day);
    wire.At(36, cfg.struField36, ConvertCfg1282Segment);
    wire.At(484, cfg.byField484);
    wire.At(488, cfg.struField488, ConvertCfg1282Segment);
    wire.At(552, cfg.dwField552);
}

void ConvertCfg1286(OnWire<248> wire, ZAFO_DVR_CFG1286& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(152, cfg.dwField152);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_11070, 0x20122},
     .set = {ZAFO_CFG_SET_11070, 0x20123},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg11070>},
    {.get = {ZAFO_CFG_GET_1242, 0x111132},
     .set = {ZAFO_CFG_SET_1242, 0x111133},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1242>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1244, 0x111134},
     .set = {ZAFO_CFG_SET_1244, 0x111135},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1242>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1246, 0x111136},
     .set = {ZAFO_CFG_SET_1246, 0x111137},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1242>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1248, 0x111138},
     .set = {ZAFO_CFG_SET_1248, 0x111139},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1242>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1250, 0x111140},
     .set = {ZAFO_CFG_SET_1250, 0x111141},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1242>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1252, 0x111142},
     .set = {ZAFO_CFG_SET_1252, 0x111143},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1252>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1254, 0x111159},
     .set = {ZAFO_CFG_SET_1254, 0x111160},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1254>},
    {.get = {ZAFO_CFG_GET_1256, 0x111144},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1256>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1278, 0x111161},
     .set = {ZAFO_CFG_SET_1278, 0x111162},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1278>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1280, 0x111150},
     .set = {ZAFO_CFG_SET_1280, 0x111151},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1280>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1282, 0x111146},
     .set = {ZAFO_CFG_SET_1282, 0x111147},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1282>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1286, 0x111166},
     .set = {ZAFO_CFG_SET_1286, 0x111167},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1286>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kSettings1200Table{.rows = kRows};

}  // namespace quorvex
