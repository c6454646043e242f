/*
 * Carries one push connection from its HTTP upgrade request to its last message. Start reads the
 * request, OnUpgradeRequest accepts or rejects it, and OnAccepted subscribes the channels and
 * starts a read loop that runs beside the writes. The handler of each pending operation holds a
 * shared pointer to the session, so a shared pointer must own it before Start, and it lives on
 * while an operation is pending. Failures end in Close.
 */
#include "tools/devserver/WsPushSession.h"

#include "engine/io/PlainWebSocketTransport.h"
#include "tools/devserver/RequestTarget.h"

#include <chrono>

namespace devserver {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using boost::asio::ip::tcp;

namespace {

constexpr auto HandshakeTimeout = std::chrono::seconds(30);

std::vector<std::string> Channels(std::string_view list)
{
    std::vector<std::string> channels;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // Skips empty names: "a,,b" gives a and b, while "," gives none, which OnUpgradeRequest
        // rejects.
        if (comma != 0) {
            channels.emplace_back(list.substr(0, comma));
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return channels;
}

} // namespace

WsPushSession::WsPushSession(tcp::socket socket, PushHub& hub, std::string path)
    : _ws(std::make_unique<engine::PlainWebSocketTransport>(std::move(socket)))
    , _hub(hub)
    , _path(std::move(path))
{
}

void WsPushSession::Start()
{
    _upgrade.emplace();
    Connection().expires_after(HandshakeTimeout);
    http::async_read(_ws.next_layer(), _buffer, *_upgrade,
        [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->OnUpgradeRequest(error); });
}

void WsPushSession::Deliver(std::string_view message)
{
    if (!_open) {
        return;
    }
    // Queued first, and only a queue that was empty starts a write: Beast allows one write at a
    // time on a stream, and WriteNext's handler goes on with the rest.
    _outbox.emplace_back(message);
    if (_outbox.size() == 1) {
        WriteNext();
    }
}

void WsPushSession::OnUpgradeRequest(const beast::error_code& error)
{
    if (error) {
        Close();
        return;
    }
    const auto& request = _upgrade->get();
    const auto target = RequestTarget::Parse(std::string_view(request.target().data(), request.target().size()));
    const auto id = target.Query.find("id");
    const auto channels = id == target.Query.end() ? std::vector<std::string>() : Channels(id->second);
    if (!websocket::is_upgrade(request) || target.Path != _path || channels.empty()) {
        Reject();
        return;
    }
    // The WebSocket layer gets its own timeouts next; the handshake deadline would otherwise cut
    // an open connection.
    Connection().expires_never();
    _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    _ws.read_message_max(MaxClientMessageBytes);
    _ws.async_accept(request, [self = shared_from_this(), channels](const beast::error_code& acceptError) {
        self->OnAccepted(acceptError, channels);
    });
}

void WsPushSession::Reject()
{
    // The response is a member because the write still reads it after this function returns.
    _rejection.result(http::status::not_found);
    _rejection.version(_upgrade->get().version());
    _rejection.keep_alive(false);
    _rejection.body() = "a push pool connects to " + _path + "?id=<channels>\n";
    _rejection.prepare_payload();
    http::async_write(_ws.next_layer(), _rejection,
        [self = shared_from_this()](const beast::error_code&, std::size_t) { self->Close(); });
}

void WsPushSession::OnAccepted(const beast::error_code& error, const std::vector<std::string>& channels)
{
    if (error) {
        Close();
        return;
    }
    // Set before subscribing, since Deliver drops whatever comes while it is false.
    _open = true;
    for (const auto& channel : channels) {
        _hub.Subscribe(channel, shared_from_this());
    }
    ReadNext();
}

// The client sends nothing the server needs; reading keeps control frames
// (ping, close) answered and notices when the client goes away.
void WsPushSession::ReadNext()
{
    _ws.async_read(_buffer, [self = shared_from_this()](const beast::error_code& error, std::size_t length) {
        if (error) {
            self->Close();
            return;
        }
        // Drops the message just read, or the buffer would grow with each one.
        self->_buffer.consume(length);
        self->ReadNext();
    });
}

void WsPushSession::WriteNext()
{
    _ws.text(true);
    _ws.async_write(boost::asio::buffer(_outbox.front()),
        [self = shared_from_this()](const beast::error_code& error, std::size_t) {
            if (error) {
                self->Close();
                return;
            }
            // Removed only now, because the write was reading this string until it ended.
            self->_outbox.pop_front();
            if (!self->_outbox.empty()) {
                self->WriteNext();
            }
        });
}

beast::tcp_stream& WsPushSession::Connection()
{
    return _ws.next_layer().Transport().Lowest();
}

// Closing makes operations still pending end with an error, and their handlers call Close again,
// so it must bear repeated calls.
void WsPushSession::Close()
{
    _open = false;
    _hub.UnsubscribeAll(this);
    Connection().close();
}

} // namespace devserver
