#pragma once
// A TCP push server for tests, on the client's own event loop so that frames
// stepped by hand also drive it: it records what each connection wrote, answers
// "ping" lines with a "pong" frame when asked to, and sends, drops and refuses
// connections on command.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class FakePushServer {
public:
    // Listens on a free loopback port.
    explicit FakePushServer(boost::asio::io_context& context);
    ~FakePushServer();
    FakePushServer(const FakePushServer&) = delete;
    FakePushServer& operator=(const FakePushServer&) = delete;

    static std::string Frame(std::string_view body);

    std::uint16_t Port() const { return _port; }
    int Connections() const { return static_cast<int>(_sessions.size()); }
    // What connection `index` (0 = first) has written so far.
    std::string Received(int index) const;
    std::string LastReceived() const { return Received(Connections() - 1); }

    // To the newest connection.
    void Send(std::string bytes);
    // Ends the newest connection from the server's side.
    void DropConnection();
    // Stops accepting and ends every connection; Listen() opens the same port again.
    void Stop();
    void Listen();

    bool AnswerPings = true;

private:
    struct Session;

    void Accept();

    boost::asio::io_context& _context;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    std::vector<std::shared_ptr<Session>> _sessions;
};

} // namespace test
