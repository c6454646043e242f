#pragma once
// A plain ws:// server for tests, on the client's own event loop: it records
// the address of every opened connection and sends, closes (with a code) or
// drops connections on command.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

class FakeWebSocketServer {
public:
    explicit FakeWebSocketServer(boost::asio::io_context& context);
    ~FakeWebSocketServer();
    FakeWebSocketServer(const FakeWebSocketServer&) = delete;
    FakeWebSocketServer& operator=(const FakeWebSocketServer&) = delete;

    std::uint16_t Port() const { return _port; }
    // Connections whose opening handshake completed, in order.
    int Connections() const { return static_cast<int>(_sessions.size()); }
    // The request target, such as "/push/msub?id=a,b".
    std::string Target(int index) const;
    bool IsOpen(int index) const;
    int OpenConnections() const;

    void Send(int index, const std::string& text);
    // A close handshake with this code.
    void Close(int index, std::uint16_t code);
    // Ends the TCP connection without a close handshake.
    void Drop(int index);

private:
    struct Session;

    void Accept();

    boost::asio::io_context& _context;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    std::vector<std::shared_ptr<Session>> _sessions;
};

} // namespace test
