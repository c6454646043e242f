// The airship fair's room channel on the player's push sockets: the player
// record's "fair2" subscribes its "ch", and a global "fair2" of another room
// leaves the old channel for the new one.

#include "game/GameLoopFixture.h"
#include "game/Network/Sockets/FakePushServer.h"
#include "game/Network/Sockets/SocketTestLoop.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Sockets/AbstractSocketController.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs a subscribe and unsubscribe exchange between the player's sockets and a fake push server in
// one process. An applied answer goes from JSON text through ServerDataUpdater into the player and
// its room, and the lines this causes are read back at the server's end. The constructor fills the
// Game globals that Apply and the checks work on, and the destructor empties them again.
class UserAirshipChannelTest : public SocketTestLoop {
protected:
    UserAirshipChannelTest()
    {
        UserSockets::SetEnabled();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Poller.HttpClient());
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Init(Poller);
        GetServerResponse::SocketServers servers;
        // "dev" is the "db" that both channels in the test carry. Tcp is a member, so it is
        // already built and its port known when this body runs.
        servers.Servers["dev"] = {"127.0.0.1", Tcp.Port()};
        // Words unlike the defaults show that the lines sent take their commands from this list.
        servers.Cmd["subscribe"] = "sub";
        servers.Cmd["unsubscribe"] = "unsub";
        UserSockets::Init(servers, {}, 1);
    }

    ~UserAirshipChannelTest() override
    {
        Game::User.reset();
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
        // The start-up answer's words are class-wide: later tests expect the defaults.
        AbstractSocketController::COMMAND_SUBSCRIBE = "subscribe";
        AbstractSocketController::COMMAND_UNSUBSCRIBE = "unsubscribe";
    }

    static void Apply(const std::string& json)
    {
        const auto answer = engine::json::FromText<BaseApiResponse>(json);
        ASSERT_TRUE(answer.has_value()) << json;
        Game::ServerDataUpdater->Update(*answer);
    }

    bool UntilReceived(const std::string& lines)
    {
        // Received(0) holds everything the first connection has sent so far, so a later check must
        // repeat the earlier lines. The connection count is tested first because there may be no
        // connection yet.
        return Until([&] { return Tcp.Connections() > 0 && Tcp.Received(0) == lines; });
    }

    test::FakePushServer Tcp{Poller.IoContext()};
};

TEST_F(UserAirshipChannelTest, TheRoomsChannelIsJoinedAndLeftWithTheRoom)
{
    Apply(R"({"users": {"me": {"info": {"uid": "me"},
        "fair2": {"id": "r1", "ch": {"name": "fair2:r1", "db": "dev", "pool": "main"}}}}})");
    ASSERT_TRUE(UntilReceived("sub fair2:r1\r\n"));
    ASSERT_NE(Game::User->Airship->Offer, nullptr);
    EXPECT_EQ(Game::User->Airship->Offer->RoomId, "r1");

    Apply(R"({"global": {"fair2": {"id": "r2", "ch": {"name": "fair2:r2", "db": "dev", "pool": "main"}}}})");
    // The old channel is left before the new one is joined, on the same connection.
    ASSERT_TRUE(UntilReceived("sub fair2:r1\r\nunsub fair2:r1\r\nsub fair2:r2\r\n"));
    EXPECT_EQ(Game::User->Airship->Offer->RoomId, "r2");
}

} // namespace
