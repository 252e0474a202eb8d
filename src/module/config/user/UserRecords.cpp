#include <quorvex/config/users.h>

#include <algorithm>

#include "base/protocol/Versions.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

// One word holds the local rights in its low bits and the remote ones above them.
template <typename Right>
void MapRights(WireMap wire, size_t offset, Right (&local)[32], Right (&remote)[32]) {
    constexpr size_t kLocal = 12;
    constexpr size_t kRemote = 20;
    Right all[kLocal + kRemote];
    std::copy_n(local, kLocal, all);
    std::copy_n(remote, kRemote, all + kLocal);
    wire.Mask32(offset, all);
    std::copy_n(all, kLocal, local);
    std::copy_n(all + kLocal, kRemote, remote);
}

template <typename User, size_t Count>
void RefuseDuplicateNames(WireMap wire, const User (&users)[Count]) {
    if (wire.IsGet()) return;
    for (size_t i = 0; i < Count; ++i) {
        const auto name = TextOf(users[i].sUserName);
        const auto isNamesake = [&](const User& other) { return TextOf(other.sUserName) == name; };
        if (!name.empty() && std::any_of(users, users + i, isNamesake)) wire.Refuse(ZAFO_ERR_DUPLICATE_USER);
    }
}

void ConvertBasicAccount(OnWire<64> wire, ZAFO_DVR_BASIC_ACCOUNT& entry) {
    wire.At(0, entry.sUserName);
    wire.At(32, entry.sPassword);
    MapRights(wire, 48, entry.dwLocalRight, entry.dwRemoteRight);
    wire.IPv4(52, entry.sAddress, Octets::Reversed);
    wire.At(56, entry.byHardwareAddress);
}

void ConvertAccount(OnWire<76> wire, ZAFO_DVR_ACCOUNT& entry) {
    wire.At(0, entry.sUserName);
    wire.At(32, entry.sPassword);
    MapRights(wire, 48, entry.dwLocalRight, entry.dwRemoteRight);
    wire.At(52, entry.dwChannelRights4);
    wire.At(60, entry.dwChannelRights1);
    wire.At(56, entry.dwChannelRights5);
    wire.IPv4(64, entry.sAddress, Octets::Reversed);
    wire.At(68, entry.byHardwareAddress);
}

void ConvertAccountEx(OnWire<244> wire, ZAFO_DVR_ACCOUNT_EX& entry) {
    wire.Scrambled(0, entry.sUserName);
    wire.Scrambled(32, entry.sPassword);
    MapRights(wire, 48, entry.byLocalRight, entry.byRemoteRight);
    wire.Bits(52, entry.byChannelRights1);
    wire.Bits(100, entry.byChannelRights4);
    wire.Bits(116, entry.byChannelRights5);
    wire.Bits(68, entry.byChannelRights2);
    wire.Bits(84, entry.byChannelRights3);
    wire.Bits(132, entry.byChannelRights6);
    wire.Bits(148, entry.byChannelRights7);
    wire.Bits(164, entry.byChannelRights8);
    wire.Address(180, entry.struAddress, Octets::Reversed);
    wire.At(204, entry.byHardwareAddress);
    wire.At(210, entry.byField774);
}

void ConvertUserCfg124(OnWire<1028> wire, ZAFO_DVR_BASIC_USER_CFG& cfg) {
    RefuseDuplicateNames(wire, cfg.struUser);
    wire.SizeWord(cfg);
    wire.At(4, cfg.struUser, ConvertBasicAccount);
}

void ConvertUserCfg202(OnWire<1220> wire, ZAFO_DVR_USER_CFG& cfg) {
    RefuseDuplicateNames(wire, cfg.struUser);
    wire.SizeWord(cfg);
    wire.At(4, cfg.struUser, ConvertAccount);
}

void ConvertUserCfg1006(OnWire<7812> wire, ZAFO_DVR_USER_EX_CFG& cfg) {
    RefuseDuplicateNames(wire, cfg.struUser);
    wire.SizeWord(cfg);
    wire.At(4, cfg.struUser, ConvertAccountEx);
}

// The older lists know 16 channels.
constexpr size_t kOlderChannels = 16;

void ConvertAccount124To202(FormMap& form, ZAFO_DVR_BASIC_ACCOUNT& older, ZAFO_DVR_ACCOUNT& newer) {
    form.Pair(older.sUserName, newer.sUserName);
    form.Pair(older.sPassword, newer.sPassword);
    form.Pair(older.dwLocalRight, newer.dwLocalRight);
    form.Pair(older.dwRemoteRight, newer.dwRemoteRight);
    form.Pair(older.sAddress, newer.sAddress);
    form.Pair(older.byHardwareAddress, newer.byHardwareAddress);
    if (form.ToNewer()) newer.dwChannelRights1 = newer.dwChannelRights4 = newer.dwChannelRights5 = 0xFFFF;
}

void ConvertUserCfg124To202(FormMap& form, ZAFO_DVR_BASIC_USER_CFG& older, ZAFO_DVR_USER_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struUser, newer.struUser, ConvertAccount124To202);
}

template <typename Account>
void ConvertAccountTo1006(FormMap& form, Account& older, ZAFO_DVR_ACCOUNT_EX& newer) {
    form.Pair(older.sUserName, newer.sUserName);
    form.Pair(older.sPassword, newer.sPassword);
    form.Pair(older.dwLocalRight, newer.byLocalRight);
    form.Pair(older.dwRemoteRight, newer.byRemoteRight);
    form.Pair(older.sAddress, newer.struAddress.sIPv4);
    form.Pair(older.byHardwareAddress, newer.byHardwareAddress);
    if (form.ToNewer()) newer.byField774[0] = 0xFF;
}

void PairChannelRights(FormMap& form, uint32_t& mask, std::span<uint8_t> flags) {
    for (size_t i = 0; i < kOlderChannels; ++i) {
        if (form.ToNewer()) {
            flags[i] = (mask >> i) & 1;
        } else {
            mask |= uint32_t{flags[i]} << i;
        }
    }
}

void ConvertAccount202To1006(FormMap& form, ZAFO_DVR_ACCOUNT& older, ZAFO_DVR_ACCOUNT_EX& newer) {
    ConvertAccountTo1006(form, older, newer);
    PairChannelRights(form, older.dwChannelRights1, newer.byChannelRights1);
    PairChannelRights(form, older.dwChannelRights4, newer.byChannelRights4);
    PairChannelRights(form, older.dwChannelRights5, newer.byChannelRights5);
}

// The first two accounts read as 0xFF in the rights that an older list has no place for.
void MarkMissingRights(ZAFO_DVR_USER_EX_CFG& cfg, bool hasChannelRights) {
    for (auto& user : std::span(cfg.struUser).first(2)) {
        for (uint8_t* rights : {user.byChannelRights2, user.byChannelRights3, user.byChannelRights6,
                                user.byChannelRights7, user.byChannelRights8}) {
            std::fill_n(rights, kOlderChannels, 0xFF);
        }
        if (hasChannelRights) continue;
        for (uint8_t* rights : {user.byChannelRights1, user.byChannelRights4, user.byChannelRights5}) {
            std::fill_n(rights, kOlderChannels, 0xFF);
        }
    }
}

void ConvertUserCfg124To1006(FormMap& form, ZAFO_DVR_BASIC_USER_CFG& older, ZAFO_DVR_USER_EX_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struUser, newer.struUser, ConvertAccountTo1006<ZAFO_DVR_BASIC_ACCOUNT>);
    if (form.ToNewer()) MarkMissingRights(newer, /*hasChannelRights=*/false);
}

void ConvertUserCfg202To1006(FormMap& form, ZAFO_DVR_USER_CFG& older, ZAFO_DVR_USER_EX_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struUser, newer.struUser, ConvertAccount202To1006);
    if (form.ToNewer()) MarkMissingRights(newer, /*hasChannelRights=*/true);
}

bool ServeOldCfg202(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_BASIC_USERS, ZAFO_CFG_SET_BASIC_USERS}, ConvertUserCfg124To202);
}

bool ServeOldCfg1006(const CONFIG_PARAM& call) {
    if (IsBelow<kDeviceVersion14>(call.Facts())) {
        return ServeThrough(call, {ZAFO_CFG_GET_BASIC_USERS, ZAFO_CFG_SET_BASIC_USERS},
                            ConvertUserCfg124To1006);
    }
    return ServeThrough(call, {ZAFO_CFG_GET_USERS, ZAFO_CFG_SET_USERS}, ConvertUserCfg202To1006);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_BASIC_USERS, 0x20800},
     .set = {ZAFO_CFG_SET_BASIC_USERS, 0x20801},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertUserCfg124>},
    {.get = {ZAFO_CFG_GET_USERS, 0x20802},
     .set = {ZAFO_CFG_SET_USERS, 0x20803},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertUserCfg202>,
     .routine = {ServeOldCfg202, IsBelow<kDeviceVersion14>}},
    {.get = {ZAFO_CFG_GET_USERS_EX, 0x110030},
     .set = {ZAFO_CFG_SET_USERS_EX, 0x110031},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertUserCfg1006>,
     .routine = {ServeOldCfg1006, IsBelow<kDeviceVersion30>}},
};

}  // namespace

extern constexpr ConfigTable kUsersTable{.rows = kRows};

}  // namespace quorvex
