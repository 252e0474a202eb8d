/*
 * Reads and sends lists made of a count word followed by that many records. A read goes through
 * ListReply::Ask, which checks that the count word arrived, and then through Fill or ConvertInto,
 * which check the count against both the reply and the caller's room before converting. The work
 * that allocates large buffers runs inside WithLargeBuffers, so that running out of memory becomes
 * an error code.
 */
#include "module/config/matrix/ItemLists.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {

std::optional<ListReply> ListReply::Ask(const Device& device, const ListCommand& command, Bytes request,
                                        uint32_t* returnedLength) {
    // Lives outside the lambda because the lambda can return only whether an answer came.
    std::optional<Buffer> body;
    const bool answered = WithLargeBuffers(command.logAs, [&] {
        body = DeviceRequest(device, command.code, {.timeoutMs = command.timeoutMs})
                   .Append(request)
                   .ReadUpTo(command.replyLimit, returnedLength);
        return body.has_value();
    });
    if (!answered) return Failure();

    ListReply reply;
    // With the count at offset 0 the items start at 4.
    reply.m_itemsAt = command.countAt + sizeof reply.m_count;
    if (body->empty()) return reply;
    // A body of 1 to m_itemsAt - 1 bytes can't hold the whole count word, so reading it would run
    // past the end.
    if (body->size() < reply.m_itemsAt) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    // The count has to be read before the next line moves the buffer away.
    reply.m_count = ByteReader(*body).At(command.countAt).U32();
    reply.m_body = std::move(*body);
    return reply;
}

Bytes ListReply::Items() const {
    // An empty body still has m_itemsAt at 4 or more, and a subspan that starts past the end is
    // undefined, hence the min.
    return Bytes(m_body).subspan(std::min(m_itemsAt, m_body.size()));
}

bool ListReply::Holds(const Converter& item) const {
    // Dividing avoids the overflow that count times size could have. With 100 item bytes and a
    // 40-byte record, 100 / 40 is 2, so a count of 3 fails.
    return m_count <= Items().size() / item.WireSize() ? true : Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
}

bool ListReply::ConvertInto(const Converter& item, MutableBytes room) const {
    // The room is measured in client records and the reply in wire records, whose sizes can
    // differ, so each needs its own check.
    if (m_count > room.size() / item.ClientSize()) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    return Holds(item) && item.ListFromWire(Items(), m_count, room);
}

bool ListReply::Fill(const Converter& item, ZAFO_DVR_MATRIX_LIST& list) const {
    list.dwSize = sizeof list;
    // Written before the conversion, so a caller whose room was too small still learns how many
    // items there are.
    list.dwCount = m_count;
    return ConvertInto(item, MutableBytesAt(list.pItems, list.dwItemsSize));
}

bool ReadMatrixList(const Device& device, const ListCommand& command, Bytes request, const Converter& item,
                    ZAFO_DVR_MATRIX_LIST& list) {
    // A null buffer of size 0 passes: the caller then gets the count, with
    // ZAFO_ERR_BUFFER_TOO_SMALL unless the list is empty.
    if (!list.pItems && list.dwItemsSize != 0) return Fail(ZAFO_ERR_PARAMETER);
    const auto reply = ListReply::Ask(device, command, request);
    return reply && reply->Fill(item, list);
}

bool AddItems(const Device& device, const ListCommand& command, const Converter& item, uint32_t count,
              Bytes items) {
    if (count == 0) return Fail(ZAFO_ERR_PARAMETER);
    return WithLargeBuffers(command.logAs, [&] {
        return DeviceRequest(device, command.code, {.timeoutMs = command.timeoutMs})
            .Word(count)
            .Records(item, items, count)
            .Send();
    });
}

bool CheckBothOrNeither(const void* buffer, uint32_t size) {
    // Both sides are true for null with 0 and both false for a buffer with a size; a mixed pair
    // fails.
    return (buffer == nullptr) == (size == 0) ? true : Fail(ZAFO_ERR_PARAMETER);
}

bool WithLargeBuffers(const char* logAs, const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        if (logAs) LogError("%s alloc memory failed[syserr: %d]", logAs, ENOMEM);
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

}  // namespace quorvex
