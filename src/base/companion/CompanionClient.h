// Ownership of the objects that stand for a port, transform or session of a companion library.
#pragma once

#include <memory>

#include "base/baseengine/Closers.h"
#include "base/companion/CallbackTable.h"
#include "base/error/LastError.h"

namespace quorvex {

// Lets a reference go on another thread, which the last clean-up waits for.
inline void ReleaseElsewhere(std::shared_ptr<void> owner) {
    CloseLater([owner = std::move(owner)]() mutable { owner.reset(); });
}

// Ending a client waits for the library's threads and may unload their code, so it can't happen on
// one of them. When the last of the returned references goes inside a callback, only the client's
// DropCallbacks() runs there.
template <typename Client>
std::shared_ptr<Client> ShareClient(std::shared_ptr<Client> owner) {
    Client* const client = owner.get();
    return {client, [owner = std::move(owner)](Client*) mutable {
                const LastErrorKeeper keeper;
                if (!IsInCompanionCallback()) return owner.reset();
                owner->DropCallbacks();
                ReleaseElsewhere(std::move(owner));
            }};
}

}  // namespace quorvex
