#include "module/ability/query/OutputAbilityRecords.h"

#include "module/config/decoder/Resolution.h"

namespace quorvex {
namespace {

void ConvertOlderInterface(OnWire<80> wire, ZAFO_DVR_INTERFACE220& entry) {
    wire.At(0, entry.byField0);
    wire.At(2, entry.byOutputCount);
    wire.At(3, entry.byField3);
    wire.At(4, entry.byOutputOffset);
    wire.Bits(5, entry.bySupportsCode);
    wire.Bits(15, entry.byField85);
    wire.At(16, entry.byField93);
}

void ConvertInterface(OnWire<660> wire, ZAFO_DVR_OUTPUT_INTERFACE& entry) {
    wire.At(0, entry.byField0);
    wire.At(2, entry.byOutputCount);
    wire.At(3, entry.byField3);
    wire.At(4, entry.byOutputOffset);
    wire.At(5, entry.byField5);
    wire.At(8, entry.dwResolutions);
    wire.At(520, entry.byField520);
    wire.At(528, entry.byField528);
    wire.At(624, entry.byField624);
}

template <typename Ability>
void ConvertInterfaces(WireMap wire, Ability& ability, const HeadRule& rule) {
    wire.GetOnly();
    wire.SizeWord(ability, rule);
    wire.At(4, ability.byField4);
    wire.At(5, ability.byFirstOutput);
    wire.At(6, ability.byField6);
    wire.At(8, ability.struInterfaces, ConvertInterface);
}

void ConvertEntry240(OnWire<20> wire, ZAFO_DVR_ABILITY240_ENTRY& entry) {
    wire.At(0, entry.wField0);
    wire.At(2, entry.wField2);
    wire.At(4, entry.byField4);
}

// Fills a list with the words of the codes that a device supports.
class ResolutionList {
public:
    ResolutionList(WireMap wire, std::span<uint32_t> list) : m_wire(wire), m_room(list) {}

    // The first flag stands for `firstCode`.
    ResolutionList& Add(Bytes flags, size_t firstCode) {
        for (size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] == 1) Append(ConvertResolutionCode(firstCode + i));
        }
        return *this;
    }

private:
    void Append(std::optional<uint32_t> word) {
        if (!word || m_room.empty()) return m_wire.Refuse();
        m_room.front() = *word;
        m_room = m_room.subspan(1);
    }

    WireMap m_wire;
    std::span<uint32_t> m_room;
};

void RebuildInterface(WireMap wire, const ZAFO_DVR_INTERFACE220& older, ZAFO_DVR_OUTPUT_INTERFACE& entry) {
    CopyBytes(entry.byField0, older.byField0);
    entry.byOutputCount = older.byOutputCount;
    entry.byField3 = older.byField3;
    entry.byOutputOffset = older.byOutputOffset;
    CopyBytes(entry.byField520, older.byField85);
    for (size_t i = 0; i < std::size(older.byField93); ++i)
        CopyBytes(entry.byField528[i], older.byField93[i]);

    // Flag j stands for code j + 1.
    for (size_t list = 0; list < std::size(entry.dwResolutions); ++list) {
        ResolutionList words(wire, entry.dwResolutions[list]);
        for (size_t flag = 0; flag < std::size(older.bySupportsCode); ++flag) {
            const auto code = static_cast<uint8_t>(flag + 1);
            if (ClassOfCode(code) == static_cast<OutputClass>(list + 1))
                words.Add({&older.bySupportsCode[flag], 1}, code);
        }
    }
}

void RebuildWindowModes(const ZAFO_DVR_DECODER_ABILITY200& older, ZAFO_DVR_DECODER_ABILITY& ability) {
    std::span<ZAFO_DVR_OUTPUT_WINDOW_MODES> room = ability.struWindowModes;
    const auto add = [&](uint8_t kind, uint8_t count, auto modesOf) {
        for (uint8_t i = 0; i < count && !room.empty(); ++i, room = room.subspan(1)) {
            room.front().byKind = kind;
            room.front().byNumber = static_cast<uint8_t>(i + 1);
            CopyBytes(room.front().byWindowModes, BytesOfText(TextOf(modesOf(i))));  // up to the first zero
        }
    };
    // A device may count more outputs than its answer has lists for.
    const auto from = [](const auto& lists) {
        return [&lists](size_t i) { return i < std::size(lists) ? Bytes(lists[i]) : Bytes(); };
    };
    add(ZAFO_OUTPUT_BNC, older.byBncCount, [&](size_t) { return Bytes(older.byBncWindowModes); });
    add(ZAFO_OUTPUT_VGA, older.byVgaCount, from(older.byVgaWindowModes));
    add(ZAFO_OUTPUT_HDMI, older.byHdmiCount, from(older.byHdmiWindowModes));
    add(ZAFO_OUTPUT_DVI, older.byDviCount, from(older.byDviWindowModes));
}

}  // namespace

void ConvertDecoderAbility200(OnWire<196> wire, ZAFO_DVR_DECODER_ABILITY200& ability) {
    wire.GetOnly();
    ability.dwSize = sizeof ability;
    wire.At(4, ability.byDecodeChannelCount);
    wire.At(5, ability.byFirstDecodeChannel);
    wire.At(6, ability.byVgaCount);
    wire.At(7, ability.byBncCount);
    wire.At(8, ability.byVgaWindowModes);
    wire.At(104, ability.byBncWindowModes);
    wire.At(108, ability.byDspCount);
    wire.At(109, ability.byHdmiCount);
    wire.At(110, ability.byDviCount);
    wire.At(111, ability.byField111);
    wire.Mask32(124, MutableBytes(ability.bySupportsCode).first(32));
    wire.Mask32(128, MutableBytes(ability.bySupportsCode).last(32));
    wire.At(132, ability.byHdmiWindowModes);
    wire.At(164, ability.byDviWindowModes);
}

void ConvertDecoderAbility211(OnWire<46> wire, ZAFO_DVR_DECODER_ABILITY211& ability) {
    wire.GetOnly();
    ability.dwSize = sizeof ability;
    wire.At(4, ability.dwField4);
    wire.At(16, ability.byField16);
    wire.At(20, ability.byField20);
    wire.At(44, ability.byField44);
}

void ConvertDecoderAbility220(OnWire<552> wire, ZAFO_DVR_DECODER_ABILITY220& ability) {
    wire.GetOnly();
    ability.dwSize = sizeof ability;
    wire.At(4, ability.byField4);
    wire.At(5, ability.byFirstOutput);
    wire.At(6, ability.byField6);
    wire.At(8, ability.struInterfaces, ConvertOlderInterface);
    wire.At(488, ability.byField968);
}

void ConvertDecoderAbility240(OnWire<868> wire, ZAFO_DVR_DECODER_ABILITY240& ability) {
    wire.GetOnly();
    wire.SizeWord(ability);
    wire.At(4, ability.dwField4);
    wire.At(12, ability.wField12);
    wire.At(24, ability.byField24);
    wire.At(28, ability.dwField28);
    wire.At(32, ability.struFirstList, ConvertEntry240);
    wire.At(432, ability.dwField432);
    wire.At(436, ability.struSecondList, ConvertEntry240);
}

void ConvertDecoderAbility270(OnWire<4032> wire, ZAFO_DVR_INTERFACE_ABILITY& ability) {
    ConvertInterfaces(wire, ability, {});
    wire.At(3968, ability.byField3968);
}

void ConvertAbility271(OnWire<5352> wire, ZAFO_DVR_INTERFACE_ABILITY271& ability) {
    ConvertInterfaces(wire, ability, kUncheckedHead);
    wire.At(5288, ability.byField5288);
}

void ConvertDecoderAbility260Old(OnWire<196> wire, ZAFO_DVR_DECODER_ABILITY& ability) {
    ZAFO_DVR_DECODER_ABILITY200 older{};
    ConvertDecoderAbility200(wire, older);
    ability.dwSize = sizeof ability;
    ability.byDspCount = older.byDspCount;
    ability.byDecodeChannelCount = older.byDecodeChannelCount;
    ability.byFirstDecodeChannel = older.byFirstDecodeChannel;
    ability.struVga = {.byCount = older.byVgaCount, .byFirstNumber = kFirstVgaOutput};
    ability.struBnc = {.byCount = older.byBncCount, .byFirstNumber = kFirstBncOutput};
    ability.struHdmi = {.byCount = older.byHdmiCount, .byFirstNumber = kFirstHdmiOutput};
    ability.struDvi = {.byCount = older.byDviCount, .byFirstNumber = kFirstDviOutput};

    constexpr size_t kFirstHdmiCode = 10;
    constexpr size_t kFirstDviCode = 22;
    const Bytes flags = older.bySupportsCode;
    ResolutionList(wire, ability.struVga.dwResolutions).Add(flags.first(kFirstHdmiCode), 0);
    ResolutionList(wire, ability.struHdmi.dwResolutions)
        .Add(flags.first(kFirstDviCode).subspan(kFirstHdmiCode), kFirstHdmiCode);
    ResolutionList(wire, ability.struDvi.dwResolutions).Add(flags.subspan(kFirstDviCode), kFirstDviCode);
    RebuildWindowModes(older, ability);
}

void ConvertDecoderAbility270Old(OnWire<552> wire, ZAFO_DVR_INTERFACE_ABILITY& ability) {
    ZAFO_DVR_DECODER_ABILITY220 older{};
    ConvertDecoderAbility220(wire, older);
    ability.dwSize = sizeof ability;
    ability.byField4 = older.byField4;
    ability.byFirstOutput = older.byFirstOutput;
    for (size_t i = 0; i < std::size(older.struInterfaces); ++i) {
        RebuildInterface(wire, older.struInterfaces[i], ability.struInterfaces[i]);
    }
}

}  // namespace quorvex
