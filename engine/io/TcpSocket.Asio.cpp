/*
 * Drives one TCP connection through states that only move forward, from Idle through Connecting
 * and Connected to Closed, so a socket connects once. The public methods forward to a shared Impl,
 * and each asynchronous handler holds a reference to it, so the Impl can outlive the socket.
 * Handlers look at the state before acting, because an operation may complete after the link was
 * closed. Received bytes gather in one buffer until Read takes them, while writes leave one at a
 * time from a queue. Every ending sets Closed before the socket is closed or anyone is told.
 */
#include "engine/io/TcpSocket.h"

#include "engine/io/NetworkPoller.h"
#include "engine/io/Reachability.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

namespace engine {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// Picks the errors that point to the local network or name lookup. A refused connection is not
// among them, since something had to answer in order to refuse it.
bool ShowsNetworkDown(const error_code& error)
{
    return error == asio::error::network_unreachable || error == asio::error::network_down
        || error == asio::error::host_not_found || error == asio::error::host_not_found_try_again;
}

std::exception_ptr SocketFailure(const std::string& why)
{
    return std::make_exception_ptr(std::runtime_error("TcpSocket: " + why));
}

} // namespace

struct TcpSocket::Impl : std::enable_shared_from_this<Impl> {
    // The bytes are shared with the handler of the write in flight, so RejectWrites can empty the
    // queue while the operation still uses the buffer.
    struct PendingWrite {
        std::shared_ptr<std::vector<std::uint8_t>> Bytes;
        Promise<void> Done;
    };

    explicit Impl(TcpSocket& owner, asio::io_context& context)
        : Owner(&owner), Resolver(context), Socket(context), Timer(context)
    {
    }

    // Cleared when the owner is destroyed; handlers still in flight then only end.
    TcpSocket* Owner;
    tcp::resolver Resolver;
    tcp::socket Socket;
    asio::steady_timer Timer;
    TcpState State = TcpState::Idle;
    Promise<void> Connecting;
    std::vector<std::uint8_t> Received;
    // Only one read is in flight at a time, so a single buffer is enough: OnRead copies it out
    // before the next read fills it again.
    std::array<std::uint8_t, 8192> ReadBuffer{};
    std::deque<PendingWrite> Writes;
    // True while an async_write is in flight. A second one started meanwhile could mix its bytes
    // into the first, as async_write may need several partial writes.
    bool Writing = false;

    void Start(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout)
    {
        State = TcpState::Connecting;
        auto self = shared_from_this();
        if (timeout > std::chrono::milliseconds::zero()) {
            Timer.expires_after(timeout);
            Timer.async_wait([self](const error_code& error) {
                // A cancelled timer arrives with an error, but one that had already expired cannot
                // be cancelled any more; the state check keeps it from ending a connection that
                // was just made. The code passed on is the success value, so a timeout is not
                // reported as the network being down.
                if (!error && self->State == TcpState::Connecting) {
                    self->FailConnect("connection timed out", error);
                }
            });
        }
        Resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
            [self](const error_code& error, const tcp::resolver::results_type& endpoints) {
                self->OnResolved(error, endpoints);
            });
    }

    void OnResolved(const error_code& error, const tcp::resolver::results_type& endpoints)
    {
        // A timeout or Close during the lookup has already settled the promise, so there is
        // nothing left to report.
        if (State != TcpState::Connecting) {
            return;
        }
        if (error) {
            FailConnect(error.message(), error);
            return;
        }
        auto self = shared_from_this();
        // Tries the resolved endpoints in turn until one accepts; a failure here means that none
        // did.
        asio::async_connect(Socket, endpoints, [self](const error_code& failure, const tcp::endpoint&) {
            if (self->State != TcpState::Connecting) {
                return;
            }
            if (failure) {
                self->FailConnect(failure.message(), failure);
            } else {
                self->OnConnected();
            }
        });
    }

    void OnConnected()
    {
        State = TcpState::Connected;
        Timer.cancel();
        Reachability::ReportReached();
        ReadMore();
        Connecting.Resolve();
        // Both are checked again because code set off by Resolve may have closed or destroyed the
        // socket.
        if (Owner && State == TcpState::Connected) {
            Owner->OnConnect();
        }
    }

    void FailConnect(const std::string& why, const error_code& error)
    {
        State = TcpState::Closed;
        CloseQuietly();
        if (ShowsNetworkDown(error)) {
            Reachability::ReportNetworkDown();
        }
        Connecting.Reject(SocketFailure(why));
        if (Owner) {
            Owner->OnError(why);
        }
    }

    void ReadMore()
    {
        auto self = shared_from_this();
        Socket.async_read_some(asio::buffer(ReadBuffer), [self](const error_code& error, std::size_t count) {
            self->OnRead(error, count);
        });
    }

    void OnRead(const error_code& error, std::size_t count)
    {
        if (State != TcpState::Connected) {
            return;
        }
        // Appended before the error is looked at, so bytes that came before the end of the link
        // stay readable.
        Received.insert(Received.end(), ReadBuffer.begin(), ReadBuffer.begin() + static_cast<std::ptrdiff_t>(count));
        if (!error) {
            ReadMore();
        } else {
            // End of file becomes an empty text, which EndLink takes as an orderly close and
            // reports without OnError.
            EndLink(error == asio::error::eof ? std::string() : error.message());
        }
    }

    void WriteNext()
    {
        Writing = !Writes.empty();
        if (!Writing) {
            return;
        }
        auto self = shared_from_this();
        auto bytes = Writes.front().Bytes;
        asio::async_write(Socket, asio::buffer(*bytes), [self, bytes](const error_code& error, std::size_t) {
            self->OnWritten(error);
        });
    }

    void OnWritten(const error_code& error)
    {
        // Must come before the queue is touched: closing has emptied it through RejectWrites, and
        // front() on an empty deque is undefined.
        if (State != TcpState::Connected) {
            return;
        }
        if (error) {
            EndLink(error.message());
            return;
        }
        // The promise is taken out and the next write started before it resolves, so a Write made
        // in response finds the queue and the Writing flag up to date. With A and B queued, B is
        // already on its way when A resolves.
        Promise<void> done = Writes.front().Done;
        Writes.pop_front();
        WriteNext();
        done.Resolve();
    }

    // The link ended from the other side: an empty `error` is an orderly close.
    void EndLink(const std::string& error)
    {
        State = TcpState::Closed;
        CloseQuietly();
        RejectWrites(error.empty() ? "connection closed by the peer" : error);
        if (Owner && !error.empty()) {
            Owner->OnError(error);
        }
        if (Owner) {
            Owner->OnClose();
        }
    }

    void Close()
    {
        if (State == TcpState::Closed) {
            return;
        }
        // Remembered before the state changes, because only an attempt still under way has a
        // connect promise to reject. Closing an idle socket also uses it up: a later Connect is
        // rejected.
        bool wasConnecting = State == TcpState::Connecting;
        State = TcpState::Closed;
        CloseQuietly();
        if (wasConnecting) {
            Connecting.Reject(SocketFailure("closed while connecting"));
        }
        RejectWrites("closed");
    }

    void RejectWrites(const std::string& why)
    {
        // Moved to a local first, so the loop does not depend on the member queue if a rejection
        // leads back into this object.
        auto writes = std::move(Writes);
        Writes.clear();
        Writing = false;
        for (auto& write : writes) {
            write.Done.Reject(SocketFailure(why));
        }
    }

    void CloseQuietly()
    {
        error_code ignored;
        Timer.cancel();
        Resolver.cancel();
        Socket.shutdown(tcp::socket::shutdown_both, ignored);
        Socket.close(ignored);
    }
};

TcpSocket::TcpSocket(NetworkPoller& poller) : _impl(std::make_shared<Impl>(*this, poller.IoContext())) {}

TcpSocket::~TcpSocket()
{
    // Handlers still in flight keep the Impl alive after this, so it must lose its pointer to the
    // owner and be marked Closed before the operations are aborted.
    _impl->Owner = nullptr;
    _impl->State = TcpState::Closed;
    _impl->CloseQuietly();
}

Promise<void> TcpSocket::Connect(std::string host, std::uint16_t port, std::chrono::milliseconds timeout)
{
    if (_impl->State != TcpState::Idle) {
        return Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("TcpSocket: one connection per socket")));
    }
    Promise<void> connecting = _impl->Connecting;
    _impl->Start(host, port, timeout);
    return connecting;
}

TcpState TcpSocket::State() const
{
    return _impl->State;
}

std::size_t TcpSocket::Available() const
{
    return _impl->Received.size();
}

std::vector<std::uint8_t> TcpSocket::Read(std::size_t maxBytes)
{
    auto& received = _impl->Received;
    // Clamped to what is there: with 10 bytes held, Read(4) returns the first 4 and leaves 6, and
    // the default limit takes them all.
    auto end = received.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, received.size()));
    std::vector<std::uint8_t> bytes(received.begin(), end);
    received.erase(received.begin(), end);
    return bytes;
}

Promise<void> TcpSocket::Write(std::vector<std::uint8_t> bytes)
{
    if (_impl->State != TcpState::Connected) {
        return Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("TcpSocket: write while not connected")));
    }
    Promise<void> done;
    _impl->Writes.push_back({std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)), done});
    // When a write is in flight, OnWritten picks this one up in its turn.
    if (!_impl->Writing) {
        _impl->WriteNext();
    }
    return done;
}

Promise<void> TcpSocket::Write(std::string_view text)
{
    return Write(std::vector<std::uint8_t>(text.begin(), text.end()));
}

void TcpSocket::Close()
{
    _impl->Close();
}

} // namespace engine
