/*
 * Runs a WebSocket over an unencrypted TCP stream. The steps forward to beast_steps or to Beast
 * and report through done. The TLS step comes before the WebSocket handshake, and reads and writes
 * come after both.
 */
#include "engine/io/PlainWebSocketStream.h"

#include "engine/io/BeastWebSocketSteps.h"

#include <boost/beast/websocket.hpp>

namespace engine {

std::unique_ptr<WebSocketStream> MakePlainWebSocketStream(boost::asio::io_context& context)
{
    return std::make_unique<PlainWebSocketStream>(context);
}

PlainWebSocketStream::PlainWebSocketStream(boost::asio::io_context& context) : _stream(context) {}

boost::beast::tcp_stream& PlainWebSocketStream::Transport()
{
    return _stream.next_layer();
}

// Nothing to secure: the WebSocket handshake follows at once.
void PlainWebSocketStream::AsyncTlsHandshake(const std::string&, Done done)
{
    // Runs done before this call returns, not later from the event loop, so the caller's next step
    // is nested in this one.
    done({});
}

void PlainWebSocketStream::AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done)
{
    beast_steps::AsyncHandshake(_stream, hostHeader, target, std::move(done));
}

void PlainWebSocketStream::AsyncRead(boost::beast::flat_buffer& buffer, Done done)
{
    beast_steps::AsyncRead(_stream, buffer, std::move(done));
}

void PlainWebSocketStream::AsyncWriteText(boost::asio::const_buffer text, Done done)
{
    beast_steps::AsyncWriteText(_stream, text, std::move(done));
}

void PlainWebSocketStream::AsyncClose(const boost::beast::websocket::close_reason& reason, Done done)
{
    _stream.async_close(reason, std::move(done));
}

boost::beast::websocket::close_reason PlainWebSocketStream::Reason() const
{
    // Holds the peer's close code and text once its close frame has been received.
    return _stream.reason();
}

} // namespace engine
