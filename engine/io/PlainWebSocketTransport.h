/*
 * Declares the unencrypted transport, which starts from an io_context or from an accepted socket
 * and gives access to its TCP stream through Lowest().
 */
#pragma once

#include "engine/io/WebSocketTransport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace engine {

// A WebSocket's bytes straight over TCP.
class PlainWebSocketTransport final : public WebSocketTransport {
public:
    // Only ties the stream to the context; no connection is made here.
    explicit PlainWebSocketTransport(boost::asio::io_context& context);
    // A connection a server has accepted.
    explicit PlainWebSocketTransport(boost::asio::ip::tcp::socket socket);

    boost::beast::tcp_stream& Lowest() override;
    void AsyncTlsHandshake(const std::string& host, WebSocketStream::Done done) override;
    // The buffers describe memory that they do not own, which must stay valid until the handler
    // runs.
    void AsyncReadSome(const ReadBuffers& buffers, Handler handler) override;
    void AsyncWriteSome(const WriteBuffers& buffers, Handler handler) override;
    void AsyncTeardown(boost::beast::role_type role, Handler handler) override;

private:
    boost::beast::tcp_stream _stream;
};

} // namespace engine
