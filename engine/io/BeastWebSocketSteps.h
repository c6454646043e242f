#pragma once

#include "engine/io/WebSocketStream.h"

#include <boost/beast/websocket/stream.hpp>

// The WebSocket steps both transports share, as templates over the stream
// type; only the stream kinds' own source files include this.
namespace engine::beast_steps {

template <typename Stream>
void AsyncHandshake(Stream& stream, const std::string& hostHeader, const std::string& target, WebSocketStream::Done done)
{
    namespace websocket = boost::beast::websocket;
    // Also bounds the close handshake.
    stream.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::client));
    stream.async_handshake(hostHeader, target, std::move(done));
}

template <typename Stream>
void AsyncRead(Stream& stream, boost::beast::flat_buffer& buffer, WebSocketStream::Done done)
{
    stream.async_read(buffer, [done = std::move(done)](const boost::system::error_code& error, std::size_t) {
        done(error);
    });
}

template <typename Stream>
void AsyncWriteText(Stream& stream, boost::asio::const_buffer text, WebSocketStream::Done done)
{
    stream.text(true);
    stream.async_write(text, [done = std::move(done)](const boost::system::error_code& error, std::size_t) {
        done(error);
    });
}

} // namespace engine::beast_steps
