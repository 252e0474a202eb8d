#include <quorvex/config/panel.h>

#include "module/alarm/records/PanelAlarms.h"
#include "module/config/common/VersionHead.h"
#include "module/config/panel/KindRecords.h"
#include "module/config/panel/ListedRecords.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg1180(OnWire<188> wire, ZAFO_DVR_CFG1180& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.byField36);
    wire.At(37, record.byField37);
    wire.At(38, record.byField38);
    wire.At(39, record.byField39);
    wire.SignedThousandths32(40, record.fField40);
    wire.SignedThousandths32(44, record.fField44);
    wire.SignedThousandths32(48, record.fField48);
    wire.SignedThousandths32(52, record.fField52);
    wire.SignedThousandths32(56, record.fField56);
    wire.SignedThousandths32(60, record.fField60);
    wire.At(64, record.dwField64);
    wire.Thousandths32(68, record.fField68);
    wire.At(72, record.byField72);
}

void ConvertCfg1186(OnWire<172> wire, ZAFO_DVR_CFG1186& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.As<uint16_t>(38, record.dwField40);
    for (size_t i = 0; i < std::size(record.dwField44); ++i) {
        wire.As<uint16_t>(40 + 2 * i, record.dwField44[i]);
    }
}

void ConvertCfg1188(OnWire<88> wire, ZAFO_DVR_CFG1188& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.At(38, record.wField38);
    wire.At(40, record.dwField40);
    wire.At(44, record.byField44);
    wire.At(45, record.byField45);
    wire.At(46, record.byField46);
    wire.At(47, record.byField47);
    wire.At(48, record.byField48);
    wire.At(49, record.byField49);
}

void ConvertCfg1190(OnWire<340> wire, ZAFO_DVR_CFG1190& record) {
    wire.GetOnly();
    wire.SizeWord(record);
    wire.Bits(4, record.byField4, Flag::LowBit);
    wire.Bits(68, record.byField516, Flag::LowBit);
    wire.Bits(132, record.byField1028, Flag::LowBit);
    wire.Bits(196, record.byField1540, Flag::LowBit);
    wire.Mask32(260, record.byField2052, Flag::LowBit);
    wire.Bits(264, record.byField2084, Flag::LowBit);
}

void ConvertCfg1191(OnWire<104> wire, ZAFO_DVR_CFG1191& record) {
    wire.GetOnly();
    wire.SizeWord(record);
    wire.Bits(4, record.byField4, Flag::LowBit);
}

void ConvertCfg1192(OnWire<80> wire, ZAFO_DVR_CFG1192& record) {
    wire.SizeWord(record);
    wire.Mask32(4, record.byField4, Flag::LowBit);
    wire.Mask32(8, record.byField36, Flag::LowBit);
    wire.Mask32(12, record.byField68, Flag::LowBit);
    wire.Bits(16, record.byField100, Flag::LowBit);
    wire.At(17, record.byField108);
}

void ConvertCfg1194Entry(OnWire<44> wire, ZAFO_DVR_CFG1194_ENTRY& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(16, record.byField16);
    wire.At(17, record.byField17);
    wire.At(18, record.byField18);
    wire.At(24, record.byField24);
    wire.At(25, record.byField25);
    wire.At(26, record.byField26);
}

void ConvertCfg1194(OnWire<1424> wire, ZAFO_DVR_CFG1194& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(12, record.dwField12);
    wire.At(16, record.struEntry, ConvertCfg1194Entry);
}

void ConvertCfg1196(OnWire<72> wire, ZAFO_DVR_CFG1196& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.byField36);
    wire.At(37, record.byField37);
    wire.At(38, record.wField38);
    wire.At(40, record.byField40);
}

void ConvertCfg1198Entry(OnWire<112> wire, ZAFO_DVR_CFG1198_ENTRY& record) {
    wire.At(0, record.byField0);
    wire.At(74, record.byField74);
}

void ConvertCfg1198(OnWire<476> wire, ZAFO_DVR_CFG1198& record) {
    wire.SizeWord(record);
    wire.At(4, record.struEntry, ConvertCfg1198Entry);
    wire.At(452, record.wField452);
    wire.At(454, record.wField454);
    wire.At(456, record.byField456);
}

void ConvertCfg1204(OnWire<20> wire, ZAFO_DVR_CFG1204& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.Raw(18, record.wField18);
}

void ConvertCfg2001(OnWire<120> wire, ZAFO_DVR_CFG2001& record) {
    wire.SizeWord(record);
    wire.At(4, record.wField4);
    wire.At(6, record.wField6);
    wire.At(8, record.byField8);
    wire.At(9, record.byField9);
    wire.At(10, record.byField10);
    wire.At(11, record.byField11);
    wire.At(12, record.wField12);
    wire.At(15, record.byMode);
    if (record.byMode <= 1) wire.At(16, record.dwField16);
    wire.At(36, record.byField36);
    wire.At(37, record.byField37);
    wire.At(38, record.byField38);
    wire.At(39, record.byField39);
}

void ConvertCfg2005Entry(OnWire<136> wire, ZAFO_DVR_CFG2005_ENTRY& record) {
    wire.SizeWord(record, kUncheckedHead);
    wire.Address(4, record.struAddress4, Octets::Reversed);
    wire.At(28, record.wField148);
    wire.At(30, record.byField150);
    wire.At(96, record.byField216);
}

void ConvertCfg2005(OnWire<744> wire, ZAFO_DVR_CFG2005& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.struEntry, ConvertCfg2005Entry);
    wire.At(548, record.byField1028);
    wire.At(580, record.byField1060);
    wire.At(604, record.byField1084);
    wire.At(620, record.byField1100);
    wire.At(621, record.byField1101);
    wire.At(622, record.byField1102);
    wire.At(624, record.byField1104);
    wire.Address(656, record.struAddress1136, Octets::Reversed);
}

void ConvertCfg2007(OnWire<580> wire, ZAFO_DVR_CFG2007& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.struEntry, ConvertCfg2005Entry);
}

void ConvertCfg2009(OnWire<112> wire, ZAFO_DVR_CFG2009& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
    wire.At(44, record.wField44);
    wire.At(46, record.wField46);
}

void ConvertCfg2011(OnWire<552> wire, ZAFO_DVR_CFG2011& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
}

void ConvertCfg2015Entry(OnWire<20> wire, ZAFO_DVR_CFG2015_ENTRY& record) {
    wire.At(0, record.byField0);
    wire.At(4, record.wField4);
    wire.At(6, record.byField6);
    wire.At(12, record.wField12);
    wire.At(14, record.byField14);
}

void ConvertCfg2015(OnWire<128> wire, ZAFO_DVR_CFG2015& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.struEntry, ConvertCfg2015Entry);
}

void ConvertCfg2018(OnWire<104> wire, ZAFO_DVR_CFG2018& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
    wire.At(8, record.byField8);
}

void ConvertCfg2020(OnWire<8> wire, ZAFO_DVR_CFG2020& record) {
    wire.GetOnly();
    wire.At(0, record.wField0);
    wire.At(2, record.byField2);
}

void ConvertCfg2021(OnWire<660> wire, ZAFO_DVR_CFG2021& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
}

void ConvertCfg2023(OnWire<68> wire, ZAFO_DVR_CFG2023& record) {
    wire.GetOnly();
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
}

void ConvertCfg2030(OnWire<848> wire, ZAFO_DVR_CFG2030& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(232, record.byField232);
}

void ConvertCfg2032(OnWire<276> wire, ZAFO_DVR_CFG2032& record) {
    if (VersionOf(wire) != 1) wire.Refuse();
    wire.LengthHead(record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(16, record.dwField16);
}

void ConvertCfg2037(OnWire<396> wire, ZAFO_DVR_CFG2037& record) {
    wire.SizeWord(record);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(140, record.dwField140);
}

void ConvertCfg2039(OnWire<336> wire, ZAFO_DVR_CFG2039& record) {
    wire.SizeWord(record);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(16, record.dwField16);
    wire.At(144, record.dwField144);
    wire.At(272, record.dwField272);
}

void ConvertCfg2044(OnWire<20> wire, ZAFO_DVR_CFG2044& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
}

void ConvertCfg2046(OnWire<44> wire, ZAFO_DVR_CFG2046& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.At(7, record.byField7);
    wire.At(8, record.wField8);
    wire.At(10, record.wField10);
}

void ConvertCfg2048(OnWire<260> wire, ZAFO_DVR_CFG2048& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    if (wire.IsSet()) return;
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
}

void ConvertCfg2053(OnWire<196> wire, ZAFO_DVR_CFG2053& record) {
    wire.SizeWord(record);
    wire.Bits(4, record.byField4, Flag::LowBit);
    wire.Bits(68, record.byField516, Flag::LowBit);
    wire.At(69, record.byField524);
    wire.At(133, record.byField588);
}

void ConvertCfg2055(OnWire<104> wire, ZAFO_DVR_CFG2055& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.At(38, record.wField38);
    wire.At(40, record.wField40);
}

void ConvertCfg2061(OnWire<36> wire, ZAFO_DVR_CFG2061& record) {
    wire.LengthHead(record, {.version = 1});
    wire.At(4, record.byField4);
}

void ConvertCfg2063(OnWire<80> wire, ZAFO_DVR_SENSOR_ALARM& record) {
    wire.GetOnly();
    ConvertSensorAlarm(wire, record);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_1181, 0x111220},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1180>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1180, 0x111221},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1180>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1183, 0x11122d},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1182>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1182, 0x11122c},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1182>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1185, 0x11122f},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1184>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1184, 0x11122e},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1184>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1187, 0x1111d1},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1186>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1186, 0x1111d0},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1186>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1189, 0x11122a},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1188>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1188, 0x111229},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1188>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1190, 0x1111d6}, .form = Form::Reading, .record = kMap<ConvertCfg1190>},
    {.get = {ZAFO_CFG_GET_1191, 0x1111d5}, .form = Form::Reading, .record = kMap<ConvertCfg1191>},
    {.get = {ZAFO_CFG_GET_1193, 0x1111d7}, .form = Form::Reading, .record = kMap<ConvertCfg1192>},
    {.set = {ZAFO_CFG_SET_1192, 0x1111d8}, .form = Form::Writing, .record = kMap<ConvertCfg1192>},
    {.get = {ZAFO_CFG_GET_1195, 0x111238},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1194>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1194, 0x111237},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1194>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1196, 0x111242},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1196>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1197, 0x111243},
     .form = Form::Writing,
     .record = kMap<ConvertCfg1196>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1198, 0x111245}, .form = Form::Reading, .record = kMap<ConvertCfg1198>},
    {.set = {ZAFO_CFG_SET_1199, 0x111246}, .form = Form::Writing, .record = kMap<ConvertCfg1198>},
    {.get = {ZAFO_CFG_GET_2001, 0x111250},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2001>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_2002, 0x111251},
     .form = Form::Writing,
     .record = kMap<ConvertCfg2001>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2020, 0x11126e},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2020>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2023, 0x111271},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2023>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2044, 0x112001}, .form = Form::Reading, .record = kMap<ConvertCfg2044>},
    {.set = {ZAFO_CFG_SET_2045, 0x112002}, .form = Form::Writing, .record = kMap<ConvertCfg2044>},
    {.get = {ZAFO_CFG_GET_2046, 0x112003}, .form = Form::Reading, .record = kMap<ConvertCfg2046>},
    {.set = {ZAFO_CFG_SET_2047, 0x112004}, .form = Form::Writing, .record = kMap<ConvertCfg2046>},
    {.get = {ZAFO_CFG_GET_2048, 0x111284},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2048>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1204, 0x11125a},
     .set = {ZAFO_CFG_SET_1205, 0x11125b},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1204>},
    {.get = {ZAFO_CFG_GET_2005, 0x11125c},
     .set = {ZAFO_CFG_SET_2006, 0x11125d},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2005>},
    {.get = {ZAFO_CFG_GET_2007, 0x11125e},
     .set = {ZAFO_CFG_SET_2008, 0x11125f},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2007>},
    {.get = {ZAFO_CFG_GET_2009, 0x111263},
     .set = {ZAFO_CFG_SET_2010, 0x111264},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2009>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2011, 0x111265},
     .set = {ZAFO_CFG_SET_2012, 0x111266},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2011>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2015, 0x111269},
     .set = {ZAFO_CFG_SET_2016, 0x11126a},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2015>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2018, 0x11126c},
     .set = {ZAFO_CFG_SET_2019, 0x11126d},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2018>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2021, 0x11126f},
     .set = {ZAFO_CFG_SET_2022, 0x111270},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2021>},
    {.get = {ZAFO_CFG_GET_2030, 0x111277, Pace::Slow},
     .set = {ZAFO_CFG_SET_2031, 0x111278, Pace::Slow},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2030>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2032, 0x11127b},
     .set = {ZAFO_CFG_SET_2033, 0x11127c},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2032>},
    {.get = {ZAFO_CFG_GET_2037, 0x111280},
     .set = {ZAFO_CFG_SET_2038, 0x111281},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2037>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2039, 0x111282},
     .set = {ZAFO_CFG_SET_2040, 0x111283},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2039>},
    {.get = {ZAFO_CFG_GET_2051, 0x111289},
     .set = {ZAFO_CFG_SET_2052, 0x11128a},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2051>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2053, 0x111287},
     .set = {ZAFO_CFG_SET_2054, 0x111288},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2053>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2055, 0x11128b},
     .set = {ZAFO_CFG_SET_2056, 0x11128c},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2055>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2061, 0x111291},
     .set = {ZAFO_CFG_SET_2062, 0x111292},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg2061>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2063, 0x111293},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2063>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_2050, 0x111286},
     .form = Form::Reading,
     .record = kMap<ConvertCfg2050>,
     .batch = BatchForm{.condition = kMap<ConvertWord>,
                        .conditionFit = Fit::AtLeast,
                        .recordFit = Fit::AtLeast,
                        .countWord = BatchForm::CountWord::None,
                        .oneCondition = true,
                        .oneRecord = true,
                        .statusWords = false}},
};

}  // namespace

extern const ConfigTable kPanelTable{.rows = kRows};

}  // namespace quorvex
