#include "support/Frames.h"

namespace quorvex::fuzz {

std::optional<sim::Wire> Completion(std::string_view sent, size_t headSize, size_t longest,
                                    const FrameSize& size) {
    sim::Wire stream(sent.data(), sent.size());
    for (size_t at = 0; at < stream.size();) {
        if (stream.size() - at < headSize) stream = stream + sim::Wire(at + headSize - stream.size());
        const size_t length = size(stream, at);
        if (length < headSize || length > longest) return std::nullopt;
        if (stream.size() - at < length) stream = stream + sim::Wire(at + length - stream.size());
        at += length;
    }
    return stream.Slice(sent.size());
}

}  // namespace quorvex::fuzz
