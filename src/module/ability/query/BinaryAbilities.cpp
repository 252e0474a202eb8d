#include "module/ability/query/BinaryAbilities.h"

#include <quorvex/ability.h>

#include <algorithm>

#include "base/error/LastError.h"
#include "base/protocol/Versions.h"
#include "base/wire/Converter.h"
#include "module/ability/query/DecoderAbilityRecords.h"
#include "module/ability/query/OutputAbilityRecords.h"
#include "module/config/panel/PanelRecords.h"
#include "module/config/snap/SnapAbilities.h"
#include "module/config/vca/ControlRecords.h"
#include "module/config/vcs/VcsRecords.h"

namespace quorvex {
namespace {

constexpr size_t kConditionSize = 4;

// What follows the ability word. It is always as long as the caller's input, and zeros make up the rest.
enum class Arguments { Input, Condition, None };

struct AbilityRow {
    uint32_t type;
    Converter record;          // a short answer reads as if zeros followed
    uint32_t fromVersion = 0;  // of the device
    uint32_t olderWord = 0;    // sent in place of the type
    Arguments arguments = Arguments::Input;
    bool (*onlyFor)(Bytes input) = nullptr;
};

// Of the rows of one type, the first that fits holds. The last fits every call.
constexpr AbilityRow kRows[] = {
    {.type = ZAFO_ABILITY_VCS_600, .record = kMap<ConvertVcsAbility600>},
    {.type = ZAFO_ABILITY_VCS_610, .record = kMap<ConvertVcsAbility610>},
    {.type = ZAFO_ABILITY_SNAP_CAMERA, .record = kMap<ConvertSnapCameraAbility>},
    {.type = ZAFO_ABILITY_ALARM_HOST, .record = kMap<ConvertAlarmHostAbility>},
    {.type = ZAFO_ABILITY_SNAP_301, .record = kMap<ConvertSnapAbility301>},
    {.type = ZAFO_ABILITY_ANALYSIS_100, .record = kMap<ConvertVcaAbility100>},
    {.type = ZAFO_ABILITY_ANALYSIS_110,
     .record = kMap<ConvertVcaAbility110Type7>,
     .arguments = Arguments::Condition,
     .onlyFor = [](Bytes input) { return !input.empty() && input[0] == 7; }},
    {.type = ZAFO_ABILITY_ANALYSIS_110,
     .record = kMap<ConvertVcaAbility110>,
     .arguments = Arguments::Condition},
    {.type = ZAFO_ABILITY_VIDEO_PLATFORM,
     .record = kMap<ConvertDecoderAbility230>,
     .fromVersion = kDeviceVersion40,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_VIDEO_PLATFORM,
     .record = kMap<ConvertDecoderAbility230Old>,
     .olderWord = ZAFO_ABILITY_DECODER_210,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_DECODER,
     .record = kMap<ConvertDecoderAbility260>,
     .fromVersion = kDeviceVersion41,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_DECODER,
     .record = kMap<ConvertDecoderAbility260Old>,
     .olderWord = ZAFO_ABILITY_DECODER_200,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_DECODER_200, .record = kMap<ConvertDecoderAbility200>},
    {.type = ZAFO_ABILITY_DECODER_210, .record = kMap<ConvertDecoderAbility210>},
    {.type = ZAFO_ABILITY_DECODER_211, .record = kMap<ConvertDecoderAbility211>},
    {.type = ZAFO_ABILITY_DECODER_220, .record = kMap<ConvertDecoderAbility220>},
    {.type = ZAFO_ABILITY_DECODER_240, .record = kMap<ConvertDecoderAbility240>},
    {.type = ZAFO_ABILITY_DECODER_270,
     .record = kMap<ConvertDecoderAbility270>,
     .fromVersion = kDeviceVersion41,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_DECODER_270,
     .record = kMap<ConvertDecoderAbility270Old>,
     .olderWord = ZAFO_ABILITY_DECODER_220,
     .arguments = Arguments::None},
    {.type = ZAFO_ABILITY_DECODER_271, .record = kMap<ConvertAbility271>},
};

const AbilityRow* FindRow(const AbilityCall& call) {
    for (const AbilityRow& row : kRows) {
        if (row.type != call.type || call.device.version < row.fromVersion) continue;
        if (!row.onlyFor || row.onlyFor(call.input)) return &row;
    }
    return nullptr;
}

Buffer BuildArguments(Arguments form, Bytes input) {
    Buffer arguments(input.size());
    if (form == Arguments::Input) CopyBytes(arguments, input);
    if (form == Arguments::Condition) CopyBytes(arguments, input.first(kConditionSize));
    return arguments;
}

}  // namespace

bool IsBinaryAbility(uint32_t type) {
    return std::ranges::count(kRows, type, &AbilityRow::type) > 0;
}

bool GetBinaryAbility(const AbilityCall& call) {
    const AbilityRow* row = FindRow(call);
    if (!row) return Fail(ZAFO_ERR_UNSUPPORTED);
    if (row->arguments == Arguments::Condition && call.input.size() < kConditionSize)
        return Fail(ZAFO_ERR_PARAMETER);
    if (call.output.size() < row->record.ClientSize()) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);

    const std::optional<Buffer> answer = AskAbility(call.login, row->olderWord ? row->olderWord : row->type,
                                                    BuildArguments(row->arguments, call.input),
                                                    std::max(call.output.size(), row->record.WireSize()));
    return answer && row->record.FromPaddedWire(*answer, call.output, call.device);
}

}  // namespace quorvex
