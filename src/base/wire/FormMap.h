// The relation between an older and a newer public record, stated once for both directions:
//
//     void ConvertOldToNew(FormMap& form, ZAFO_DVR_OLD& older, ZAFO_DVR_NEW& newer) {
//         form.SizeWords(older, newer);
//         form.Pair(older.sName, newer.sName);
//         if (form.ToNewer()) newer.wMtu = 1500;
//     }
#pragma once

#include <quorvex/errors.h>

#include <algorithm>
#include <concepts>
#include <memory>

#include "base/error/LastError.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class FormMap {
public:
    enum class Direction { ToNewer, ToOlder };

    explicit FormMap(Direction direction) : m_toNewer(direction == Direction::ToNewer) {}

    bool ToNewer() const { return m_toNewer; }
    bool ToOlder() const { return !m_toNewer; }

    void Refuse(uint32_t error) {
        if (m_error == ZAFO_ERR_NONE) m_error = error;
    }
    // False, with the last error set, once the map has refused.
    bool Result() const { return m_error == ZAFO_ERR_NONE ? true : Fail(m_error); }

    // The target's dwSize is written; the source's must be right unless `checked` is false.
    template <typename Older, typename Newer>
    void SizeWords(Older& older, Newer& newer, bool checked = true) {
        const bool right = m_toNewer ? older.dwSize == sizeof older : newer.dwSize == sizeof newer;
        if (checked && !right) Refuse(ZAFO_ERR_PARAMETER);
        if (m_toNewer) {
            newer.dwSize = sizeof newer;
        } else {
            older.dwSize = sizeof older;
        }
    }

    // Two members of one type, two integers of any widths, or two arrays of these as far as both reach.
    template <typename Older, typename Newer>
    void Pair(Older& older, Newer& newer) {
        if constexpr (std::is_array_v<Older>) {
            for (size_t i = 0; i < std::min(std::extent_v<Older>, std::extent_v<Newer>); ++i) {
                Pair(older[i], newer[i]);
            }
        } else {
            static_assert(std::same_as<Older, Newer> || (std::integral<Older> && std::integral<Newer>));
            if (m_toNewer) {
                newer = static_cast<Newer>(older);
            } else {
                older = static_cast<Older>(newer);
            }
        }
    }

    // Two arrays of records, as far as both reach, by a map of their own.
    template <typename Older, size_t OlderCount, typename Newer, size_t NewerCount, typename Map>
    void Pair(Older (&older)[OlderCount], Newer (&newer)[NewerCount], Map map) {
        for (size_t i = 0; i < std::min(OlderCount, NewerCount); ++i) {
            map(*this, older[i], newer[i]);
        }
    }

private:
    bool m_toNewer;
    uint32_t m_error = ZAFO_ERR_NONE;
};

template <typename Older, typename Newer>
using FormConverter = void (*)(FormMap&, Older&, Newer&);

// An aligned copy of a caller's record, or a zeroed record, on the heap: some take a hundred kilobytes.
template <PlainRecord Record>
std::unique_ptr<Record> HeapRecord(Bytes source = {}) {
    auto record = std::make_unique<Record>();
    CopyBytes(MutableBytesOf(*record), source);
    return record;
}

// Both write over what the target holds, so that a form can also be merged into a record just read.
template <typename Older, typename Newer>
bool ToNewerForm(FormConverter<Older, Newer> map, const Older& older, Newer& newer) {
    FormMap form(FormMap::Direction::ToNewer);
    map(form, *HeapRecord<Older>(BytesOf(older)), newer);
    return form.Result();
}

template <typename Older, typename Newer>
bool ToOlderForm(FormConverter<Older, Newer> map, const Newer& newer, Older& older) {
    FormMap form(FormMap::Direction::ToOlder);
    map(form, older, *HeapRecord<Newer>(BytesOf(newer)));
    return form.Result();
}

}  // namespace quorvex
