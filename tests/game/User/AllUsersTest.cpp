// The cache of players: one model per uid, the current player never duplicated,
// uncached players rebuilt each time, made-up players, and the reload's Dispose.

#include "game/GameLoopFixture.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/AllUsers.h"
#include "User/ServerDataUpdater.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// Exercises the player cache through the Game globals, with "me" as the current player. Init puts
// that player into the cache, which is why the size checks below count one entry more than the
// test itself adds. The flag given to CreateUser decides whether the new model is stored, and that
// in turn decides whether a second call with the same uid returns the same object. The player must
// be initialised before the cache receives it.
class AllUsersTest : public GameLoopFixture {
protected:
    AllUsersTest()
    {
        Game::Create();
        EventController::Create();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData->Uid = "me";
        Game::User->Init();
        Game::AllUsers->Init(Game::User);
    }

    ~AllUsersTest() override
    {
        Game::AllUsers.reset();
        Game::User.reset();
        Game::ServerDataUpdater.reset();
    }

    AllUsers& Cache() { return *Game::AllUsers; }
};

TEST_F(AllUsersTest, ARecordOfTheCurrentUidUpdatesTheCurrentPlayerWhateverTheCacheHolds)
{
    auto older = std::make_shared<UserData>(std::string("me"));
    // A different object is planted under the current uid, so a plain lookup in the cache would
    // update the wrong model. The empty name on it afterwards proves it was passed over.
    Cache().All["me"] = older;
    ServerUserInfo info;
    info.Uid = "me";
    info.FirstName = "Neo";

    auto user = Cache().CreateUser(info, false);

    EXPECT_EQ(user, Game::User);
    EXPECT_EQ(Game::User->FirstName(), "Neo");
    EXPECT_EQ(older->FirstName(), "");
}

TEST_F(AllUsersTest, AnUncachedPlayerIsRebuiltEachTimeACachedOneIsKept)
{
    auto first = Cache().CreateUser(std::string("7"), false);
    auto second = Cache().CreateUser(std::string("7"), false);
    EXPECT_NE(first, second);
    EXPECT_FALSE(Cache().Contains("7"));
    EXPECT_NE(first->UserStories, nullptr) << "initialised";

    auto kept = Cache().CreateUser(std::string("8"), true);
    EXPECT_EQ(Cache().CreateUser(std::string("8"), true), kept);
    EXPECT_EQ(Cache().GetByUid("8"), kept);
}

TEST_F(AllUsersTest, RemovingAnUncachedPlayerOrNoneChangesNothing)
{
    Cache().CreateUser(std::string("8"), true);
    UserData stranger(std::string("9"));
    // The stranger lives on the stack and was not put in the cache, so Remove has to leave the map
    // and the object alone. The two entries left are "me" and "8".
    Cache().Remove(&stranger);
    Cache().Remove(nullptr);
    EXPECT_EQ(Cache().All.size(), 2U);
}

TEST_F(AllUsersTest, AMadeUpPlayerHasANegativeUidALevelFromTwentyAndIsNeverCached)
{
    const std::regex avatar(std::string(AllUsers::FAKE_AV) + "[0-9]\\.jpg");
    // The uid and names can differ from call to call, so the checks are repeated. The match covers
    // the whole uid: a minus sign and a single digit.
    for (int i = 0; i < 20; ++i) {
        auto fake = Cache().CreateFakeUser();
        EXPECT_TRUE(std::regex_match(fake->Uid(), std::regex("-[0-9]"))) << fake->Uid();
        EXPECT_TRUE(std::regex_match(fake->AvatarURL, avatar)) << fake->AvatarURL;
        EXPECT_FALSE(fake->FirstName().empty());
        EXPECT_FALSE(fake->LastName.empty());
    }
    EXPECT_EQ(Cache().All.size(), 1U);
}

TEST_F(AllUsersTest, TestPlayersFollowTheCurrentOneAndAreCached)
{
    auto users = Cache().GetTestUsers();
    ASSERT_EQ(users.size(), 3U);
    EXPECT_EQ(users[0], Game::User);
    EXPECT_EQ(Cache().GetByUid(users[1]->Uid()), users[1]);
    EXPECT_EQ(Cache().GetByUid(users[2]->Uid()), users[2]);
}

TEST_F(AllUsersTest, TheMarketListIsTheCurrentPlayerThenTheFriendsInTheirOrder)
{
    auto second = Cache().CreateUser(std::string("2"), true);
    auto first = Cache().CreateUser(std::string("1"), true);
    // The friends are stored in the order 2, 1, so a list sorted by uid would fail. The neighbour
    // is cached but must not appear.
    Game::User->Friends->Friends = {second, first};
    Game::User->Friends->Neighbours = {Cache().CreateUser(std::string("3"), true)};

    EXPECT_EQ(Cache().GetAllForMarket(), (std::vector<std::shared_ptr<UserData>>{Game::User, second, first}));
}

TEST_F(AllUsersTest, DisposeFreesEveryCachedPlayerAndEmptiesTheCache)
{
    // The test keeps its own pointer, so the player outlives the emptied cache and its disposed
    // state can still be read.
    auto other = Cache().CreateUser(std::string("8"), true);
    Cache().Dispose();
    EXPECT_TRUE(Cache().All.empty());
    EXPECT_TRUE(Game::User->IsDisposed());
    EXPECT_TRUE(other->IsDisposed());
}

} // namespace
