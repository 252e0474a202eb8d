#pragma once

#include <list>
#include <thread>

#include "sim/device/Connection.h"

namespace quorvex::sim {

// A TCP server that gives each connection a thread. It knows no protocol, so it also stands in for the
// servers that are not devices.
class Server {
public:
    // The connection is hung up when this returns, unless it was handed over.
    using Service = std::function<void(Connection& link)>;

    explicit Server(Service service, const Endpoint& local = {}, Connection::Observer onRequest = {});
    ~Server();

    const char* Address() const { return m_local.address.c_str(); }
    uint16_t Port() const { return m_local.port; }

    // Ends every connection and refuses new ones, but keeps the port for Start. Not for a service to call.
    void Stop();
    void Start();
    // Ends every connection and gives the port up, for a server that won't start again.
    void Shutdown();
    void ResetConnections();

    // A connection to someone else, for the caller to drive. It lasts as long as the server.
    Connection& Dial(const Endpoint& peer);
    // Runs the service on a dialled or handed-over connection.
    void Serve(Connection& link);
    // The oldest handed-over connection that began with the command. It lasts as long as the server.
    Connection& WaitForLink(uint32_t command, Duration timeout);

private:
    struct Worker {
        std::shared_ptr<Connection> link;
        std::thread thread;
        std::atomic<bool> done = false;
    };

    void AcceptConnections();
    void Spawn(std::shared_ptr<Connection> link);
    void Work(const std::shared_ptr<Connection>& link);
    void EndConnections(void (Connection::*end)());

    const Service m_service;
    const Connection::Observer m_onRequest;
    Endpoint m_local;
    std::optional<Socket> m_listener;
    std::atomic<bool> m_running = false;
    std::thread m_acceptor;

    std::mutex m_mutex;
    std::condition_variable m_handedOver;
    std::list<Worker> m_workers;
    std::vector<std::shared_ptr<Connection>> m_kept;
    std::vector<Connection*> m_unclaimed;
};

}  // namespace quorvex::sim
