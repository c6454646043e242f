/*
 * Runs a WebSocket over TLS over TCP. Once the TCP stream from Transport() is connected,
 * AsyncTlsHandshake must finish before AsyncHandshake starts, since the WebSocket upgrade already
 * travels encrypted. The steps report through done.
 */
#include "engine/io/SecureWebSocketStream.h"

#include "engine/io/BeastWebSocketSteps.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {

namespace {

bool IsIpAddress(const std::string& host)
{
    boost::system::error_code error;
    // The overload with an error code makes a host name an ordinary false instead of an exception.
    boost::asio::ip::make_address(host, error);
    return !error;
}

} // namespace

std::unique_ptr<WebSocketStream> MakeSecureWebSocketStream(boost::asio::io_context& context, boost::asio::ssl::context& tls)
{
    return std::make_unique<SecureWebSocketStream>(context, tls);
}

SecureWebSocketStream::SecureWebSocketStream(boost::asio::io_context& context, boost::asio::ssl::context& tls)
    : _stream(context, tls)
{
}

boost::beast::tcp_stream& SecureWebSocketStream::Transport()
{
    // Goes down through both the WebSocket and the TLS layer; next_layer() alone would stop at
    // TLS.
    return boost::beast::get_lowest_layer(_stream);
}

// The server must prove it is the host named in the address, by name or by IP address.
void SecureWebSocketStream::AsyncTlsHandshake(const std::string& host, Done done)
{
    namespace ssl = boost::asio::ssl;
    auto& tls = _stream.next_layer();
    // The server name extension of TLS carries host names only, so it is left out for a literal IP
    // address.
    if (!IsIpAddress(host)) {
        SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
    }
    // Must be set before the handshake starts, because the certificate is checked during it.
    tls.set_verify_callback(ssl::host_name_verification(host));
    tls.async_handshake(ssl::stream_base::client, std::move(done));
}

void SecureWebSocketStream::AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done)
{
    beast_steps::AsyncHandshake(_stream, hostHeader, target, std::move(done));
}

void SecureWebSocketStream::AsyncClose(const boost::beast::websocket::close_reason& reason, Done done)
{
    _stream.async_close(reason, std::move(done));
}

boost::beast::websocket::close_reason SecureWebSocketStream::Reason() const
{
    return _stream.reason();
}

} // namespace engine
