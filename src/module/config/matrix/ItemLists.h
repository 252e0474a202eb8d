// Commands that move a count and that many items.
#pragma once

#include <quorvex/matrix_resources.h>

#include <functional>

#include "base/wire/DeviceRequest.h"

namespace quorvex {

struct ListCommand {
    uint32_t code;
    uint32_t timeoutMs = 0;
    size_t replyLimit = 0;
    size_t countAt = 0;           // the items follow the count word
    const char* logAs = nullptr;  // names the call when memory runs out
};

class ListReply {
public:
    // A reply without a body is an empty list. The reply's length goes to `returnedLength` if given, also
    // after a failure.
    static std::optional<ListReply> Ask(const Device& device, const ListCommand& command, Bytes request,
                                        uint32_t* returnedLength = nullptr);

    uint32_t Count() const { return m_count; }
    // For a reply whose first word is not its count.
    void AssumeCount(uint32_t count) { m_count = count; }
    size_t Length() const { return m_body.size(); }

    // Both fail with ZAFO_ERR_BUFFER_TOO_SMALL when the bytes that came, or the room, don't hold Count()
    // items.
    bool Holds(const Converter& item) const;
    bool ConvertInto(const Converter& item, MutableBytes room) const;
    // The same, after writing the list's size word and count.
    bool Fill(const Converter& item, ZAFO_DVR_MATRIX_LIST& list) const;

private:
    Bytes Items() const;

    Buffer m_body;
    size_t m_itemsAt = 0;
    uint32_t m_count = 0;
};

bool ReadMatrixList(const Device& device, const ListCommand& command, Bytes request, const Converter& item,
                    ZAFO_DVR_MATRIX_LIST& list);

bool AddItems(const Device& device, const ListCommand& command, const Converter& item, uint32_t count,
              Bytes items);

// Where a caller may ask for a count or a length alone, a buffer and its size come together or not at all.
bool CheckBothOrNeither(const void* buffer, uint32_t size);

// Runs work whose buffers may take megabytes. Running out of memory is ZAFO_ERR_OUT_OF_RESOURCES.
bool WithLargeBuffers(const char* logAs, const std::function<bool()>& work);

}  // namespace quorvex
