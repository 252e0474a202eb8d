#include <quorvex/config/picture.h>

#include <algorithm>

#include "base/protocol/Versions.h"
#include "module/config/common/FlagMasks.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

constexpr uint32_t kDeviceVersion12 = 0x010214CF;

void ConvertPosition(OnWire<4> wire, ZAFO_DVR_FRAME_POSITION& entry) {
    wire.At(0, entry.wX);
    wire.At(2, entry.wY);
}

void ConvertRect(OnWire<8> wire, ZAFO_DVR_FRAME_RECT& entry) {
    wire.At(0, entry.wX);
    wire.At(2, entry.wY);
    wire.At(4, entry.wWidth);
    wire.At(6, entry.wHeight);
}

// Every form of the two records starts so.
template <typename Cfg>
void MapPictureStart(WireMap& wire, Cfg& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.byField40);
    wire.At(44, cfg.dwField44);
    wire.At(48, cfg.struPosition48, ConvertPosition);
    wire.As<uint32_t>(52, cfg.byField52);
    wire.At(56, cfg.struMask56, ConvertMask4);
}

// The two records agree up to their last rectangles, whose count differs.
template <typename Cfg>
void MapScheduledPicture(WireMap& wire, Cfg& cfg) {
    MapPictureStart(wire, cfg);
    wire.At(64, cfg.struSchedule64);
    for (size_t row = 0; row < std::size(cfg.byCell); ++row) {
        wire.Mask32(176 + 4 * row, cfg.byCell[row]);
    }
    wire.At(248, cfg.byField572);
    wire.At(252, cfg.struMask576, ConvertMask4);
    wire.At(260, cfg.struSchedule584);
    wire.Mask32(372, cfg.byFlag696);
    wire.At(376, cfg.dwField712);
    wire.At(380, cfg.struRect716, ConvertRect);
    wire.At(388, cfg.struMask724, ConvertMask4);
    wire.At(396, cfg.struSchedule732);
    wire.At(508, cfg.dwField844);
    wire.At(512, cfg.struRect848, ConvertRect);
}

void ConvertCfg104(OnWire<532> wire, ZAFO_DVR_BASIC_PICTURE_CFG& cfg) {
    MapScheduledPicture(wire, cfg);
    wire.At(520, cfg.dwField856);
    wire.At(524, cfg.struPosition860, ConvertPosition);
    wire.At(528, cfg.byField864);
}

// The first devices have no schedules.
void ConvertShortCfg104(OnWire<196> wire, ZAFO_DVR_BASIC_PICTURE_CFG& cfg) {
    MapPictureStart(wire, cfg);
    for (size_t row = 0; row < std::size(cfg.byCell); ++row) {
        wire.Mask32(64 + 4 * row, cfg.byCell[row]);
    }
    wire.At(136, cfg.byField572);
    wire.At(140, cfg.struMask576, ConvertMask4);
    wire.Mask32(148, cfg.byFlag696);
    wire.At(152, cfg.dwField712);
    wire.At(156, cfg.struRect716, ConvertRect);
    wire.At(164, cfg.struMask724, ConvertMask4);
    wire.At(172, cfg.dwField844);
    wire.At(176, cfg.struRect848, ConvertRect);
    wire.At(184, cfg.dwField856);
    wire.At(188, cfg.struPosition860, ConvertPosition);
    wire.At(192, cfg.byField864);
}

void ConvertCfg200(OnWire<556> wire, ZAFO_DVR_PICTURE_CFG& cfg) {
    MapScheduledPicture(wire, cfg);
    wire.At(544, cfg.dwField880);
    wire.At(548, cfg.struPosition884, ConvertPosition);
    wire.At(552, cfg.byField888);
}

void ConvertCfg1002(OnWire<1968> wire, ZAFO_DVR_PICTURE_EX_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.byField40);
    wire.At(104, cfg.dwField104);
    wire.At(108, cfg.struPosition108, ConvertPosition);
    wire.As<uint32_t>(112, cfg.byField112);
    wire.At(116, cfg.struMask116);
    wire.At(136, cfg.struSchedule216);
    wire.As<uint32_t>(360, cfg.byField440);
    wire.At(364, cfg.struMask444);
    wire.At(384, cfg.struSchedule544);
    for (size_t row = 0; row < std::size(cfg.byCell); ++row) {
        wire.Bits(608 + 12 * row, cfg.byCell[row]);
    }
    wire.At(1376, cfg.byField6912);
    wire.At(1380, cfg.struMask6916);
    wire.At(1400, cfg.struSchedule7016);
    wire.Bits(1624, cfg.byFlag7240);
    wire.At(1640, cfg.dwField7304);
    wire.At(1644, cfg.struRect7308, ConvertRect);
    wire.At(1652, cfg.struMask7316);
    wire.At(1672, cfg.struSchedule7416);
    wire.At(1896, cfg.dwField7640);
    wire.At(1900, cfg.struRect7644, ConvertRect);
    wire.At(1932, cfg.dwField7676);
    wire.At(1936, cfg.struPosition7680, ConvertPosition);
    wire.At(1940, cfg.byField7684);
}

void Clamp(ZAFO_DVR_FRAME_POSITION& position) {
    position.wX = std::min<uint16_t>(position.wX, ZAFO_FRAME_WIDTH);
    position.wY = std::min<uint16_t>(position.wY, ZAFO_FRAME_HEIGHT);
}

void Clamp(ZAFO_DVR_FRAME_RECT& rect) {
    rect.wX = std::min<uint16_t>(rect.wX, ZAFO_FRAME_WIDTH);
    rect.wY = std::min<uint16_t>(rect.wY, ZAFO_FRAME_HEIGHT);
    rect.wWidth = std::min(rect.wWidth, static_cast<uint16_t>(ZAFO_FRAME_WIDTH - rect.wX));
    rect.wHeight = std::min(rect.wHeight, static_cast<uint16_t>(ZAFO_FRAME_HEIGHT - rect.wY));
}

void Clamp(std::span<ZAFO_DVR_FRAME_RECT> rects) {
    for (auto& rect : rects)
        Clamp(rect);
}

void Clamp(ZAFO_DVR_BASIC_PICTURE_CFG& cfg) {
    Clamp(cfg.struPosition48);
    Clamp(cfg.struRect716);
    Clamp(cfg.struRect848);
    Clamp(cfg.struPosition860);
}

void Clamp(ZAFO_DVR_PICTURE_CFG& cfg) {
    Clamp(cfg.struPosition48);
    Clamp(cfg.struRect716);
    Clamp(cfg.struRect848);
    Clamp(cfg.struPosition884);
}

void Clamp(ZAFO_DVR_PICTURE_EX_CFG& cfg) {
    Clamp(cfg.struPosition108);
    Clamp(cfg.struRect7308);
    Clamp(cfg.struRect7644);
    Clamp(cfg.struPosition7680);
}

// A record that is within the frame is not written to, so it may lie in read-only memory.
template <typename Record>
void ClampInPlace(MutableBytes input) {
    const auto cfg = HeapRecord<Record>(input);
    if (cfg->dwSize != sizeof(Record)) return;
    Clamp(*cfg);
    if (!std::ranges::equal(BytesOf(*cfg), input.first(sizeof(Record)))) CopyBytes(input, BytesOf(*cfg));
}

void ConvertCfg104To200(FormMap& form, ZAFO_DVR_BASIC_PICTURE_CFG& older, ZAFO_DVR_PICTURE_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.sField4, newer.sField4);
    form.Pair(older.dwField36, newer.dwField36);
    form.Pair(older.byField40, newer.byField40);
    form.Pair(older.dwField44, newer.dwField44);
    form.Pair(older.struPosition48, newer.struPosition48);
    form.Pair(older.byField52, newer.byField52);
    form.Pair(older.struMask56, newer.struMask56);
    form.Pair(older.struSchedule64, newer.struSchedule64);
    form.Pair(older.byCell, newer.byCell);
    form.Pair(older.byField572, newer.byField572);
    form.Pair(older.struMask576, newer.struMask576);
    form.Pair(older.struSchedule584, newer.struSchedule584);
    form.Pair(older.byFlag696, newer.byFlag696);
    form.Pair(older.dwField712, newer.dwField712);
    form.Pair(older.struRect716, newer.struRect716);
    form.Pair(older.struMask724, newer.struMask724);
    form.Pair(older.struSchedule732, newer.struSchedule732);
    form.Pair(older.dwField844, newer.dwField844);
    form.Pair(older.struRect848, newer.struRect848);
    form.Pair(older.dwField856, newer.dwField880);
    form.Pair(older.struPosition860, newer.struPosition884);
    form.Pair(older.byField864, newer.byField888);
}

void ConvertCfg200To1002(FormMap& form, ZAFO_DVR_PICTURE_CFG& older, ZAFO_DVR_PICTURE_EX_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.sField4, newer.sField4);
    form.Pair(older.dwField36, newer.dwField36);
    form.Pair(older.byField40, newer.byField40[0]);
    form.Pair(older.dwField44, newer.dwField104);
    form.Pair(older.struPosition48, newer.struPosition108);
    form.Pair(older.byField52, newer.byField112);
    ConvertMask4To96(form, older.struMask56, newer.struMask116);
    form.Pair(older.struSchedule64, newer.struSchedule216);
    form.Pair(older.byCell, newer.byCell);
    form.Pair(older.byField572, newer.byField6912);
    ConvertMask4To96(form, older.struMask576, newer.struMask6916);
    form.Pair(older.struSchedule584, newer.struSchedule7016);
    form.Pair(older.byFlag696, newer.byFlag7240);
    form.Pair(older.dwField712, newer.dwField7304);
    form.Pair(older.struRect716, newer.struRect7308);
    ConvertMask4To96(form, older.struMask724, newer.struMask7316);
    form.Pair(older.struSchedule732, newer.struSchedule7416);
    form.Pair(older.dwField844, newer.dwField7640);
    form.Pair(older.struRect848, newer.struRect7644);
    form.Pair(older.dwField880, newer.dwField7676);
    form.Pair(older.struPosition884, newer.struPosition7680);
    form.Pair(older.byField888, newer.byField7684);
    if (form.ToNewer()) {
        constexpr size_t kCopies = 8;
        for (size_t i = 1; i < kCopies; ++i)
            form.Pair(older.byField40, newer.byField40[i]);
        newer.byField40[kCopies][2] = 24;
    }
}

// On the oldest devices the inner call is in turn served from the basic record.
bool ServeOldCfg1002(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_PICTURE, ZAFO_CFG_SET_PICTURE}, ConvertCfg200To1002);
}

bool ServeOldCfg200(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_BASIC_PICTURE, ZAFO_CFG_SET_BASIC_PICTURE}, ConvertCfg104To200);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_BASIC_PICTURE, 0x20200},
     .set = {ZAFO_CFG_SET_BASIC_PICTURE, 0x20201},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertShortCfg104>,
     .channel = Channel::Sent,
     .onlyFor = IsBelow<kDeviceVersion12>,
     .amendInput = ClampInPlace<ZAFO_DVR_BASIC_PICTURE_CFG>},
    {.get = {ZAFO_CFG_GET_BASIC_PICTURE, 0x20200},
     .set = {ZAFO_CFG_SET_BASIC_PICTURE, 0x20201},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg104>,
     .channel = Channel::Sent,
     .amendInput = ClampInPlace<ZAFO_DVR_BASIC_PICTURE_CFG>},
    {.get = {ZAFO_CFG_GET_PICTURE, 0x20232},
     .set = {ZAFO_CFG_SET_PICTURE, 0x20233},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg200>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg200, IsBelow<kDeviceVersion14>},
     .amendInput = ClampInPlace<ZAFO_DVR_PICTURE_CFG>},
    {.get = {ZAFO_CFG_GET_PICTURE_EX, 0x110010},
     .set = {ZAFO_CFG_SET_PICTURE_EX, 0x110011},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1002>,
     .channel = Channel::Sent,
     .routine = {ServeOldCfg1002, IsBelow<kDeviceVersion30>},
     .amendInput = ClampInPlace<ZAFO_DVR_PICTURE_EX_CFG>},
};

}  // namespace

extern constexpr ConfigTable kPictureTable{.rows = kRows};

}  // namespace quorvex
