#include "sim/device/Server.h"

#include <algorithm>
#include <cstdio>

namespace quorvex::sim {

Server::Server(Service service, const Endpoint& local, Connection::Observer onRequest)
    : m_service(std::move(service)),
      m_onRequest(std::move(onRequest)),
      m_local(local),
      m_listener(Socket::Tcp(local)) {
    m_local.port = m_listener->Port();
    Start();
}

Server::~Server() {
    Shutdown();
}

void Server::Start() {
    if (m_running) return;
    m_listener->Listen();
    m_running = true;
    m_acceptor = std::thread([this] { AcceptConnections(); });
}

void Server::Stop() {
    Shutdown();
    m_listener.emplace(Socket::Tcp(m_local));
}

void Server::Shutdown() {
    m_running = false;
    m_listener->Close();
    if (m_acceptor.joinable()) m_acceptor.join();
    EndConnections(&Connection::HangUp);

    std::unique_lock lock(m_mutex);
    std::list<Worker> workers = std::move(m_workers);
    m_workers.clear();
    lock.unlock();
    for (Worker& worker : workers) {
        worker.thread.join();
    }
}

void Server::ResetConnections() {
    EndConnections(&Connection::Reset);
}

void Server::EndConnections(void (Connection::*end)()) {
    const std::lock_guard lock(m_mutex);
    for (const Worker& worker : m_workers) {
        std::invoke(end, worker.link);
    }
    for (const auto& link : m_kept) {
        std::invoke(end, link);
    }
}

void Server::AcceptConnections() {
    while (m_running) {
        if (auto socket = m_listener->Accept(kForever)) {
            Spawn(std::make_shared<Connection>(std::move(*socket), m_onRequest));
        } else if (m_running) {
            std::this_thread::sleep_for(Duration(1));  // Out of descriptors, most likely.
        }
    }
}

void Server::Spawn(std::shared_ptr<Connection> link) {
    const std::lock_guard lock(m_mutex);
    if (!m_running) return link->HangUp();
    m_workers.remove_if([](Worker& worker) {
        if (worker.done) worker.thread.join();
        return !worker.thread.joinable();
    });
    Worker& worker = m_workers.emplace_back();
    worker.link = std::move(link);
    worker.thread = std::thread([this, &worker] {
        Work(worker.link);
        worker.done = true;
    });
}

void Server::Work(const std::shared_ptr<Connection>& link) {
    try {
        m_service(*link);
    } catch (const std::exception& error) {
        if (m_running) std::fprintf(stderr, "simulated device: %s\n", error.what());
    }
    if (!link->TakeHandOver()) return link->HangUp();
    const std::lock_guard lock(m_mutex);
    m_kept.push_back(link);
    m_unclaimed.push_back(link.get());
    m_handedOver.notify_all();
}

Connection& Server::Dial(const Endpoint& peer) {
    auto link = std::make_shared<Connection>(Socket::Connect(peer), m_onRequest);
    const std::lock_guard lock(m_mutex);
    if (!m_running) link->HangUp();
    return *m_kept.emplace_back(std::move(link));
}

void Server::Serve(Connection& link) {
    // Such a connection is among the kept ones, which outlive every worker.
    Spawn(std::shared_ptr<Connection>(&link, [](Connection*) {}));
}

Connection& Server::WaitForLink(uint32_t command, Duration timeout) {
    std::unique_lock lock(m_mutex);
    auto found = m_unclaimed.end();
    const bool came = m_handedOver.wait_for(lock, timeout, [&] {
        found = std::find_if(m_unclaimed.begin(), m_unclaimed.end(),
                             [&](Connection* link) { return link->FirstRequest().command == command; });
        return found != m_unclaimed.end();
    });
    if (!came) throw NeverHappened("no link " + CommandName(command) + " was opened and held");
    Connection& link = **found;
    m_unclaimed.erase(found);
    return link;
}

}  // namespace quorvex::sim
