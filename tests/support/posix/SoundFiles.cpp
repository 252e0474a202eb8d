#include "support/posix/SoundFiles.h"

#include <cstdlib>

namespace quorvex::test {
namespace {

constexpr char kConfigVariable[] = "ALSA_CONFIG_PATH";
constexpr char kConfigName[] = "alsa.conf";

}  // namespace

SoundFiles::SoundFiles() {
    setenv(kConfigVariable, m_folder.Write(kConfigName, "\n").c_str(), 1);
}

SoundFiles::SoundFiles(std::span<const uint8_t> microphone) : SoundFiles() {
    const std::string input = m_folder.Write("microphone.raw", microphone);
    const std::string output = m_folder.Write("speaker.raw", "");
    const std::string device = "type file slave.pcm { type null } format raw ";
    const std::string capture = device + "file '/dev/null' infile '" + input + "'";
    const std::string playback = device + "file '" + output + "'";
    m_folder.Write(kConfigName, "pcm.default { type asym capture.pcm { " + capture + " } playback.pcm { " +
                                    playback + " } }\n");
}

SoundFiles::~SoundFiles() {
    unsetenv(kConfigVariable);
}

}  // namespace quorvex::test
