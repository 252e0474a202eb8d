#include "base/wave/posix/Alsa.h"

#include <memory>

namespace quorvex {
namespace {

std::unique_ptr<Alsa> Load() {
    auto alsa = std::make_unique<Alsa>();
    const Library& library = alsa->library = Library("libasound.so.2");
    const bool complete =
        library && library.Resolve("snd_pcm_open", alsa->open) &&
        library.Resolve("snd_pcm_close", alsa->close) &&
        library.Resolve("snd_pcm_set_params", alsa->setParams) &&
        library.Resolve("snd_pcm_start", alsa->start) && library.Resolve("snd_pcm_state", alsa->state) &&
        library.Resolve("snd_pcm_recover", alsa->recover) && library.Resolve("snd_pcm_avail", alsa->avail) &&
        library.Resolve("snd_pcm_readi", alsa->read) && library.Resolve("snd_pcm_writei", alsa->write) &&
        library.Resolve("snd_pcm_poll_descriptors_count", alsa->pollDescriptorsCount) &&
        library.Resolve("snd_pcm_poll_descriptors", alsa->pollDescriptors) &&
        library.Resolve("snd_pcm_poll_descriptors_revents", alsa->pollRevents);
    return complete ? std::move(alsa) : nullptr;
}

}  // namespace

const Alsa* Alsa::Get() {
    static const Alsa* const alsa = Load().release();
    return alsa;
}

}  // namespace quorvex
