/*
 * Accepts loopback connections one after another and passes each socket to the callback. The port
 * has to be bound before accepting starts, and the object must outlive the pending accept, whose
 * handler holds a plain pointer to it.
 */
#include "tools/devserver/Listener.h"

#include "engine/core/Log.h"

#include <boost/asio/error.hpp>

namespace devserver {

using boost::asio::ip::tcp;

Listener::Listener(boost::asio::io_context& io, OnAccept onAccept)
    : _acceptor(io)
    , _onAccept(std::move(onAccept))
{
}

std::uint16_t Listener::Listen(std::uint16_t port)
{
    const tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    return _acceptor.local_endpoint().port();
}

void Listener::Start()
{
    Accept();
}

void Listener::Accept()
{
    _acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        // Closing the acceptor cancels the pending accept with this error; accepting again would
        // keep the handler going on a closed acceptor.
        if (error == boost::asio::error::operation_aborted) {
            return;
        }
        if (error) {
            engine::Log::Write(engine::LogLevel::Warning, "[devserver] accept failed: " + error.message());
        } else {
            _onAccept(std::move(socket));
        }
        // Any other failure is only logged, so one bad connection does not end the accepting.
        Accept();
    });
}

} // namespace devserver
