#pragma once

#include <fmt/core.h>
#include <httplib.h>

namespace plinkwood {

// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : m_server(server)
        , m_port(server.bind_to_any_port("127.0.0.1"))
        , m_thread([&server] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Listening() { m_server.stop(); }

    std::string address() const { return fmt::format("127.0.0.1:{}", m_port); }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

}
