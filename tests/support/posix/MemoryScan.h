// Looks for a secret in the whole memory of this process, without ever holding the secret in the clear:
// it keeps the secret under a random mask, and only a caller's buffer receives it unmasked.
#pragma once

#include <cstdint>
#include <vector>

#include "jorm/bytes/Bytes.h"

namespace quorvex::test {

class MaskedSecret {
public:
    // Random letters and digits, a new text on every call.
    static MaskedSecret Random(size_t length);

    size_t Size() const { return m_masked.size(); }
    // Into a buffer of at least Size() + 1 bytes, with a terminator. The caller wipes it.
    void RevealInto(MutableBytes target) const;

    // The addresses at which the secret is readable now, the scan's own buffer aside.
    std::vector<uintptr_t> FindInProcess() const;

private:
    MaskedSecret(Buffer mask, Buffer masked) : m_mask(std::move(mask)), m_masked(std::move(masked)) {}
    bool MatchesAt(const uint8_t* bytes) const;
    void FindIn(Bytes chunk, uintptr_t address, std::vector<uintptr_t>& found) const;

    Buffer m_mask;
    Buffer m_masked;
};

}  // namespace quorvex::test
