// ALSA, loaded by name so that the library also runs on a server without it.
#pragma once

#include <alsa/asoundlib.h>

#include "jorm/Library.h"

namespace quorvex {

struct Alsa {
    // Null when it is not installed. Once loaded it stays, with the configuration that it caches.
    static const Alsa* Get();

    Library library;
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_close) close;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_start) start;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_avail) avail;
    decltype(&snd_pcm_readi) read;
    decltype(&snd_pcm_writei) write;
    decltype(&snd_pcm_poll_descriptors_count) pollDescriptorsCount;
    decltype(&snd_pcm_poll_descriptors) pollDescriptors;
    decltype(&snd_pcm_poll_descriptors_revents) pollRevents;
};

}  // namespace quorvex
