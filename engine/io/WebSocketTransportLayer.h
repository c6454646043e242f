#pragma once

#include "engine/io/WebSocketTransport.h"

#include <boost/beast/core/role.hpp>

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// A transport as Beast's WebSocket layer wants its next layer: an asynchronous
// stream whose operations take any handler and buffers, erased here before
// they reach the transport, so `websocket::stream<WebSocketTransportLayer>`
// instantiates the transport's operations for none of its own handlers.
class WebSocketTransportLayer {
public:
    using executor_type = boost::beast::tcp_stream::executor_type;

    explicit WebSocketTransportLayer(std::unique_ptr<WebSocketTransport> transport) : _transport(std::move(transport)) {}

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
    friend void async_teardown(boost::beast::role_type role, WebSocketTransportLayer& layer, TeardownHandler&& handler)
    {
        layer._transport->AsyncTeardown(role,
            WebSocketTransport::Handler([handler = std::forward<TeardownHandler>(handler)](
                                            const boost::system::error_code& error, std::size_t) mutable {
                std::move(handler)(error);
            }));
    }

    // Found by the WebSocket layer when its timeout expires.
    friend void beast_close_socket(WebSocketTransportLayer& layer) { layer._transport->Lowest().close(); }

private:
    std::unique_ptr<WebSocketTransport> _transport;
};

} // namespace engine
