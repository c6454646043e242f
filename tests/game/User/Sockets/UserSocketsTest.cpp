// The player's push-channel list: what the start-up answer sets up, which
// controller each server gets, and what becomes of a pushed message.

#include "game/GameLoopFixture.h"
#include "game/Network/Sockets/SocketTestLoop.h"

#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Sockets/SocketController.h"
#include "Network/Sockets/WebSocketController.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds the socket part of a start-up answer with the servers "dev" and "chat". With withCommands
// false, Cmd stays empty, which is how a test sends an answer that names no command words.
GetServerResponse::SocketServers TwoServers(bool withCommands = true)
{
    GetServerResponse::SocketServers msrv;
    msrv.Servers["dev"] = {"10.0.0.1", 1234};
    msrv.Servers["chat"] = {"10.0.0.2", 5678};
    if (withCommands) {
        msrv.Cmd["subscribe"] = "sub";
        msrv.Cmd["unsubscribe"] = "unsub";
    }
    return msrv;
}

// The web socket settings are a separate argument of Init, so every test passes them, even those
// that choose a TCP kind and expect them to go unused.
const GetServerResponse::WebSocketServer Wss{"push.example", 443, "vh"};

// Each test gets fresh Game globals and its own UserSockets, and records what the sockets publish:
// parsed answers in Answers, log events in Connects and Disconnects. Settings, command words and
// the enabled flag are reached through static members, so they are shared beyond one UserSockets
// object.
class UserSocketsTest : public SocketTestLoop {
protected:
    UserSocketsTest()
    {
        Game::User = std::make_shared<UserData>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller.HttpClient());
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // The three handlers capture this, so their Disposables are kept as members and disposed
        // in the destructor before the recorded fields go away.
        _updated = Game::ServerDataUpdater->Updated.Subscribe(
            [this](const BaseApiResponse& response) { Answers.push_back(response); });
        _connected = ServerLogs::SocketConnected.Subscribe([this] { ++Connects; });
        _disconnected =
            ServerLogs::SocketDisconnected.Subscribe([this](std::int32_t type) { Disconnects.push_back(type); });
        // The enabled state is static, so a test that called SetDisabled could otherwise leave the
        // channels off for the next one.
        UserSockets::SetEnabled();
    }

    ~UserSocketsTest() override
    {
        // The sockets go first, while the updater, network and user they may reach through Game
        // still exist.
        Sockets.reset();
        // Disposed before ServerDataUpdater is reset, because the subscription was made on that
        // object's Updated event.
        _updated.Dispose();
        _connected.Dispose();
        _disconnected.Dispose();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        Game::User.reset();
        // Init overwrites these static words. They are put back because
        // AnswerWithoutCommandWordsKeepsTheOnesInUse expects exactly "subscribe" and "unsubscribe"
        // at its start.
        AbstractSocketController::COMMAND_SUBSCRIBE = "subscribe";
        AbstractSocketController::COMMAND_UNSUBSCRIBE = "unsubscribe";
        UserSockets::SetEnabled();
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    // A member initializer runs before the constructor body, so UserSockets is built before
    // Game::User and Game::Network are set and must not need them at construction.
    std::unique_ptr<UserSockets> Sockets = std::make_unique<UserSockets>(Poller);
    std::vector<BaseApiResponse> Answers;
    int Connects = 0;
    std::vector<std::int32_t> Disconnects;
    LogRecord Log;

private:
    engine::Disposable _updated;
    engine::Disposable _connected;
    engine::Disposable _disconnected;
};

TEST_F(UserSocketsTest, TcpKindMakesOneControllerPerServer)
{
    // Type 1 selects Redis, the TCP kind, which takes its servers from the Servers map and leaves
    // Wss out.
    UserSockets::Init(TwoServers(), Wss, 1);
    EXPECT_EQ(UserSockets::SocketType(), SocketTypes::Redis);
    EXPECT_EQ(AbstractSocketController::COMMAND_SUBSCRIBE, "sub");
    EXPECT_EQ(AbstractSocketController::COMMAND_UNSUBSCRIBE, "unsub");

    auto& chat = Sockets->CreateSocket("chat");
    EXPECT_NE(dynamic_cast<SocketController*>(&chat), nullptr);
    EXPECT_EQ(chat.ToString(), "chat | 10.0.0.2:5678");
    // A try block instead of EXPECT_THROW, because the text of the error is checked too. The
    // expected spelling has to match the thrown text letter for letter.
    try {
        Sockets->CreateSocket(UserSockets::WEB_SOCKET_SERVER_ID);
        FAIL() << "a server id without settings was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unkonown socket server wss");
    }
}

TEST_F(UserSocketsTest, WebSocketKindHasTheOneServerWss)
{
    // Type 2 selects Nchan. The Servers map is then left out, so "dev", which works for type 1,
    // throws here.
    UserSockets::Init(TwoServers(), Wss, 2);
    EXPECT_EQ(UserSockets::SocketType(), SocketTypes::Nchan);
    auto& controller = Sockets->CreateSocket(UserSockets::WEB_SOCKET_SERVER_ID);
    EXPECT_NE(dynamic_cast<WebSocketController*>(&controller), nullptr);
    EXPECT_EQ(controller.ToString(), "wss | push.example:443");
    EXPECT_THROW(Sockets->CreateSocket("dev"), std::runtime_error);
}

TEST_F(UserSocketsTest, AnswerWithoutCommandWordsKeepsTheOnesInUse)
{
    // Type 0 gives Redis just as type 1 does. With Cmd empty, Init must leave the static words
    // alone and not blank them.
    UserSockets::Init(TwoServers(false), Wss, 0);
    EXPECT_EQ(UserSockets::SocketType(), SocketTypes::Redis);
    EXPECT_EQ(AbstractSocketController::COMMAND_SUBSCRIBE, "subscribe");
    EXPECT_EQ(AbstractSocketController::COMMAND_UNSUBSCRIBE, "unsubscribe");
}

TEST_F(UserSocketsTest, StartUpAnswerIsReadOnceUntilDisposeAndThenReplacesTheServers)
{
    UserSockets::Init(TwoServers(), Wss, 1);
    auto moved = TwoServers();
    moved.Servers["dev"] = {"10.9.9.9", 99};
    moved.Cmd["subscribe"] = "join";
    UserSockets::Init(moved, Wss, 2);
    EXPECT_EQ(UserSockets::SocketType(), SocketTypes::Redis);
    EXPECT_EQ(AbstractSocketController::COMMAND_SUBSCRIBE, "sub");
    EXPECT_EQ(Sockets->CreateSocket("dev").ToString(), "dev | 10.0.0.1:1234");

    // A full reload, and the server has moved under the same id.
    Sockets->Dispose();
    // Dispose lets Init read an answer again. The server "dev" must now get the new address, so
    // neither the old settings nor a controller made from them may be reused.
    UserSockets::Init(moved, Wss, 1);
    EXPECT_EQ(AbstractSocketController::COMMAND_SUBSCRIBE, "join");
    EXPECT_EQ(Sockets->CreateSocket("dev").ToString(), "dev | 10.9.9.9:99");
    ASSERT_NE(UserSockets::GetSettingsById("chat"), nullptr);
    // A lookup of an unknown id returns null, whereas CreateSocket throws for the same id.
    EXPECT_EQ(UserSockets::GetSettingsById("wss"), nullptr);
}

TEST_F(UserSocketsTest, TheWebSocketKindCarriesEveryChannelOnWss)
{
    // ServerId is the id expected for a channel whose database name is Db under the start-up type
    // Type.
    struct Case {
        std::int32_t Type;
        std::string Db;
        std::string ServerId;
    };
    // Types 0 and 1 hand the database name back unchanged, even when it is empty. Type 2 ignores
    // it: both "dev" and "" give "wss".
    const std::vector<Case> cases{
        {1, "dev", "dev"}, {1, "", ""}, {0, "chat", "chat"}, {2, "dev", "wss"}, {2, "", "wss"}};
    for (const auto& [type, db, serverId] : cases) {
        // Without Dispose the loop would keep the type of its first pass, since a later Init is
        // ignored until then.
        Sockets->Dispose();
        UserSockets::Init(TwoServers(), Wss, type);
        EXPECT_EQ(UserSockets::GetServerId({"a", db, "main"}), serverId) << type << " " << db;
    }
}

TEST_F(UserSocketsTest, DisconnectCausesAreNumberedForTheLog)
{
    // The cause text is matched exactly, including case: "CheckConnection" is 5 but
    // "checkconnection" is -1. Texts without a number of their own, the empty one included, share
    // -1.
    const std::vector<std::pair<std::string, std::int32_t>> causes{{"!IsConnected", 1}, {"On waitingForPong", 2},
        {"On stream.CanWrite", 3}, {"On send socket", 4}, {"CheckConnection", 5}, {"OnFail", -1},
        {"End Connection", -1}, {"Bad frame length", -1}, {"", -1}, {"checkconnection", -1}};
    UserSockets::Init(TwoServers(), Wss, 1);
    auto& controller = Sockets->CreateSocket("dev");
    for (const auto& [cause, type] : causes) {
        EXPECT_EQ(UserSockets::DisconnectType(cause), type) << cause;
        // The same cause also goes through the event, so the number that reaches the log is
        // checked along with the mapping itself.
        Sockets->OnDisconnect(controller, cause);
    }
    ASSERT_EQ(Disconnects.size(), causes.size());
    // Entry 3 is "On send socket", so the order of the causes survives: its number is 4, not its
    // index.
    EXPECT_EQ(Disconnects[3], 4);
    EXPECT_EQ(Disconnects.back(), -1);
}

TEST_F(UserSocketsTest, PushedAnswerGoesToTheUpdaterWithCredentialsMasked)
{
    // The key must arrive intact in the parsed answer and be hidden only in the log, so masking
    // may not touch the data handed to the updater.
    Sockets->OnDataBytesReceive(Bytes(R"({"message":"hi","forcechangeuid":{"uid":"7","auth_key":"s3cret"}})"));
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0].Message, "hi");
    ASSERT_TRUE(Answers[0].ForceChangeUid.has_value());
    EXPECT_EQ(Answers[0].ForceChangeUid->auth_key, "s3cret");
    // Lines of every level are searched, because the key must not slip out through a less
    // important message either.
    for (const auto& [level, line] : Log.Lines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with the prefix.
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info).front().rfind("[OnDataReceive] ", 0), 0u);
}

TEST_F(UserSocketsTest, TextThatIsNotAnAnswerIsIgnoredOrReported)
{
    // "pong" and an empty text are dropped without an error. The cut-off JSON further down is
    // different: it yields one error line and still no answer.
    Sockets->OnDataStringReceive("pong");
    Sockets->OnDataStringReceive("");
    EXPECT_TRUE(Log.Texts(engine::LogLevel::Error).empty());
    Sockets->OnDataStringReceive("{\"message\":");
    EXPECT_TRUE(Answers.empty());
    ASSERT_EQ(Log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Log.Texts(engine::LogLevel::Error)[0].rfind("[OnDataReceive] ", 0), 0u);
}

TEST_F(UserSocketsTest, DisabledChannelsIgnoreBytesAndRecordNothing)
{
    UserSockets::Init(TwoServers(), Wss, 1);
    auto& controller = Sockets->CreateSocket("dev");
    Sockets->SetDisabled();
    // These bytes are a valid answer, so it is the disabled state, not a parse failure, that keeps
    // Answers empty.
    Sockets->OnDataBytesReceive(Bytes("{\"message\":\"late\"}"));
    Sockets->OnConnect(controller);
    Sockets->OnDisconnect(controller, "!IsConnected");
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Connects, 0);
    EXPECT_TRUE(Disconnects.empty());

    UserSockets::SetEnabled();
    // No second Init is needed: the settings for "dev" outlive SetDisabled, and a socket can be
    // created again once the channels are enabled.
    auto& again = Sockets->CreateSocket("dev");
    Sockets->OnConnect(again);
    Sockets->OnDataBytesReceive(Bytes("{\"message\":\"on time\"}"));
    EXPECT_EQ(Connects, 1);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0].Message, "on time");
}

} // namespace
