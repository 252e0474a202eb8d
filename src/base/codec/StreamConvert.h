// Turns a standard stream into another format through the transform library.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct ConvertLibTable;

// It has no lock: its owner makes one call at a time. The last reference may go anywhere, also inside
// the output callback, and stops the transform.
class CStreamConvert {
public:
    static constexpr size_t kHeaderSize = 40;

    // Runs on the library's thread, or inside Convert. A header has at most kHeaderSize bytes.
    using OutputCallback = std::function<void(Bytes data, bool isHeader)>;

    // Keeps the library loaded, or fails with ZAFO_ERR_LOAD_TRANSFORM. The library's own failures, in
    // the other operations, are logged and set no error.
    static std::shared_ptr<CStreamConvert> Create(OutputCallback output = {});
    ~CStreamConvert();

    // Starts a transform in place of the running one. With a file name the library writes its output
    // there instead of calling back.
    bool GreateHead(Bytes header, uint32_t targetFormat, const char* targetFile = nullptr);
    bool Convert(Bytes data);
    // A transform that refuses to stop goes on running.
    bool Stop();

    void DropCallbacks();

private:
    static constexpr int32_t kNotRegistered = -1;

    CStreamConvert(std::shared_ptr<const ConvertLibTable> library, OutputCallback output);

    bool StartTransform(const char* targetFile);
    bool RegisterOutput();
    void Release();
    void Discard();

    const std::shared_ptr<const ConvertLibTable> m_library;
    const OutputCallback m_output;
    std::array<uint8_t, kHeaderSize> m_header{};
    void* m_handle = nullptr;
    int32_t m_index = kNotRegistered;
};

}  // namespace quorvex
