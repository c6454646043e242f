/*
 * Runs the WebSocket protocol over a transport supplied by the caller and reports each finished
 * step through a Done callback. The calls have an order: connect the lowest layer obtained from
 * Transport, do the TLS handshake if the transport needs one, then the WebSocket handshake, and
 * after that read, write and close. The calls return before their work is done, so this object has
 * to outlive the steps it has started.
 */
#include "engine/io/BeastWebSocketStream.h"

#include <boost/beast/websocket.hpp>

namespace engine {

std::unique_ptr<WebSocketStream> MakeWebSocketStream(std::unique_ptr<WebSocketTransport> transport)
{
    return std::make_unique<BeastWebSocketStream>(std::move(transport));
}

BeastWebSocketStream::BeastWebSocketStream(std::unique_ptr<WebSocketTransport> transport) : _stream(std::move(transport)) {}

boost::beast::tcp_stream& BeastWebSocketStream::Transport()
{
    // Reaches through the WebSocket stream and the layer adapter to the TCP stream at the bottom,
    // where connecting and TCP timeouts are handled.
    return _stream.next_layer().Transport().Lowest();
}

void BeastWebSocketStream::AsyncTlsHandshake(const std::string& host, Done done)
{
    // Goes straight to the transport, since the WebSocket stream takes no part in TLS.
    _stream.next_layer().Transport().AsyncTlsHandshake(host, std::move(done));
}

void BeastWebSocketStream::AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done)
{
    namespace websocket = boost::beast::websocket;
    // Also bounds the close handshake.
    _stream.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::client));
    // The timeout option is set before this call so that it covers the opening handshake as well.
    _stream.async_handshake(hostHeader, target, std::move(done));
}

void BeastWebSocketStream::AsyncRead(boost::beast::flat_buffer& buffer, Done done)
{
    // Completes after one whole message, which is appended to the buffer, so the caller consumes
    // the old bytes between reads. The byte count is dropped because the buffer's size tells it.
    // Beast allows one outstanding read at a time.
    _stream.async_read(buffer, [done = std::move(done)](const boost::system::error_code& error, std::size_t) {
        done(error);
    });
}

void BeastWebSocketStream::AsyncWriteText(boost::asio::const_buffer text, Done done)
{
    _stream.text(true);
    // The buffer is a view: its bytes must stay alive and unchanged until done runs, and the next
    // write must wait until then.
    _stream.async_write(text, [done = std::move(done)](const boost::system::error_code& error, std::size_t) {
        done(error);
    });
}

void BeastWebSocketStream::AsyncClose(const boost::beast::websocket::close_reason& reason, Done done)
{
    _stream.async_close(reason, std::move(done));
}

boost::beast::websocket::close_reason BeastWebSocketStream::Reason() const
{
    // Holds what the peer sent in its close frame, so it has meaning once a read has ended with
    // the closed error.
    return _stream.reason();
}

} // namespace engine
