#include "module/ability/query/AbilityCommand.h"

#include "base/error/LastError.h"
#include "base/session/CommandRunner.h"

namespace quorvex {
namespace {

constexpr uint32_t kGetAbility = 0x11000;

}  // namespace

std::optional<Buffer> AskAbility(const Device& login, uint32_t word, Bytes arguments, size_t limit) {
    std::optional<Buffer> answer =
        QueryDvr(login, kGetAbility, ByteWriter().U32(word).Append(arguments).View());
    if (answer && answer->size() > limit) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    return answer;
}

}  // namespace quorvex
