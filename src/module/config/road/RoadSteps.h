// The steps that the single-record road and the batch road share, with their log lines.
#pragma once

#include "module/config/road/ConfigRow.h"

namespace quorvex {

bool Fits(size_t given, size_t needed, Fit fit, bool isGet);

// Whether the caller's record buffer suits `needed` bytes; a parameter error if not.
bool CheckRecordBytes(const CONFIG_PARAM& call, size_t needed, Fit fit);

// A reply of at most `limit` bytes.
std::optional<Buffer> ExchangeGet(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request,
                                  size_t limit);
// The same into the caller's room, which is the limit; the length received.
std::optional<size_t> ExchangeGet(const CONFIG_PARAM& call, const ConfigRow& row, Bytes request,
                                  MutableBytes reply);

// Brings the reply to `size` bytes if the row allows a short one; else any other length is a version
// mismatch.
bool CheckReplyLength(const CONFIG_PARAM& call, const ConfigRow& row, Buffer& reply, size_t size);
// The same for `length` bytes received into zeroed room of `size`, where a short reply reads as padded.
bool CheckReplyLength(const CONFIG_PARAM& call, const ConfigRow& row, size_t length, size_t size);

bool ConvertReply(const CONFIG_PARAM& call, const ConfigRow& row, Bytes bytes, size_t count,
                  MutableBytes records);

// Appends the caller's records to the request and sends it. An empty `reply` drops the device's.
bool ExchangeSet(const CONFIG_PARAM& call, const ConfigRow& row, Buffer request, size_t count,
                 MutableBytes reply);

}  // namespace quorvex
