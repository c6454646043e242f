/*
 * Runs one HTTP connection as a chain of asynchronous steps: read, dispatch, answer, write, then
 * read again while keep-alive holds. Each step starts the next from its completion handler, so at
 * most one read, delay or write is pending and the members need no queue. Every handler holds a
 * shared pointer to the session, which lives until no handler is left. Control and content
 * requests are answered directly; game requests first pass the fault settings, which may delay
 * them.
 */
#include "tools/devserver/HttpSession.h"

#include <chrono>
#include <string_view>

namespace devserver {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::asio::ip::tcp;

namespace {

constexpr auto IoTimeout = std::chrono::seconds(30);

std::string_view View(beast::string_view text)
{
    return {text.data(), text.size()};
}

// A request the parser refused, as opposed to a connection that went away.
bool IsMalformed(const beast::error_code& error)
{
    // Beast reports a closed or cut connection in the same category as its parser errors, so those
    // two codes are excluded by name; they lead to a close instead of a 400.
    static const auto& parserErrors = make_error_code(http::error::bad_target).category();
    return error.category() == parserErrors && error != http::error::end_of_stream
        && error != http::error::partial_message;
}

} // namespace

HttpSession::HttpSession(tcp::socket socket, RequestRouter& router)
    : _stream(std::move(socket))
    , _delay(_stream.get_executor())
    , _router(router)
{
}

void HttpSession::Start()
{
    ReadRequest();
}

void HttpSession::ReadRequest()
{
    // A Beast parser handles one message only, so each request gets a new one. The buffer stays,
    // as it may already hold the start of the next request.
    _parser.emplace();
    _parser->body_limit(MaxBodyBytes);
    _stream.expires_after(IoTimeout);
    http::async_read(_stream, _buffer, *_parser,
        [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->OnRead(error); });
}

void HttpSession::OnRead(const beast::error_code& error)
{
    // The read deadline is lifted here, so a delay fault longer than the timeout does not end the
    // connection.
    _stream.expires_never();
    // Tested before IsMalformed, since this code is also a parser error and would otherwise be
    // answered with 400.
    if (error == http::error::body_limit) {
        // The rest of the body is still unread, so the stream cannot be used for another request.
        _keepAlive = false;
        Reply({413, "{\"error\":\"the body is larger than the server takes\"}\n"});
    } else if (IsMalformed(error)) {
        _keepAlive = false;
        Reply({400, "{\"error\":\"not an HTTP request the server understands\"}\n"});
    } else if (error) {
        Close();
    } else {
        Dispatch();
    }
}

void HttpSession::Dispatch()
{
    const auto& request = _parser->get();
    _keepAlive = request.keep_alive();
    const RequestTarget target = RequestTarget::Parse(View(request.target()));
    if (RequestRouter::IsControl(target)) {
        Reply(IsLoopbackPeer()
                ? _router.Control(target, request.method() == http::verb::post, request.body())
                : HttpReply{403, "{\"error\":\"control endpoints answer loopback only\"}\n"});
        return;
    }
    if (ContentFiles::Serves(target)) {
        Reply(_router.Content(target, request.method() == http::verb::get));
        return;
    }
    // Taken after the control and content branches, so those requests never use up a fault.
    const Faults faults = _router.TakeFaults(target, request.body());
    if (faults.DelayMs <= 0) {
        Answer(target, faults);
        return;
    }
    _delay.expires_after(std::chrono::milliseconds(faults.DelayMs));
    // The request stays in the parser during the wait, because the next read starts only after a
    // reply is written.
    _delay.async_wait([self = shared_from_this(), target, faults](const beast::error_code& error) {
        if (!error) {
            self->Answer(target, faults);
        }
    });
}

void HttpSession::Answer(const RequestTarget& target, const Faults& faults)
{
    const auto& request = _parser->get();
    auto reply = _router.Game(target, request.method() == http::verb::post, request.body(), faults);
    // An empty result means the connection closes without any response.
    if (!reply) {
        Close();
        return;
    }
    Reply(std::move(*reply));
}

void HttpSession::Reply(HttpReply reply)
{
    // The response is a member because the asynchronous write uses it after this method returns;
    // the reset clears the previous reply's headers and body.
    _response = {};
    _response.result(reply.Status);
    _response.version(_parser->get().version());
    _response.set(http::field::content_type, reply.ContentType);
    _response.keep_alive(_keepAlive);
    _response.body() = std::move(reply.Body);
    // Sets the content length from the body, so it has to follow the body assignment.
    _response.prepare_payload();
    _stream.expires_after(IoTimeout);
    http::async_write(_stream, _response,
        [self = shared_from_this()](const beast::error_code& error, std::size_t) { self->OnWritten(error); });
}

void HttpSession::OnWritten(const beast::error_code& error)
{
    if (error || !_keepAlive) {
        Close();
        return;
    }
    ReadRequest();
}

bool HttpSession::IsLoopbackPeer() const
{
    beast::error_code error;
    const auto peer = _stream.socket().remote_endpoint(error);
    // If the peer's address cannot be read, the peer counts as remote and control stays closed to
    // it.
    return !error && peer.address().is_loopback();
}

void HttpSession::Close()
{
    beast::error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    _stream.close();
}

} // namespace devserver
