// Receiving the pictures that a device sends. Each start returns a handle of CPicUploadEngine.
#pragma once

#include <quorvex/screen_picture.h>

#include <functional>
#include <optional>

#include "jorm/Socket.h"

namespace quorvex {

class Device;

std::optional<int32_t> StartScreenPic(const Device& device, uint32_t value, ZAFO_PIC_VIEW_CALLBACK callback,
                                      void* user);
std::optional<int32_t> StartPicPreview(const Device& device, const ZAFO_DVR_PIC_PREVIEW_PARAM& param,
                                       ZAFO_PIC_VIEW_CALLBACK callback, void* user);

// An AcceptLink that first offers the view to the application, which may use the handle at once.
using AcceptPicView = std::function<bool(int32_t handle)>;

// A view on a link that a push-mode device opened. After a failure no session is left.
std::optional<int32_t> PicView3GStart(int32_t userId, Socket& socket, const AcceptPicView& accept);

bool RequestPicView(int32_t userId, const ZAFO_DVR_PIC_VIEW_REQUEST& request);

}  // namespace quorvex
