#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A WebSocket stream over a plain or a TLS transport, behind one small
// interface: each kind instantiates Beast's heavy stream templates in a source
// file of its own, so neither compiles with the other or with the client.
class WebSocketStream {
public:
    using Done = std::function<void(const boost::system::error_code&)>;

    virtual ~WebSocketStream() = default;

    virtual boost::beast::tcp_stream& Transport() = 0;
    // A plain stream has no TLS step and calls `done` at once.
    virtual void AsyncTlsHandshake(const std::string& host, Done done) = 0;
    virtual void AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done) = 0;
    virtual void AsyncRead(boost::beast::flat_buffer& buffer, Done done) = 0;
    virtual void AsyncWriteText(boost::asio::const_buffer text, Done done) = 0;
    virtual void AsyncClose(const boost::beast::websocket::close_reason& reason, Done done) = 0;
    virtual boost::beast::websocket::close_reason Reason() const = 0;
};

std::unique_ptr<WebSocketStream> MakePlainWebSocketStream(boost::asio::io_context& context);
std::unique_ptr<WebSocketStream> MakeSecureWebSocketStream(boost::asio::io_context& context, boost::asio::ssl::context& tls);

} // namespace engine
