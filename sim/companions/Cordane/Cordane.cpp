/*
 * Plays the transport library's exports from a script and lets a test act as the device. Each
 * Cordane_ function hands its name, default answer and arguments to Record, whose result the test
 * can replace. Cordane_CreateSessionEx puts a session's callbacks in a shared table, Cordane_Start
 * posts the header announcement to that session's worker, and SendData and Notify find the session
 * in the same table and run its callbacks. A session therefore has to be created before it can be
 * started or sent anything.
 */
#include <atomic>
#include <numeric>

#include "companions/Cordane/Control.h"
#include "companions/Recorder.h"
#include "companions/Worker.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kOk = 0;
constexpr size_t kHeaderSize = 40;
constexpr size_t kAddressSize = 16;

using MessageCallback = int32_t(STAND_IN_CALL*)(int32_t session, int32_t message, const void* data, void*,
                                                void*, void*);
using DataCallback = int32_t(STAND_IN_CALL*)(int32_t session, void*, void*, const uint8_t* data,
                                             uint32_t size);
using LogCallback = void(STAND_IN_CALL*)(int32_t level, const char* text);

struct Session {
    MessageCallback message;
    DataCallback data;
    Worker worker;
};

Objects<Session> sessions;
// One callback for the whole library, not one per session. It is atomic because WriteLog may read
// it while another thread sets it.
std::atomic<LogCallback> logCallback;

class Control final : public Cordane {
public:
    Control() { Reset(); }

    void Reset() override {
        Block header(kHeaderSize);
        std::iota(header.begin(), header.end(), uint8_t{1});
        // SetStreamHeader takes the mutex, which is not recursive, so Reset must not hold it here.
        SetStreamHeader(header);
    }

    // Empty when there is nothing to announce.
    std::string DescribeText() {
        const std::lock_guard lock(m_mutex);
        if (m_header.empty()) return {};
        constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text = "a=header";
        for (const uint8_t byte : m_header) {
            // The high half of the byte comes first, so 0x1F adds "1F". The default header of 40
            // bytes gives 8 + 80 = 88 characters, from "a=header0102" to "28".
            text += {kDigits[byte >> 4], kDigits[byte & 0xf]};
        }
        return text;
    }

    void SetStreamHeader(const Block& header) override {
        const std::lock_guard lock(m_mutex);
        m_header = header;
    }

    std::optional<int32_t> SendData(int32_t number, const Block& data) override {
        std::optional<int32_t> answer;
        // The lambda writes to a local by reference, so Run has to finish it before returning.
        sessions.Run(number, [&](Session& session) {
            answer = session.data(number, nullptr, nullptr, data.data(), static_cast<uint32_t>(data.size()));
        });
        return answer;
    }

    std::optional<int32_t> Notify(int32_t number, int32_t message, const char* text) override {
        std::optional<int32_t> answer;
        sessions.Run(number, [&](Session& session) {
            answer = session.message(number, message, text, nullptr, nullptr, nullptr);
        });
        return answer;
    }

    void WriteLog(int32_t level, const char* text) override {
        // Loads the pointer once, so that the one tested is the one called even if it is replaced
        // in between.
        if (const LogCallback write = logCallback) write(level, text);
    }

private:
    std::mutex m_mutex;
    Block m_header;
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    // The cast comes first because a void pointer has to be turned back into the same type that it
    // was made from, here Cordane.
    return static_cast<Cordane*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_SetWriteLogFun(LogCallback callback) {
    logCallback = callback;
    return Record(__func__, kOk, callback);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_InitLib() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_FiniLib() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_SetLocalIP(const void* address, int32_t family) {
    return Record(__func__, kOk, BlockAt(address, kAddressSize), family);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_CreateSessionEx(MessageCallback message, DataCallback data,
                                                           void* user) {
    const int32_t result = Record(__func__, kOk, message, data, user);
    // A scripted answer other than 0 goes back as it is and no session is made. Otherwise the
    // return value is the new session's number, not a status.
    if (result != kOk) return result;
    const auto session = std::make_shared<Session>();
    session->message = message;
    session->data = data;
    return sessions.Add(session);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_DestroySession(int32_t session) {
    sessions.Remove(session);
    return Record(__func__, kOk, session);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_Start(int32_t number, const char* url, const char* client,
                                                 int32_t mode, const char* credentials) {
    const int32_t result = Record(__func__, kOk, number, url, client, mode, credentials);
    const auto session = sessions.Find(number);
    // Takes a copy of the text now, so a later SetStreamHeader does not alter an announcement that
    // is already posted.
    const std::string text = control.DescribeText();
    // The call is recorded by this point, so a start with an unknown number still shows up among
    // the calls and returns its answer, but announces nothing.
    if (result != kOk || !session || text.empty()) return result;
    // Captures the callback and the text by value, not the session: a task holding the session
    // would sit in the worker that the session itself owns. The text pointer is good only during
    // the callback.
    session->worker.Post([message = session->message, number, text] {
        message(number, Cordane::kDescribeMessage, text.c_str(), nullptr, nullptr, nullptr);
    });
    return kOk;
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_Stop(int32_t session) {
    // The session stays in the table, so a test can still send it data after the stop;
    // Cordane_DestroySession takes it out.
    return Record(__func__, kOk, session);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_GetLastErrorByTls() {
    // Not tied to the other functions: it answers 0 even after one was made to fail, unless the
    // test scripts this one too.
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_SetUDPRetrans(int32_t session, int32_t on) {
    return Record(__func__, kOk, session, on);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_Pause(int32_t session) {
    return Record(__func__, kOk, session);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_Resume(int32_t session) {
    return Record(__func__, kOk, session);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_RandomPlay(int32_t session, uintptr_t first, uintptr_t second) {
    // Taken as integers, so a pointer passed here is recorded as a decimal number and not as
    // "set".
    return Record(__func__, kOk, session, first, second);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_ChangeRate(int32_t session, uint32_t rate) {
    return Record(__func__, kOk, session, rate);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_PrivateTrans(int32_t session, uintptr_t first, uintptr_t second,
                                                        uintptr_t third, uintptr_t fourth, uintptr_t fifth) {
    return Record(__func__, kOk, session, first, second, third, fourth, fifth);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_ResetDataCallBackEx(int32_t session, DataCallback callback) {
    return Record(__func__, kOk, session, callback);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_SetTCPPortRange(uint32_t low, uint32_t high) {
    return Record(__func__, kOk, low, high);
}

STAND_IN_API int32_t STAND_IN_CALL Cordane_SetUDPPortRange(uint32_t low, uint32_t high) {
    return Record(__func__, kOk, low, high);
}

}  // namespace quorvex::sim
