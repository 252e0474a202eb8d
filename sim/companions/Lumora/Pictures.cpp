// Callbacks and snapshots.
#include <cstring>
#include <fstream>

#include "companions/Lumora/Control.h"
#include "companions/Lumora/Ports.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kWidth = 352;
constexpr int32_t kHeight = 288;

// Applies a setter's change after its call was recorded. A scripted answer of 0 leaves the port as
// it was, and an unknown port changes nothing but still returns the recorded result.
int32_t Change(int32_t result, int32_t number, const std::function<void(Port&)>& change) {
    if (const auto port = ports.Find(number); port && result) change(*port);
    return result;
}

// Runs one of a port's callbacks through the port table. The result is false both for an unknown
// port and for a port without that callback, since the local pointer stays null in either case.
template <typename Callback, typename Call>
bool CallBack(int32_t number, std::atomic<Callback> Port::*member, Call call) {
    Callback callback = nullptr;
    ports.Run(number, [&](Port& port) {
        // Reads the atomic once, so the pointer tested is the pointer called.
        if ((callback = port.*member)) call(callback, port);
    });
    return callback != nullptr;
}

int32_t Snapshot(const char* function, std::string_view text, int32_t port, uint8_t* target, uint32_t size,
                 uint32_t* written) {
    // Records first, so a call with too small a buffer is still seen. A size of 3 is enough for
    // "BMP" but not for "JPEG", which then returns 0 and leaves both outputs alone.
    if (!Record(function, kTrue, port, size) || size < text.size()) return 0;
    // Copies the letters without a terminating zero; the caller has to go by the written size.
    std::memcpy(target, text.data(), text.size());
    *written = static_cast<uint32_t>(OutputOf(function, static_cast<int64_t>(text.size())));
    return kTrue;
}

int32_t WritePicture(int32_t result, const char* format, const char* picture, uint32_t size,
                     const char* path) {
    // Binary mode keeps newline bytes in the picture from being translated on Windows. A picture
    // of 100 bytes makes a "BMP" file of 103. The temporary stream closes at the end of this
    // statement, so the file is closed before the function returns.
    if (result) (std::ofstream(path, std::ios::binary) << format).write(picture, size);
    return result;
}

// The overrides are private, so they are reached through the Lumora interface.
class Control final : public Lumora {
    bool ShowPicture(int32_t port, const Block& picture, int32_t frameType) override {
        return CallBack(port, &Port::display, [&](DisplayCallback display, Port&) {
            display(port, picture.data(), static_cast<int32_t>(picture.size()), kWidth, kHeight, 0, frameType,
                    nullptr);
        });
    }

    bool DecodeFrame(int32_t port, const Block& frame) override {
        return CallBack(port, &Port::decode, [&](DecodeCallback decode, Port&) {
            decode(port, frame.data(), static_cast<int32_t>(frame.size()), &kWidth, nullptr, nullptr);
        });
    }

    bool Draw(int32_t port, void* deviceContext) override {
        // The user pointer is read from the port when the callback runs, so it is the one
        // registered last.
        return CallBack(port, &Port::draw,
                        [&](DrawCallback draw, Port& state) { draw(port, deviceContext, state.drawUser); });
    }

    bool EndFile(int32_t port) override {
        return CallBack(port, &Port::fileEnd,
                        [&](PortCallback fileEnd, Port& state) { fileEnd(port, state.fileEndUser); });
    }
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    // Cast to Lumora before it becomes a void pointer, as the receiver has to cast it back to that
    // same type.
    return static_cast<Lumora*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetDecCallBack(int32_t port, DecodeCallback callback) {
    return Change(Record(__func__, kTrue, port, callback), port,
                  [&](Port& state) { state.decode = callback; });
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetDisplayCallBack(int32_t port, DisplayCallback callback) {
    return Change(Record(__func__, kTrue, port, callback), port,
                  [&](Port& state) { state.display = callback; });
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_SetFileEndCallback(int32_t port, PortCallback callback,
                                                             void* user) {
    return Change(Record(__func__, kTrue, port, callback), port, [&](Port& state) {
        // The user pointer goes in before the callback: once another thread sees the new callback,
        // the pointer that belongs to it is already there.
        state.fileEndUser = user;
        state.fileEnd = callback;
    });
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_RigisterDrawFun(int32_t port, DrawCallback callback, void* user) {
    return Change(Record(__func__, kTrue, port, callback), port, [&](Port& state) {
        // Same order as for the file end callback, for the same reason.
        state.drawUser = user;
        state.draw = callback;
    });
}

// The last argument of OutputOf picks among the scripted values: 704 and 576 set in that order
// become the width and the height.
STAND_IN_API int32_t STAND_IN_CALL Vistel_GetPictureSize(int32_t port, int32_t* width, int32_t* height) {
    *width = static_cast<int32_t>(OutputOf(__func__, kWidth, 0));
    *height = static_cast<int32_t>(OutputOf(__func__, kHeight, 1));
    return Record(__func__, kTrue, port);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_GetBMP(int32_t port, uint8_t* target, uint32_t size,
                                                 uint32_t* written) {
    return Snapshot(__func__, "BMP", port, target, size, written);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_GetJPEG(int32_t port, uint8_t* target, uint32_t size,
                                                  uint32_t* written) {
    return Snapshot(__func__, "JPEG", port, target, size, written);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ConvertToBmpFile(const char* picture, uint32_t size, int32_t width,
                                                           int32_t height, int32_t type, const char* path) {
    // The width and height are only recorded, not checked against the size of the picture.
    const int32_t result = Record(__func__, kTrue, BlockAt(picture, size), width, height, type, path);
    return WritePicture(result, "BMP", picture, size, path);
}

STAND_IN_API int32_t STAND_IN_CALL Vistel_ConvertToJpegFile(const char* picture, uint32_t size, int32_t width,
                                                            int32_t height, int32_t type, const char* path) {
    const int32_t result = Record(__func__, kTrue, BlockAt(picture, size), width, height, type, path);
    return WritePicture(result, "JPEG", picture, size, path);
}

}  // namespace quorvex::sim
