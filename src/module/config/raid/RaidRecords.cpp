#include "module/config/raid/RaidRecords.h"

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertRaidPair(OnWire<4> wire, ZAFO_DVR_RAID_PAIR& pair) {
    wire.At(0, pair.byField0);
    wire.At(2, pair.wField2);
}

template <typename Param>
void MapKindHead(WireMap wire, Param& param) {
    wire.At(0, param.dwField0);
    wire.At(4, param.dwField4);
    wire.Text(8, param.sField8, 15);
    wire.At(24, param.dwField24);
}

void ConvertVDParamKind1(OnWire<60> wire, ZAFO_DVR_VD_PARAM_KIND1& param) {
    MapKindHead(wire, param);
    wire.Text(28, param.sField28, 31);
}

void ConvertVDParamKind2(OnWire<84> wire, ZAFO_DVR_VD_PARAM_KIND2& param) {
    MapKindHead(wire, param);
    wire.Address(28, param.struAddress, Octets::Network);
    wire.Text(52, param.sField172, 31);
}

void ConvertRaidConfig(OnWire<48> wire, ZAFO_DVR_RAID_CFG& config) {
    wire.SizeWord(config, kCheckedOnGet);
    wire.At(4, config.wField4);
    wire.At(6, config.wField6);
    wire.At(8, config.wField8);
    wire.At(10, config.wField10);
    wire.At(12, config.byField12);
    wire.At(16, config.wField16);
    wire.At(18, config.wField18);
    wire.At(20, config.byField20);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_RAID, 0x111121},
     .set = {ZAFO_CFG_SET_RAID, 0x111122},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertRaidConfig>},
};

}  // namespace

extern constexpr ConfigTable kRaidTable{.rows = kRows};

void ConvertArrayParam(OnWire<72> wire, ZAFO_DVR_ARRAY_PARAM& param) {
    wire.At(0, param.byField0);
    wire.At(2, param.wField2);
    wire.At(36, param.byField36);
}

void ConvertArraySize(OnWire<8> wire, ZAFO_DVR_ARRAY_SIZE& size) {
    wire.At(0, size.dwField4);
    wire.At(4, size.dwField0);
}

void ConvertSpareDisk(OnWire<12> wire, ZAFO_DVR_SPARE_DISK& spare) {
    wire.At(0, spare.wField0);
    wire.At(2, spare.wField2);
    wire.At(4, spare.byField4);
}

void ConvertVDParam(OnWire<44> wire, ZAFO_DVR_VD_PARAM& param) {
    wire.At(0, param.wField0);
    wire.At(2, param.byField2);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
    wire.At(12, param.byField12);
}

void ConvertVDParamEx(OnWire<292> wire, ZAFO_DVR_VD_PARAM_EX& param) {
    wire.At(0, param.byKind);
    switch (param.byKind) {
    case 0: return wire.At(4, param.uParam.struKind0, ConvertVDParam);
    case 1: return wire.At(4, param.uParam.struKind1, ConvertVDParamKind1);
    case 2: return wire.At(4, param.uParam.struKind2, ConvertVDParamKind2);
    default: return wire.Refuse();
    }
}

void ConvertPhysicalDisk(OnWire<172> wire, ZAFO_DVR_PHYSICAL_DISK& disk) {
    wire.At(0, disk.wField0);
    wire.At(2, disk.byField2);
    wire.At(44, disk.dwField44);
    wire.At(48, disk.dwField48);
    wire.At(52, disk.byField52);
    wire.At(68, disk.wField68);
}

void ConvertArray(OnWire<192> wire, ZAFO_DVR_ARRAY& array) {
    wire.At(0, array.wField0);
    wire.At(2, array.byField2);
    wire.At(4, array.dwField4);
    wire.Text(20, array.sField20);
    wire.At(36, array.byField36);
    wire.At(40, array.wField40);
    wire.At(72, array.wField72);
    wire.At(104, array.struField104, ConvertRaidPair);
}

void ConvertVirtualDisk(OnWire<144> wire, ZAFO_DVR_VIRTUAL_DISK& disk) {
    wire.At(0, disk.wField0);
    wire.At(2, disk.byField2);
    wire.At(4, disk.wField4);
    wire.At(6, disk.byField6);
    wire.Text(8, disk.sField8, 15);
    wire.Text(24, disk.sField24, 15);
    wire.At(40, disk.dwField40);
    wire.At(56, disk.struField56, ConvertRaidPair);
    wire.At(64, disk.dwField64);
    wire.Address(68, disk.struAddress, Octets::Network);
    wire.Text(92, disk.sField212, 31);
}

void ConvertArraySpace(OnWire<16> wire, ZAFO_DVR_ARRAY_SPACE& space) {
    wire.At(0, space.wField0);
    wire.At(2, space.byField2);
    wire.At(8, space.dwField8);
    wire.At(12, space.dwField12);
}

}  // namespace quorvex
