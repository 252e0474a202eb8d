#include <quorvex/config/ccd.h>

#include "base/protocol/Versions.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/road/ConfigTables.h"
#include "module/config/road/OlderCommands.h"
#include "module/config/road/RoadSteps.h"
#include "module/config/snap/OlderCcd.h"

namespace quorvex {
namespace {

constexpr uint32_t kFirstVersionWith3001 = 0x02022D52;
constexpr uint8_t kWantsExtension = 1;
constexpr size_t kExtensionVersionAt = 154;

bool HasSensorForEachChannel(const DeviceFacts& device) {
    return (device.info.byte59 & 0x08) != 0;
}

// What ZAFO_DVR_CCD_PARAM and ZAFO_DVR_CCD_PARAM_EX have in common.
template <typename Record>
void MapCcdParam(OnWire<152> wire, Record& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(13, cfg.byField13);
    wire.At(16, cfg.dwField16);
    wire.At(20, cfg.byField20);
    wire.At(32, cfg.dwField32);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.dwField40);
    wire.At(44, cfg.byField44);
    wire.At(76, cfg.byField76);
    wire.At(77, cfg.byField77);
    wire.At(78, cfg.byField78);
    wire.At(79, cfg.byField79);
    wire.At(84, cfg.byField84);
    wire.At(85, cfg.byField85);
    wire.At(88, cfg.dwField88);
    wire.At(92, cfg.dwField92);
    wire.At(96, cfg.dwField96);
    wire.At(100, cfg.dwField100);
    wire.At(108, cfg.byField108);
    wire.At(116, cfg.byField116);
    wire.At(117, cfg.byField117);
    wire.At(118, cfg.byField118);
    wire.At(119, cfg.byField119);
    wire.At(120, cfg.byField120);
    wire.At(125, cfg.byField125);
    wire.At(126, cfg.byField126);
    wire.At(127, cfg.byField127);
    wire.At(128, cfg.byField128);
    wire.At(129, cfg.byField129);
    wire.At(130, cfg.byField130);
    wire.At(131, cfg.byField131);
    wire.At(132, cfg.byField132);
    wire.At(133, cfg.byField133);
    wire.At(134, cfg.byField134);
    wire.At(135, cfg.byField135);
    wire.At(136, cfg.dwField136);
    wire.At(140, cfg.dwField140);
    wire.At(144, cfg.byField144);
}

void ConvertCfg1067(OnWire<152> wire, ZAFO_DVR_CCD_PARAM& cfg) {
    MapCcdParam(wire, cfg);
}

void ConvertCfg1084(OnWire<204> wire, ZAFO_DVR_VTP_PARAM& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.wField12);
    wire.At(60, cfg.byField60);
    wire.At(66, cfg.wField66);
    wire.At(68, cfg.dwField68);
    wire.At(104, cfg.wField104);
    wire.At(106, cfg.wField106);
    wire.At(108, cfg.dwField108);
    wire.At(132, cfg.byField132);
}

void ConvertCfg3001(OnWire<320> wire, ZAFO_DVR_CFG3001& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.byField12);
    wire.At(13, cfg.byField13);
    wire.At(16, cfg.dwField16);
    wire.At(20, cfg.byField20);
    wire.At(21, cfg.byField21);
    wire.At(22, cfg.byField22);
    wire.At(28, cfg.byField28);
    wire.At(32, cfg.dwField32);
    wire.At(36, cfg.dwField36);
    wire.At(44, cfg.byField44);
    wire.At(45, cfg.byField45);
    wire.At(52, cfg.byField52);
    wire.At(53, cfg.byField53);
    wire.At(54, cfg.byField54);
    wire.At(55, cfg.byField55);
    wire.At(72, cfg.byField72);
    wire.At(84, cfg.byField84);
    wire.At(85, cfg.byField85);
    wire.At(88, cfg.dwField88);
    wire.At(92, cfg.dwField92);
    wire.At(96, cfg.dwField96);
    wire.At(100, cfg.dwField100);
    wire.At(108, cfg.byField108);
    wire.At(109, cfg.byField109);
    wire.At(110, cfg.byField110);
    wire.At(111, cfg.byField111);
    wire.At(116, cfg.byField116);
    wire.At(128, cfg.byField128);
    wire.At(140, cfg.byField140);
    wire.At(141, cfg.byField141);
    wire.At(142, cfg.byField142);
    wire.At(148, cfg.byField148);
    wire.At(149, cfg.byField149);
    wire.At(150, cfg.byField150);
    wire.At(160, cfg.byField160);
    wire.At(161, cfg.byField161);
    wire.At(162, cfg.byField162);
    wire.At(163, cfg.byField163);
    wire.At(164, cfg.dwField164);
    wire.At(168, cfg.dwField168);
    wire.At(176, cfg.dwField176);
    wire.At(204, cfg.byField204);
    wire.At(220, cfg.byField220);
    wire.At(221, cfg.byField221);
    wire.At(228, cfg.byField228);
}

void ConvertCfg3368Compat(OnWire<152> wire, ZAFO_DVR_CCD_PARAM_EX& cfg) {
    MapCcdParam(wire, cfg);
}

void ConvertCfg3368(OnWire<496> wire, ZAFO_DVR_CCD_PARAM_EX& cfg) {
    MapCcdParam(wire.Part<152>(0), cfg);
    wire.Part<344>(152).WireLengthHead({.version = 1});
    wire.At(156, cfg.byField152);
    wire.At(157, cfg.byField153);
    wire.At(158, cfg.byField154);
    wire.At(172, cfg.byCorridorMode);
    wire.At(173, cfg.byField169);
}

// Only the reply tells whether the device knows the extension.
bool GetCfg3368(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request) {
    const size_t size = row.record.WireSize();
    auto reply = ExchangeGet(call, row, request, size);
    if (!reply || !CheckReplyLength(call, row, *reply, size)) return Failure();
    if ((*reply)[kExtensionVersionAt] != 0) return ConvertReply(call, row, *reply, 1, call.output);

    ZAFO_DVR_CCD_PARAM_EX cfg{};
    return FromWire(ConvertCfg3368Compat, *reply, cfg) && ReadCcdExtension(call.login, cfg) &&
           Deliver(call, cfg);
}

// Nothing tells here, so the extension is written in both ways.
bool SetCfg3368(const CONFIG_PARAM& call, const ConfigRow& row, Buffer request) {
    const auto cfg = HeapRecord<ZAFO_DVR_CCD_PARAM_EX>(call.input);
    if (cfg->dwSize != sizeof *cfg) return Fail(ZAFO_ERR_PARAMETER);
    return WriteCcdExtension(call.login, *cfg) && ExchangeSet(call, row, std::move(request), 1, {});
}

bool ServeCfg3368(const CONFIG_PARAM& call) {
    const ConfigRow& row = *ConfigCommandTableChain(call.command, call.Facts());
    Buffer request = HasSensorForEachChannel(call.Facts()) ? ByteWriter().I32(call.channel).Take() : Buffer();
    return call.isGet ? GetCfg3368(call, row, request) : SetCfg3368(call, row, std::move(request));
}

// Over IPv4 its request header announces 184 bytes, whatever the record.
constexpr DeviceCommand kSetCcd{0x111095, {.pace = Pace::Slow, .announcedLength = 184}};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_CCD_PARAM, 0x111096, Pace::Slow},
     .set = {ZAFO_CFG_SET_CCD_PARAM, kSetCcd},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1067>,
     .channel = Channel::Sent,
     .onlyFor = HasSensorForEachChannel},
    {.get = {ZAFO_CFG_GET_CCD_PARAM, 0x111096, Pace::Slow},
     .set = {ZAFO_CFG_SET_CCD_PARAM, kSetCcd},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1067>},
    {.get = {ZAFO_CFG_GET_VTP_PARAM, 0x1110AF},
     .set = {ZAFO_CFG_SET_VTP_PARAM, 0x1110B1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1084>,
     .channel = Channel::Sent,
     .onlyFor = IsAtLeast<kDeviceVersion30>},
    {.get = {ZAFO_CFG_GET_VTP_PARAM, 0x1110AF},
     .set = {ZAFO_CFG_SET_VTP_PARAM, 0x1110B1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1084>},
    {.get = {ZAFO_CFG_GET_3001, 0x113001},
     .set = {ZAFO_CFG_SET_3001, 0x113002},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3001>,
     .routine = {ConvertCcdParam, IsBelow<kFirstVersionWith3001>}},
    {.get = {ZAFO_CFG_GET_CCD_PARAM_EX, 0x111096, Pace::Slow},
     .set = {ZAFO_CFG_SET_CCD_PARAM_EX, kSetCcd},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3368>,
     .shortReply = true,
     .getRequestFlag = kWantsExtension,
     .setRequestFlag = kWantsExtension,
     .routine = {.serve = ServeCfg3368, .reportsRecordSize = true}},
};

}  // namespace

extern constexpr ConfigTable kCcdTable{.rows = kRows};

}  // namespace quorvex
