// The frames of a search. The first byte picks the kind of search, and the rest is the link's bytes. With
// "<linked>" in front, it is what a device sends on the link of a search for recordings, delivered as it
// says (Delivery); a <stop> closes the search there.
#include <quorvex/search.h>

#include "base/error/LastError.h"
#include "jorm/Time.h"
#include "module/query/SearchResults.h"
#include "support/HostileDevice.h"

using namespace quorvex;

namespace {

constexpr uint32_t kPollPause = 100;

void Frames(Bytes bytes) {
    ByteReader input(bytes);
    const SearchRow& row = SearchRows()[input.U8() % SearchRows().size()];
    SearchResults results(row, AnyDevice());
    while (input.Remaining() > 0) {
        const auto frame = Frame::Parse(input.Take(ByteReader(input.Rest()).U32()));
        if (!frame || !results.Take(*frame)) break;
    }
    results.MarkFailed();

    for (size_t delivered = 0;; ++delivered) {
        fuzz::Check(delivered <= row.capacity && delivered <= bytes.size(),
                    "only records that came are delivered");
        Buffer record((row.otherResult && delivered % 2 ? row.otherResult : row.result).ClientSize());
        SetLastError(ZAFO_ERR_NONE);
        if (results.Next(record, 0) != ZAFO_FIND_RECORD) return;
        fuzz::Check(LastError() != ZAFO_ERR_INTERNAL, "a map stays inside its record");
    }
}

void Linked(fuzz::HostileDevice& device, std::span<const uint8_t> input) {
    constexpr ZAFO_DVR_TIME_WORDS kStart{2020, 1, 2, 3, 4, 5};
    constexpr ZAFO_DVR_TIME_WORDS kStop{2020, 1, 2, 6, 7, 8};
    device.Play(input.data(), input.size());
    const ZAFO_DVR_FILE_SEARCH_COND cond{.dwChannel = 1, .struStartTime = kStart, .struStopTime = kStop};
    const int32_t search = ZAFO_DVR_FindFile_V30(device.User(), &cond);
    if (search == ZAFO_INVALID_HANDLE) return;
    for (bool ended = false; !ended && !device.TakeStop();) {
        ZAFO_DVR_FILE_SEARCH_RET_V30 file;
        const int32_t status = ZAFO_DVR_FindNextFile_V30(search, &file);
        ended = status != ZAFO_FIND_RECORD && status != ZAFO_FIND_WAITING;
        if (status == ZAFO_FIND_WAITING) JORM_USleep(kPollPause);
    }
    fuzz::Check(ZAFO_DVR_FindClose_V30(search), "a search closes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span input(data, size);
    if (fuzz::TakeWord(input, "<linked>")) {
        Linked(fuzz::HostileDevice::Get(), input);
    } else {
        Frames(input);
    }
    return 0;
}
