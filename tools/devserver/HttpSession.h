/*
 * Declares a self-owning connection object: its pending handlers keep it alive, and the buffers
 * they use are its members.
 */
#pragma once
// One HTTP connection: reads requests one after another (keep-alive), applies
// the delay and drop faults, and writes the router's replies.

#include "tools/devserver/HttpReply.h"
#include "tools/devserver/RequestRouter.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>
#include <optional>

namespace devserver {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    // 8 * 1024 * 1024 = 8388608 bytes; a larger body is answered with 413.
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;

    // The router is held by reference and must outlive the session.
    HttpSession(boost::asio::ip::tcp::socket socket, RequestRouter& router);

    // The session must already be owned by a shared_ptr, since the first read calls
    // shared_from_this, which throws otherwise.
    void Start();

private:
    void ReadRequest();
    void OnRead(const boost::beast::error_code& error);
    void Dispatch();
    void Answer(const RequestTarget& target, const Faults& faults);
    void Reply(HttpReply reply);
    void OnWritten(const boost::beast::error_code& error);
    bool IsLoopbackPeer() const;
    void Close();

    boost::beast::tcp_stream _stream;
    boost::beast::flat_buffer _buffer;
    // Optional so that it can be rebuilt in place for each request.
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    boost::beast::http::response<boost::beast::http::string_body> _response;
    boost::asio::steady_timer _delay;
    RequestRouter& _router;
    bool _keepAlive = false;
};

} // namespace devserver
