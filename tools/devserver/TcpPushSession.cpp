/*
 * Runs one push connection as two chains of asynchronous calls. Reading goes from ReadLine to
 * OnLine and back; writing goes from Send through WriteNext until _outbox is empty. The handlers
 * hold a shared_ptr to the session, which keeps it alive while an operation is pending, so a
 * shared_ptr must own it before Start is called. An error in either chain leads to Close.
 */
#include "tools/devserver/TcpPushSession.h"

#include "tools/devserver/PushProtocol.h"

#include <boost/asio/buffers_iterator.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

namespace devserver {

using boost::asio::ip::tcp;

namespace {

std::string_view TrimLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The channel after "<word> ", or nothing when the line is another command.
std::string_view Argument(std::string_view line, std::string_view word)
{
    // The length test comes first because it keeps line[word.size()] within the line; a word with
    // no channel after it yields nothing as well.
    if (line.size() <= word.size() + 1 || !line.starts_with(word) || line[word.size()] != ' ') {
        return {};
    }
    return line.substr(word.size() + 1);
}

} // namespace

TcpPushSession::TcpPushSession(tcp::socket socket, PushHub& hub)
    : _socket(std::move(socket))
    , _hub(hub)
{
}

void TcpPushSession::Start()
{
    ReadLine();
}

void TcpPushSession::Deliver(std::string_view message)
{
    Send(Frame(message));
}

std::string TcpPushSession::Frame(std::string_view body)
{
    std::string frame = "$" + std::to_string(body.size()) + "\r\n";
    frame += body;
    return frame;
}

void TcpPushSession::ReadLine()
{
    boost::asio::async_read_until(_socket, _input, '\n',
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t length) {
            if (error) {
                self->Close();
                return;
            }
            const auto begin = boost::asio::buffers_begin(self->_input.data());
            // The read may have buffered more than one line, so only the first length bytes,
            // delimiter included, are copied and consumed; the rest serves the next read.
            const std::string line(begin, begin + static_cast<std::ptrdiff_t>(length));
            self->_input.consume(length);
            self->OnLine(TrimLineEnd(line));
            self->ReadLine();
        });
}

void TcpPushSession::OnLine(std::string_view line)
{
    if (line == PushProtocol::Ping) {
        Send(Frame(PushProtocol::Pong));
    } else if (const auto channel = Argument(line, PushProtocol::SubscribeWord); !channel.empty()) {
        _hub.Subscribe(channel, shared_from_this());
    } else if (const auto channel = Argument(line, PushProtocol::UnsubscribeWord); !channel.empty()) {
        _hub.Unsubscribe(channel, this);
    }
}

void TcpPushSession::Send(std::string bytes)
{
    _outbox.push_back(std::move(bytes));
    // Size 1 means the queue was empty and no write is running. Otherwise the running write's
    // handler picks the message up, so frames do not interleave.
    if (_outbox.size() == 1) {
        WriteNext();
    }
}

void TcpPushSession::WriteNext()
{
    // The buffer only refers to the string, so the front must stay in the deque until the handler
    // runs; push_back on a deque leaves references to it valid.
    boost::asio::async_write(_socket, boost::asio::buffer(_outbox.front()),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
            if (error) {
                self->Close();
                return;
            }
            self->_outbox.pop_front();
            if (!self->_outbox.empty()) {
                self->WriteNext();
            }
        });
}

void TcpPushSession::Close()
{
    _hub.UnsubscribeAll(this);
    boost::system::error_code ignored;
    // Both chains can fail and call Close in turn, so errors from a socket already closed are
    // ignored.
    _socket.shutdown(tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
}

} // namespace devserver
