// What a device does with a request, and the usual answers and faults ready-made.
#pragma once

#include "sim/device/Connection.h"

namespace quorvex::sim {

// Runs on the connection's own thread, and may keep it for as long as it likes.
using Handler = std::function<void(const Request& request, Connection& link)>;

// The status with which a device refuses a request, or kStatusOk to let it through.
using Check = std::function<uint32_t(const Request& request)>;

Handler Answer(Wire body = {});
Handler Answer(uint32_t status, Wire body = {}, uint32_t value = 0);
// A good reply that arrives a few bytes at a time.
Handler AnswerInPieces(const Wire& body, size_t pieceSize);
// Answers, then sends more in the same piece: AnswerThen({}, Packet(a) + Packet(b)).
Handler AnswerThen(const Wire& body, const Wire& following);

// These bytes in place of a reply: one cut short, or one that announces too much.
Handler SendRaw(Wire bytes);
Handler SendRawAndHangUp(Wire bytes);
Handler StaySilent();
Handler HangUp();
Handler Reset();

}  // namespace quorvex::sim
