#include "module/query/SearchTable.h"

#include <algorithm>

#include "module/query/FileRecords.h"
#include "module/query/LogRecords.h"
#include "module/vcaface/BlackListRecords.h"
#include "module/vcaface/DatabaseRecords.h"

namespace quorvex {
namespace {

// The older searches, which run on the queue's workers and hear of silence from their link.
constexpr LinkFacts kQueueSearch{.receiver = Receiver::SharedWorkers, .reportsSilence = true};

constexpr SearchRow kRows[] = {
    {.command = SearchCommand::Files,
     .capacity = 4000,
     .condition = kMap<ConvertFileCond>,
     .result = kMap<ConvertFileResult>,
     .push = PushForm::HandleAppended,
     .link = kQueueSearch},
    {.command = SearchCommand::FilesV30,
     .capacity = 4000,
     .condition = kMap<ConvertFileCondV30>,
     .result = kMap<ConvertFileResultV30>,
     .otherResult = kMap<ConvertFileResultV40>,
     .push = PushForm::HandleInLastWord,
     .link = kQueueSearch},
    {.command = SearchCommand::NvrFiles,
     .capacity = 4000,
     .condition = kMap<ConvertNvrFileCond>,
     .result = kMap<ConvertNvrFileResult>},
    {.command = SearchCommand::Events,
     .capacity = 4000,
     .condition = kMap<ConvertEventCond>,
     .result = kMap<ConvertEventResult>,
     .push = PushForm::HandleAppended,
     .link = kQueueSearch},
    {.command = SearchCommand::Smart,
     .capacity = 4000,
     .condition = kMap<ConvertSmartCond>,
     .result = kMap<ConvertSmartResult>,
     .link = kQueueSearch},
    {.command = SearchCommand::Pictures,
     .capacity = 4000,
     .condition = kMap<ConvertPictureCond>,
     .result = kMap<ConvertPictureResult>},
    {.command = SearchCommand::Labels,
     .capacity = 4000,
     .condition = kMap<ConvertLabelCond>,
     .result = kMap<ConvertLabelResult>},
    {.command = SearchCommand::Directories,
     .capacity = 4000,
     .condition = kMap<ConvertDirectoryCond>,
     .result = kMap<ConvertDirectoryResult>},
    {.command = SearchCommand::InquestFiles,
     .capacity = 40,
     .condition = kMap<ConvertInquestFileCond>,
     .result = kMap<ConvertInquestFileResult>},
    {.command = SearchCommand::InquestFilesV30,
     .capacity = 40,
     .condition = kMap<ConvertInquestFileCondV30>,
     .result = kMap<ConvertInquestFileResult>},
    {.command = SearchCommand::BlackList,
     .capacity = 2000,
     .condition = kMap<ConvertBlackListSearchCond>,
     .result = kMap<ConvertBlackListInfo>},
    {.command = SearchCommand::Snapshots,
     .capacity = 2000,
     .condition = kMap<ConvertPicSearchCond>,
     .result = kMap<ConvertPicSearchResult>},
    {.command = SearchCommand::SnapshotsAdvanced,
     .capacity = 2000,
     .condition = kMap<ConvertAdvancePicSearchCond>,
     .result = kMap<ConvertPicSearchResult>},
    {.command = SearchCommand::Log,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertLogCond>,
     .result = kMap<ConvertLogResult>,
     .otherResult = kMap<ConvertLogResultToV30>,
     .exactPollsOnly = true,
     .push = PushForm::HandleAppended,
     .link = kQueueSearch},
    {.command = SearchCommand::LogV30,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertLogCond>,
     .result = kMap<ConvertLogResultV30>,
     .otherResult = kMap<ConvertPeopleCount>,
     .exactPollsOnly = true,
     .push = PushForm::HandleAppended,
     .link = kQueueSearch},
    {.command = SearchCommand::SmartLog,
     .kind = SearchKind::Log,
     .capacity = 500,
     .condition = kMap<ConvertSmartLogCond>,
     .result = kMap<ConvertSmartLogResult>,
     .lastMayBeShort = true,
     .push = PushForm::HandleAppended},
    {.command = SearchCommand::MatrixLog,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertMatrixLogCond>,
     .result = kMap<ConvertMatrixLogResult>,
     .push = PushForm::HandleAppended},
    {.command = SearchCommand::AlarmHostLog,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertAlarmHostLogCond>,
     .result = kMap<ConvertAlarmHostLogResult>,
     .push = PushForm::HandleAppended},
    {.command = SearchCommand::FaceMatches,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertPicSearchCond>,
     .result = kMap<ConvertFaceMatchResult>},
    {.command = SearchCommand::Databases,
     .kind = SearchKind::Log,
     .capacity = 2000,
     .condition = kMap<ConvertDataBaseFindCond>,
     .result = kMap<ConvertDataBaseInfo>},
};

}  // namespace

const Converter* SearchRow::ResultFor(size_t pollSize) const {
    if (otherResult && pollSize == otherResult.ClientSize()) return &otherResult;
    return exactPollsOnly && pollSize != result.ClientSize() ? nullptr : &result;
}

std::span<const SearchRow> SearchRows() {
    return kRows;
}

const SearchRow* FindSearchRow(SearchCommand command) {
    const auto row = std::ranges::find(kRows, command, &SearchRow::command);
    return row == std::end(kRows) ? nullptr : row;
}

std::optional<SearchKind> SearchKindOfDeviceLink(uint32_t command) {
    const SearchRow* row = FindSearchRow(SearchCommand{command});
    if (!row || row->push == PushForm::NoLink) return std::nullopt;
    return row->kind;
}

}  // namespace quorvex
