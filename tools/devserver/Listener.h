#pragma once
// Accepts TCP connections on a loopback port and hands each to a callback.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>

namespace devserver {

class Listener {
public:
    using OnAccept = std::function<void(boost::asio::ip::tcp::socket)>;

    Listener(boost::asio::io_context& io, OnAccept onAccept);

    // Binds 127.0.0.1:port (0 picks a free port) and returns the bound port.
    // Throws boost::system::system_error when the port cannot be taken.
    std::uint16_t Listen(std::uint16_t port);

    void Start();

private:
    void Accept();

    boost::asio::ip::tcp::acceptor _acceptor;
    OnAccept _onAccept;
};

} // namespace devserver
