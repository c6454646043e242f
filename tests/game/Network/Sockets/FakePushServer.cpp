/*
 * Accepts loopback connections one after another and wraps each in a shared Session, which its
 * pending read keeps alive and which reads again until an error. Sessions are added to the list
 * and never removed, so an index stays valid and the text of a dropped link can still be read.
 * Accepts, reads and pongs proceed only while the given io_context is run.
 */
#include "game/Network/Sockets/FakePushServer.h"

#include <boost/asio/write.hpp>

#include <array>

namespace test {

namespace asio = boost::asio;
using asio::ip::tcp;

struct FakePushServer::Session : std::enable_shared_from_this<Session> {
    Session(tcp::socket socket, const bool& answerPings) : Socket(std::move(socket)), AnswerPings(answerPings) {}

    tcp::socket Socket;
    // A reference, so that switching the server's flag during a test also affects links already
    // open.
    const bool& AnswerPings;
    std::string Received;
    std::array<char, 4096> Buffer{};

    void Read()
    {
        Socket.async_read_some(asio::buffer(Buffer), [self = shared_from_this()](auto error, std::size_t count) {
            if (error) {
                return;
            }
            self->Received.append(self->Buffer.data(), count);
            self->AnswerNewPings(count);
            self->Read();
        });
    }

    void AnswerNewPings(std::size_t count)
    {
        // Looks only at the bytes of this read, so that earlier pings are not answered again.
        const std::string_view fresh = std::string_view(Received).substr(Received.size() - count);
        for (std::size_t at = fresh.find("ping\n"); at != std::string_view::npos; at = fresh.find("ping\n", at + 1)) {
            if (AnswerPings) {
                Write(Frame("pong"));
            }
        }
    }

    void Write(std::string bytes)
    {
        // The completion handler holds the bytes, because async_write does not copy them.
        auto buffer = std::make_shared<std::string>(std::move(bytes));
        asio::async_write(Socket, asio::buffer(*buffer), [buffer](auto, std::size_t) {});
    }

    void Close()
    {
        boost::system::error_code ignored;
        Socket.shutdown(tcp::socket::shutdown_both, ignored);
        Socket.close(ignored);
    }
};

FakePushServer::FakePushServer(asio::io_context& context) : _context(context), _acceptor(context)
{
    Listen();
}

FakePushServer::~FakePushServer()
{
    Stop();
}

std::string FakePushServer::Frame(std::string_view body)
{
    return "$" + std::to_string(body.size()) + "\r\n" + std::string(body);
}

std::string FakePushServer::Received(int index) const
{
    // Without connections LastReceived() asks for index -1 and gets an empty string.
    return index >= 0 && index < Connections() ? _sessions[static_cast<std::size_t>(index)]->Received : std::string();
}

void FakePushServer::Send(std::string bytes)
{
    _sessions.back()->Write(std::move(bytes));
}

void FakePushServer::DropConnection()
{
    _sessions.back()->Close();
}

void FakePushServer::Stop()
{
    boost::system::error_code ignored;
    _acceptor.close(ignored);
    for (auto& session : _sessions) {
        session->Close();
    }
}

void FakePushServer::Listen()
{
    // The port is 0 on the first call, so the system picks a free one; it is stored below, and a
    // later call binds the same port.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), _port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    _port = _acceptor.local_endpoint().port();
    Accept();
}

void FakePushServer::Accept()
{
    _acceptor.async_accept([this](auto error, tcp::socket socket) {
        if (error) {
            return;
        }
        _sessions.push_back(std::make_shared<Session>(std::move(socket), AnswerPings));
        _sessions.back()->Read();
        Accept();
    });
}

} // namespace test
