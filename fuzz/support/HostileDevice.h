#pragma once

#include <quorvex/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "sim/device/Device.h"
#include "support/Delivery.h"

namespace quorvex::fuzz {

// A device that answers with the fuzzer's bytes, and a library that is logged in to it.
class HostileDevice {
public:
    // The first call starts the library.
    static HostileDevice& Get();

    // What the connections of the input did so far.
    struct Progress {
        size_t sending = 0;  // took a piece and are sending it
        size_t open = 0;     // took a piece and have not yet been closed by the library
        size_t stops = 0;    // reached, and not yet taken by the caller
    };
    // After a delivery that left the connection open, with the bytes that it sent.
    using Epilogue = std::function<void(sim::Connection& link, const std::string& sent)>;

    // The input is cut at each "<next>". Each connection gets one piece after its first request, delivered as
    // the piece describes (Delivery), then the epilogue, and then the end of the stream, so that no read
    // waits for a time-out. After an input that logged in, or ended the user, the user is logged out and in
    // again first, so that no input meets what an earlier one left behind; so too at the first input with
    // bytes, and before the library's keep-alive of the user could come.
    void Play(const uint8_t* data, size_t size, Epilogue epilogue = {});
    // The device the library meets from the next Play on, which logs in again: an older one, say. A target
    // that plays several keeps track of which it asked for last and calls this only on a change.
    void Become(const sim::Identity& identity);

    // True once a connection reached a <stop>, each stop once; false once finished says so.
    bool AwaitStop(const std::function<bool(const Progress&)>& finished);
    // The same without waiting.
    bool TakeStop();
    // Tells AwaitStop to ask finished again.
    void Wake();
    Progress Now();

    int32_t User() const { return m_user; }
    uint16_t Port() const { return m_device.Port(); }
    // For other protocols: here any bytes count as a request.
    uint16_t RawPort() const { return m_rawServer.Port(); }

private:
    struct Piece {
        std::string script;
        Epilogue epilogue;
        uint64_t generation;
    };

    HostileDevice();
    void LogIn();
    // Whether the library's keep-alive of the user could come during the next input.
    bool KeepAliveNear() const;
    // Until the library has closed the connections of the last input.
    void Settle();
    void Answer(sim::Connection& link);
    Piece NextPiece();
    // Only for the input that is playing.
    void Count(uint64_t generation, size_t Progress::*counter, int change);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_script;
    Epilogue m_epilogue;
    uint64_t m_generation = 0;
    Progress m_progress;

    sim::Device m_device;
    sim::Server m_rawServer;
    int32_t m_user = ZAFO_INVALID_HANDLE;
    std::chrono::steady_clock::time_point m_loggedIn;
    bool m_renewedOnce = false;
    // A login of the input's own, answered with its bytes.
    std::atomic<bool> m_loginTouched = false;
};

// Takes the word from the front of the input, where a target lets it choose what to do.
bool TakeWord(std::span<const uint8_t>& input, std::string_view word);

// Initialises the library for the rest of the run. It is cleaned up at exit, before the leak check, which
// must not meet a pool worker that is just ending.
void StartLibrary();

// For the rest of the run the library's own periods pass five times as fast: above all the wait of a socket
// that closes with its request unanswered, as most inputs of some targets end.
void SpeedUpPeriods();

// A listening server on loopback that takes every device that registers, started at the first call.
uint16_t ListeningPort();

// Makes a broken promise a finding.
void Check(bool holds, const char* promise);

}  // namespace quorvex::fuzz
