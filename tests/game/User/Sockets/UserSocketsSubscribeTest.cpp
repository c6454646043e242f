// Subscribing the player's push channels against scripted servers on the same
// loop: grouping by server and pool, what is left out, the gathering of one
// answer's channels into one subscription per pool, and the single-channel
// forms while the channels are off.

#include "game/GameLoopFixture.h"
#include "game/Network/Sockets/FakePushServer.h"
#include "game/Network/Sockets/FakeWebSocketServer.h"
#include "game/Network/Sockets/SocketTestLoop.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Sockets/AbstractSocketController.h"
#include "Network/Sockets/WebSocketController.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The scheme is read once per run; the test servers speak plain ws://.
const bool PlainScheme = [] {
    // Runs while the constant is initialised, ahead of the test bodies, so the value is in place
    // before it is first read. The final 1 replaces a value already set in the environment.
    setenv(WebSocketController::SCHEME_VARIABLE, "ws", 1);
    return true;
}();

// The type handed to InitSockets selects which of the two fake servers the channels reach.
constexpr std::int32_t TCP = 1;
constexpr std::int32_t WEB_SOCKET = 2;

// The default db is the key under which InitSockets registers its only TCP server, so a channel is
// reachable unless a test says otherwise.
ServerChannel Channel(const std::string& name, const std::string& db = "dev", const std::string& pool = "main")
{
    return {name, db, pool};
}

// The signed-in player "me" with its push channels, listening to the dispatcher.
class UserSocketsSubscribeTest : public SocketTestLoop {
protected:
    // The user comes last because its Init connects it to the network and the dispatcher made
    // above. The uid "me" must be set before that, and is the key the answers use under "users".
    UserSocketsSubscribeTest()
    {
        UserSockets::SetEnabled();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller.HttpClient());
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Init(Poller);
    }

    // The user goes first, while the dispatcher it listens to still exists. The command names are
    // static and InitSockets changes them, so they are put back; the channels are switched on
    // again in case a test ended while they were off.
    ~UserSocketsSubscribeTest() override
    {
        Game::User.reset();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        AbstractSocketController::COMMAND_SUBSCRIBE = "subscribe";
        AbstractSocketController::COMMAND_UNSUBSCRIBE = "unsubscribe";
        UserSockets::SetEnabled();
    }

    // Left to the tests, so that one can act before the start-up answer. The ports come from the
    // running fake servers, and the short command names are the words seen in the received lines.
    void InitSockets(std::int32_t type)
    {
        GetServerResponse::SocketServers msrv;
        msrv.Servers["dev"] = {"127.0.0.1", Tcp.Port()};
        msrv.Cmd["subscribe"] = "sub";
        msrv.Cmd["unsubscribe"] = "unsub";
        UserSockets::Init(msrv, {"127.0.0.1", Ws.Port(), "vh"}, type);
    }

    static UserSockets& Sockets() { return *Game::User->Sockets; }

    // A failed ASSERT leaves only this helper, not the calling test, and needs a void function.
    static void Apply(const std::string& json)
    {
        const auto answer = engine::json::FromText<BaseApiResponse>(json);
        ASSERT_TRUE(answer.has_value()) << json;
        Game::ServerDataUpdater->Update(*answer);
    }

    // Compares everything received on the connection, so an extra line or another order does not
    // match. The count is checked first, because the connection may not exist yet.
    bool UntilReceived(int connection, const std::string& lines)
    {
        return Until([&] { return Tcp.Connections() > connection && Tcp.Received(connection) == lines; });
    }

    std::vector<std::string> Targets() const
    {
        std::vector<std::string> targets;
        for (int i = 0; i < Ws.Connections(); ++i) {
            targets.push_back(Ws.Target(i));
        }
        // Sockets opened together may arrive in either order, so the targets are sorted before
        // they are compared.
        std::sort(targets.begin(), targets.end());
        return targets;
    }

    // The controllers' own lines, one per subscribe call.
    std::vector<std::string> SubscribeCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& line : Log.Texts(engine::LogLevel::Info)) {
            if (line.find("Subscribe pool") != std::string::npos) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    std::vector<std::string> UnknownServerLines() const
    {
        std::vector<std::string> lines = Log.Texts(engine::LogLevel::Error);
        // Finding the text at position 0 means that the line starts with it. The spelling has to
        // stay as it is, since it is matched against the logged line.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.rfind("Unkonown socket server", 0) != 0; }),
            lines.end());
        return lines;
    }

    // Both servers use the poller's own context, so waiting in Until or Run moves the client and
    // the servers forward together.
    test::FakePushServer Tcp{Poller.IoContext()};
    test::FakeWebSocketServer Ws{Poller.IoContext()};
    LogRecord Log;
};

TEST_F(UserSocketsSubscribeTest, ChannelsAreGroupedByPoolAndOnlyTheMissingOnesAreSent)
{
    InitSockets(TCP);
    // Of six channels three remain: the one without a name and the one without a db are dropped,
    // and the second "a" is a duplicate. Pool main goes out as a, c, followed by b from pool side.
    Sockets().Subscribe({Channel("a"), Channel("", "dev"), Channel("nodb", ""), Channel("b", "dev", "side"),
        Channel("a"), Channel("c")});
    ASSERT_TRUE(UntilReceived(0, "sub a\r\nsub c\r\nsub b\r\n"));
    EXPECT_TRUE(Sockets().IsConnectedToChannel(Channel("b", "dev", "side")));
    // The same name in the default pool is another channel, so the pool belongs to a channel's
    // identity.
    EXPECT_FALSE(Sockets().IsConnectedToChannel(Channel("b")));

    // Already subscribed, by either form: only the new one goes out.
    Sockets().Subscribe({Channel("a"), Channel("d")});
    Sockets().Subscribe(Channel("c"));
    ASSERT_TRUE(UntilReceived(0, "sub a\r\nsub c\r\nsub b\r\nsub d\r\n"));
    // Allows time for a surplus line to arrive; without the wait the next check could pass too
    // soon.
    Run(0.5f);
    EXPECT_EQ(Tcp.Received(0), "sub a\r\nsub c\r\nsub b\r\nsub d\r\n");
    EXPECT_EQ(Tcp.Connections(), 1);
}

// Before the start-up answer subscribing is quietly ignored, without a connection or an
// unknown-server error. The answer's channel is still stored in the player's list, so holding a
// channel and subscribing it are separate steps.
TEST_F(UserSocketsSubscribeTest, NothingIsSubscribedBeforeTheStartUpAnswer)
{
    Sockets().Subscribe({Channel("a")});
    Sockets().Subscribe(Channel("b"));
    Apply(R"({"users":{"me":{"channels":{"1":{"name":"c","db":"dev","pool":"main"}}}}})");
    Run(0.5f);
    EXPECT_EQ(Tcp.Connections(), 0);
    EXPECT_TRUE(UnknownServerLines().empty());
    ASSERT_NE(Game::User->Channels, nullptr);
    EXPECT_EQ(Game::User->Channels->All.size(), 1u);
}

TEST_F(UserSocketsSubscribeTest, OneAnswersChannelsAreSubscribedAtItsEndOncePerPool)
{
    InitSockets(WEB_SOCKET);
    const ServerChannel first = Channel("a");
    // Starts as true, so the later check for false also proves that the handler ran.
    bool subscribedEarly = true;
    // A model that subscribes a channel of its own while the same answer is applied.
    engine::Disposable model = Game::ServerDataUpdater->UpdatedUser.Subscribe([&](const ServerUser&) {
        subscribedEarly = Sockets().IsConnectedToChannel(first);
        // Asked for twice in the middle of the answer; it must join the answer's own pool main and
        // appear there once.
        Sockets().Subscribe(Channel("x", "chat"));
        Sockets().Subscribe(Channel("x", "chat"));
    });
    // Another player's channels are held by that player, never subscribed here.
    auto other = std::make_shared<UserData>(std::string("b"));
    other->Init();
    const std::string answer = R"({"users":{"me":{"channels":{
        "k1":{"name":"a","db":"dev","pool":"main"},
        "k2":{"name":"b","db":"chat","pool":"main"},
        "k3":{"name":"c","db":"","pool":"side"}}},
        "b":{"channels":{"k1":{"name":"ch:b:rsshop","db":"dev","pool":"main"}}}}})";
    Apply(answer);
    ASSERT_NE(other->Channels, nullptr);
    EXPECT_NE(other->Channels->MarketChannel(), nullptr);
    EXPECT_FALSE(subscribedEarly);
    EXPECT_TRUE(Sockets().IsConnectedToChannel(first));
    const std::vector<std::string> calls = SubscribeCalls();
    // Pool main gathers a, b and x although their db values differ, and pool side gets c although
    // its db is empty. With web sockets the db does not split or exclude channels, unlike the TCP
    // test above. The ASSERT protects the two index reads that follow.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Subscribe pool main channels a, b, x, ");
    EXPECT_EQ(calls[1], "Subscribe pool side channels c, ");
    // Each pool has a socket of its own here, whereas the TCP test sends two pools over one
    // connection.
    ASSERT_TRUE(Until([&] { return Ws.Connections() == 2; }));
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/vh/msub?id=a,b,x", "/vh/msub?id=c"}));

    // The same section again: everything is subscribed already.
    model.Dispose();
    Apply(answer);
    Run(0.5f);
    EXPECT_EQ(SubscribeCalls().size(), 2u);
    EXPECT_EQ(Ws.Connections(), 2);
}

// Only "dev" is registered, so "old" cannot be resolved. Its channel is logged and passed over,
// and "a" from the same answer still goes out.
TEST_F(UserSocketsSubscribeTest, AChannelOnAnUnknownServerIsSkippedAndFailsNoLaterAnswer)
{
    InitSockets(TCP);
    EXPECT_NO_THROW(Apply(R"({"users":{"me":{"channels":{
        "k1":{"name":"gone","db":"old","pool":"main"},
        "k2":{"name":"a","db":"dev","pool":"main"}}}}})"));
    EXPECT_TRUE(UntilReceived(0, "sub a\r\n"));
    EXPECT_EQ(UnknownServerLines(), std::vector<std::string>{"Unkonown socket server old"});

    // An empty answer must not bring the skipped channel up again: one error from before, none
    // here and one from the direct call below make the 2 expected.
    EXPECT_NO_THROW(Apply("{}"));
    EXPECT_NO_THROW(Sockets().Subscribe(Channel("gone", "old")));
    EXPECT_EQ(UnknownServerLines().size(), 2u);
    EXPECT_FALSE(Sockets().IsConnectedToChannel(Channel("gone", "old")));
}

TEST_F(UserSocketsSubscribeTest, WhileOffOnlyTheListFormSubscribes)
{
    InitSockets(TCP);
    Sockets().Subscribe(Channel("a"));
    ASSERT_TRUE(UntilReceived(0, "sub a\r\n"));

    // Switching off makes even the subscribed "a" count as not connected, and the two
    // single-channel calls below do nothing.
    Sockets().SetDisabled();
    EXPECT_FALSE(UserSockets::IsActive());
    EXPECT_FALSE(Sockets().IsConnectedToChannel(Channel("a")));
    Sockets().Subscribe(Channel("b"));
    Sockets().Unsubscribe(Channel("a"));
    // An answer's channels take the list form, which still works while off; "c" goes out over a
    // second connection, index 1.
    Apply(R"({"users":{"me":{"channels":{"k1":{"name":"c","db":"dev","pool":"main"}}}}})");
    ASSERT_TRUE(UntilReceived(1, "sub c\r\n"));

    UserSockets::SetEnabled();
    // Neither of these two sends anything: "b" was refused while off, and "c" is subscribed in
    // pool main, not side. Only the third call matches a subscription.
    Sockets().Unsubscribe(Channel("b"));
    Sockets().Unsubscribe(Channel("c", "dev", "side"));
    Sockets().Unsubscribe(Channel("c"));
    ASSERT_TRUE(UntilReceived(1, "sub c\r\nunsub c\r\n"));
    Run(0.5f);
    EXPECT_EQ(Tcp.Connections(), 2);
    EXPECT_EQ(Tcp.Received(1), "sub c\r\nunsub c\r\n");
}

} // namespace
