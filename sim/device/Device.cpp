#include "sim/device/Device.h"

#include "sim/device/Ciphers.h"

namespace quorvex::sim {
namespace {

// Each request gets a copy of its handler. This makes the copies cheap, and lets them share their state.
Handler Share(Handler handler) {
    if (!handler) return nullptr;
    return [shared = std::make_shared<Handler>(std::move(handler))](
               const Request& request, Connection& link) { (*shared)(request, link); };
}

}  // namespace

Device::Device(Identity identity, const Endpoint& local)
    : m_identity(std::move(identity)),
      m_server([this](Connection& link) { ServeConnection(link); }, local,
               [this](const Request& request) { Log(request); }) {}

Identity Device::GetIdentity() const {
    const std::lock_guard lock(m_mutex);
    return m_identity;
}

void Device::SetIdentity(Identity identity) {
    const std::lock_guard lock(m_mutex);
    m_identity = std::move(identity);
}

void Device::On(uint32_t command, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[command] = Share(std::move(handler));
}

void Device::Reply(uint32_t command, uint32_t status, Wire body, uint32_t value) {
    On(command, Answer(status, std::move(body), value));
}

void Device::Store(uint32_t getCommand, uint32_t setCommand, Wire initial, size_t keySize) {
    const auto records = std::make_shared<std::map<Wire, Wire>>();
    On(getCommand, [=, this](const Request& request, Connection& link) {
        std::unique_lock lock(m_mutex);
        const Wire record = records->try_emplace(request.body.Slice(0, keySize), initial).first->second;
        lock.unlock();
        link.Reply(record);
    });
    On(setCommand, [=, this](const Request& request, Connection& link) {
        std::unique_lock lock(m_mutex);
        records->insert_or_assign(request.body.Slice(0, keySize), request.body.Slice(keySize));
        lock.unlock();
        link.Reply();
    });
}

void Device::Hold(uint32_t command, Wire body, uint32_t value) {
    On(command, [=](const Request&, Connection& link) {
        link.Reply(kStatusOk, body, value);
        link.HandOver();
    });
}

void Device::HoldUnanswered(uint32_t command) {
    On(command, [](const Request&, Connection& link) { link.HandOver(); });
}

void Device::Guard(uint32_t command, Check check) {
    const std::lock_guard lock(m_mutex);
    m_guards.insert_or_assign(command, std::move(check));
}

void Device::Once(uint32_t command, Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_onceHandlers[command].push_back(std::move(handler));
}

void Device::OnUnknown(Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_unknownHandler = Share(std::move(handler));
}

void Device::Intercept(Handler handler) {
    const std::lock_guard lock(m_mutex);
    m_interceptor = Share(std::move(handler));
}

size_t Device::LoginCount() const {
    const std::lock_guard lock(m_mutex);
    return m_sessions.size();
}

uint32_t Device::LastSession() const {
    const std::lock_guard lock(m_mutex);
    return m_lastSession;
}

void Device::ForgetLogins() {
    const std::lock_guard lock(m_mutex);
    m_sessions.clear();
}

void Device::Stop() {
    m_server.Stop();
    ForgetLogins();
}

void Device::Shutdown() {
    m_server.Shutdown();
    ForgetLogins();
}

void Device::Restart() {
    Stop();
    Start();
}

void Device::ServeConnection(Connection& link) {
    bool opensConnection = link.FirstRequest().header.empty();
    while (const auto request = link.ReadRequest(kForever)) {
        ChooseHandler(*request, opensConnection)(*request, link);
        if (link.IsHandedOver()) return;
        opensConnection = false;
    }
    link.WaitForClose(kForever);
}

Handler Device::ChooseHandler(const Request& request, bool opensConnection) {
    const std::lock_guard lock(m_mutex);
    if (m_interceptor) return m_interceptor;

    const bool isLogin = request.command == kLogin || request.command == kEncipheredLogin;
    const bool needsSession = m_identity.checksSessions && opensConnection && !isLogin && !request.isPush;
    if (needsSession && !m_sessions.contains(request.session)) return Answer(kStatusUnknownSession);

    // A refusal leaves the once handlers for the next request.
    if (const auto guard = m_guards.find(request.command); guard != m_guards.end() && opensConnection) {
        if (const uint32_t status = guard->second(request); status != kStatusOk) return Answer(status);
    }
    return ChooseTaught(request, isLogin, opensConnection);
}

Handler Device::ChooseTaught(const Request& request, bool isLogin, bool opensConnection) {
    if (auto& queue = m_onceHandlers[request.command]; !queue.empty()) {
        const Handler handler = std::move(queue.front());
        queue.pop_front();
        return handler;
    }
    if (const Handler& handler = m_handlers[request.command]) return handler;
    if (isLogin) return std::bind_front(&Device::HandleLogin, this);
    if (!opensConnection && !request.isPush) return StaySilent();
    if (request.command == kLogout) return std::bind_front(&Device::HandleLogout, this);
    if (request.command == kKeepAlive) return Answer();
    return m_unknownHandler ? m_unknownHandler : Answer(kStatusUnsupported);
}

void Device::HandleLogin(const Request& request, Connection& link) {
    const Identity identity = GetIdentity();
    const auto reply = [&](uint32_t status, const Wire& body = {}) {
        link.Reply(status, body, identity.version);
    };
    if (identity.form == LoginForm::Enciphered && request.command != kEncipheredLogin) {
        return reply(kStatusEncipherLogin);
    }

    Wire credentials = request.body;
    Wire challenge;
    if (identity.form == LoginForm::Challenge) {
        // The peer uses it as a text, so it must hold no zero.
        challenge = Text(Base64(Pattern(24, ++m_challenges)));
        reply(kStatusChallenge, Text(Base64(challenge)));
        const auto response = link.ReadRequest();
        if (!response) return;
        credentials = response->body;
    }
    if (identity.checksCredentials && credentials != ExpectedCredentials(identity, challenge)) {
        return reply(kStatusWrongPassword);
    }
    reply(kStatusOk, LoginReplyBody(identity, OpenSession()));
}

uint32_t Device::OpenSession() {
    const std::lock_guard lock(m_mutex);
    m_sessions.insert(++m_lastSession);
    return m_lastSession;
}

void Device::HandleLogout(const Request& request, Connection& link) {
    std::unique_lock lock(m_mutex);
    m_sessions.erase(request.session);
    lock.unlock();
    link.Reply();
}

}  // namespace quorvex::sim
