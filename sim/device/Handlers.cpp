#include "sim/device/Handlers.h"

namespace quorvex::sim {

Handler Answer(Wire body) {
    return Answer(kStatusOk, std::move(body));
}

Handler Answer(uint32_t status, Wire body, uint32_t value) {
    return [=, body = std::move(body)](const Request&, Connection& link) { link.Reply(status, body, value); };
}

Handler AnswerInPieces(const Wire& body, size_t pieceSize) {
    return
        [=](const Request&, Connection& link) { link.SendInPieces(ReplyFrame(kStatusOk, body), pieceSize); };
}

Handler AnswerThen(const Wire& body, const Wire& following) {
    return SendRaw(ReplyFrame(kStatusOk, body) + following);
}

Handler SendRaw(Wire bytes) {
    return [bytes = std::move(bytes)](const Request&, Connection& link) { link.Send(bytes); };
}

Handler SendRawAndHangUp(Wire bytes) {
    return [bytes = std::move(bytes)](const Request&, Connection& link) {
        link.Send(bytes);
        link.HangUp();
    };
}

Handler StaySilent() {
    return [](const Request&, Connection&) {};
}

Handler HangUp() {
    return SendRawAndHangUp({});
}

Handler Reset() {
    return [](const Request&, Connection& link) { link.Reset(); };
}

}  // namespace quorvex::sim
