#include <quorvex/config/settings3000.h>

#include "base/error/LastError.h"
#include "base/session/CommandRunner.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertCfg3007(OnWire<68> wire, ZAFO_DVR_CFG3007& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.dwField8);
}

void ConvertCfg3019(OnWire<260> wire, ZAFO_DVR_CFG3019& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
}

void ConvertCfg3226(OnWire<20> wire, ZAFO_DVR_CFG3226& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwField8);
}

void ConvertCfg3228(OnWire<68> wire, ZAFO_DVR_CFG3228& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg3237(OnWire<68> wire, ZAFO_DVR_CFG3237& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg3239(OnWire<116> wire, ZAFO_DVR_CFG3239& cfg) {
    if (wire.IsSet()) return;
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg3303(OnWire<72> wire, ZAFO_DVR_CFG3303& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertCfg3305(OnWire<76> wire, ZAFO_DVR_CFG3305& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.byField8);
}

void ConvertCfg3307(OnWire<72> wire, ZAFO_DVR_CFG3307& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
}

void ConvertCfg3309(OnWire<92> wire, ZAFO_DVR_CFG3309& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.dwField4);
    wire.At(20, cfg.byField20);
}

void ConvertCfg5092(OnWire<164> wire, ZAFO_DVR_CFG5092& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(28, cfg.byField28);
    wire.At(52, cfg.byField52);
    wire.At(76, cfg.byField76);
}

void ConvertCfg5095(OnWire<56> wire, ZAFO_DVR_CFG5094& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.dwField12);
}

void ConvertCfg5096(OnWire<68> wire, ZAFO_DVR_CFG5096& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg5104(OnWire<76> wire, ZAFO_DVR_CFG5104& cfg) {
    wire.GetOnly();
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.wField8);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.wField12);
}

void ConvertCfg155649(OnWire<68> wire, ZAFO_DVR_CFG155649& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

constexpr uint32_t kSetRawConfig = 0x120001;

bool ConvertRawConfig(const CONFIG_PARAM& call) {
    constexpr size_t kMaxRawSize = 1024;
    if (call.RecordBytes() > kMaxRawSize) return Fail(ZAFO_ERR_PARAMETER);
    return SimpleCommandToDvr(call.login, kSetRawConfig, call.input);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_3007, 0x11350D},
     .set = {ZAFO_CFG_SET_3007, 0x11350E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3007>,
     .channel = Channel::Sent,
     .getRequestFlag = 1},
    {.get = {ZAFO_CFG_GET_3019, 0x11350B},
     .set = {ZAFO_CFG_SET_3019, 0x11350C},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3019>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3226, 0x11301D},
     .set = {ZAFO_CFG_SET_3226, 0x11301E},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3226>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3228, 0x11301F},
     .set = {ZAFO_CFG_SET_3228, 0x113020},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3228>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3237, 0x113026},
     .set = {ZAFO_CFG_SET_3237, 0x113027},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3237>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3239, 0x113028},
     .form = Form::ReadingIgnoresSets,
     .record = kMap<ConvertCfg3239>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3303, 0x113303},
     .set = {ZAFO_CFG_SET_3303, 0x113304},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3303>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3305, 0x113305},
     .set = {ZAFO_CFG_SET_3305, 0x113306},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3305>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3307, 0x113307},
     .set = {ZAFO_CFG_SET_3307, 0x113308},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3307>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3309, 0x113309},
     .set = {ZAFO_CFG_SET_3309, 0x11330A},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3309>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5092, 0x115082},
     .set = {ZAFO_CFG_SET_5092, 0x115083},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg5092>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5094, 0x115084},
     .set = {ZAFO_CFG_SET_5094, 0x115085},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg5095>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5096, 0x115086},
     .form = Form::Reading,
     .record = kMap<ConvertCfg5096>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5104, 0x115100},
     .form = Form::Reading,
     .record = kMap<ConvertCfg5104>,
     .batch = BatchForm{.recordFit = Fit::AtLeast,
                        .countWord = BatchForm::CountWord::None,
                        .oneRecord = true,
                        .alsoSingle = true}},
    {.get = {ZAFO_CFG_GET_155649, 0x216001},
     .set = {ZAFO_CFG_SET_155649, 0x216002},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg155649>},
    {.set = {ZAFO_CFG_SET_RAW, kSetRawConfig}, .form = Form::Writing, .routine = {ConvertRawConfig}},
};

}  // namespace

extern constexpr ConfigTable kSettings3000Table{.rows = kRows};

}  // namespace quorvex
