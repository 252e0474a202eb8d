#include <quorvex/config/stream.h>

#include "module/config/common/CommonFields.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertStreamRecordStatus(OnWire<20> wire, ZAFO_DVR_STREAM_RECORD_STATUS& status) {
    wire.SizeWord(status, {.logAs = "ConvertStreamRecordStatus"});
    wire.At(4, status.byField4);
    wire.At(5, status.byField5);
    wire.At(8, status.dwField8);
}

constexpr BatchForm kByStream{.condition = kMap<ConvertStreamInfoHostToNet>};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_STREAM_RECORD_STATUS, 0x116021},
     .set = {ZAFO_CFG_SET_STREAM_RECORD_STATUS, 0x116022},
     .record = kMap<ConvertStreamRecordStatus>,
     .batch = kByStream},
};

}  // namespace

extern constexpr ConfigTable kStreamTable{.rows = kRows};

}  // namespace quorvex
