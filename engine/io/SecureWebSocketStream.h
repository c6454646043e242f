#pragma once

#include "engine/io/WebSocketStream.h"

#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine {

// Its reading and writing compile in a file of their own
// (SecureWebSocketStream.Transfer.cpp): with the TLS layer under them, the
// stream's templates are too heavy for one translation unit.
class SecureWebSocketStream final : public WebSocketStream {
public:
    SecureWebSocketStream(boost::asio::io_context& context, boost::asio::ssl::context& tls);

    boost::beast::tcp_stream& Transport() override;
    void AsyncTlsHandshake(const std::string& host, Done done) override;
    void AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done) override;
    void AsyncRead(boost::beast::flat_buffer& buffer, Done done) override;
    void AsyncWriteText(boost::asio::const_buffer text, Done done) override;
    void AsyncClose(const boost::beast::websocket::close_reason& reason, Done done) override;
    boost::beast::websocket::close_reason Reason() const override;

private:
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>> _stream;
};

} // namespace engine
