#pragma once

#include "sim/device/Device.h"

namespace quorvex::fuzz {

// A device that answers with the fuzzer's bytes, and a library that is logged in to it.
class HostileDevice {
public:
    // The first call starts the library.
    static HostileDevice& Get();

    // The input is cut at each "<next>". Each connection gets one piece after its first request, and then
    // the end of the stream, so that no read waits for a time-out.
    void Play(const uint8_t* data, size_t size);

    int32_t User() const { return m_user; }
    uint16_t Port() const { return m_device.Port(); }
    // For other protocols: here any bytes count as a request.
    uint16_t RawPort() const { return m_rawServer.Port(); }

private:
    HostileDevice();
    void Answer(sim::Connection& link);
    sim::Wire NextPiece();

    std::mutex m_mutex;
    std::string m_script;
    sim::Device m_device;
    sim::Server m_rawServer;
    int32_t m_user;
};

// Initialises the library for the rest of the run. It is cleaned up at exit, before the leak check, which
// must not meet a pool worker that is just ending.
void StartLibrary();

// Makes a broken promise a finding.
void Check(bool holds, const char* promise);

}  // namespace quorvex::fuzz
