#pragma once
// One WebSocket push connection for one pool: the upgrade request names the
// pool's channels ("/<vhost>/msub?id=<channel>,<channel>"); every message
// pushed to one of them is sent as one text message.

#include "engine/io/WebSocketTransportLayer.h"
#include "tools/devserver/PushHub.h"
#include "tools/devserver/PushSubscriber.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class WsPushSession : public PushSubscriber, public std::enable_shared_from_this<WsPushSession> {
public:
    static constexpr std::size_t MaxClientMessageBytes = 64 * 1024;

    // path: the only path accepted for the upgrade, such as "/push/msub".
    WsPushSession(boost::asio::ip::tcp::socket socket, PushHub& hub, std::string path);

    void Start();
    void Deliver(std::string_view message) override;

private:
    void OnUpgradeRequest(const boost::beast::error_code& error);
    void Reject();
    void OnAccepted(const boost::beast::error_code& error, const std::vector<std::string>& channels);
    void ReadNext();
    void WriteNext();
    void Close();
    boost::beast::tcp_stream& Connection();

    // Over the engine's transport, whose TCP operations come compiled with
    // the engine; compressed messages are never offered, so their code is
    // left out.
    boost::beast::websocket::stream<engine::WebSocketTransportLayer, false> _ws;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> _upgrade;
    boost::beast::http::response<boost::beast::http::string_body> _rejection;
    std::deque<std::string> _outbox;
    PushHub& _hub;
    std::string _path;
    bool _open = false;
};

} // namespace devserver
