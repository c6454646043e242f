/*
 * Reads the HTTP upgrade request itself, to keep its target, and then completes the WebSocket
 * handshake with it and reads until an error. A session joins the list only after a successful
 * handshake, so indexes follow the order of opening, and it stays listed with Open off once it
 * ends. Progress depends on the io_context given to the constructor being run.
 */
#include "game/Network/Sockets/FakeWebSocketServer.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

struct FakeWebSocketServer::Session : std::enable_shared_from_this<Session> {
    explicit Session(tcp::socket socket) : Stream(std::move(socket)) {}

    websocket::stream<tcp::socket> Stream;
    http::request<http::string_body> Request;
    beast::flat_buffer Buffer;
    std::string Target;
    bool Open = false;

    template <typename Then>
    void Handshake(Then onOpen)
    {
        http::async_read(Stream.next_layer(), Buffer, Request,
            [self = shared_from_this(), onOpen](beast::error_code error, std::size_t) mutable {
                if (error) {
                    return;
                }
                self->Target = std::string(self->Request.target());
                // The request has already been taken off the socket, so it is handed over here
                // instead of being read again.
                self->Stream.async_accept(self->Request, [self, onOpen](beast::error_code failed) mutable {
                    if (!failed) {
                        self->Open = true;
                        onOpen(self);
                        self->Read();
                    }
                });
            });
    }

    void Read()
    {
        // Beast handles pings and close frames while a read is pending, so the loop must go on
        // although the messages themselves are thrown away.
        Stream.async_read(Buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->Open = false;
                return;
            }
            self->Buffer.consume(self->Buffer.size());
            self->Read();
        });
    }

    void Send(const std::string& text)
    {
        // The handler keeps this copy alive until the write ends; the caller's text may be gone by
        // then.
        auto buffer = std::make_shared<std::string>(text);
        Stream.text(true);
        Stream.async_write(asio::buffer(*buffer), [buffer](beast::error_code, std::size_t) {});
    }

    void Close(std::uint16_t code)
    {
        // Open stays true until the close handshake or the read loop finishes, so a test has to
        // step the loop before IsOpen() changes.
        Stream.async_close(websocket::close_reason(code), [self = shared_from_this()](beast::error_code) {
            self->Open = false;
        });
    }

    void Drop()
    {
        // Cleared at once, unlike in Close(), so IsOpen() is false as soon as the call returns.
        Open = false;
        beast::error_code ignored;
        Stream.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
        Stream.next_layer().close(ignored);
    }
};

FakeWebSocketServer::FakeWebSocketServer(asio::io_context& context)
    : _context(context), _acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
{
    _port = _acceptor.local_endpoint().port();
    Accept();
}

FakeWebSocketServer::~FakeWebSocketServer()
{
    beast::error_code ignored;
    _acceptor.close(ignored);
    for (auto& session : _sessions) {
        session->Drop();
    }
}

std::string FakeWebSocketServer::Target(int index) const
{
    return index >= 0 && index < Connections() ? _sessions[static_cast<std::size_t>(index)]->Target : std::string();
}

bool FakeWebSocketServer::IsOpen(int index) const
{
    return index >= 0 && index < Connections() && _sessions[static_cast<std::size_t>(index)]->Open;
}

int FakeWebSocketServer::OpenConnections() const
{
    int open = 0;
    for (const auto& session : _sessions) {
        open += session->Open ? 1 : 0;
    }
    return open;
}

void FakeWebSocketServer::Send(int index, const std::string& text)
{
    // An index out of range throws here, while Target() and IsOpen() answer it with an empty
    // string or false.
    _sessions.at(static_cast<std::size_t>(index))->Send(text);
}

void FakeWebSocketServer::Close(int index, std::uint16_t code)
{
    _sessions.at(static_cast<std::size_t>(index))->Close(code);
}

void FakeWebSocketServer::Drop(int index)
{
    _sessions.at(static_cast<std::size_t>(index))->Drop();
}

void FakeWebSocketServer::Accept()
{
    _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) {
            return;
        }
        auto session = std::make_shared<Session>(std::move(socket));
        // The next accept starts without waiting for this handshake, so a slow client does not
        // hold up others.
        session->Handshake([this](const std::shared_ptr<Session>& opened) { _sessions.push_back(opened); });
        Accept();
    });
}

} // namespace test
