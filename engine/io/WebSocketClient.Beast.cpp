/*
 * Runs one WebSocket connection, plain or over TLS, in a fixed chain: name lookup, transport
 * connection, TLS handshake, WebSocket handshake, then a read loop beside a queue of outgoing
 * texts. The constructor checks the address and builds the stream, so a bad address throws before
 * any network work. Each connecting step passes through StillConnecting, which stops the chain
 * after a failure, timeout or Close. Once a connection has been started, its endings meet in End,
 * which lets the first one win and raises OnClose at most once. Handlers share ownership of the
 * Impl, so they may still run after the client is destroyed.
 */
#include "engine/io/WebSocketClient.h"

#include "engine/io/NetworkPoller.h"
#include "engine/io/Reachability.h"
#include "engine/io/WebSocketStream.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/error.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <optional>
#include <stdexcept>

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace ssl = boost::asio::ssl;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// The code that RFC 6455 reserves for a close frame without a status; it is reported locally and
// not sent over the wire.
constexpr std::uint16_t NoStatusReceived = 1005;

// The parts of a checked address. Host has no port and no IPv6 brackets, as name lookup and TLS
// need it, while HostHeader keeps the authority as written. For "example:8443" they are "example"
// and "example:8443".
struct Address {
    bool Secure = false;
    std::string Host;
    std::string Port;
    std::string HostHeader;
    std::string Target;
};

[[noreturn]] void Refuse(const std::string& url, const std::string& why)
{
    throw std::invalid_argument("WebSocketClient: " + why + ": " + url);
}

// Ids start at 1, and the atomic counter keeps them distinct even when clients are made on
// different threads.
int NextClientId()
{
    static std::atomic<int> nextId = 0;
    return ++nextId;
}

// The address comes from server answers, so nothing in it may break the request lines.
bool IsPrintable(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // refused. As it is, they pass, and spaces, line breaks and other control characters do
        // not.
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
}

bool IsHostName(const std::string& host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

bool IsPort(const std::string& port)
{
    bool digits = std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The length is limited before stoi runs, so the conversion cannot overflow: "99999" converts
    // and then fails the range check. The empty text needs its own test, because all_of is true
    // for it.
    if (port.empty() || port.size() > 5 || !digits) {
        return false;
    }
    int value = std::stoi(port);
    return value >= 1 && value <= 65535;
}

void ParseAuthority(const std::string& url, const std::string& authority, Address& address)
{
    std::string port;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) {
            Refuse(url, "unclosed IPv6 address");
        }
        address.Host = authority.substr(1, close - 1);
        // The parsed address is discarded; only its validity matters here. This overload reports
        // through the error code instead of throwing.
        error_code error;
        asio::ip::make_address_v6(address.Host, error);
        if (error) {
            Refuse(url, "bad IPv6 address");
        }
        std::string rest = authority.substr(close + 1);
        // The port is assigned inside the condition, and only after a colon was seen. Nothing
        // after the bracket leaves it empty for the default below, while a lone colon is refused
        // because IsPort rejects an empty text.
        if (!rest.empty() && (rest.front() != ':' || !IsPort(port = rest.substr(1)))) {
            Refuse(url, "bad port");
        }
    } else {
        // Without a colon, substr takes the whole authority as the host. A second colon ends up in
        // the port text and fails the digit check.
        auto colon = authority.find(':');
        address.Host = authority.substr(0, colon);
        if (!IsHostName(address.Host)) {
            Refuse(url, "bad host");
        }
        if (colon != std::string::npos && !IsPort(port = authority.substr(colon + 1))) {
            Refuse(url, "bad port");
        }
    }
    address.Port = port.empty() ? (address.Secure ? "443" : "80") : port;
    address.HostHeader = authority;
}

Address ParseAddress(const std::string& url)
{
    if (!IsPrintable(url)) {
        Refuse(url, "space or control character in address");
    }
    auto schemeEnd = url.find("://");
    std::string scheme = url.substr(0, schemeEnd);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // The missing separator has to be caught here, before schemeEnd is used to cut the rest. In
    // that case scheme holds the entire address.
    if (schemeEnd == std::string::npos || (scheme != "ws" && scheme != "wss")) {
        Refuse(url, "not a ws:// or wss:// address");
    }
    Address address;
    address.Secure = scheme == "wss";
    std::string rest = url.substr(schemeEnd + 3);
    // The fragment is for the client alone and is not sent. It goes first, so that a slash or
    // question mark inside it cannot be taken for the start of the target.
    rest = rest.substr(0, rest.find('#'));
    auto targetStart = rest.find_first_of("/?");
    std::string authority = rest.substr(0, targetStart);
    if (authority.find('@') != std::string::npos) {
        Refuse(url, "credentials in address");
    }
    ParseAuthority(url, authority, address);
    address.Target = targetStart == std::string::npos ? "/" : rest.substr(targetStart);
    // A request target must start with a slash: "example?x=1" gives the target "/?x=1".
    if (address.Target.front() == '?') {
        address.Target.insert(0, "/");
    }
    return address;
}

websocket::close_reason MakeCloseReason(std::uint16_t code, const std::string& text)
{
    websocket::close_reason reason(code);
    // A close frame has room for this much reason; more would throw.
    reason.reason.assign(text.data(), std::min(text.size(), reason.reason.max_size()));
    return reason;
}

// The server's certificate must lead to a trusted authority. A configured file is used instead of
// the system's default certificates, not in addition to them, and a load error stops the client
// from being built.
std::unique_ptr<ssl::context> MakeTlsContext(const std::string& url, const WebSocketOptions& options)
{
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    context->set_verify_mode(ssl::verify_peer);
    error_code error;
    if (options.TrustedCaFile.empty()) {
        context->set_default_verify_paths(error);
    } else {
        context->load_verify_file(options.TrustedCaFile.string(), error);
    }
    if (error) {
        Refuse(url, "cannot load trusted certificates (" + error.message() + ")");
    }
    return context;
}

} // namespace

struct WebSocketClient::Impl : std::enable_shared_from_this<Impl> {
    // The text is shared with the write handler, so it outlives the queue entry when RejectSends
    // clears the queue during a write.
    struct PendingSend {
        std::shared_ptr<std::string> Text;
        Promise<void> Done;
    };

    Impl(WebSocketClient& owner, asio::io_context& context, const std::string& url, WebSocketOptions options)
        : Owner(&owner), Where(ParseAddress(url)), Options(std::move(options)), Resolver(context), ConnectTimer(context)
    {
        if (Where.Secure) {
            // Reads the Options member, because the constructor's parameter has been moved from by
            // now.
            TlsContext = MakeTlsContext(url, Options);
            Stream = MakeSecureWebSocketStream(context, *TlsContext);
        } else {
            Stream = MakePlainWebSocketStream(context);
        }
    }

    // Cleared when the owner is destroyed; handlers still in flight then only end.
    WebSocketClient* Owner;
    Address Where;
    WebSocketOptions Options;
    tcp::resolver Resolver;
    asio::steady_timer ConnectTimer;
    // Declared before Stream so that it is destroyed after it, the secure stream being built on
    // this context. Null for a plain connection.
    std::unique_ptr<ssl::context> TlsContext;
    std::unique_ptr<WebSocketStream> Stream;
    WebSocketState State = WebSocketState::Idle;
    beast::flat_buffer Incoming;
    std::deque<PendingSend> Sends;
    // True while a text is being written; the stream takes one write at a time, so later texts
    // wait in Sends.
    bool Sending = false;
    // Set by Close on an open connection. SendNext looks at it only when the queue has run empty,
    // so texts accepted earlier go out before closing starts.
    std::optional<websocket::close_reason> CloseAfterSends;

    beast::tcp_stream& Transport()
    {
        return Stream->Transport();
    }

    void Start()
    {
        State = WebSocketState::Connecting;
        auto self = shared_from_this();
        // One limit for every step up to the open connection, name resolution included.
        ConnectTimer.expires_after(Options.ConnectTimeout);
        ConnectTimer.async_wait([self](const error_code& error) {
            // The state is checked as well, because a timer that has already expired can no longer
            // be cancelled by OnOpened.
            if (!error && self->State == WebSocketState::Connecting) {
                self->Fail("connection timed out");
            }
        });
        Resolver.async_resolve(Where.Host, Where.Port,
            [self](const error_code& error, const tcp::resolver::results_type& endpoints) {
                self->OnResolved(error, endpoints);
            });
    }

    // Ends the attempt when it failed or was closed meanwhile; true when it goes on.
    bool StillConnecting(const error_code& error)
    {
        // Close was called during a connecting step. This is tested before the error, since the
        // abort it caused is no failure: the owner gets OnClose without OnError.
        if (State == WebSocketState::Closing) {
            Finish(AbnormalClosure, {});
            return false;
        }
        // A timeout or the client's destruction has already ended the attempt.
        if (State != WebSocketState::Connecting) {
            return false;
        }
        if (error) {
            Fail(error.message());
            return false;
        }
        return true;
    }

    void OnResolved(const error_code& error, const tcp::resolver::results_type& endpoints)
    {
        if (error == asio::error::host_not_found || error == asio::error::host_not_found_try_again) {
            Reachability::ReportNetworkDown();
        }
        if (!StillConnecting(error)) {
            return;
        }
        auto self = shared_from_this();
        Transport().async_connect(endpoints, [self](const error_code& failure, const tcp::endpoint&) {
            self->OnTransportConnected(failure);
        });
    }

    void OnTransportConnected(const error_code& error)
    {
        if (error == asio::error::network_unreachable || error == asio::error::network_down) {
            Reachability::ReportNetworkDown();
        }
        if (!StillConnecting(error)) {
            return;
        }
        // Reported as soon as the transport connects, so a later TLS or WebSocket handshake
        // failure still counts as having reached the network.
        Reachability::ReportReached();
        auto self = shared_from_this();
        Stream->AsyncTlsHandshake(Where.Host, [self](const error_code& failure) {
            if (self->StillConnecting(failure)) {
                self->Handshake();
            }
        });
    }

    void Handshake()
    {
        auto self = shared_from_this();
        Stream->AsyncHandshake(Where.HostHeader, Where.Target, [self](const error_code& error) {
            if (self->StillConnecting(error)) {
                self->OnOpened();
            }
        });
    }

    void OnOpened()
    {
        State = WebSocketState::Open;
        ConnectTimer.cancel();
        // Reading starts before the owner is told, because an OnOpen handler may close or destroy
        // the client, and no read should be started after that.
        ReadMore();
        if (Owner) {
            Owner->OnOpen();
        }
    }

    void ReadMore()
    {
        auto self = shared_from_this();
        Stream->AsyncRead(Incoming, [self](const error_code& error) { self->OnRead(error); });
    }

    void OnRead(const error_code& error)
    {
        // While we close, the close handshake may take the read over and abort it.
        bool closeTakesOver = State == WebSocketState::Closing && error == asio::error::operation_aborted;
        if (State == WebSocketState::Closed || closeTakesOver) {
            return;
        }
        // This error means that the close handshake is complete, so the peer's code and reason are
        // available.
        if (error == websocket::error::closed) {
            FinishWithPeerReason();
            return;
        }
        if (error) {
            Fail(error.message());
            return;
        }
        // The message is copied out and the buffer emptied before the next read, which would
        // otherwise append to the old text. The owner is called last, as its handler may destroy
        // the client; the local copy stays valid through that.
        std::string text = beast::buffers_to_string(Incoming.data());
        Incoming.consume(Incoming.size());
        ReadMore();
        if (Owner) {
            Owner->OnMessage(text);
        }
    }

    // Called only when no write is in flight: by Send and Close while idle, and by OnSent after
    // each text.
    void SendNext()
    {
        Sending = !Sends.empty();
        if (!Sending) {
            if (CloseAfterSends) {
                StartClose(*CloseAfterSends);
            }
            return;
        }
        auto self = shared_from_this();
        auto text = Sends.front().Text;
        Stream->AsyncWriteText(asio::buffer(*text), [self, text](const error_code& error) { self->OnSent(error); });
    }

    void OnSent(const error_code& error)
    {
        // End has already rejected the sends and emptied the queue, so front() must not be
        // reached.
        if (State == WebSocketState::Closed) {
            return;
        }
        if (error) {
            Fail(error.message());
            return;
        }
        Promise<void> done = Sends.front().Done;
        Sends.pop_front();
        // Runs before the promise resolves, so that a Send made in response sees the current
        // Sending flag and does not start a second write.
        SendNext();
        done.Resolve();
    }

    // Code and reason matter only for an open connection. An idle client just becomes Closed,
    // without an event, and can no longer connect; a repeated call changes nothing, so the first
    // one decides.
    void Close(std::uint16_t code, const std::string& reason)
    {
        switch (State) {
        case WebSocketState::Idle:
            State = WebSocketState::Closed;
            break;
        case WebSocketState::Connecting:
            // The handler of the step in flight sees Closing and reports the end.
            State = WebSocketState::Closing;
            CloseTransport();
            break;
        case WebSocketState::Open:
            // From here Send rejects new texts, while those already queued still go out. With one
            // text in flight and one waiting, OnSent runs twice before SendNext finds the queue
            // empty and starts the close.
            State = WebSocketState::Closing;
            CloseAfterSends = MakeCloseReason(code, reason);
            if (!Sending) {
                SendNext();
            }
            break;
        case WebSocketState::Closing:
        case WebSocketState::Closed:
            break;
        }
    }

    // Either the read in flight or the close itself receives the peer's answer; the first one ends the connection.
    void StartClose(const websocket::close_reason& reason)
    {
        CloseAfterSends.reset();
        auto self = shared_from_this();
        Stream->AsyncClose(reason, [self](const error_code& error) { self->OnCloseDone(error); });
    }

    void OnCloseDone(const error_code& error)
    {
        // The read got the peer's answer first and has already reported the end.
        if (State == WebSocketState::Closed) {
            return;
        }
        if (error) {
            Fail(error.message());
        } else {
            FinishWithPeerReason();
        }
    }

    void FinishWithPeerReason()
    {
        websocket::close_reason reason = Stream->Reason();
        // A close frame without a status gives 1005 and an empty reason; a code such as 1000 is
        // passed on unchanged.
        Finish(reason.code == websocket::close_code::none ? NoStatusReceived : reason.code,
            std::string(reason.reason.begin(), reason.reason.end()));
    }

    void Fail(const std::string& why)
    {
        // End raises OnError only for a text that is not empty, so a blank message is replaced to
        // keep the failure from looking like a normal close.
        End(AbnormalClosure, {}, why.empty() ? "connection failed" : why);
    }

    void Finish(std::uint16_t code, const std::string& reason)
    {
        End(code, reason, {});
    }

    // Closed before any handler runs, so handlers see the final state and may drop the client.
    void End(std::uint16_t code, const std::string& reason, const std::string& error)
    {
        if (State == WebSocketState::Closed) {
            return;
        }
        State = WebSocketState::Closed;
        // This aborts the operations in flight; their handlers then find the state Closed and do
        // nothing more.
        CloseTransport();
        RejectSends();
        if (Owner && !error.empty()) {
            Owner->OnError(error);
        }
        // Tested again because the OnError handler may have destroyed the client, which clears
        // Owner.
        if (Owner) {
            Owner->OnClose(code, reason);
        }
    }

    void RejectSends()
    {
        // The queue is moved to a local so that code set off by a rejection cannot disturb the
        // loop.
        auto sends = std::move(Sends);
        Sends.clear();
        Sending = false;
        for (auto& send : sends) {
            send.Done.Reject(std::make_exception_ptr(std::runtime_error("WebSocketClient: connection closed")));
        }
    }

    // Ends all pending work at once, without a WebSocket close handshake. Used for failures, a
    // Close while connecting and destruction, and also after an orderly end.
    void CloseTransport()
    {
        ConnectTimer.cancel();
        Resolver.cancel();
        Transport().close();
    }
};

WebSocketClient::WebSocketClient(NetworkPoller& poller, const std::string& url, WebSocketOptions options)
    : _id(NextClientId()), _url(url), _impl(std::make_shared<Impl>(*this, poller.IoContext(), url, std::move(options)))
{
}

WebSocketClient::~WebSocketClient()
{
    // No event is raised and pending sends are not settled here. Marking the Impl Closed makes the
    // handlers aborted by the next call return early.
    _impl->Owner = nullptr;
    _impl->State = WebSocketState::Closed;
    _impl->CloseTransport();
}

WebSocketState WebSocketClient::State() const
{
    return _impl->State;
}

void WebSocketClient::Connect()
{
    // Only the first call has an effect; connecting again after an end takes a new client.
    if (_impl->State == WebSocketState::Idle) {
        _impl->Start();
    }
}

void WebSocketClient::Close(std::uint16_t code, const std::string& reason)
{
    _impl->Close(code, reason);
}

Promise<void> WebSocketClient::Send(const std::string& text)
{
    if (_impl->State != WebSocketState::Open) {
        return Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("WebSocketClient: send while not open")));
    }
    Promise<void> done;
    // The text is copied, so the caller's string need not outlive the call, and the queued promise
    // is the one OnSent or RejectSends settles later.
    _impl->Sends.push_back({std::make_shared<std::string>(text), done});
    if (!_impl->Sending) {
        _impl->SendNext();
    }
    return done;
}

} // namespace engine
