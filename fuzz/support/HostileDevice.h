#pragma once

#include <condition_variable>

#include "sim/device/Device.h"
#include "support/Delivery.h"

namespace quorvex::fuzz {

// A device that answers with the fuzzer's bytes, and a library that is logged in to it.
class HostileDevice {
public:
    // The first call starts the library.
    static HostileDevice& Get();

    // The input is cut at each "<next>". Each connection gets one piece after its first request, delivered as
    // the piece describes (Delivery), and then the end of the stream, so that no read waits for a time-out.
    void Play(const uint8_t* data, size_t size);

    // True once a connection reached a <stop>, each stop once. False without waiting when no piece that a
    // connection took holds a stop that is still ahead, and mayStillCome (if given) says none will be taken.
    bool AwaitStop(const std::function<bool()>& mayStillCome = {});
    // The same without waiting: true when a stop was reached.
    bool TakeStop();
    // Tells AwaitStop to look at mayStillCome again.
    void Wake();

    int32_t User() const { return m_user; }
    uint16_t Port() const { return m_device.Port(); }
    // For other protocols: here any bytes count as a request.
    uint16_t RawPort() const { return m_rawServer.Port(); }

private:
    struct Piece {
        std::string script;
        uint64_t generation;
    };

    HostileDevice();
    void Answer(sim::Connection& link);
    Piece NextPiece();
    void PassStop(uint64_t generation);

    std::mutex m_mutex;
    std::condition_variable m_stopChanged;
    std::string m_script;
    uint64_t m_generation = 0;
    // Stops in pieces that connections are delivering, and those that they reached.
    size_t m_stopsAhead = 0;
    size_t m_stopsReached = 0;

    sim::Device m_device;
    sim::Server m_rawServer;
    int32_t m_user;
};

// Takes the word from the front of the input, where a target lets it choose what to do.
bool TakeWord(std::span<const uint8_t>& input, std::string_view word);

// Initialises the library for the rest of the run. It is cleaned up at exit, before the leak check, which
// must not meet a pool worker that is just ending.
void StartLibrary();

// Makes a broken promise a finding.
void Check(bool holds, const char* promise);

}  // namespace quorvex::fuzz
