#include "module/player/PictureCapture.h"

#include <quorvex/preview.h>

#include <algorithm>
#include <new>

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/File.h"
#include "module/player/PlayerSteps.h"

namespace quorvex {
namespace {

bool WantsJpeg() {
    return GetGlobalCtrl().GetCapturePictureMode() == ZAFO_CAPTURE_JPEG;
}

bool IsConvertible(int32_t frameType) {
    return frameType == 1 || frameType == 3 || frameType == 7;
}

// The size comes from the stream, so it may be anything.
uint64_t PixelsOf(PictureSize size) {
    return static_cast<uint64_t>(std::max(size.width, 0)) * static_cast<uint64_t>(std::max(size.height, 0));
}

std::optional<Buffer> Allocate(uint64_t size) {
    try {
        if (size <= INT32_MAX) return Buffer(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
    }
    return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
}

// A picture of one field is captured at the height of a frame.
PictureSize AsCaptured(PictureSize size) {
    if (size.width == 704 && (size.height == 288 || size.height == 240)) size.height *= 2;
    return size;
}

}  // namespace

void NextPictureCapture::Attach(const std::shared_ptr<IPlayerInterface>& player) {
    player->SetDisplayCallBack([pending = m_pending, weak = std::weak_ptr(player)](const Picture& picture) {
        if (const auto alive = weak.lock()) CaptureDisplayCallBack(*pending, *alive, picture);
    });
}

void NextPictureCapture::Request(std::string path) {
    const std::lock_guard lock(m_pending->mutex);
    m_pending->path = std::move(path);
}

void NextPictureCapture::CaptureDisplayCallBack(Pending& pending, IPlayerInterface& player,
                                                const Picture& picture) {
    if (!IsConvertible(picture.frameType)) return;
    std::optional<std::string> path;
    {
        const std::lock_guard lock(pending.mutex);
        path.swap(pending.path);
    }
    if (!path) return;
    if (WantsJpeg()) {
        player.ConvertToJpegFile(picture, path->c_str());
    } else {
        player.ConvertToBmpFile(picture, path->c_str());
    }
}

bool CaptureShownPicture(IPlayerInterface& player, const char* path, int32_t owner) {
    constexpr uint64_t kBytesPerPixel = 4;
    constexpr uint64_t kHeaderRoom = 100;
    if (!path) return Fail(ZAFO_ERR_PARAMETER);
    File file = File::Create(path);
    if (!file) return Fail(ZAFO_ERR_CREATE_FILE);
    const std::optional<PictureSize> size = player.GetPictureSize();
    if (!size) return Failure();

    const uint64_t room = PixelsOf(AsCaptured(*size)) * kBytesPerPixel + kHeaderRoom;
    std::optional<Buffer> image = Allocate(room);
    if (!image) {
        LogError("[%d] preview capture block alloc[%u] failed[syserr: %d]", owner,
                 static_cast<uint32_t>(room), JORM_GetLastError());
        return Failure();
    }
    size_t written = 0;
    if (!Succeeded(WantsJpeg() ? player.GetJPEG(*image, written) : player.GetBMP(*image, written)))
        return Failure();
    return file.Write(Bytes(*image).first(written)) || Fail(ZAFO_ERR_WRITE_FILE);
}

bool CaptureCardPicture(IPlayerInterface& player, const char* path, int32_t owner) {
    if (!path) return Fail(ZAFO_ERR_PARAMETER);
    const std::optional<PictureSize> size = player.GetPictureSize();
    if (!size) return Fail(ZAFO_ERR_CARD_CALL);

    const uint64_t yv12Size = PixelsOf(*size) * 3 / 2;
    std::optional<Buffer> image = Allocate(yv12Size);
    if (!image) {
        LogError("[%d] preview card capture[%s] alloc[%u] failed[syserr: %d]", owner, path,
                 static_cast<uint32_t>(yv12Size), JORM_GetLastError());
        return Failure();
    }
    return Succeeded(player.GetYV12Image(*image)) &&
           Succeeded(player.ConvertToBmpFile({.data = *image, .size = *size}, path));
}

}  // namespace quorvex
