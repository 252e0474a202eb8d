#include <quorvex/config/wall.h>

#include <array>

#include "module/config/decoder/DecoderStatus.h"
#include "module/config/decoder/StatusRecords.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

constexpr HeadRule LoggedInList(const char* name) {
    return {.logAs = name, .logsCount = true};
}

void ConvertWallCfg(OnWire<68> wire, ZAFO_DVR_WALL_CFG& cfg) {
    wire.SizeWord(cfg, kParameterErrorBothWays);
    wire.At(4, cfg.byField4);
}

void ConvertMatrixWall(OnWire<56> wire, ZAFO_DVR_WALL_WINDOW& window) {
    wire.SizeWord(window, LoggedInList("ConvertMatrixWall"));
    wire.At(4, window.byField4);
    wire.At(8, window.dwField8);
    wire.At(12, window.wField12);
}

void ConvertMatrixWallEx(OnWire<48> wire, ZAFO_DVR_WALL_WINDOW_EX& window) {
    wire.SizeWord(window, LoggedInList("ConvertMatrixWall"));
    wire.At(4, window.byField4);
    wire.At(12, window.dwField12);
    wire.At(16, window.dwField16);
    wire.At(20, window.wField20);
    wire.At(28, window.dwField28);
    wire.At(32, window.wField32);
}

void ConvertWallSceneCfg(OnWire<116> wire, ZAFO_DVR_WALL_SCENE& scene) {
    const auto invert = [](uint8_t value) { return value == 0; };
    wire.SizeWord(scene, LoggedInList("ConvertWallSceneCfg"));
    wire.At(4, scene.byField4);
    wire.Translate<uint8_t>(36, scene.byField36, invert, invert);
    wire.At(37, scene.byField37);
}

void ConvertWallOutputParam(OnWire<80> wire, ZAFO_DVR_WALL_OUTPUT& output) {
    wire.SizeWord(output, LoggedInList("ConvertWallOutputParam"));
    wire.At(4, output.dwField4);
    wire.At(8, output.byField8);
}

void ConvertCfg20593(OnWire<20> wire, ZAFO_DVR_CFG1710& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1720(OnWire<156> wire, ZAFO_DVR_CFG1720& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfgCond1722(OnWire<28> wire, ZAFO_DVR_WALL_COND& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertCfg1722(OnWire<48> wire, ZAFO_DVR_CFG1722& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(20, cfg.wField20);
    wire.At(24, cfg.byField24);
    wire.At(28, cfg.dwField28);
}

void ConvertCfgCond1724(OnWire<56> wire, ZAFO_DVR_COND1724& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
    wire.Address(12, cond.struAddress, Octets::Network);
    wire.At(36, cond.wField156);
}

void ConvertServerCfg1724(OnWire<120> wire, ZAFO_DVR_SERVER_CFG1724& server) {
    wire.SizeWord(server);
    wire.At(4, server.dwField4);
    wire.Address(8, server.struAddress, Octets::Network);
    wire.At(32, server.wField152);
    wire.At(36, server.dwField156);
    wire.Scrambled(40, server.sUserName);
    wire.Scrambled(72, server.sPassword);
}

void ConvertCfg20595(OnWire<40> wire, ZAFO_DVR_CFG9006& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
}

void ConvertCfgCond9009(OnWire<8> wire, ZAFO_DVR_WALL_COND& cond) {
    wire.ClientSize(cond);
    wire.At(0, cond.dwField4);
    wire.At(4, cond.dwField8);
}

void ConvertCfg9009(OnWire<60> wire, ZAFO_DVR_CFG9009& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(16, cfg.dwField16);
    wire.At(24, cfg.wField24);
    wire.ZeroMeans(28, cfg.byField28, 255);
    wire.At(29, cfg.byField29);
}

// The caller need not supply the record's padding.
void ConvertCfgCond9010(OnWire<16> wire,
                        std::array<uint8_t, offsetof(ZAFO_DVR_COND9010, byReserved9)>& given) {
    wire.SetOnly();
    ZAFO_DVR_COND9010 cond{};
    CopyBytes(MutableBytesOf(cond), given);
    wire.At(0, cond.dwField0);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.byField8);
}

void ConvertCfg9010(OnWire<144> wire, ZAFO_DVR_CFG9010& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(68, cfg.wField68);
    wire.At(72, cfg.byField72);
    wire.At(104, cfg.byField104);
}

void ConvertCfg9013Entry(OnWire<160> wire, ZAFO_DVR_CFG9013_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.byField4);
    wire.At(68, entry.wField68);
    wire.At(76, entry.byField76);
    wire.At(108, entry.byField108);
}

void ConvertCfg9013(OnWire<1316> wire, ZAFO_DVR_CFG9013& cfg) {
    if (wire.IsSet()) return;
    wire.SizeWord(cfg, kParameterErrorBothWays);
    wire.At(4, cfg.struEntry, ConvertCfg9013Entry);
}

void ConvertCfg9113(OnWire<52> wire, ZAFO_DVR_DEC_CHAN_STATE& state) {
    wire.GetOnly();
    ConvertChannelStateV41(wire, state);
    wire.At(28, state.dwChannel);
}

void ConvertCfg9114(OnWire<108> wire, ZAFO_DVR_OUTPUT_STATE_V41& state) {
    wire.GetOnly();
    ConvertOutputStateV41(wire, state);
    wire.At(80, state.dwOutput);
}

void ConvertCfg9115(OnWire<4> wire, uint32_t& word) {
    wire.GetOnly();
    wire.At(0, word);
}

// Only the routine for older decoders reads the number.
void ConvertCfgCond9117(OnWire<4> wire, uint32_t& /*number*/) {
    wire.Constant<uint32_t>(0, 0);
}

constexpr BatchForm ByNumber(uint32_t allItemsLimit) {
    return {.condition = kMap<ConvertWord>,
            .conditionFit = Fit::AtLeast,
            .recordFit = Fit::AtLeast,
            .allItemsLimit = allItemsLimit};
}

// As many items as the longest reply has room for.
template <typename Item>
constexpr uint32_t kMostItems = 262144 / sizeof(Item);
constexpr uint32_t kMostScenes = 32;
constexpr uint32_t kMostWords = 256;

template <typename Window>
constexpr BatchForm Windows() {
    BatchForm form = ByNumber(kMostItems<Window>);
    form.replyLeadsWithCount = true;
    form.leadingCountChecked = true;
    return form;
}

constexpr BatchForm OneRecordFor(Converter condition) {
    return {.condition = condition,
            .conditionFit = Fit::AtLeast,
            .recordFit = Fit::AtLeast,
            .countWord = BatchForm::CountWord::None,
            .oneCondition = true,
            .oneRecord = true,
            .statusWords = false};
}

constexpr Routine kOlderDecoder{ServeOldDecoderCfg, LacksDecoderStatusCommands};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_1710, 0x1119D5},
     .set = {ZAFO_CFG_SET_1711, 0x1119D6},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg20593>},
    {.get = {ZAFO_CFG_GET_1720, 0x211005},
     .set = {ZAFO_CFG_SET_1721, 0x211006},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1720>},
    {.get = {ZAFO_CFG_GET_1722, 0x211003},
     .set = {ZAFO_CFG_SET_1723, 0x211004},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1722>,
     .batch = OneRecordFor(kMap<ConvertCfgCond1722>)},
    {.get = {ZAFO_CFG_GET_SERVER_1724, 0x211001},
     .form = Form::Reading,
     .record = kMap<ConvertServerCfg1724>,
     .batch = OneRecordFor(kMap<ConvertCfgCond1724>)},
    {.get = {ZAFO_CFG_GET_WALL_WINDOW, 0x111924},
     .set = {ZAFO_CFG_SET_WALL_WINDOW, 0x111923},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixWall>,
     .batch = Windows<ZAFO_DVR_WALL_WINDOW>()},
    {.get = {ZAFO_CFG_GET_WALL_WINDOW_EX, 0x111926},
     .set = {ZAFO_CFG_SET_WALL_WINDOW_EX, 0x111925},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixWallEx>,
     .batch = Windows<ZAFO_DVR_WALL_WINDOW_EX>()},
    {.get = {ZAFO_CFG_GET_9006, 0x111927},
     .set = {ZAFO_CFG_SET_9005, 0x111928},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg20595>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_WALL_SCENE, 0x11192C},
     .set = {ZAFO_CFG_SET_WALL_SCENE, 0x11192B},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertWallSceneCfg>,
     .batch = ByNumber(kMostScenes)},
    {.get = {ZAFO_CFG_GET_9009, 0x11192E},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9009>,
     .batch = OneRecordFor(kMap<ConvertCfgCond9009>)},
    {.get = {ZAFO_CFG_GET_9010, 0x11192F},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9010>,
     .batch = OneRecordFor(kMap<ConvertCfgCond9010>)},
    {.get = {ZAFO_CFG_GET_WALL_OUTPUT, 0x11192A},
     .set = {ZAFO_CFG_SET_WALL_OUTPUT, 0x111929},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertWallOutputParam>,
     .batch = ByNumber(0)},
    {.get = {ZAFO_CFG_GET_9013, 0x111930}, .form = Form::ReadingIgnoresSets, .record = kMap<ConvertCfg9013>},
    {.get = {ZAFO_CFG_GET_WALL, 0x111931},
     .set = {ZAFO_CFG_SET_WALL, 0x111932},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertWallCfg>},
    {.get = {ZAFO_CFG_GET_DECODE_CHANNEL_STATE, 0x111940},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9113>,
     .routine = kOlderDecoder,
     .batch = ByNumber(kMostItems<ZAFO_DVR_DEC_CHAN_STATE>)},
    {.get = {ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE, 0x111941},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9114>,
     .routine = kOlderDecoder,
     .batch = ByNumber(kMostItems<ZAFO_DVR_OUTPUT_STATE_V41>)},
    {.get = {ZAFO_CFG_GET_9115, 0x111942},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9115>,
     .routine = kOlderDecoder,
     .batch = ByNumber(kMostWords)},
    {.get = {ZAFO_CFG_GET_9116, 0x111943},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9115>,
     .routine = kOlderDecoder,
     .batch = ByNumber(kMostWords)},
    {.get = {ZAFO_CFG_GET_9117, 0x111944},
     .form = Form::Reading,
     .record = kMap<ConvertCfg9115>,
     .routine = kOlderDecoder,
     .batch = OneRecordFor(kMap<ConvertCfgCond9117>)},
};

constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_1725, 0x211002}, .record = kMap<ConvertCfgCond1722>},
    {.code = {ZAFO_CONTROL_9016, 0x111933}},
    {.code = {ZAFO_CONTROL_9017, 0x111934}, .record = kMap<ConvertWord>},
    {.code = {ZAFO_CONTROL_9018, 0x111935}, .record = kMap<ConvertWord>},
};

}  // namespace

extern constexpr ConfigTable kWallTable{.rows = kRows, .controls = kControls};

}  // namespace quorvex
