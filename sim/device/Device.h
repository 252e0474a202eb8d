#pragma once

#include <deque>
#include <set>

#include "sim/device/Handlers.h"
#include "sim/device/Identity.h"
#include "sim/device/RequestLog.h"
#include "sim/device/Server.h"

namespace quorvex::sim {

// A device on a loopback port. By itself it knows login, keep-alive and logout, answers status 30 to a
// session that it doesn't know and status 13 to any other command. The rest is taught, from any thread:
//
//     device.Reply(0x20100, Wire(64).U32(0, 64).Text(8, "lobby"));
//     device.Once(0x20100, Reset());
//     device.Hold(0x30400);  ...  device.WaitForLink(0x30400).SendPacket(alarm);
//
// When a handler returns, the connection stays open until the peer closes it. Further requests on it are
// logged and go to their handlers, but unknown ones get no answer, as on a real long link.
class Device : public RequestLog {
public:
    explicit Device(Identity identity = {}, const Endpoint& local = {});

    const char* Address() const { return m_server.Address(); }
    uint16_t Port() const { return m_server.Port(); }
    Identity GetIdentity() const;
    // The library sees it at its next login.
    void SetIdentity(Identity identity);

    // Each of these replaces what the device knew about the command, even a login. Null forgets it.
    void On(uint32_t command, Handler handler);
    void Reply(uint32_t command, Wire body = {}) { On(command, Answer(std::move(body))); }
    void Reply(uint32_t command, uint32_t status, Wire body = {}, uint32_t value = 0);
    // A record that the set command replaces. With a key size, both requests begin with that many bytes
    // (a channel, say), which choose the record and are no part of it.
    void Store(uint32_t getCommand, uint32_t setCommand, Wire initial = {}, size_t keySize = 0);
    // Answers, then leaves the connection unread for WaitForLink.
    void Hold(uint32_t command, Wire body = {}, uint32_t value = 0);
    void HoldUnanswered(uint32_t command);

    // Refuses a request of the command with the status that the check gives, when that is not kStatusOk,
    // before any handler of it sees the request: Guard(0x30000, channelCheck). The check runs under the
    // device's lock, so it only looks at the request.
    void Guard(uint32_t command, Check check);

    // For the next request only, ahead of the above. Several calls queue up.
    void Once(uint32_t command, Handler handler);
    // In place of status 13.
    void OnUnknown(Handler handler);
    // Takes every request, logins too, until it is called with null: Intercept(StaySilent()).
    void Intercept(Handler handler);

    // The next held connection of the command, to drive from the caller's thread.
    Connection& WaitForLink(uint32_t command, Duration timeout = kPatience) {
        return m_server.WaitForLink(command, timeout);
    }
    // Connects to a listening server at the device's own address.
    Connection& Dial(uint16_t port) { return m_server.Dial({Address(), port}); }
    // From now on the device reads a dialled or held connection, and handles its requests.
    void Serve(Connection& link) { m_server.Serve(link); }

    size_t LoginCount() const;
    // The session ID given out last.
    uint32_t LastSession() const;
    void ForgetLogins();

    void ResetConnections() { m_server.ResetConnections(); }
    // Switches the device off and on; it keeps its port and what it was taught. Not for a handler to call.
    void Stop();
    void Start() { m_server.Start(); }
    void Restart();
    // Switches the device off for good. Unlike Stop it doesn't hold the port, whose rebinding can fail
    // while another program's connection or a closing one still has it.
    void Shutdown();

private:
    void ServeConnection(Connection& link);
    Handler ChooseHandler(const Request& request, bool opensConnection);
    // Under the lock.
    Handler ChooseTaught(const Request& request, bool isLogin, bool opensConnection);
    void HandleLogin(const Request& request, Connection& link);
    void HandleLogout(const Request& request, Connection& link);
    uint32_t OpenSession();

    mutable std::mutex m_mutex;
    Identity m_identity;
    std::map<uint32_t, Handler> m_handlers;
    std::map<uint32_t, std::deque<Handler>> m_onceHandlers;
    std::map<uint32_t, Check> m_guards;
    Handler m_unknownHandler;
    Handler m_interceptor;
    std::set<uint32_t> m_sessions;
    uint32_t m_lastSession = 0x10000;
    std::atomic<uint32_t> m_challenges = 0;
    Server m_server;  // Last, so that its threads end before the rest goes.
};

}  // namespace quorvex::sim
