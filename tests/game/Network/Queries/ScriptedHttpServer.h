#pragma once
// A plain HTTP server on 127.0.0.1 for request-manager tests: it records every
// request and answers each with the next scripted reply (or the default one).
// A reply can also hang, never answering, so that the client times out.

#include "game/Network/Queries/HttpScript.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class ScriptedHttpServer : public HttpScript {
public:
    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

private:
    void AcceptLoop();
    void Serve(const std::shared_ptr<boost::asio::ip::tcp::socket>& socket);

    boost::asio::io_context _context;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptThread;
};

} // namespace test
