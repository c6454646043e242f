/*
 * Plays the far end of a connection over real loopback sockets. One thread accepts and starts a
 * further thread for each connection; the destructor ends the accept thread first, then the
 * sessions. The free functions find a closed port, poll under a deadline and drain a socket.
 */
#include "engine/io/LoopbackServer.h"

#include <sys/socket.h>

namespace test {

LoopbackServer::LoopbackServer(Session session)
    : _session(std::move(session)), _acceptor(_context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0))
{
    _port = _acceptor.local_endpoint().port();
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer()
{
    _stopping = true;
    // Wakes the blocked accept and the blocked reads of the sessions.
    ::shutdown(_acceptor.native_handle(), SHUT_RDWR);
    // Joined before the sessions are shut down: from here on nothing adds a socket or thread, so
    // the loops below reach them all and _threads can be read without the lock.
    _acceptThread.join();
    {
        std::lock_guard lock(_mutex);
        for (auto& socket : _sockets) {
            ::shutdown(socket->native_handle(), SHUT_RDWR);
        }
    }
    for (auto& thread : _threads) {
        thread.join();
    }
}

void LoopbackServer::AcceptLoop()
{
    while (!_stopping) {
        auto socket = std::make_shared<tcp::socket>(_context);
        boost::system::error_code error;
        // The error_code form matters, as an exception leaving this thread would end the process.
        _acceptor.accept(*socket, error);
        if (error || _stopping) {
            return;
        }
        ++_connections;
        std::lock_guard lock(_mutex);
        _sockets.push_back(socket);
        _threads.emplace_back([this, socket] {
            try {
                _session(*socket);
            } catch (const std::exception&) {
                // A session ends when the client goes away mid-way; that is the client's test.
            }
        });
    }
}

SilentListener::SilentListener()
{
    _acceptor.open(tcp::v4());
    _acceptor.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    // With the smallest backlog, the connection of _filler is enough to take up the queue, and as
    // it is not accepted the place stays taken.
    _acceptor.listen(0);
    _filler.connect(_acceptor.local_endpoint());
}

std::uint16_t UnusedPort()
{
    boost::asio::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is asked before the deadline and the poll, so one that already holds returns
    // true without a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string ReadToEnd(tcp::socket& socket)
{
    std::string received;
    char buffer[4096];
    boost::system::error_code error;
    while (!error) {
        std::size_t count = socket.read_some(boost::asio::buffer(buffer), error);
        received.append(buffer, count);
    }
    return received;
}

} // namespace test
