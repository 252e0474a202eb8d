// The frames of a search. The first byte picks the kind of search, and the rest is the link's bytes.
#include <quorvex/search.h>

#include "base/error/LastError.h"
#include "module/query/SearchResults.h"
#include "support/HostileDevice.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader input(BytesAt(data, size));
    const SearchRow& row = SearchRows()[input.U8() % SearchRows().size()];
    SearchResults results(row, AnyDevice());
    while (input.Remaining() > 0) {
        const auto frame = Frame::Parse(input.Take(ByteReader(input.Rest()).U32()));
        if (!frame || !results.Take(*frame)) break;
    }
    results.MarkFailed();

    for (size_t delivered = 0;; ++delivered) {
        fuzz::Check(delivered <= row.capacity && delivered <= size, "only records that came are delivered");
        Buffer record((row.otherResult && delivered % 2 ? row.otherResult : row.result).ClientSize());
        SetLastError(ZAFO_ERR_NONE);
        if (results.Next(record, 0) != ZAFO_FIND_RECORD) return 0;
        fuzz::Check(LastError() != ZAFO_ERR_INTERNAL, "a map stays inside its record");
    }
}
