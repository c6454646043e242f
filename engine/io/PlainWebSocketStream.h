/*
 * Implements WebSocketStream with a Beast WebSocket stream placed directly on a TCP stream, so the
 * TLS step is present but has nothing to do.
 */
#pragma once

#include "engine/io/WebSocketStream.h"

#include <boost/beast/websocket/stream.hpp>

namespace engine {

class PlainWebSocketStream final : public WebSocketStream {
public:
    explicit PlainWebSocketStream(boost::asio::io_context& context);

    boost::beast::tcp_stream& Transport() override;
    void AsyncTlsHandshake(const std::string& host, Done done) override;
    void AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done) override;
    void AsyncRead(boost::beast::flat_buffer& buffer, Done done) override;
    // A const_buffer holds only a pointer and a size, so the memory of the text must stay valid
    // until done runs.
    void AsyncWriteText(boost::asio::const_buffer text, Done done) override;
    void AsyncClose(const boost::beast::websocket::close_reason& reason, Done done) override;
    boost::beast::websocket::close_reason Reason() const override;

private:
    boost::beast::websocket::stream<boost::beast::tcp_stream> _stream;
};

} // namespace engine
