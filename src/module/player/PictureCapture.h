// Three ways to get a player's picture into a file. The owner's handle is for the log.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "module/player/IPlayerInterface.h"

namespace quorvex {

// Captures the next picture that a software player shows, in the library's capture mode.
class NextPictureCapture {
public:
    // Takes the display callback of a new player. Either may outlive the other.
    void Attach(const std::shared_ptr<IPlayerInterface>& player);
    // Replaces a request that is still waiting. Nobody learns whether the file could be written.
    void Request(std::string path);

private:
    struct Pending {
        std::mutex mutex;
        std::optional<std::string> path;
    };

    static void CaptureDisplayCallBack(Pending& pending, IPlayerInterface& player, const Picture& picture);

    const std::shared_ptr<Pending> m_pending = std::make_shared<Pending>();
};

// The picture that a software player shows now, in the library's capture mode.
bool CaptureShownPicture(IPlayerInterface& player, const char* path, int32_t owner);

// The picture that a decode card shows now, as BMP.
bool CaptureCardPicture(IPlayerInterface& player, const char* path, int32_t owner);

}  // namespace quorvex
