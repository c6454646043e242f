/*
 * Carries the bytes of a WebSocket through TLS, under the stream that MakeWebSocketStream returns.
 * The TCP stream from Lowest() has to be connected first, then AsyncTlsHandshake must complete
 * before bytes are read or written. Teardown comes last.
 */
#include "engine/io/SecureWebSocketTransport.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {

namespace {

bool IsIpAddress(const std::string& host)
{
    boost::system::error_code error;
    // Does not throw for a host name: the failed parse only sets the error.
    boost::asio::ip::make_address(host, error);
    return !error;
}

} // namespace

std::unique_ptr<WebSocketStream> MakeSecureWebSocketStream(boost::asio::io_context& context, boost::asio::ssl::context& tls)
{
    return MakeWebSocketStream(std::make_unique<SecureWebSocketTransport>(context, tls));
}

SecureWebSocketTransport::SecureWebSocketTransport(boost::asio::io_context& context, boost::asio::ssl::context& tls)
    : _stream(context, tls)
{
}

boost::beast::tcp_stream& SecureWebSocketTransport::Lowest()
{
    // TLS is the outermost layer here, so one step down is already TCP.
    return _stream.next_layer();
}

// The server must prove it is the host named in the address, by name or by IP address.
void SecureWebSocketTransport::AsyncTlsHandshake(const std::string& host, WebSocketStream::Done done)
{
    namespace ssl = boost::asio::ssl;
    // An IP address is not allowed in the TLS server name extension, which lets a server with
    // several names choose its certificate.
    if (!IsIpAddress(host)) {
        SSL_set_tlsext_host_name(_stream.native_handle(), host.c_str());
    }
    // The check runs inside the handshake, so the callback has to be in place before it starts.
    _stream.set_verify_callback(ssl::host_name_verification(host));
    _stream.async_handshake(ssl::stream_base::client, std::move(done));
}

void SecureWebSocketTransport::AsyncReadSome(const ReadBuffers& buffers, Handler handler)
{
    _stream.async_read_some(buffers, std::move(handler));
}

void SecureWebSocketTransport::AsyncWriteSome(const WriteBuffers& buffers, Handler handler)
{
    _stream.async_write_some(buffers, std::move(handler));
}

void SecureWebSocketTransport::AsyncTeardown(boost::beast::role_type role, Handler handler)
{
    // Closes the TLS session as well as TCP. The 0 stands in for the byte count that Handler
    // expects and a teardown does not have.
    boost::beast::async_teardown(role, _stream,
        [handler = std::move(handler)](const boost::system::error_code& error) mutable { handler(error, 0); });
}

} // namespace engine
