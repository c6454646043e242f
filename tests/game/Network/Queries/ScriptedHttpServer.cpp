/*
 * Runs a small blocking HTTP/1.1 server on a loopback port: one thread accepts connections and
 * starts a further thread for each of them. A serving thread parses a request, passes it to the
 * owner's NextReply() and writes back what the script returned, so the script is reached from
 * several threads. Constructing the server starts it, and destroying it stops it in a fixed order:
 * the accept thread ends first, then the sockets are shut down, then the serving threads are
 * joined.
 */
#include "game/Network/Queries/ScriptedHttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <istream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace test {

using boost::asio::ip::tcp;

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text)
{
    // The "\r" is in the set because getline() splits at the newline and leaves the carriage
    // return at the end of a header value.
    auto first = text.find_first_not_of(" \t\r");
    auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

class ScriptedHttpServer::Listener {
public:
    explicit Listener(ScriptedHttpServer& owner);
    ~Listener();

    std::uint16_t Port() const { return _port; }

private:
    void AcceptLoop();
    void Serve(const std::shared_ptr<tcp::socket>& socket);

    ScriptedHttpServer& _owner;
    // Never run, since the sockets are used with blocking calls alone. It is declared before the
    // acceptor and the sockets so that it is destroyed after them.
    boost::asio::io_context _context;
    tcp::acceptor _acceptor;
    std::uint16_t _port = 0;
    // Set by the destroying thread and read by the accept and serving threads, hence atomic.
    std::atomic<bool> _stopping = false;
    // Guards _sockets and _threads while the accept loop may still add to them.
    std::mutex _mutex;
    std::vector<std::shared_ptr<tcp::socket>> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptThread;
};

ScriptedHttpServer::ScriptedHttpServer() : _listener(std::make_unique<Listener>(*this)) { }

// The listener is a member, so its threads are joined before the HttpScript base, whose
// NextReply() they call, is destroyed.
ScriptedHttpServer::~ScriptedHttpServer() = default;

std::string ScriptedHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_listener->Port()) + "/"; }

ScriptedHttpServer::Listener::Listener(ScriptedHttpServer& owner)
    : _owner(owner), _acceptor(_context, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
{
    // Binding to port 0 lets the system pick a free port, so the real number has to be read back.
    _port = _acceptor.local_endpoint().port();
    // Started last, when the members the loop uses are all initialised.
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

ScriptedHttpServer::Listener::~Listener()
{
    // Must be set before the waking connection below; otherwise the loop would take that
    // connection for a client and block in accept again.
    _stopping = true;
    boost::system::error_code ignored;
    // A blocking accept does not end when the acceptor closes; a connection wakes it.
    boost::asio::io_context wakerContext;
    tcp::socket waker(wakerContext);
    waker.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), _port), ignored);
    _acceptThread.join();
    _acceptor.close(ignored);
    {
        std::lock_guard lock(_mutex);
        // Shutting a socket down ends a read that a serving thread is blocked in, a hung reply's
        // included. Without it the joins below could wait for as long as the client stays
        // connected.
        for (auto& socket : _sockets) {
            socket->shutdown(tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
        }
    }
    // The lock is not needed here, because the accept thread has ended and nothing else adds
    // threads. A thread sleeping before a delayed reply finishes its sleep first.
    for (auto& thread : _threads) {
        thread.join();
    }
}

void ScriptedHttpServer::Listener::AcceptLoop()
{
    while (!_stopping) {
        // Shared between the serving thread, which uses it, and _sockets, through which the
        // destructor shuts it down.
        auto socket = std::make_shared<tcp::socket>(_context);
        boost::system::error_code error;
        _acceptor.accept(*socket, error);
        if (error || _stopping) {
            return;
        }
        std::lock_guard lock(_mutex);
        _sockets.push_back(socket);
        _threads.emplace_back([this, socket] { Serve(socket); });
    }
}

// Requests on one connection are read one after another (keep-alive); a hung
// reply keeps the connection silent until the client gives up or the server ends.
void ScriptedHttpServer::Listener::Serve(const std::shared_ptr<tcp::socket>& socket)
{
    boost::asio::streambuf buffer;
    while (!_stopping) {
        boost::system::error_code error;
        std::size_t headerSize = boost::asio::read_until(*socket, buffer, "\r\n\r\n", error);
        if (error) {
            return;
        }
        // read_until may have read past the blank line, so the head takes headerSize bytes and not
        // the whole buffer. What follows stays buffered as the start of the body.
        std::string head(boost::asio::buffers_begin(buffer.data()),
            boost::asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(headerSize));
        buffer.consume(headerSize);
        std::istringstream lines(head);
        std::string method;
        ReceivedHttpRequest request;
        lines >> method >> request.Target;
        std::string line;
        std::size_t length = 0;
        // The first line read here is the rest of the request line, such as " HTTP/1.1", which has
        // no colon and is skipped like the blank line at the end.
        while (std::getline(lines, line)) {
            auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string name = Lower(line.substr(0, colon));
            std::string value = Trim(line.substr(colon + 1));
            if (name == "content-length") {
                length = std::stoul(value);
            } else if (name == "content-type") {
                request.ContentType = value;
            }
        }
        // Part of the body may have arrived with the headers. With a length of 100 and 30 bytes
        // buffered, 70 more are read.
        if (buffer.size() < length) {
            boost::asio::read(*socket, buffer, boost::asio::transfer_exactly(length - buffer.size()), error);
            if (error) {
                return;
            }
        }
        request.Body.assign(boost::asio::buffers_begin(buffer.data()),
            boost::asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(length));
        // Only this body is dropped, so bytes of a following request remain for the next round.
        buffer.consume(length);
        HttpReply reply = _owner.NextReply(std::move(request));
        if (reply.Hang) {
            char ignored;
            // Blocks until the client sends a byte or closes, or the destructor shuts the socket
            // down.
            boost::asio::read(*socket, boost::asio::buffer(&ignored, 1), error);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.DelayMs));
        // The connection stays open after the reply, so Content-Length is what tells the client
        // where the body ends.
        std::string answer = "HTTP/1.1 " + std::to_string(reply.Status) + " Scripted\r\nContent-Type: text/plain\r\n"
            + "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n\r\n" + reply.Body;
        boost::asio::write(*socket, boost::asio::buffer(answer), error);
        if (error) {
            return;
        }
    }
}

} // namespace test
