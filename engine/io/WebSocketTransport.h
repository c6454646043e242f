#pragma once

#include "engine/io/WebSocketStream.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The bytes under a WebSocket: a TCP connection, plain or under TLS. The
// WebSocket layer reaches it through this small interface, so that Beast's
// heavy WebSocket templates are instantiated once, not once per transport;
// each transport in turn instantiates its own operations for one handler type.
class WebSocketTransport {
public:
    // The completion of a read, a write or a teardown, with the bytes it
    // moved. Move-only, as the WebSocket layer's operations are.
    class Handler {
    public:
        template <typename Function>
            requires(!std::is_same_v<std::decay_t<Function>, Handler>)
        explicit Handler(Function function) : _held(std::make_unique<Held<Function>>(std::move(function)))
        {
        }

        void operator()(const boost::system::error_code& error, std::size_t bytes)
        {
            // Runs once: the held function goes with the call.
            auto held = std::move(_held);
            held->Call(error, bytes);
        }

    private:
        struct Callable {
            virtual ~Callable() = default;
            virtual void Call(const boost::system::error_code& error, std::size_t bytes) = 0;
        };

        template <typename Function>
        struct Held final : Callable {
            explicit Held(Function function) : Called(std::move(function)) {}

            void Call(const boost::system::error_code& error, std::size_t bytes) override
            {
                std::move(Called)(error, bytes);
            }

            Function Called;
        };

        std::unique_ptr<Callable> _held;
    };

    // The first non-empty buffers of a sequence, at most `Capacity` of them:
    // like a socket's scatter-gather limit, a read or a write of some bytes
    // may stop before the rest, and the caller goes on from there.
    template <typename Buffer>
    class Buffers {
    public:
        static constexpr std::size_t Capacity = 16;

        template <typename Sequence>
        explicit Buffers(const Sequence& sequence)
        {
            const auto last = boost::asio::buffer_sequence_end(sequence);
            for (auto it = boost::asio::buffer_sequence_begin(sequence); it != last && _count < Capacity; ++it) {
                Buffer buffer(*it);
                if (buffer.size() > 0) {
                    _items[_count++] = buffer;
                }
            }
        }

        const Buffer* begin() const { return _items.data(); }
        const Buffer* end() const { return _items.data() + _count; }

    private:
        std::array<Buffer, Capacity> _items{};
        std::size_t _count = 0;
    };

    using ReadBuffers = Buffers<boost::asio::mutable_buffer>;
    using WriteBuffers = Buffers<boost::asio::const_buffer>;

    virtual ~WebSocketTransport() = default;

    // The TCP connection at the bottom, which the client connects and closes.
    virtual boost::beast::tcp_stream& Lowest() = 0;
    // A plain transport has no TLS step and calls `done` at once.
    virtual void AsyncTlsHandshake(const std::string& host, WebSocketStream::Done done) = 0;
    virtual void AsyncReadSome(const ReadBuffers& buffers, Handler handler) = 0;
    virtual void AsyncWriteSome(const WriteBuffers& buffers, Handler handler) = 0;
    // Ends the connection once the closing handshake is over, as the role does.
    virtual void AsyncTeardown(boost::beast::role_type role, Handler handler) = 0;
};

// The WebSocket protocol over `transport` (BeastWebSocketStream).
std::unique_ptr<WebSocketStream> MakeWebSocketStream(std::unique_ptr<WebSocketTransport> transport);

} // namespace engine
