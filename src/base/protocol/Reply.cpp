#include "base/protocol/Reply.h"

#include <algorithm>

#include "base/error/LastError.h"

namespace quorvex {

Bytes RECV_BUF::Body() const {
    const Bytes holder = buffer.data() ? Bytes(buffer) : Bytes(allocated);
    return holder.first(std::min(length, holder.size()));
}

std::optional<MutableBytes> RECV_BUF::Reserve(size_t bodyLength, size_t allocationLimit) {
    length = bodyLength;
    if (buffer.data()) {
        if (bodyLength > buffer.size()) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
        return buffer.first(bodyLength);
    }
    if (bodyLength > allocationLimit) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    allocated.resize(bodyLength);
    return MutableBytes(allocated);
}

void RECV_BUF::ClearResult() {
    status = 0;
    value = 0;
    length = 0;
    whole = false;
    allocated.clear();
}

}  // namespace quorvex
