/*
 * Carries the bytes of a WebSocket over plain TCP, under the stream that MakeWebSocketStream
 * returns. The io_context constructor makes an unconnected stream, while the socket constructor
 * takes over an existing socket. Reads, writes and teardown go to that stream and complete through
 * their handler.
 */
#include "engine/io/PlainWebSocketTransport.h"

namespace engine {

std::unique_ptr<WebSocketStream> MakePlainWebSocketStream(boost::asio::io_context& context)
{
    return MakeWebSocketStream(std::make_unique<PlainWebSocketTransport>(context));
}

PlainWebSocketTransport::PlainWebSocketTransport(boost::asio::io_context& context) : _stream(context) {}

PlainWebSocketTransport::PlainWebSocketTransport(boost::asio::ip::tcp::socket socket) : _stream(std::move(socket)) {}

boost::beast::tcp_stream& PlainWebSocketTransport::Lowest()
{
    return _stream;
}

// Nothing to secure: the WebSocket handshake follows at once.
void PlainWebSocketTransport::AsyncTlsHandshake(const std::string&, WebSocketStream::Done done)
{
    done({});
}

void PlainWebSocketTransport::AsyncReadSome(const ReadBuffers& buffers, Handler handler)
{
    _stream.async_read_some(buffers, std::move(handler));
}

void PlainWebSocketTransport::AsyncWriteSome(const WriteBuffers& buffers, Handler handler)
{
    _stream.async_write_some(buffers, std::move(handler));
}

void PlainWebSocketTransport::AsyncTeardown(boost::beast::role_type role, Handler handler)
{
    // Beast's teardown reports only an error, so a byte count of 0 is added to fit Handler, which
    // reads and writes share.
    boost::beast::async_teardown(role, _stream,
        [handler = std::move(handler)](const boost::system::error_code& error) mutable { handler(error, 0); });
}

} // namespace engine
