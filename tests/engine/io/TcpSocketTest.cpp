/*
 * Drives the client socket against real peers: a loopback server that runs a scripted session, a
 * listener that does not answer, and a closed port. The server side blocks on threads of its own,
 * while the client moves on as the test polls its NetworkPoller. The tests follow a connection
 * from Connect through buffered reads and ordered writes to its end, and check the promise, the
 * events and the state against each other.
 */
#include "engine/io/TcpSocket.h"

#include "engine/io/LoopbackServer.h"
#include "engine/io/NetworkPoller.h"
#include "engine/io/Reachability.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

namespace {

using test::LoopbackServer;
using test::tcp;
using namespace std::chrono_literals;

void WriteText(tcp::socket& socket, const std::string& text)
{
    boost::asio::write(socket, boost::asio::buffer(text));
}

// Blocks until count bytes have come. If the client goes away first, the read throws, which ends
// the session in the server's thread.
std::string ReadExactly(tcp::socket& socket, std::size_t count)
{
    std::string text(count, '\0');
    boost::asio::read(socket, boost::asio::buffer(text));
    return text;
}

std::string TextOf(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Counts what a socket raises.
struct Recorder {
    int Connects = 0;
    int Closes = 0;
    std::vector<std::string> Errors;

    // The handlers keep this pointer, so the recorder must stay where it is for as long as the
    // socket can raise events.
    explicit Recorder(engine::TcpSocket& socket)
    {
        socket.OnConnect.Add([this] { ++Connects; });
        socket.OnClose.Add([this] { ++Closes; });
        socket.OnError.Add([this](const std::string& error) { Errors.push_back(error); });
    }
};

class TcpSocketTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so it outlives the sockets that the tests create on it as locals.
    engine::NetworkPoller _poller;

    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s)
    {
        return test::PollUntil([&] { _poller.Poll(); }, done, limit);
    }

    // True once the promise is resolved or rejected alike; a test that cares which must ask
    // afterwards.
    bool Settle(const engine::Promise<void>& promise)
    {
        return PollUntil([&] { return !promise.IsPending(); });
    }
};

TEST_F(TcpSocketTest, ConnectsWritesInOrderAndReadsDataSplitOverServerWrites)
{
    // The session writes serverGot on the server's thread while the test reads it on its own,
    // hence the lock on both sides.
    std::mutex mutex;
    std::string serverGot;
    LoopbackServer server([&](tcp::socket& socket) {
        // 23 is the sum of both client writes: 18 bytes for "subscribe market\r\n" and 5 for
        // "ping\n". The reply starts only once both have arrived.
        std::string got = ReadExactly(socket, 23);
        {
            std::lock_guard lock(mutex);
            serverGot = got;
        }
        WriteText(socket, "$5\r\nhel");
        // The pauses make it likely that the pieces arrive as separate reads, with "hello" and
        // "pong" each cut in the middle.
        std::this_thread::sleep_for(5ms);
        WriteText(socket, "lo$4\r\np");
        std::this_thread::sleep_for(5ms);
        WriteText(socket, "ong");
        test::ReadToEnd(socket);
    });
    // Starts from the down state, so that the reachable check after connecting shows that the
    // connect itself reported it.
    engine::Reachability::ReportNetworkDown();
    engine::TcpSocket socket(_poller);
    Recorder events(socket);

    auto connected = socket.Connect("127.0.0.1", server.Port(), 5s);
    // The state changes inside Connect, before the first poll.
    EXPECT_EQ(socket.State(), engine::TcpState::Connecting);
    ASSERT_TRUE(Settle(connected));
    ASSERT_TRUE(connected.IsResolved());
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_EQ(events.Connects, 1);
    EXPECT_TRUE(engine::Reachability::IsReachable());

    auto first = socket.Write(std::string_view("subscribe market\r\n"));
    // Issued without waiting for the first write, so the order the server sees depends on the
    // socket's own queueing.
    auto second = socket.Write(std::vector<std::uint8_t>{'p', 'i', 'n', 'g', '\n'});
    std::string received;
    ASSERT_TRUE(PollUntil([&] {
        received += TextOf(socket.Read());
        // The whole reply has 17 bytes, 9 for "$5\r\nhello" and 8 for "$4\r\npong". Read may
        // return any part of it, so the pieces are joined until all are there.
        return received.size() >= 17;
    }));

    EXPECT_EQ(received, "$5\r\nhello$4\r\npong");
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsResolved());
    std::lock_guard lock(mutex);
    EXPECT_EQ(serverGot, "subscribe market\r\nping\n");
}

TEST_F(TcpSocketTest, ReadTakesAtMostWhatIsAsked)
{
    LoopbackServer server([](tcp::socket& socket) {
        WriteText(socket, "abcdef");
        test::ReadToEnd(socket);
    });
    engine::TcpSocket socket(_poller);
    ASSERT_TRUE(Settle(socket.Connect("127.0.0.1", server.Port())));
    // Waits for all six bytes, so that Read(4) has more to choose from than it may take and must
    // leave 2 behind.
    ASSERT_TRUE(PollUntil([&] { return socket.Available() == 6; }));

    EXPECT_EQ(TextOf(socket.Read(4)), "abcd");
    EXPECT_EQ(socket.Available(), 2u);
    EXPECT_EQ(TextOf(socket.Read()), "ef");
    EXPECT_EQ(socket.Available(), 0u);
}

TEST_F(TcpSocketTest, RemoteCloseIsSeenAndLastBytesStayReadable)
{
    LoopbackServer server([](tcp::socket& socket) {
        WriteText(socket, "bye");
        socket.shutdown(tcp::socket::shutdown_both);
    });
    engine::TcpSocket socket(_poller);
    Recorder events(socket);
    ASSERT_TRUE(Settle(socket.Connect("127.0.0.1", server.Port(), 5s)));

    ASSERT_TRUE(PollUntil([&] { return events.Closes > 0; }));

    EXPECT_EQ(events.Closes, 1);
    EXPECT_TRUE(events.Errors.empty());
    EXPECT_EQ(socket.State(), engine::TcpState::Closed);
    EXPECT_FALSE(socket.IsConnected());
    // Bytes that came before the close stay in the buffer and can be read after the state is
    // Closed.
    EXPECT_EQ(TextOf(socket.Read()), "bye");
    // Rejected at once, with no poll in between.
    EXPECT_TRUE(socket.Write(std::string_view("late")).IsRejected());
}

TEST_F(TcpSocketTest, RefusedConnectRejectsAndRaisesError)
{
    // Sets a known starting point. A refusal is an answer from the host, so the flag must still be
    // up at the end.
    engine::Reachability::ReportReached();
    engine::TcpSocket socket(_poller);
    Recorder events(socket);

    auto connected = socket.Connect("127.0.0.1", test::UnusedPort(), 5s);
    ASSERT_TRUE(Settle(connected));

    EXPECT_TRUE(connected.IsRejected());
    ASSERT_EQ(events.Errors.size(), 1u);
    EXPECT_FALSE(events.Errors[0].empty());
    EXPECT_EQ(events.Connects, 0);
    // A connection that was never made raises an error but no close.
    EXPECT_EQ(events.Closes, 0);
    EXPECT_EQ(socket.State(), engine::TcpState::Closed);
    EXPECT_TRUE(engine::Reachability::IsReachable());
}

TEST_F(TcpSocketTest, ConnectGivesUpAfterItsTimeout)
{
    test::SilentListener listener;
    engine::TcpSocket socket(_poller);
    Recorder events(socket);

    auto start = std::chrono::steady_clock::now();
    auto connected = socket.Connect("127.0.0.1", listener.Port(), 200ms);
    ASSERT_TRUE(Settle(connected));
    auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE(connected.IsRejected());
    // The bound sits 10 ms below the timeout to allow for timer rounding; the upper bound shows
    // that the socket's limit ended the wait and not the 10 s of the polling helper.
    EXPECT_GE(elapsed, 190ms);
    EXPECT_LT(elapsed, 2s);
    ASSERT_EQ(events.Errors.size(), 1u);
    EXPECT_EQ(events.Errors[0], "connection timed out");
    EXPECT_EQ(socket.State(), engine::TcpState::Closed);
}

TEST_F(TcpSocketTest, CloseWhileConnectingRejectsWithoutEvents)
{
    test::SilentListener listener;
    engine::TcpSocket socket(_poller);
    Recorder events(socket);
    auto connected = socket.Connect("127.0.0.1", listener.Port());
    // One frame lets the attempt get under way before it is cancelled.
    _poller.Poll();

    socket.Close();
    // Further frames give a late completion the chance to raise an event, which the checks below
    // would count.
    for (int frame = 0; frame < 20; ++frame) {
        _poller.Poll();
    }

    EXPECT_TRUE(connected.IsRejected());
    EXPECT_EQ(events.Connects + events.Closes, 0);
    EXPECT_TRUE(events.Errors.empty());
    EXPECT_EQ(socket.State(), engine::TcpState::Closed);
}

TEST_F(TcpSocketTest, MisuseIsRejected)
{
    LoopbackServer server([](tcp::socket& socket) { test::ReadToEnd(socket); });
    engine::TcpSocket socket(_poller);

    EXPECT_TRUE(socket.Write(std::string_view("too early")).IsRejected());
    ASSERT_TRUE(Settle(socket.Connect("127.0.0.1", server.Port())));
    EXPECT_TRUE(socket.Connect("127.0.0.1", server.Port()).IsRejected()) << "one connection per socket";
    // The refused second Connect must leave the first connection working.
    EXPECT_TRUE(socket.IsConnected());
}

TEST_F(TcpSocketTest, DestroyingSocketsWithWorkInFlightIsSafe)
{
    LoopbackServer server([](tcp::socket& socket) {
        WriteText(socket, "data");
        test::ReadToEnd(socket);
    });
    test::SilentListener listener;
    auto connected = std::make_unique<engine::TcpSocket>(_poller);
    auto connecting = std::make_unique<engine::TcpSocket>(_poller);
    int events = 0;
    connected->OnClose.Add([&] { ++events; });
    connecting->OnError.Add([&](const std::string&) { ++events; });
    ASSERT_TRUE(Settle(connected->Connect("127.0.0.1", server.Port())));
    // 1 << 20 is 1048576 bytes, and the promise is not waited for, so the socket can be destroyed
    // with the write unfinished.
    connected->Write(std::string(1 << 20, 'x'));
    auto pending = connecting->Connect("127.0.0.1", listener.Port(), 50ms);

    connected.reset();
    connecting.reset();
    // 100 frames of at least 1 ms each outlast the 50 ms connect timeout, so its expiry falls
    // after the socket is gone and must not reach the handlers.
    for (int frame = 0; frame < 100; ++frame) {
        _poller.Poll();
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_EQ(events, 0);
    EXPECT_TRUE(pending.IsPending()) << "a destroyed socket settles nothing";
}

} // namespace
