// Live views that a push-mode device starts, on a connection that it opened.
#pragma once

#include <functional>

#include "jorm/Socket.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

// The listening server's part, once the handle can be used: it offers the live view to the application and
// answers the device, on the socket that is still its own. False stops the live view.
using AcceptPreview = std::function<bool(int32_t handle)>;

// Returns the handle of a new live view, or of the one that the device reconnects. That must be a push-mode
// live view of the same user (else error 12); it keeps its callbacks, player and save, and is stopped if it
// can't be moved. The socket is taken only after `accept` has agreed.
std::optional<int32_t> Preview3GStart(const PREVIEW_PARA_EX& para, Socket& socket,
                                      const AcceptPreview& accept);

}  // namespace quorvex
