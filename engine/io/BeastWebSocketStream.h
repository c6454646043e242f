#pragma once

#include "engine/io/WebSocketStream.h"
#include "engine/io/WebSocketTransportLayer.h"

#include <boost/beast/websocket/stream.hpp>

#include <memory>
#include <string>

namespace engine {

// The WebSocket protocol over either transport: Beast's stream and its
// operations are instantiated here once, over the transport's interface.
class BeastWebSocketStream final : public WebSocketStream {
public:
    explicit BeastWebSocketStream(std::unique_ptr<WebSocketTransport> transport);

    boost::beast::tcp_stream& Transport() override;
    void AsyncTlsHandshake(const std::string& host, Done done) override;
    void AsyncHandshake(const std::string& hostHeader, const std::string& target, Done done) override;
    void AsyncRead(boost::beast::flat_buffer& buffer, Done done) override;
    void AsyncWriteText(boost::asio::const_buffer text, Done done) override;
    void AsyncClose(const boost::beast::websocket::close_reason& reason, Done done) override;
    boost::beast::websocket::close_reason Reason() const override;

private:
    // Compressed messages are never offered, so their code is left out.
    boost::beast::websocket::stream<WebSocketTransportLayer, false> _stream;
};

} // namespace engine
