// The calls of decoders and matrices that convert a record on its way to the device or back: dynamic and loop
// decoding, remote play, transparent channels, displays, the first decoders' links, the device status, the
// sub-systems and their joins, scenes, the splitter's protocols and configuration files. Which device the
// library meets is the input's too, since most older devices take another road.
//
// The input: a byte for the device, a byte for the call, one for the channel and one for the call's own key;
// then what the caller's record holds, as patches up to "<reply>" (each a 16-bit offset, a length and that
// many bytes); then what the device sends, cut at each "<next>". Without "<reply>" the record keeps only its
// size word, and all that follows the four bytes is the device's.
#include <quorvex/config.h>
#include <quorvex/config/wall.h>
#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_display.h>
#include <quorvex/decoder_links.h>
#include <quorvex/decoder_status.h>
#include <quorvex/matrix_control.h>
#include <quorvex/matrix_scenes.h>
#include <quorvex/matrix_systems.h>
#include <quorvex/sdk.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/protocol/Versions.h"
#include "support/Guarded.h"
#include "support/HostileDevice.h"

using namespace quorvex;
using fuzz::Check;
using fuzz::Guarded;
using fuzz::GuardedArray;

namespace {

constexpr std::string_view kReplyMark = "<reply>";
constexpr size_t kHeadSize = 4;

// Version words around each change of road: below and at 3.0, between, at 4.0, between, 4.1 and later.
constexpr uint32_t kVersions[] = {0x0300209B, 0x0300209C, 0x030125DD, 0x040028C1,
                                  0x04012E04, 0x04012E05, 0x05000000, 0x02050000};
// Plain, the two that keep a gap before their BNC outputs, and the one that names its outputs' classes.
constexpr uint16_t kTypes[] = {1, 27, 102, 201};

// Where a login reply holds what the calls look at.
constexpr size_t kStateCountsAt = 55;  // two counts of channels with status bytes
constexpr size_t kCapabilityAt = 64;
constexpr size_t kFeaturesAt = 65;
constexpr uint8_t kWideChannels = 0x40;
constexpr uint8_t kKnowsV41 = 0x01;
constexpr uint8_t kStatusCommands = 0x20;

struct DeviceChoice {
    uint32_t version;
    uint16_t type;
    bool knowsV41;
    bool statusCommands;
    bool wideChannels;
};

// The device byte: the version in bits 0 to 2, three features, the type in bits 6 and 7.
DeviceChoice ChoiceOf(uint8_t byte) {
    constexpr uint8_t kChoosesV41 = 0x08;
    constexpr uint8_t kChoosesStatusCommands = 0x10;
    constexpr uint8_t kChoosesWideChannels = 0x20;
    constexpr int kTypeShift = 6;
    return {.version = kVersions[byte % std::size(kVersions)],
            .type = kTypes[(byte >> kTypeShift) % std::size(kTypes)],
            .knowsV41 = (byte & kChoosesV41) != 0,
            .statusCommands = (byte & kChoosesStatusCommands) != 0,
            .wideChannels = (byte & kChoosesWideChannels) != 0};
}

sim::Identity IdentityOf(const DeviceChoice& choice) {
    sim::Identity identity;
    identity.version = choice.version;
    identity.type = choice.type;
    identity.firstChannel = 3;
    identity.loginBytes = {
        {kStateCountsAt, 2},
        {kStateCountsAt + 1, 3},
        {kCapabilityAt, choice.wideChannels ? kWideChannels : uint8_t{0}},
        {kFeaturesAt, static_cast<uint8_t>((choice.knowsV41 ? kKnowsV41 : 0) |
                                           (choice.statusCommands ? kStatusCommands : 0))},
    };
    return identity;
}

// Channels that a byte cannot name: one that needs more than a byte, and some that no device has.
constexpr int32_t kOddChannels[] = {300, 256, -1, 0x7FFFFFFF};

int32_t ChannelOf(uint8_t byte) {
    constexpr uint8_t kFirstOdd = 256 - std::size(kOddChannels);
    return byte < kFirstOdd ? byte : kOddChannels[byte - kFirstOdd];
}

struct Context {
    int32_t user;
    int32_t channel;
    uint8_t key;
    std::span<const uint8_t> patches;
    DeviceChoice device;

    bool Older(uint32_t than) const { return device.version < than; }
};

// Writes the input's patches over a record.
void Patch(std::span<uint8_t> record, std::span<const uint8_t> patches) {
    while (patches.size() >= 3 && !record.empty()) {
        const size_t at = (patches[0] | size_t{patches[1]} << 8) % record.size();
        const size_t length = std::min(size_t{patches[2]}, patches.size() - 3);
        std::copy_n(patches.begin() + 3, std::min(length, record.size() - at),
                    record.begin() + static_cast<ptrdiff_t>(at));
        patches = patches.subspan(3 + length);
    }
}

template <typename Record>
void Patch(Guarded<Record>& record, const Context& context) {
    Patch(record.Bytes(), context.patches);
}

// A set must leave the caller's record as it was.
template <typename Record>
class Given {
public:
    explicit Given(const Context& context) {
        Patch(m_record, context);
        std::copy_n(m_record.Bytes().begin(), sizeof(Record), m_before.begin());
    }
    ~Given() {
        Check(std::equal(m_before.begin(), m_before.end(), m_record.Bytes().begin()),
              "a set leaves the caller's record as it was");
    }
    const Record* get() { return m_record.get(); }

private:
    Guarded<Record> m_record;
    std::array<uint8_t, sizeof(Record)> m_before{};
};

using Call = std::function<void(const Context&)>;

// Some calls notice a missing record only after the device has answered.
bool WithoutRecord(const Context& context) {
    constexpr uint8_t kNoRecord = 0x40;
    return (context.key & kNoRecord) != 0;
}

// Calls that take the user, perhaps a channel or number, and one record to fill or send. A record that was
// read carries its own size.
template <typename Record, typename Send>
void WithRecord(const Context& context, Send send) {
    if constexpr (std::is_const_v<Record>) {
        Given<std::remove_const_t<Record>> record(context);
        send(WithoutRecord(context) ? nullptr : record.get());
    } else {
        Guarded<Record> record;
        Patch(record, context);
        const bool read = send(WithoutRecord(context) ? nullptr : record.get());
        if constexpr (requires { record.get()->dwSize; }) {
            if (read) Check(record.get()->dwSize == sizeof(Record), "a record that was read is sized");
        }
    }
}

template <typename Record>
Call Record1(ZAFO_BOOL(ZAFO_CALL* call)(int32_t, Record*)) {
    return [call](const Context& context) {
        WithRecord<Record>(context, [&](Record* record) { return call(context.user, record); });
    };
}

template <typename Key, typename Record>
Call Record1(ZAFO_BOOL(ZAFO_CALL* call)(int32_t, Key, Record*)) {
    return [call](const Context& context) {
        const auto key = static_cast<Key>(context.channel);
        WithRecord<Record>(context, [&](Record* record) { return call(context.user, key, record); });
    };
}

// A one-value read, whose output may be missing.
Call Value(ZAFO_BOOL(ZAFO_CALL* get)(int32_t, int32_t, uint32_t*)) {
    return [get](const Context& context) {
        Guarded<uint32_t> value;
        get(context.user, context.channel, context.key % 2 ? value.get() : nullptr);
    };
}

Call Words(ZAFO_BOOL(ZAFO_CALL* send)(int32_t, int32_t, uint32_t)) {
    return [send](const Context& context) { send(context.user, context.channel, context.key); };
}

// What the device does not send stays as the caller left it.
void ChannelInfoOfOlderDevice(const Context& context) {
    Guarded<ZAFO_DVR_DEC_CHAN_INFO_V30> info;
    Patch(info, context);
    const std::string kept(info.get()->struSource.sDomain, sizeof info.get()->struSource.sDomain);
    if (ZAFO_DVR_MatrixGetDecChanInfo_V30(context.user, context.channel, info.get()) &&
        context.Older(kDeviceVersion30)) {
        Check(kept == std::string_view(info.get()->struSource.sDomain, kept.size()),
              "an older device leaves the domain as the caller left it");
    }
}

void TranInfoOfOlderDevice(const Context& context) {
    Guarded<ZAFO_DVR_TRAN_INFO_V30> table;
    Patch(table, context);
    const auto& channels = table.get()->struChannels;
    std::vector<uint8_t> kept;
    for (const auto& channel : channels)
        kept.insert(kept.end(), std::begin(channel.byField160), std::end(channel.byField160));
    if (!ZAFO_DVR_MatrixGetTranInfo_V30(context.user, table.get()) || !context.Older(kDeviceVersion30))
        return;
    for (size_t i = 0; i < std::size(channels); ++i) {
        const auto& field = channels[i].byField160;
        Check(std::equal(std::begin(field), std::end(field), kept.begin() + i * sizeof field),
              "an older device leaves the channels' further bytes as the caller left them");
    }
}

// No device sends an output's class; only an older device of the type that names them sets it.
void DisplayV41(const Context& context) {
    Guarded<ZAFO_DVR_MATRIX_DISPLAY_CFG_V41> display;
    Patch(display, context);
    const uint8_t left = display.get()->byOutputClass;
    if (!ZAFO_DVR_MatrixGetDisplayCfg_V41(context.user, context.channel, display.get())) return;
    if (!context.Older(kDeviceVersion41) || context.device.type != 201)
        Check(display.get()->byOutputClass == left, "the output class stays as the caller left it");
    Check(display.get()->dwSize == sizeof(ZAFO_DVR_MATRIX_DISPLAY_CFG_V41), "the record is sized");
}

// A word that shows each byte of the key, so that a value that travels in part is told from one that does
// not.
uint32_t SpreadKey(const Context& context) {
    constexpr uint32_t kEachByte = 0x01010101U;
    return context.key * kEachByte;
}

void RemotePlayControl(const Context& context) {
    constexpr uint8_t kNoResult = 0x80;
    constexpr uint8_t kControls = 16;  // a few more than there are
    const bool given = (context.key & kNoResult) == 0;
    Guarded<uint32_t> result;
    *result.get() = ~0U;
    const uint32_t value = SpreadKey(context);
    const bool done = ZAFO_DVR_MatrixSetRemotePlayControl(
        context.user, context.channel, context.key % kControls, value, given ? result.get() : nullptr);
    if (done && given) Check(*result.get() == value, "the control's value is handed back");
}

void PlaybackControl(const Context& context) {
    Given<ZAFO_DVR_DECODER_PLAYBACK_SOURCE> source(context);
    Guarded<uint32_t> result;
    ZAFO_DVR_DecPlayBackCtrl(context.user, context.channel, context.key, context.key >> 1,
                             context.key % 2 ? result.get() : nullptr, source.get());
}

void SpecialConnection(const Context& context) {
    Given<ZAFO_DVR_DECODER_SOURCE> source(context);
    const auto call = context.key % 2 ? ZAFO_DVR_StartDecSpecialCon : ZAFO_DVR_StopDecSpecialCon;
    call(context.user, context.channel, source.get());
}

void LoopEnables(const Context& context) {
    Guarded<uint32_t> value;
    ZAFO_DVR_MatrixGetLoopDecEnable(context.user, context.key % 2 ? value.get() : nullptr);
}

void ChannelCommands(const Context& context) {
    using Command = ZAFO_BOOL(ZAFO_CALL*)(int32_t, int32_t, uint32_t);
    constexpr Command kCommands[] = {ZAFO_DVR_DecCtrlDec, ZAFO_DVR_DecCtrlScreen, ZAFO_DVR_LogoSwitch};
    const uint32_t value = SpreadKey(context);
    switch (context.key % 7) {
    case 0: ZAFO_DVR_StopDecode(context.user, context.channel); break;
    case 1: ZAFO_DVR_MatrixStopDynamic(context.user, context.channel); break;
    case 2: ZAFO_DVR_MatrixPicAdjust(context.user, context.channel, value, context.key >> 2); break;
    case 3:
        ZAFO_DVR_MatrixDiaplayControl(context.user, static_cast<uint32_t>(context.channel), value, ~value);
        break;
    default: kCommands[context.key % 7 - 4](context.user, context.channel, value); break;
    }
}

// Served from the whole status, on a device without the commands of these items.
void DecoderStateItems(const Context& context) {
    struct Item {
        uint32_t command;
        size_t size;
    };
    constexpr Item kItems[] = {{ZAFO_CFG_GET_DECODE_CHANNEL_STATE, sizeof(ZAFO_DVR_DEC_CHAN_STATE)},
                               {ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE, sizeof(ZAFO_DVR_OUTPUT_STATE_V41)},
                               {ZAFO_CFG_GET_9115, sizeof(uint32_t)},
                               {ZAFO_CFG_GET_9116, sizeof(uint32_t)},
                               {ZAFO_CFG_GET_9117, sizeof(uint32_t)}};
    constexpr size_t kWanted = 4;
    constexpr size_t kWord = sizeof(uint32_t);
    // Room for every entry of a status, with a word behind each.
    constexpr size_t kRoom = kWord + std::size(ZAFO_DVR_MATRIX_DEVICE_STATUS_V41{}.struOutputs) *
                                         (sizeof(ZAFO_DVR_OUTPUT_STATE_V41) + kWord);
    constexpr uint8_t kAll = 0x80;
    constexpr uint8_t kShort = 0x40;
    const Item& item = kItems[(context.key & 7) % std::size(kItems)];
    const bool all = context.key & kAll;
    const bool short_ = context.key & kShort;
    // Wanted numbers: near the first channel and the outputs' numbers, and any that the patches give.
    Guarded<std::array<uint32_t, kWanted>> wanted;
    for (size_t i = 0; i < kWanted; ++i)
        (*wanted.get())[i] = static_cast<uint32_t>(context.channel) + static_cast<uint32_t>(i) * 8;
    Patch(wanted, context);
    const uint32_t count = all ? ZAFO_ALL_ITEMS : ((context.key >> 3) & 7) % kWanted + 1;
    const size_t room = all ? (short_ ? kRoom / 8 : kRoom) : count * item.size - (short_ ? 1 : 0);
    Guarded<std::array<uint32_t, kWanted>> statuses;
    Guarded<std::array<uint8_t, kRoom>> output;
    if (!ZAFO_DVR_GetDeviceConfig(context.user, item.command, count, all ? nullptr : wanted.get(),
                                  all ? 0 : count * kWord, all ? nullptr : statuses.get()->data(),
                                  output.get()->data(), static_cast<uint32_t>(room)) ||
        !all)
        return;
    uint32_t listed = 0;
    std::memcpy(&listed, output.get()->data(), sizeof listed);
    Check(listed <= (room - kWord) / item.size, "all items fit the buffer");
}

void SplitterProtocols(const Context& context) {
    constexpr uint32_t kBuiltIn = 61;
    Guarded<ZAFO_DVR_PTZ_PROTOCOL_LIST> list;
    if (ZAFO_DVR_GetPTZProtocol_Ex(context.user, context.key, list.get())) {
        Check(list.get()->dwCount <= ZAFO_MAX_PTZ_PROTOCOLS, "the protocols fit the list");
    } else if (ZAFO_DVR_GetLastError() == ZAFO_ERR_SPLITTER_OFFLINE) {
        Check(list.get()->dwCount == kBuiltIn, "an offline splitter gives the built-in protocols");
    }
}

void ReadConfigFile(const Context& context) {
    constexpr size_t kRoom = 2048;
    Guarded<std::array<uint8_t, kRoom>> room;
    Guarded<ZAFO_DVR_MATRIX_CONFIG_FILE_ID> file;
    Patch(file, context);
    uint32_t length = 0;
    constexpr uint8_t kSmallRoom = 0x80;
    const bool sized = context.key % 2;
    const uint32_t size = context.key & kSmallRoom ? kRoom / 16 : kRoom;
    if (ZAFO_DVR_MatrixGetConfigFile(context.user, file.get(), sized ? room.get()->data() : nullptr,
                                     sized ? size : 0, &length) &&
        sized)
        Check(length <= size, "a file fits the buffer");
}

void WriteConfigFile(const Context& context) {
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID file{.dwField0 = context.key};
    const std::vector<uint8_t> data(context.patches.begin(), context.patches.end());
    ZAFO_DVR_MatrixSetConfigFile(context.user, &file, data.data(), static_cast<uint32_t>(data.size()));
}

// A scene's three arrays, as many records as the key says the caller has.
struct SceneArrays {
    explicit SceneArrays(uint8_t key) : walls(key % 4), windows((key >> 2) % 8), outputs((key >> 5) % 8) {}

    void Lend(ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
        scene.byWallCount = static_cast<uint8_t>(walls.Count());
        scene.wWindowCount = static_cast<uint16_t>(windows.Count());
        scene.wOutputCount = static_cast<uint16_t>(outputs.Count());
        scene.pWalls = walls.get();
        scene.pWindows = windows.get();
        scene.pOutputs = outputs.get();
    }

    GuardedArray<ZAFO_DVR_SCENE_WALL> walls;
    GuardedArray<ZAFO_DVR_SCENE_WINDOW> windows;
    GuardedArray<ZAFO_DVR_SCENE_OUTPUT> outputs;
};

void ReadScene(const Context& context) {
    SceneArrays arrays(context.key);
    Guarded<ZAFO_DVR_MATRIX_SCENE_CFG> scene;
    ZAFO_DVR_MATRIX_SCENE_CFG& given = *scene.get();
    arrays.Lend(given);
    if (!ZAFO_DVR_MatrixGetSceneCfg(context.user, static_cast<uint32_t>(context.channel), &given)) return;
    Check(given.byWallCount <= arrays.walls.Count() && given.wWindowCount <= arrays.windows.Count() &&
              given.wOutputCount <= arrays.outputs.Count(),
          "a scene fits the caller's arrays");
    Check(given.pWalls == arrays.walls.get() && given.pWindows == arrays.windows.get() &&
              given.pOutputs == arrays.outputs.get(),
          "the arrays stay the caller's");
}

void WriteScene(const Context& context) {
    SceneArrays arrays(context.key);
    Patch(std::span(reinterpret_cast<uint8_t*>(arrays.windows.get()),
                    arrays.windows.Count() * sizeof(ZAFO_DVR_SCENE_WINDOW)),
          context.patches);
    Guarded<ZAFO_DVR_MATRIX_SCENE_CFG> scene;
    arrays.Lend(*scene.get());
    const std::vector<uint8_t> before(scene.Bytes().begin(), scene.Bytes().end());
    ZAFO_DVR_MatrixSetSceneCfg(context.user, static_cast<uint32_t>(context.channel), scene.get());
    Check(std::equal(before.begin(), before.end(), scene.Bytes().begin()),
          "a set leaves the caller's scene as it was");
}

template <typename Item>
void CheckList(const ZAFO_DVR_MATRIX_LIST& list, const char* promise) {
    Check(list.dwCount <= list.dwItemsSize / sizeof(Item), promise);
}

void TrunkRange(const Context& context) {
    constexpr size_t kRoom = 3;
    GuardedArray<ZAFO_DVR_TRUNK_LIST_ITEM> items(context.key % 2 ? kRoom : 0);
    ZAFO_DVR_MATRIX_LIST list{.pItems = items.get(),
                              .dwItemsSize = static_cast<uint32_t>(items.Count() * sizeof *items.get())};
    uint32_t length = 0;
    if (ZAFO_DVR_GetTrunkListInfo(context.user, context.key, context.key >> 1, &list, &length) && items.get())
        CheckList<ZAFO_DVR_TRUNK_LIST_ITEM>(list, "the trunks fit the array");
}

void CameraRange(const Context& context) {
    constexpr size_t kRoom = 3;
    GuardedArray<ZAFO_DVR_CAMERA_LIST_ITEM> items(kRoom);
    ZAFO_DVR_MATRIX_LIST list{.pItems = items.get(),
                              .dwItemsSize = kRoom * sizeof(ZAFO_DVR_CAMERA_LIST_ITEM)};
    if (ZAFO_DVR_GetCameraListInfo(context.user, context.key, context.key >> 1, &list))
        CheckList<ZAFO_DVR_CAMERA_LIST_ITEM>(list, "the cameras fit the array");
}

void EncodeJoint(const Context& context) {
    Guarded<ZAFO_DVR_ENCODE_JOINT> joint;
    ZAFO_DVR_MatrixGetEncodeJoint(context.user, static_cast<uint32_t>(context.channel), joint.get());
}

const Call kCalls[] = {
    // What a channel decodes.
    Record1(ZAFO_DVR_MatrixStartDynamic),
    Record1(ZAFO_DVR_MatrixStartDynamic_V30),
    Record1(ZAFO_DVR_MatrixStartDynamic_EX),
    Record1(ZAFO_DVR_MatrixStartDynamic_V41),
    Record1(ZAFO_DVR_MatrixStartDynamicAssociateDecode),
    Record1(ZAFO_DVR_MatrixGetDecChanStatus),
    Record1(ZAFO_DVR_MatrixGetDecChanInfo),
    ChannelInfoOfOlderDevice,
    Record1(ZAFO_DVR_MatrixGetDecChanInfo_V41),
    Record1(ZAFO_DVR_MatrixGetLoopDecChanInfo),
    Record1(ZAFO_DVR_MatrixSetLoopDecChanInfo),
    Record1(ZAFO_DVR_MatrixGetLoopDecChanInfo_V30),
    Record1(ZAFO_DVR_MatrixSetLoopDecChanInfo_V30),
    Record1(ZAFO_DVR_MatrixGetLoopDecChanInfo_EX),
    Record1(ZAFO_DVR_MatrixSetLoopDecChanInfo_EX),
    Record1(ZAFO_DVR_MatrixGetLoopDecChanInfo_V41),
    Record1(ZAFO_DVR_MatrixSetLoopDecChanInfo_V41),
    Words(ZAFO_DVR_MatrixSetLoopDecChanEnable),
    Value(ZAFO_DVR_MatrixGetLoopDecChanEnable),
    LoopEnables,
    Words(ZAFO_DVR_MatrixSetVideoStandard),
    Value(ZAFO_DVR_MatrixGetVideoStandard),
    Words(ZAFO_DVR_MatrixSetDecChanEnable),
    Value(ZAFO_DVR_MatrixGetDecChanEnable),
    Record1(ZAFO_DVR_MatrixGetDecChanCfg),
    Record1(ZAFO_DVR_MatrixSetDecChanCfg),
    // Remote play and transparent channels.
    Record1(ZAFO_DVR_MatrixSetRemotePlay),
    Record1(ZAFO_DVR_MatrixSetRemotePlay_V41),
    RemotePlayControl,
    Record1(ZAFO_DVR_MatrixGetRemotePlayStatus),
    Record1(ZAFO_DVR_MatrixGetTranInfo),
    Record1(ZAFO_DVR_MatrixSetTranInfo),
    TranInfoOfOlderDevice,
    Record1(ZAFO_DVR_MatrixSetTranInfo_V30),
    // Displays.
    Record1(ZAFO_DVR_MatrixGetDisplayCfg),
    Record1(ZAFO_DVR_MatrixSetDisplayCfg),
    Record1(ZAFO_DVR_MatrixGetDisplayCfg_V40),
    Record1(ZAFO_DVR_MatrixSetDisplayCfg_V40),
    DisplayV41,
    Record1(ZAFO_DVR_MatrixSetDisplayCfg_V41),
    // The first decoders.
    Record1(ZAFO_DVR_StartDecode),
    Record1(ZAFO_DVR_GetDecoderState),
    Record1(ZAFO_DVR_GetDecInfo),
    Record1(ZAFO_DVR_SetDecInfo),
    Record1(ZAFO_DVR_GetDecCurLinkStatus),
    SpecialConnection,
    Record1(ZAFO_DVR_GetDecTransPort),
    Record1(ZAFO_DVR_SetDecTransPort),
    PlaybackControl,
    ChannelCommands,
    // The device's status.
    Record1(ZAFO_DVR_MatrixGetDeviceStatus),
    Record1(ZAFO_DVR_MatrixGetDeviceStatus_V41),
    DecoderStateItems,
    // Sub-systems, joins and united matrices.
    Record1(ZAFO_DVR_MatrixGetSubSystemInfo),
    Record1(ZAFO_DVR_MatrixSetSubSystemInfo),
    Record1(ZAFO_DVR_MatrixGetSubSystemInfo_V40),
    Record1(ZAFO_DVR_MatrixSetSubSystemInfo_V40),
    Record1(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo),
    Record1(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V40),
    Record1(ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41),
    Record1(ZAFO_DVR_MatrixGetUnitedMatrixInfo),
    Record1(ZAFO_DVR_MatrixSetUnitedMatrixInfo),
    Record1(ZAFO_DVR_GetUnitedMatrixInfo),
    EncodeJoint,
    TrunkRange,
    CameraRange,
    // Scenes, protocols and files.
    ReadScene,
    WriteScene,
    SplitterProtocols,
    ReadConfigFile,
    WriteConfigFile,
};

// Which device the library meets, changed only when an input asks for another.
void Meet(fuzz::HostileDevice& device, uint8_t choice) {
    static std::optional<uint8_t> met;
    if (met == choice) return;
    device.Become(IdentityOf(ChoiceOf(choice)));
    met = choice;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& device = fuzz::HostileDevice::Get();
    if (size < kHeadSize) return 0;
    const std::span<const uint8_t> input(data, size);
    std::span<const uint8_t> rest = input.subspan(kHeadSize);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    std::span<const uint8_t> patches;
    if (const size_t mark = text.find(kReplyMark); mark != std::string_view::npos) {
        patches = rest.first(mark);
        rest = rest.subspan(mark + kReplyMark.size());
    }

    Meet(device, data[0]);
    device.Play(rest.data(), rest.size());
    const Context context{.user = device.User(),
                          .channel = ChannelOf(data[2]),
                          .key = data[3],
                          .patches = patches,
                          .device = ChoiceOf(data[0])};
    kCalls[data[1] % std::size(kCalls)](context);
    return 0;
}
