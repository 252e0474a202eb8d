#include <quorvex/config/settings100.h>

#include "base/protocol/Versions.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

void ConvertCfg110(OnWire<64> wire, ZAFO_DVR_CFG110& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byField8);
    wire.At(12, cfg.wField12);
    wire.At(14, cfg.wField14);
    if (IsBelow<kDeviceVersion14>(wire.Device())) {
        wire.Raw(16, MutableBytesOf(cfg.byFlag16).first(16));
    } else {
        wire.Bits(16, cfg.byFlag16);
    }
    wire.At(32, cfg.byField144);
    wire.At(48, cfg.byField272);
}

void ConvertCfg1042(OnWire<112> wire, ZAFO_DVR_CFG1042& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byField8);
    wire.At(12, cfg.wField12);
    wire.At(14, cfg.wField14);
    wire.Bits(16, cfg.byFlag16);
    wire.Bits(48, cfg.byFlag272);
    wire.Bits(80, cfg.byFlag528);
}

void ConvertCfg110To1042(FormMap& form, ZAFO_DVR_CFG110& older, ZAFO_DVR_CFG1042& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.dwField4, newer.dwField4);
    form.Pair(older.byField8, newer.byField8);
    form.Pair(older.wField12, newer.wField12);
    form.Pair(older.wField14, newer.wField14);
    for (size_t i = 0; i < std::size(older.byField144); ++i)
        form.Pair(older.byFlag16[i], newer.byFlag16[i]);
    form.Pair(older.byField144, newer.byFlag272);
    form.Pair(older.byField272, newer.byFlag528);
}

bool ServeOldCfg1042(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_110, ZAFO_CFG_SET_110}, ConvertCfg110To1042);
}

void ConvertCfg112Entry(OnWire<12> wire, ZAFO_DVR_CFG112_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.byField4);
    wire.At(8, entry.dwField8);
}

void ConvertCfg112(OnWire<116> wire, ZAFO_DVR_CFG112& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg112Entry);
    wire.IPv4(16, cfg.sAddress16, Octets::Reversed);
    wire.IPv4(20, cfg.sAddress32, Octets::Reversed);
    wire.IPv4(24, cfg.sAddress48, Octets::Reversed);
    wire.At(28, cfg.byField64);
    wire.At(60, cfg.byField96);
    wire.At(76, cfg.byField112);
    wire.At(80, cfg.dwField116);
    wire.At(84, cfg.byField120);
}

void ConvertCfg1036(OnWire<240> wire, ZAFO_DVR_CFG1036& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg112Entry);
    wire.Address(100, cfg.struAddress100, Octets::Reversed);
    wire.Address(124, cfg.struAddress244, Octets::Reversed);
    wire.IPv4(148, cfg.sAddress388, Octets::Reversed);
    wire.At(152, cfg.byField404);
    wire.At(184, cfg.byField436);
    wire.At(200, cfg.byField452);
    wire.At(204, cfg.dwField456);
    wire.At(208, cfg.byField460);
}

void ConvertCfg112To1036(FormMap& form, ZAFO_DVR_CFG112& older, ZAFO_DVR_CFG1036& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struEntry, newer.struEntry[0]);
    form.Pair(older.sAddress16, newer.struAddress100.sIPv4);
    form.Pair(older.sAddress32, newer.struAddress244.sIPv4);
    form.Pair(older.sAddress48, newer.sAddress388);
    form.Pair(older.byField64, newer.byField404);
    form.Pair(older.byField96, newer.byField436);
    form.Pair(older.byField112, newer.byField452);
    form.Pair(older.dwField116, newer.dwField456);
    form.Pair(older.byField120, newer.byField460);
}

bool ServeOldCfg1036(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_112, ZAFO_CFG_SET_112}, ConvertCfg112To1036);
}

void ConvertCfg118(OnWire<24> wire, ZAFO_DVR_TIME_WORDS& time) {
    wire.At(0, time);
}

void ConvertCfg120(OnWire<24> wire, ZAFO_DVR_CFG120& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.byField8);
}

void ConvertCfg1044(OnWire<288> wire, ZAFO_DVR_CFG1044& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.byField8);
}

void ConvertCfg120To1044(FormMap& form, ZAFO_DVR_CFG120& older, ZAFO_DVR_CFG1044& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.wField6, newer.wField6);
    form.Pair(older.byField8, newer.byField8);
}

bool ServeOldCfg1044(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_120, ZAFO_CFG_SET_120}, ConvertCfg120To1044);
}

bool ServeOldCfg1046(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_142, ZAFO_CFG_SET_142}, ConvertCfg120To1044);
}

void ConvertCfg122Entry(OnWire<10> wire, ZAFO_DVR_CFG122_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(2, entry.wField2);
    wire.At(8, entry.byField8);
}

void ConvertCfg122Words(OnWire<8> wire, ZAFO_DVR_CFG122_WORDS& entry) {
    wire.At(0, entry.wField0);
    wire.At(2, entry.wField2);
    wire.At(4, entry.dwField4);
}

void ConvertCfg1028Group(OnWire<80> wire, ZAFO_DVR_CFG1028_GROUP& entry) {
    wire.At(0, entry.wField0);
    wire.At(64, entry.wField64);
    wire.At(66, entry.byField66);
}

void ConvertCfg122(OnWire<36> wire, ZAFO_DVR_CFG122& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry4, ConvertCfg122Entry);
    wire.At(24, cfg.struEntry24, ConvertCfg122Words);
    wire.At(32, cfg.wField32);
    wire.At(34, cfg.wField34);
}

void ConvertCfg1028(OnWire<1372> wire, ZAFO_DVR_CFG1028& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry4, ConvertCfg122Entry);
    wire.At(44, cfg.struEntry44, ConvertCfg122Words);
    wire.At(76, cfg.struEntry76, ConvertCfg1028Group);
}

void ConvertCfg122To1028(FormMap& form, ZAFO_DVR_CFG122& older, ZAFO_DVR_CFG1028& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struEntry4, newer.struEntry4);
    form.Pair(older.struEntry24, newer.struEntry44[0]);
}

bool ServeOldCfg1028(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_122, ZAFO_CFG_SET_122}, ConvertCfg122To1028);
}

void ConvertCfg128(OnWire<68> wire, ZAFO_DVR_CFG128& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.byField8);
    wire.At(20, cfg.dwField20);
    wire.At(24, cfg.byField24);
    wire.At(28, cfg.dwField28);
}

void ConvertCfg130Entry(OnWire<52> wire, ZAFO_DVR_CFG130_ENTRY& entry) {
    wire.At(0, entry.wField0);
    wire.At(8, entry.byField8);
}

void ConvertCfg130(OnWire<212> wire, ZAFO_DVR_CFG130& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg130Entry);
}

void ConvertCfg1030(OnWire<420> wire, ZAFO_DVR_CFG1030& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg130Entry);
}

void ConvertCfg130To1030(FormMap& form, ZAFO_DVR_CFG130& older, ZAFO_DVR_CFG1030& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struEntry, newer.struEntry);
}

bool ServeOldCfg1030(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_130, ZAFO_CFG_SET_130}, ConvertCfg130To1030);
}

void ConvertCfg140(OnWire<92> wire, ZAFO_DVR_CFG140& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(28, cfg.byField28);
}

void ConvertCfg1032(OnWire<356> wire, ZAFO_DVR_CFG1032& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(76, cfg.byField76);
}

void ConvertCfg140To1032(FormMap& form, ZAFO_DVR_CFG140& older, ZAFO_DVR_CFG1032& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.dwField4, newer.dwField4);
    form.Pair(older.dwField8, newer.dwField8);
    form.Pair(older.dwField12, newer.dwField12);
    form.Pair(older.byField28, newer.byField76);
}

bool ServeOldCfg1032(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_140, ZAFO_CFG_SET_140}, ConvertCfg140To1032);
}

void ConvertShortRect(OnWire<8> wire, ZAFO_DVR_SHORT_RECT& rect) {
    wire.At(0, rect);
}

void ConvertCfg294(OnWire<12> wire, ZAFO_DVR_CFG294& cfg) {
    wire.At(0, cfg.wField0);
}

void ConvertCfg1020(OnWire<196> wire, ZAFO_DVR_CFG1020& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(36, cfg.byField36);
    wire.At(68, cfg.wField68);
    wire.At(132, cfg.byField132);
}

void ConvertCfg1050(OnWire<2564> wire, ZAFO_DVR_CFG1050& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1052(OnWire<1284> wire, ZAFO_DVR_CFG1052& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertCfg1054Entry(OnWire<144> wire, ZAFO_DVR_CFG1054_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.dwField4);
    wire.At(8, entry.dwField8);
    wire.At(12, entry.dwField12);
    wire.At(16, entry.byField16);
    wire.At(20, entry.dwField20);
    wire.At(24, entry.byField24);
    wire.At(28, entry.dwField28);
    wire.At(32, entry.dwField32);
    wire.At(36, entry.dwField36);
}

void ConvertCfg1054(OnWire<4760> wire, ZAFO_DVR_CFG1054& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struEntry, ConvertCfg1054Entry);
}

bool HasCfg1054ByChannel(const DeviceFacts& device) {
    return (device.info.capability & 0x10) != 0;
}

void ConvertCfg1056Entry(OnWire<20> wire, ZAFO_DVR_CFG1056_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.Bits(4, entry.byFlag4, Flag::NonZero);
    wire.At(12, entry.byField68);
}

void ConvertCfg1056(OnWire<328> wire, ZAFO_DVR_CFG1056& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.dwField4);
    wire.At(8, cfg.struEntry, ConvertCfg1056Entry);
}

void ConvertCfg1058(OnWire<8> wire, ZAFO_DVR_CFG1058& cfg) {
    wire.At(0, cfg.byField0);
}

void ConvertCfg3201(OnWire<8> wire, ZAFO_DVR_CFG3201& cfg) {
    wire.At(0, cfg.byField0);
}

void ConvertCfg3203(OnWire<12> wire, ZAFO_DVR_CFG3203& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
}

void ConvertCfg6118(OnWire<36> wire, ZAFO_DVR_CFG6118& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
}

void ConvertCfg6120(OnWire<148> wire, ZAFO_DVR_CFG6120& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(20, cfg.byField20);
}

void ConvertCfg6301(OnWire<40> wire, ZAFO_DVR_CFG6301& cfg) {
    wire.WireLengthHead({.onSet = HeadRule::kUnchecked, .version = cfg.byVersion});
    if (wire.IsGet()) {
        cfg.wLength = sizeof cfg;
        wire.At(2, cfg.byVersion);
    }
    wire.At(4, cfg.dwField4);
}

// Over IPv4 its request header announces 56 bytes, whatever the record.
constexpr DeviceCommand kSetTime{0x20501, {.announcedLength = 56}};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_110, 0x20230},
     .set = {ZAFO_CFG_SET_110, 0x20231},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg110>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1042, 0x110070},
     .set = {ZAFO_CFG_SET_1042, 0x110071},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1042>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1042, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_112, 0x20310},
     .set = {ZAFO_CFG_SET_112, 0x20311},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg112>},
    {.get = {ZAFO_CFG_GET_1036, 0x110060},
     .set = {ZAFO_CFG_SET_1036, 0x110061},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1036>,
     .routine = {ServeOldCfg1036, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_118, 0x20500},
     .set = {ZAFO_CFG_SET_118, kSetTime},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg118>},
    {.get = {ZAFO_CFG_GET_120, 0x20600},
     .set = {ZAFO_CFG_SET_120, 0x20601},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg120>},
    {.get = {ZAFO_CFG_GET_1044, 0x110100},
     .set = {ZAFO_CFG_SET_1044, 0x110101},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1044>,
     .routine = {ServeOldCfg1044, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_142, 0x20602},
     .set = {ZAFO_CFG_SET_142, 0x20603},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg120>},
    {.get = {ZAFO_CFG_GET_1046, 0x110102},
     .set = {ZAFO_CFG_SET_1046, 0x110103},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1044>,
     .routine = {ServeOldCfg1046, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_1104, 0x1110CB},
     .set = {ZAFO_CFG_SET_1104, 0x1110CC},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1044>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1284, 0x111152},
     .set = {ZAFO_CFG_SET_1284, 0x111153},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1044>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_122, 0x20700},
     .set = {ZAFO_CFG_SET_122, 0x20701},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg122>},
    {.get = {ZAFO_CFG_GET_1028, 0x110110},
     .set = {ZAFO_CFG_SET_1028, 0x110111},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1028>,
     .routine = {ServeOldCfg1028, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_128, 0x90009},
     .set = {ZAFO_CFG_SET_128, 0x9000A},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg128>},
    {.get = {ZAFO_CFG_GET_130, 0x20234},
     .set = {ZAFO_CFG_SET_130, 0x20235},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg130>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1030, 0x110130},
     .set = {ZAFO_CFG_SET_1030, 0x110131},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1030>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1030, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_238, 0x20236},
     .set = {ZAFO_CFG_SET_238, 0x20237},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1030>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_140, 0x20610},
     .set = {ZAFO_CFG_SET_140, 0x20611},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg140>},
    {.get = {ZAFO_CFG_GET_1032, 0x11007C},
     .set = {ZAFO_CFG_SET_1032, 0x11007D},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1032>,
     .routine = {ServeOldCfg1032, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_293, 0x30292},
     .set = {ZAFO_CFG_SET_293, 0x30291},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertShortRect>,
     .channel = Channel::SentOnGet},
    {.get = {ZAFO_CFG_GET_294, 0x30293},
     .form = Form::Reading,
     .record = kMap<ConvertCfg294>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1020, 0x1100E0},
     .set = {ZAFO_CFG_SET_1020, 0x1100E1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1020>},
    {.get = {ZAFO_CFG_GET_1050, 0x110160, Pace::Slowest},
     .set = {ZAFO_CFG_SET_1050, 0x110161, Pace::Slowest},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1050>},
    {.get = {ZAFO_CFG_GET_1052, 0x110170, Pace::Slowest},
     .set = {ZAFO_CFG_SET_1052, 0x110171, Pace::Slowest},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1052>},
    {.get = {ZAFO_CFG_GET_1054, 0x111050},
     .set = {ZAFO_CFG_SET_1054, 0x111051, Pace::Slow},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1054>},
    {.get = {ZAFO_CFG_GET_6122, 0x116119},
     .set = {ZAFO_CFG_SET_6122, 0x11611A, Pace::Slow},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1054>,
     .channel = Channel::Sent,
     .onlyFor = HasCfg1054ByChannel},
    {.get = {ZAFO_CFG_GET_6122, 0x111050},
     .set = {ZAFO_CFG_SET_6122, 0x111051, Pace::Slow},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1054>},
    {.get = {ZAFO_CFG_GET_1056, 0x111052},
     .set = {ZAFO_CFG_SET_1056, 0x111053},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1056>},
    {.get = {ZAFO_CFG_GET_1058, 0x110042},
     .set = {ZAFO_CFG_SET_1058, 0x110043},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1058>},
    {.get = {ZAFO_CFG_GET_3201, 0x113201},
     .set = {ZAFO_CFG_SET_3201, 0x113202},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3201>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3203, 0x113007},
     .set = {ZAFO_CFG_SET_3203, 0x113008},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3203>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6118, 0x116114},
     .set = {ZAFO_CFG_SET_6118, 0x116115},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6118>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_6120, 0x116116},
     .set = {ZAFO_CFG_SET_6120, 0x116117},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6120>},
    {.get = {ZAFO_CFG_GET_6301, 0x106301},
     .set = {ZAFO_CFG_SET_6301, 0x106302},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg6301>,
     .channel = Channel::Sent},
};

}  // namespace

extern constexpr ConfigTable kSettings100Table{.rows = kRows};

}  // namespace quorvex
