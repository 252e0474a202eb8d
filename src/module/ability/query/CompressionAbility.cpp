#include "module/ability/query/CompressionAbility.h"

#include <algorithm>
#include <memory>

#include "base/error/LastError.h"
#include "base/session/CommandRunner.h"
#include "base/wire/Converter.h"
#include "jorm/bytes/ByteReader.h"
#include "module/ability/query/EncodeNameTables.h"
#include "module/config/compression/CompressionRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kGetCompressionAbility = 0x1110D0;
constexpr uint32_t kGetCompressionAbilityEx = 0x1110D1;
constexpr uint32_t kGetCompressionLimit = 0x111164;

constexpr size_t kCarriedNameSize = 32;

void ConvertCompressionCondition(OnWire<140> wire, ZAFO_DVR_COMPRESSION_CONDITION& condition) {
    wire.WireLength();
    wire.At(4, condition.dwField4);
    wire.At(8, condition.byField8);
    wire.At(24, condition.struCompression, ConvertRecord116);
}

struct CompressionRow {
    uint32_t type;
    uint32_t command;
    Converter condition;
    bool paddedToInput;  // zeros stand for whatever the caller gave after the condition
    void (*builtIn)(ZAFO_DVR_COMPRESSION_ABILITY&);
};

constexpr CompressionRow kRows[] = {
    {ZAFO_ABILITY_COMPRESSION, kGetCompressionAbility, kMap<ConvertWord>, true, BuildEncodeAbilityNameTables},
    {ZAFO_ABILITY_COMPRESSION_EX, kGetCompressionAbilityEx, kMap<ConvertWord>, true,
     BuildEncodeAbilityNameTable1},
    {ZAFO_ABILITY_COMPRESSION_LIMIT, kGetCompressionLimit, kMap<ConvertCompressionCondition>, false, nullptr},
};

// A block's name is followed by a word, which callers get in host order, and by bytes that they don't get.
void ReadEntry(ByteReader block, ZAFO_DVR_ABILITY_NAME_ENTRY& entry) {
    const MutableBytes name = MutableBytesOf(entry.sName);
    entry.dwValue = block.U32();
    block.CopyTo(name.first(kCarriedNameSize));
    CopyBytes(name.subspan(kCarriedNameSize), BytesOf(block.U32()));
}

// On the wire, each table ends with its last entry.
bool ReadTables(ByteReader reader, ZAFO_DVR_COMPRESSION_ABILITY& ability) {
    ability.dwSize = sizeof ability;
    ability.dwTableCount = reader.U32();
    if (ability.dwTableCount > std::size(ability.struTables)) return false;

    for (ZAFO_DVR_ABILITY_NAME_TABLE& table : std::span(ability.struTables, ability.dwTableCount)) {
        table.dwType = reader.U32();
        table.dwEntryCount = reader.Skip(sizeof table.byReserved4).U32();
        if (table.dwEntryCount > std::size(table.struEntries)) return false;
        for (ZAFO_DVR_ABILITY_NAME_ENTRY& entry : std::span(table.struEntries, table.dwEntryCount)) {
            ReadEntry(ByteReader(reader.Take(sizeof entry)), entry);
        }
    }
    return reader.Ok();
}

bool Ask(const Device& login, uint32_t command, Bytes body, ZAFO_DVR_COMPRESSION_ABILITY& ability) {
    const std::optional<Buffer> answer = QueryDvr(login, command, body);
    if (!answer) return false;
    if (!ReadTables(ByteReader(*answer), ability)) return Fail(ZAFO_ERR_BAD_DATA);
    return true;
}

}  // namespace

bool IsCompressionAbility(uint32_t type) {
    return std::ranges::count(kRows, type, &CompressionRow::type) > 0;
}

bool GetCompressionAbility(const AbilityCall& call) {
    const CompressionRow& row = *std::ranges::find(kRows, call.type, &CompressionRow::type);
    Buffer body;
    if (!row.condition.ToWire(call.input, body, call.device)) return false;
    if (row.paddedToInput) body.resize(call.input.size());
    if (call.output.size() < sizeof(ZAFO_DVR_COMPRESSION_ABILITY)) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);

    const auto ability = std::make_unique<ZAFO_DVR_COMPRESSION_ABILITY>();
    if (Ask(call.login, row.command, body, *ability)) {
        SetLastError(ZAFO_ERR_NONE);
    } else if (row.builtIn && IsUnsupported(LastError())) {
        row.builtIn(*ability);
    } else {
        return false;
    }
    CopyBytes(call.output, BytesOf(*ability));
    return true;
}

bool AskCompressionAbility(const Device& login, uint32_t channel, ZAFO_DVR_COMPRESSION_ABILITY& ability) {
    return Ask(login, kGetCompressionAbility, ByteWriter().U32(channel).View(), ability);
}

}  // namespace quorvex
