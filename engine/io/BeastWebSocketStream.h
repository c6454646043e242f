#pragma once

#include "engine/io/WebSocketStream.h"
#include "engine/io/WebSocketTransport.h"

#include <boost/beast/websocket/stream.hpp>

#include <memory>
#include <string>
#include <utility>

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
    // The transport as Beast's WebSocket layer wants its next layer: an
    // asynchronous stream whose operations take any handler and buffers,
    // here erased before they reach the transport.
    class Layer {
    public:
        using executor_type = boost::beast::tcp_stream::executor_type;

        explicit Layer(std::unique_ptr<WebSocketTransport> transport) : _transport(std::move(transport)) {}

        WebSocketTransport& Transport() { return *_transport; }

        executor_type get_executor() { return _transport->Lowest().get_executor(); }

        template <typename MutableBuffers, typename ReadHandler>
        void async_read_some(const MutableBuffers& buffers, ReadHandler&& handler)
        {
            _transport->AsyncReadSome(
                WebSocketTransport::ReadBuffers(buffers), WebSocketTransport::Handler(std::forward<ReadHandler>(handler)));
        }

        template <typename ConstBuffers, typename WriteHandler>
        void async_write_some(const ConstBuffers& buffers, WriteHandler&& handler)
        {
            _transport->AsyncWriteSome(
                WebSocketTransport::WriteBuffers(buffers), WebSocketTransport::Handler(std::forward<WriteHandler>(handler)));
        }

        // Found by the WebSocket layer's closing handshake.
        template <typename TeardownHandler>
        friend void async_teardown(boost::beast::role_type role, Layer& layer, TeardownHandler&& handler)
        {
            layer._transport->AsyncTeardown(role,
                WebSocketTransport::Handler([handler = std::forward<TeardownHandler>(handler)](
                                                const boost::system::error_code& error, std::size_t) mutable {
                    std::move(handler)(error);
                }));
        }

        // Found by the WebSocket layer when its timeout expires.
        friend void beast_close_socket(Layer& layer) { layer._transport->Lowest().close(); }

    private:
        std::unique_ptr<WebSocketTransport> _transport;
    };

    // Compressed messages are never offered, so their code is left out.
    boost::beast::websocket::stream<Layer, false> _stream;
};

} // namespace engine
