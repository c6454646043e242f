#pragma once
// One TCP push connection. The client writes lines ("subscribe <channel>",
// "unsubscribe <channel>", "ping"); the server writes frames: "$", the body
// length in bytes, CR LF, then the body. A ping is answered by a "pong" frame.

#include "tools/devserver/PushHub.h"
#include "tools/devserver/PushSubscriber.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/streambuf.hpp>

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace devserver {

class TcpPushSession : public PushSubscriber, public std::enable_shared_from_this<TcpPushSession> {
public:
    // A longer line closes the connection: no command is anywhere near it.
    static constexpr std::size_t MaxLineBytes = 4096;

    TcpPushSession(boost::asio::ip::tcp::socket socket, PushHub& hub);

    void Start();
    void Deliver(std::string_view message) override;

    static std::string Frame(std::string_view body);

private:
    void ReadLine();
    void OnLine(std::string_view line);
    void Send(std::string bytes);
    void WriteNext();
    void Close();

    boost::asio::ip::tcp::socket _socket;
    boost::asio::streambuf _input{MaxLineBytes};
    std::deque<std::string> _outbox;
    PushHub& _hub;
};

} // namespace devserver
