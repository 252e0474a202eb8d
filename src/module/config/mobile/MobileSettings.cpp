#include <quorvex/config/mobile.h>

#include "module/config/common/VersionHead.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg1145(OnWire<216> wire, ZAFO_DVR_CFG1145& record) {
    wire.SizeWord(record, kParameterErrorBothWays);
    wire.At(4, record.byField4);
    wire.Address(8, record.struAddress8, Octets::Reversed);
    wire.At(32, record.wField152);
    wire.Raw(34, record.wField154);
    wire.At(36, record.byField156);
    wire.At(68, record.byField188);
    wire.Raw(84, record.dwField204);
    wire.Raw(88, record.dwField208);
    wire.Address(92, record.struAddress212, Octets::Reversed);
    wire.At(116, record.wField356);
    wire.Raw(118, record.wField358);
    wire.At(120, record.byField360);
    wire.At(152, record.byField392);
}

void ConvertCfg1147(OnWire<68> wire, ZAFO_DVR_CFG1147& record) {
    wire.GetOnly();
    wire.SizeWord(record, kParameterErrorBothWays);
    wire.At(4, record.byField4);
}

void ConvertCfg1170(OnWire<124> wire, ZAFO_DVR_CFG1170& record) {
    VersionOneHead(wire, record);
    wire.Address(4, record.struAddress4, Octets::Network);
    wire.At(28, record.wField148);
    wire.At(32, record.byField152);
    wire.At(64, record.byField184);
    wire.Address(80, record.struAddress200, Octets::Network);
    wire.At(104, record.wField344);
    wire.At(108, record.wField346);
}

void ConvertCfg1172(OnWire<132> wire, ZAFO_DVR_CFG1172& record) {
    wire.GetOnly();
    wire.At(4, record.byField0);
    wire.At(5, record.byField1);
    wire.At(6, record.byField2);
    wire.At(12, record.dwField8);
    wire.At(16, record.dwField12);
    wire.Address(20, record.struAddress16, Octets::Network);
    wire.Address(44, record.struAddress160, Octets::Network);
    wire.Address(68, record.struAddress304, Octets::Network);
    wire.Address(92, record.struAddress448, Octets::Network);
    wire.At(116, record.byField592);
}

void ConvertCfg1173Entry(OnWire<56> wire, ZAFO_DVR_CFG1173_ENTRY& record) {
    wire.At(0, record.byField0);
    wire.Mask32(32, record.byField32, Flag::LowBit);
    wire.Mask32(36, record.byField64, Flag::LowBit);
}

void ConvertCfg1173(OnWire<492> wire, ZAFO_DVR_CFG1173& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(12, record.struEntry, ConvertCfg1173Entry);
    wire.At(460, record.byField1804);
}

void ConvertCfg1175(OnWire<12> wire, ZAFO_DVR_CFG1175& record) {
    wire.GetOnly();
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
    wire.Raw(8, record.dwField8);
}

void ConvertCfg1176(OnWire<48> wire, ZAFO_DVR_CFG1176& record) {
    VersionOneHead(wire, record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
}

void ConvertCfg8000(OnWire<104> wire, ZAFO_DVR_CFG8000& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.dwField4);
    wire.At(8, record.byField8);
}

void ConvertCfg8002(OnWire<692> wire, ZAFO_DVR_CFG8002& record) {
    VersionOneHead(wire, record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.Bits(8, record.byField8, Flag::LowBit);
    wire.At(16, record.byField72);
    wire.At(80, record.byField136);
    wire.At(144, record.byField200);
    wire.At(656, record.byField712);
}

void ConvertCfg8004(OnWire<88> wire, ZAFO_DVR_CFG8004& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.At(7, record.byField7);
    wire.At(8, record.dwField8);
    wire.At(12, record.byField12);
    wire.At(13, record.byField13);
    wire.At(18, record.wField18);
    wire.Bits(20, record.byField20, Flag::LowBit);
    wire.At(28, record.dwField84);
    wire.At(32, record.dwField88);
    wire.Bits(36, record.byField92, Flag::LowBit);
    wire.At(52, record.byField188);
}

void ConvertCfg8006(OnWire<60> wire, ZAFO_DVR_CFG8006& record) {
    VersionOneHead(wire, record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
    wire.Bits(20, record.byField20, Flag::LowBit);
    wire.At(28, record.byField84);
}

void ConvertCfg8008(OnWire<68> wire, ZAFO_DVR_CFG8008& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.Raw(16, record.dwField16);
    wire.At(20, record.byField20);
    wire.At(21, record.byField21);
    wire.At(23, record.byField23);
    wire.At(24, record.dwField24);
    wire.Bits(28, record.byField28, Flag::LowBit);
    wire.At(44, record.byField124);
}

void ConvertCfg8010(OnWire<92> wire, ZAFO_DVR_CFG8010& record) {
    VersionOneHead(wire, record);
    wire.Address(4, record.struAddress4, Octets::Reversed);
}

void ConvertCfg8012(OnWire<20> wire, ZAFO_DVR_CFG8012& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
}

void ConvertCfg8014(OnWire<100> wire, ZAFO_DVR_CFG8014& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.At(12, record.dwField12);
    wire.At(16, record.dwField16);
    wire.At(20, record.byField20);
    wire.At(21, record.byField21);
    wire.Address(28, record.struAddress28, Octets::Reversed);
    wire.At(52, record.byField172);
    wire.Address(56, record.struAddress176, Octets::Reversed);
    wire.At(80, record.wField320);
    wire.At(84, record.byField322);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_1145, 0x1111fa}, .form = Form::Reading, .record = kMap<ConvertCfg1145>},
    {.set = {ZAFO_CFG_SET_1146, 0x1111fb}, .form = Form::Writing, .record = kMap<ConvertCfg1145>},
    {.get = {ZAFO_CFG_GET_1147, 0x111071},
     .form = Form::Reading,
     .record = kMap<ConvertCfg1147>,
     .batch = BatchForm{.condition = kMap<ConvertWord>,
                        .conditionFit = Fit::AtLeast,
                        .recordFit = Fit::AtLeast,
                        .countWord = BatchForm::CountWord::None,
                        .oneCondition = true,
                        .oneRecord = true,
                        .statusWords = false,
                        .alsoSingle = true}},
    {.get = {ZAFO_CFG_GET_1170, 0x111300}, .form = Form::Reading, .record = kMap<ConvertCfg1170>},
    {.set = {ZAFO_CFG_SET_1171, 0x111301}, .form = Form::Writing, .record = kMap<ConvertCfg1170>},
    {.get = {ZAFO_CFG_GET_1172, 0x111304}, .form = Form::Reading, .record = kMap<ConvertCfg1172>},
    {.get = {ZAFO_CFG_GET_1173, 0x111305}, .form = Form::Reading, .record = kMap<ConvertCfg1173>},
    {.set = {ZAFO_CFG_SET_1174, 0x111306}, .form = Form::Writing, .record = kMap<ConvertCfg1173>},
    {.get = {ZAFO_CFG_GET_1175, 0x11130a}, .form = Form::Reading, .record = kMap<ConvertCfg1175>},
    {.set = {ZAFO_CFG_SET_1176, 0x11130b}, .form = Form::Writing, .record = kMap<ConvertCfg1176>},
    {.get = {ZAFO_CFG_GET_8000, 0x111800}, .form = Form::Reading, .record = kMap<ConvertCfg8000>},
    {.set = {ZAFO_CFG_SET_8001, 0x111801}, .form = Form::Writing, .record = kMap<ConvertCfg8000>},
    {.get = {ZAFO_CFG_GET_8002, 0x111802}, .form = Form::Reading, .record = kMap<ConvertCfg8002>},
    {.set = {ZAFO_CFG_SET_8003, 0x111803}, .form = Form::Writing, .record = kMap<ConvertCfg8002>},
    {.get = {ZAFO_CFG_GET_8004, 0x111804}, .form = Form::Reading, .record = kMap<ConvertCfg8004>},
    {.set = {ZAFO_CFG_SET_8005, 0x111805}, .form = Form::Writing, .record = kMap<ConvertCfg8004>},
    {.get = {ZAFO_CFG_GET_8006, 0x111806}, .form = Form::Reading, .record = kMap<ConvertCfg8006>},
    {.set = {ZAFO_CFG_SET_8007, 0x111807}, .form = Form::Writing, .record = kMap<ConvertCfg8006>},
    {.get = {ZAFO_CFG_GET_8008, 0x111808}, .form = Form::Reading, .record = kMap<ConvertCfg8008>},
    {.set = {ZAFO_CFG_SET_8009, 0x111809}, .form = Form::Writing, .record = kMap<ConvertCfg8008>},
    {.get = {ZAFO_CFG_GET_8010, 0x111810}, .form = Form::Reading, .record = kMap<ConvertCfg8010>},
    {.set = {ZAFO_CFG_SET_8011, 0x111811}, .form = Form::Writing, .record = kMap<ConvertCfg8010>},
    {.get = {ZAFO_CFG_GET_8012, 0x111812}, .form = Form::Reading, .record = kMap<ConvertCfg8012>},
    {.set = {ZAFO_CFG_SET_8013, 0x111813}, .form = Form::Writing, .record = kMap<ConvertCfg8012>},
    {.get = {ZAFO_CFG_GET_8014, 0x111814}, .form = Form::Reading, .record = kMap<ConvertCfg8014>},
    {.set = {ZAFO_CFG_SET_8015, 0x111815}, .form = Form::Writing, .record = kMap<ConvertCfg8014>},
};

}  // namespace

extern const ConfigTable kMobileTable{.rows = kRows};

}  // namespace quorvex
