#include <quorvex/config/servers.h>

#include <algorithm>

#include "base/protocol/Versions.h"
#include "base/session/CommandRunner.h"
#include "base/wire/AddressText.h"
#include "module/config/network/NetworkRecords.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

constexpr uint16_t kDefaultPort = 123;

void ConvertCfg222(OnWire<680> wire, ZAFO_DVR_CFG222& cfg) {
    wire.SizeWord(cfg);
    wire.IPv4(4, cfg.sAddress4, Octets::Reversed);
    wire.At(8, cfg.byField20);
    wire.At(72, cfg.wField84);
    wire.At(74, cfg.byField86);
    wire.ZeroMeans(78, cfg.wField90, kDefaultPort);
    wire.At(80, cfg.byField92);
    wire.At(88, cfg.byField100);
    wire.At(200, cfg.byField212);
    wire.At(201, cfg.byField213);
    wire.At(216, cfg.byField228);
}

void ConvertCfg224(OnWire<80> wire, ZAFO_DVR_CFG224& cfg) {
    wire.At(0, cfg.byField0);
    wire.At(64, cfg.wField64);
    wire.At(66, cfg.byField66);
    wire.ZeroMeans(70, cfg.wField70, kDefaultPort);
}

void ConvertCfg226(OnWire<128> wire, ZAFO_DVR_CFG226& cfg) {
    wire.At(0, cfg.byField0);
    wire.At(112, cfg.byField112);
}

void ConvertCfg228(OnWire<464> wire, ZAFO_DVR_CFG228& cfg) {
    wire.At(0, cfg.byField0);
}

void ConvertCfg244(OnWire<44> wire, ZAFO_DVR_CFG244& cfg) {
    wire.SizeWord(cfg);
    wire.IPv4(4, cfg.sAddress4, Octets::Reversed);
    wire.IPv4(8, cfg.sAddress20, Octets::Reversed);
    wire.At(12, cfg.byField36);
}

void ConvertCfg250(OnWire<344> wire, ZAFO_DVR_CFG250& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.sField36);
    wire.At(68, cfg.sField68);
    wire.At(100, cfg.sField100);
    wire.At(148, cfg.sField148);
    wire.At(212, cfg.sField212);
    wire.At(308, cfg.sField308);
    wire.At(340, cfg.byField340);
    wire.At(341, cfg.byField341);
    wire.At(342, cfg.byField342);
    wire.At(343, cfg.byField343);
}

void ConvertCfg1012Entry(OnWire<96> wire, ZAFO_DVR_CFG1012_ENTRY& entry) {
    wire.At(0, entry.sField0);
    wire.At(32, entry.sField32);
}

void ConvertCfg1012(OnWire<660> wire, ZAFO_DVR_CFG1012& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.sField36);
    wire.At(68, cfg.sField68);
    wire.At(100, cfg.sField100);
    wire.At(164, cfg.sField148);
    wire.At(228, cfg.sField196);
    wire.At(292, cfg.struEntry, ConvertCfg1012Entry);
    wire.At(580, cfg.byField484);
    wire.At(584, cfg.wField488);
}

void ConvertCfg250To1012(FormMap& form, ZAFO_DVR_CFG250& older, ZAFO_DVR_CFG1012& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.sField4, newer.sField4);
    form.Pair(older.sField36, newer.sField36);
    form.Pair(older.sField68, newer.sField68);
    form.Pair(older.sField100, newer.sField100);
    form.Pair(older.sField148[0], newer.struEntry[0].sField0);
    form.Pair(older.sField148[1], newer.struEntry[1].sField0);
    form.Pair(older.sField212[0], newer.struEntry[0].sField32);
    form.Pair(older.sField212[1], newer.struEntry[1].sField32);
    form.Pair(older.sField308, newer.sField148);
    form.Pair(older.byField341, newer.byField484[1]);
    form.Pair(older.byField342, newer.byField484[0]);
    form.Pair(older.byField343, newer.byField484[2]);
}

bool ServeOldCfg1012(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_250, ZAFO_CFG_SET_250}, ConvertCfg250To1012);
}

void ConvertCfg230Entry(OnWire<132> wire, ZAFO_DVR_CFG230_ENTRY& entry) {
    wire.IPv4(0, entry.sAddress, Octets::Reversed);
    wire.At(4, entry.byField16);
}

void ConvertCfg230(OnWire<1060> wire, ZAFO_DVR_CFG230& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg230Entry);
}

void ConvertCfg1038Entry(OnWire<224> wire, ZAFO_DVR_CFG1038_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.Address(4, entry.struAddress, Octets::Reversed);
    wire.At(28, entry.byField148);
    wire.At(156, entry.wField276);
    wire.At(158, entry.byField278);
}

void ConvertCfg1038(OnWire<3588> wire, ZAFO_DVR_CFG1038& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg1038Entry);
}

void ConvertEntry230To1038(FormMap& form, ZAFO_DVR_CFG230_ENTRY& older, ZAFO_DVR_CFG1038_ENTRY& newer) {
    form.Pair(older.sAddress, newer.struAddress.sIPv4);
    form.Pair(older.byField16, newer.byField148);
    if (form.ToOlder() && newer.byField0[0] != 0) form.Refuse(ZAFO_ERR_PARAMETER);
}

void ConvertCfg230To1038(FormMap& form, ZAFO_DVR_CFG230& older, ZAFO_DVR_CFG1038& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struEntry, newer.struEntry, ConvertEntry230To1038);
}

// The oldest devices keep a single entry, in their network record.
void ConvertCfg102To230(FormMap& form, ZAFO_DVR_IPV4_NET_CFG& older, ZAFO_DVR_CFG230& newer) {
    if (form.ToNewer()) newer.dwSize = sizeof newer;
    form.Pair(older.sAddress158, newer.struEntry[0].sAddress);
    form.Pair(older.byField174, newer.struEntry[0].byField16);
}

bool ServeOldCfg1038(const CONFIG_PARAM& call) {
    if (ServeThrough(call, {ZAFO_CFG_GET_230, ZAFO_CFG_SET_230}, ConvertCfg230To1038)) return true;
    if (LastError() != ZAFO_ERR_UNSUPPORTED) return Failure();

    ZAFO_DVR_IPV4_NET_CFG network{};
    ZAFO_DVR_CFG230 older{};
    const auto newer = HeapRecord<ZAFO_DVR_CFG1038>(call.input);
    if (!ReadConfig(call.login, ZAFO_CFG_GET_IPV4_NETWORK, call.channel, network)) return Failure();
    if (call.isGet) {
        return ToNewerForm(ConvertCfg102To230, network, older) &&
               ToNewerForm(ConvertCfg230To1038, older, *newer) && Deliver(call, *newer);
    }
    return ToOlderForm(ConvertCfg230To1038, *newer, older) &&
           ToOlderForm(ConvertCfg102To230, older, network) &&
           WriteConfig(call.login, ZAFO_CFG_SET_IPV4_NETWORK, call.channel, network);
}

void ConvertCfg274(OnWire<196> wire, ZAFO_DVR_CFG274& cfg) {
    wire.At(0, cfg.byEntryIndex);
    wire.At(1, cfg.byField1);
    wire.At(2, cfg.wField2);
    wire.At(4, cfg.byField4);
    wire.At(116, cfg.sField116);
    wire.At(180, cfg.byField180);
}

void ConvertCfg1010Entry(OnWire<188> wire, ZAFO_DVR_CFG1010_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(112, entry.sField112);
    wire.At(176, entry.wField176);
    wire.At(178, entry.byField178);
}

void ConvertCfg1010(OnWire<1900> wire, ZAFO_DVR_CFG1010& cfg) {
    wire.At(0, cfg.byField0);
    wire.At(1, cfg.byEntryIndex);
    wire.At(4, cfg.struEntry, ConvertCfg1010Entry);
}

void ConvertCfg274To1010(FormMap& form, ZAFO_DVR_CFG274& older, ZAFO_DVR_CFG1010& newer) {
    form.Pair(older.byEntryIndex, newer.byEntryIndex);
    form.Pair(older.byField1, newer.byField0);
    if (newer.byEntryIndex >= std::size(newer.struEntry)) {
        return form.Refuse(form.ToNewer() ? ZAFO_ERR_VERSION_MISMATCH : ZAFO_ERR_PARAMETER);
    }
    auto& entry = newer.struEntry[newer.byEntryIndex];
    form.Pair(older.wField2, entry.wField176);
    form.Pair(older.byField4, entry.byField0);
    form.Pair(older.sField116, entry.sField112);
}

// The two entries that a device without record 274 keeps in other records.
constexpr uint8_t kEntryInNetworkRecord = 0;
constexpr uint8_t kEntryInCfg222 = 2;

void ConvertNetCfgCompat(FormMap& form, ZAFO_DVR_CFG222& older, ZAFO_DVR_CFG1010& newer) {
    form.Pair(older.byField212, newer.byField0);
    form.Pair(older.byField100, newer.struEntry[kEntryInCfg222].byField0);
    form.Pair(older.sAddress4, newer.struEntry[kEntryInCfg222].sField112);
    if (form.ToNewer()) newer.byEntryIndex = kEntryInCfg222;
}

// Works on the network record's own bytes, so that a set changes nothing but the address.
bool EmulateServerAddr(const CONFIG_PARAM& call, ZAFO_DVR_CFG1010& cfg) {
    constexpr uint32_t kGetNetworkRecord = 0x20100;
    constexpr uint32_t kSetNetworkRecord = 0x20101;
    constexpr size_t kAddressAt = 60;
    constexpr uint16_t kServerPort = 7070;

    Buffer record(kMap<ConvertCfg102>.WireSize());
    const auto length = SimpleCommandToDvr(call.login, kGetNetworkRecord, {}, record);
    if (!length) return Failure();
    if (*length != record.size()) return Fail(ZAFO_ERR_VERSION_MISMATCH);

    const MutableBytes field = MutableBytes(record).subspan(kAddressAt, sizeof(uint32_t));
    auto& entry = cfg.struEntry[kEntryInNetworkRecord];
    if (!call.isGet) {
        CopyBytes(field, *ToWire(ConvertWord, ParseIPv4(TextOf(entry.sField112))));
        return SimpleCommandToDvr(call.login, kSetNetworkRecord, record);
    }
    uint32_t address = 0;
    FromWire(ConvertWord, field, address);
    if (address != 0) {
        cfg.byField0 = 1;
        cfg.byEntryIndex = kEntryInNetworkRecord;
        SetText(entry.sField112, FormatIPv4(address));
        entry.wField176 = kServerPort;
    }
    return true;
}

bool ServeOldCfg1010(const CONFIG_PARAM& call) {
    if (ServeThrough(call, {ZAFO_CFG_GET_274, ZAFO_CFG_SET_274}, ConvertCfg274To1010)) return true;
    if (LastError() != ZAFO_ERR_UNSUPPORTED) return Failure();

    ZAFO_DVR_CFG222 older{};
    const auto newer = HeapRecord<ZAFO_DVR_CFG1010>(call.input);
    if (call.isGet) {
        const bool hasOlder = ReadConfig(call.login, ZAFO_CFG_GET_222, call.channel, older) &&
                              ToNewerForm(ConvertNetCfgCompat, older, *newer);
        return (EmulateServerAddr(call, *newer) || hasOlder) && Deliver(call, *newer);
    }
    if (newer->byEntryIndex == kEntryInNetworkRecord) return EmulateServerAddr(call, *newer);
    if (newer->byEntryIndex != kEntryInCfg222) return Fail(ZAFO_ERR_UNSUPPORTED);
    return ReadConfig(call.login, ZAFO_CFG_GET_222, call.channel, older) &&
           ToOlderForm(ConvertNetCfgCompat, *newer, older) &&
           WriteConfig(call.login, ZAFO_CFG_SET_222, call.channel, older);
}

void ConvertCfg1112(OnWire<244> wire, ZAFO_DVR_CFG1112& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byEnabled);
    wire.At(8, cfg.wKind);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.sField12);
    wire.At(44, cfg.sField44);
    wire.At(76, cfg.sField76);
    wire.At(140, cfg.wField140);
    wire.At(142, cfg.byField142);
}

void ConvertCfg1114(OnWire<320> wire, ZAFO_DVR_CFG1114& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byKindChosen);
    wire.At(10, cfg.wField10);
    wire.At(12, cfg.sField12);
    wire.At(44, cfg.sField44);
    wire.At(76, cfg.sField76);
    wire.At(140, cfg.wField140);
    wire.At(144, cfg.byField144);
    wire.At(176, cfg.byField176);
    wire.At(184, cfg.byField184);
    wire.At(200, cfg.byField200);
    wire.At(216, cfg.byField216);
    wire.At(248, cfg.byField248);
    wire.At(256, cfg.byField256);
    wire.At(272, cfg.byField272);
    wire.At(288, cfg.byField288);
}

void ConvertCfg1112To1114(FormMap& form, ZAFO_DVR_CFG1112& older, ZAFO_DVR_CFG1114& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.wField10, newer.wField10);
    form.Pair(older.sField12, newer.sField12);
    form.Pair(older.sField44, newer.sField44);
    form.Pair(older.sField76, newer.sField76);
    form.Pair(older.wField140, newer.wField140);
    auto& chosen = newer.byKindChosen;
    if (form.ToNewer()) {
        if (older.byEnabled && older.wKind >= 1 && older.wKind <= std::size(chosen))
            chosen[older.wKind - 1] = 1;
        return;
    }
    older.byEnabled = std::ranges::count(chosen, 1) > 0;
    older.wKind = 2;
    if (chosen[1] == 1) return;
    if (chosen[2] == 1) older.wKind = 3;
    if (chosen[0] == 1) older.wKind = 1;
}

bool LacksCfg1114(const DeviceFacts& device) {
    return (device.info.capability & 0x01) == 0;
}

bool ServeOldCfg1114(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_1112, ZAFO_CFG_SET_1112}, ConvertCfg1112To1114);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_222, 0x20110},
     .set = {ZAFO_CFG_SET_222, 0x20111},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg222>},
    {.get = {ZAFO_CFG_GET_224, 0x20112},
     .set = {ZAFO_CFG_SET_224, 0x20113},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg224>},
    {.get = {ZAFO_CFG_GET_226, 0x20114},
     .set = {ZAFO_CFG_SET_226, 0x20115},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg226>},
    {.get = {ZAFO_CFG_GET_228, 0x20116},
     .set = {ZAFO_CFG_SET_228, 0x20117},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg228>},
    {.get = {ZAFO_CFG_GET_244, 0x20108},
     .set = {ZAFO_CFG_SET_244, 0x20109},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg244>},
    {.get = {ZAFO_CFG_GET_250, 0x90400},
     .set = {ZAFO_CFG_SET_250, 0x90401},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg250>},
    {.get = {ZAFO_CFG_GET_1012, 0x1100B0},
     .set = {ZAFO_CFG_SET_1012, 0x1100B1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1012>,
     .routine = {ServeOldCfg1012, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_230, 0x20120},
     .set = {ZAFO_CFG_SET_230, 0x20121},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg230>},
    {.get = {ZAFO_CFG_GET_1038, 0x110090},
     .set = {ZAFO_CFG_SET_1038, 0x110091},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1038>,
     .routine = {ServeOldCfg1038, IsBelow<0x030125DE>}},
    {.get = {ZAFO_CFG_GET_274, 0x2011A, Pace::Slow},
     .set = {ZAFO_CFG_SET_274, 0x2011B},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg274>},
    {.get = {ZAFO_CFG_GET_1010, 0x110140, Pace::Slower},
     .set = {ZAFO_CFG_SET_1010, 0x110141, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1010>,
     .routine = {ServeOldCfg1010, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_1112, 0x1110D5},
     .set = {ZAFO_CFG_SET_1112, 0x1110D6},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1112>},
    {.get = {ZAFO_CFG_GET_1114, 0x1110D7},
     .set = {ZAFO_CFG_SET_1114, 0x1110D8},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1114>,
     .routine = {ServeOldCfg1114, LacksCfg1114}},
};

}  // namespace

extern constexpr ConfigTable kServersTable{.rows = kRows};

}  // namespace quorvex
