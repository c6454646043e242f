/*
 * Gives tests blocking reads with a time limit over asynchronous sockets: each read starts one
 * operation, runs the client's io_context until it finishes or time runs out, and cancels what is
 * left. PushClient gathers bytes in Pending and cuts frames from it, while WebSocketClient lets
 * Beast assemble the messages.
 */
#include "integration/DevServerWire.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <array>

namespace devserver_wire {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

} // namespace

struct PushClient::Connection {
    asio::io_context Io;
    tcp::socket Socket{Io};
    std::string Pending;
    bool Closed = false;

    // A frame is "$", the body's length in decimal, CRLF and the body. For "$5\r\nhello" lineEnd
    // is 2, so 9 bytes must be present; the body starts at 4 and all 9 are erased. An incomplete
    // frame stays in Pending for the next read, and bytes before the "$" are dropped with the
    // frame.
    std::optional<std::string> TakeFrame()
    {
        const auto start = Pending.find('$');
        const auto lineEnd = Pending.find("\r\n", start);
        if (start == std::string::npos || lineEnd == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t length = std::stoul(Pending.substr(start + 1, lineEnd - start - 1));
        if (Pending.size() < lineEnd + 2 + length) {
            return std::nullopt;
        }
        std::string body = Pending.substr(lineEnd + 2, length);
        Pending.erase(0, lineEnd + 2 + length);
        return body;
    }

    bool ReadMore(std::chrono::steady_clock::time_point deadline)
    {
        std::array<char, 4096> chunk{};
        bool got = false;
        Socket.async_read_some(asio::buffer(chunk), [&](boost::system::error_code error, std::size_t length) {
            Pending.append(chunk.data(), length);
            got = !error;
            // Cancellation or another error leaves this false, so a time-out is not taken for a
            // close.
            Closed = error == asio::error::eof;
        });
        // The context stops when it runs out of work; without a restart the next run would return
        // at once.
        Io.restart();
        Io.run_until(deadline);
        if (!Io.stopped()) {
            // The unfinished read still refers to chunk and got, so its handler must run before
            // they go out of scope.
            Socket.cancel();
            Io.restart();
            Io.run();
        }
        return got;
    }
};

PushClient::PushClient(std::uint16_t port)
    : _connection(std::make_unique<Connection>())
{
    _connection->Socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
}

PushClient::~PushClient() = default;

void PushClient::Send(const std::string& bytes)
{
    asio::write(_connection->Socket, asio::buffer(bytes));
}

std::optional<std::string> PushClient::ReadFrame(std::chrono::milliseconds timeout)
{
    // Fixed once, so a frame that arrives in several pieces does not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (auto frame = _connection->TakeFrame()) {
            return frame;
        }
        if (!_connection->ReadMore(deadline)) {
            return std::nullopt;
        }
    }
}

bool PushClient::WaitForClose(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Bytes read while waiting stay in Pending, where ReadFrame can still find them.
    while (_connection->ReadMore(deadline)) {
    }
    return _connection->Closed;
}

struct WebSocketClient::Connection {
    asio::io_context Io;
    websocket::stream<beast::tcp_stream> Ws{Io};
    beast::error_code Handshake;
};

WebSocketClient::WebSocketClient(std::uint16_t port, const std::string& target)
    : _connection(std::make_unique<Connection>())
{
    auto& ws = _connection->Ws;
    ws.next_layer().connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    ws.next_layer().expires_after(5s);
    ws.async_handshake("127.0.0.1", target, [this](beast::error_code error) { _connection->Handshake = error; });
    _connection->Io.run();
    _connection->Io.restart();
    // Lifts the handshake's limit, which would otherwise cut off reads after 5 seconds.
    ws.next_layer().expires_never();
}

WebSocketClient::~WebSocketClient() = default;

bool WebSocketClient::IsOpen() const
{
    // Tells how the handshake ended; a later close does not change it.
    return !_connection->Handshake;
}

std::optional<std::string> WebSocketClient::ReadMessage(std::chrono::milliseconds timeout)
{
    auto& io = _connection->Io;
    beast::flat_buffer buffer;
    std::optional<std::string> message;
    _connection->Ws.async_read(buffer, [&](beast::error_code error, std::size_t) {
        if (!error) {
            message = beast::buffers_to_string(buffer.data());
        }
    });
    io.restart();
    io.run_for(timeout);
    if (!io.stopped()) {
        beast::get_lowest_layer(_connection->Ws).cancel();
        io.restart();
        io.run();
    }
    return message;
}

} // namespace devserver_wire
