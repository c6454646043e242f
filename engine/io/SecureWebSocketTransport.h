/*
 * Declares the encrypted transport: Lowest() reaches the TCP stream to connect, and the TLS
 * handshake must be done before the first read or write.
 */
#pragma once

#include "engine/io/WebSocketTransport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace engine {

// A WebSocket's bytes over TLS over TCP.
class SecureWebSocketTransport final : public WebSocketTransport {
public:
    // The TLS session takes its verify mode from the context when it is built, so that must be set
    // beforehand.
    SecureWebSocketTransport(boost::asio::io_context& context, boost::asio::ssl::context& tls);

    boost::beast::tcp_stream& Lowest() override;
    void AsyncTlsHandshake(const std::string& host, WebSocketStream::Done done) override;
    void AsyncReadSome(const ReadBuffers& buffers, Handler handler) override;
    void AsyncWriteSome(const WriteBuffers& buffers, Handler handler) override;
    void AsyncTeardown(boost::beast::role_type role, Handler handler) override;

private:
    boost::beast::ssl_stream<boost::beast::tcp_stream> _stream;
};

} // namespace engine
