// The wish checks the HUD lays its buttons out by, on the farm scene: the
// train's help requests while it stands and the train is open, and the tree
// wishes of the shown farm's owner, the player's own or a friend's.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/HUD/HudButtonsVisibility.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Train/UserTrainOrders.h"
#include "User/Wishes/UserWishes.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The two box records share slot 3 and differ in status alone, 1 for an open request and 2 for one
// already helped, so a differing result can only come from the status.
constexpr const char* POSTED_BOX = R"({"train":{"data":[{"slot_id":3,"status":1}]}})";
constexpr const char* HELPED_BOX = R"({"train":{"data":[{"slot_id":3,"status":2}]}})";
// Same pairing for one tree, area 1 and object 5. Applying one record after the other therefore
// changes the state of that tree instead of adding a second wish.
constexpr const char* POSTED_TREE = R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":1}]}})";
constexpr const char* HELPED_TREE = R"({"trees":{"data":[{"area_id":1,"obj_id":5,"status":2}]}})";

class GameChecksWishesTest : public test::ProductionSceneFixture {
protected:
    GameChecksWishesTest()
    {
        Game::Checks = std::make_shared<GameChecks>();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::Static->Settings = std::make_shared<Settings>();
        // The level needed and the player's level are both 5, so the train is open exactly at the
        // limit. Dropping the player to 4 is enough to shut it.
        Game::Static->Settings->LEVEL_NEED_TRAIN = 5;
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->Id = 5;
        Game::User->TrainOrders = std::make_shared<UserTrainOrders>(*Game::User);
        Game::User->Wishes = std::make_shared<UserWishes>(*Game::User);
    }
    ~GameChecksWishesTest() override
    {
        // Wishes and train orders were built with a reference to the user, so they are dropped
        // while Game::User is still there.
        Game::User->Wishes.reset();
        Game::User->TrainOrders.reset();
        Game::AllUsers.reset();
        Game::Checks.reset();
    }

    static void Apply(UserData& owner, const char* json)
    {
        auto part = engine::json::FromText<ServerUserWishes>(json);
        // A fatal failure leaves only this helper, not the test that called it, so a record that
        // doesn't parse is reported and the test runs on with the wishes unchanged.
        ASSERT_TRUE(part.has_value()) << json;
        owner.Wishes->Update(&*part);
    }
    // The cast is to a reference, so it throws std::bad_cast if the scene's map is not a MapHome.
    static MapHome& Home() { return dynamic_cast<MapHome&>(*Game::Map()); }
};

TEST_F(GameChecksWishesTest, TheTrainHasWishesWhileAHelpRequestIsOpenTheTrainStandsAndItIsOpen)
{
    struct Case {
        const char* Name;
        const char* Wishes;
        std::function<void()> Change;
        bool Expected;
    };
    const std::vector<Case> cases = {
        {"no wish", nullptr, [] {}, false},
        {"a posted box", POSTED_BOX, [] {}, true},
        {"a helped box", HELPED_BOX, [] {}, false},
        {"the train is not open yet", POSTED_BOX, [] { Game::User->Level->Id = 4; }, false},
        {"the train is moving", POSTED_BOX,
            [] {
                IsoMovableLogic* movement = Home().Train->MovableLogic();
                // This stops the lambda only. The loop still goes on to its expectation.
                ASSERT_NE(movement, nullptr);
                movement->IsMoving = true;
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New wishes for each case, or the box posted in one case would still be open in the next.
        // The level is put back too, because one case lowers it to 4.
        Game::User->Wishes = std::make_shared<UserWishes>(*Game::User);
        Game::User->Level->Id = 5;
        if (c.Wishes != nullptr) {
            Apply(*Game::User, c.Wishes);
        }
        c.Change();
        EXPECT_EQ(Game::Checks->IsTrainHasWishes(), c.Expected);
        // The train belongs to the fixture's map and outlives the case, so a movement left on
        // would make later cases fail.
        if (IsoMovableLogic* movement = Home().Train->MovableLogic()) {
            movement->IsMoving = false;
        }
    }
}

TEST_F(GameChecksWishesTest, TreeWishesAreTheShownFarmOwnersAndReachTheHudsTreeButtonOnAFriendsFarm)
{
    Apply(*Game::User, HELPED_TREE);
    EXPECT_FALSE(Game::Checks->IsCurrentUserHasTreeWishes()) << "a helped tree asks for nothing";
    // Same tree as before, now with status 1 after 2: the later record has to win over the earlier
    // one.
    Apply(*Game::User, POSTED_TREE);
    EXPECT_TRUE(Game::Checks->IsCurrentUserHasTreeWishes());
    const auto own = HudButtonsVisibility::Read(*Game::Map(), false, false);
    EXPECT_TRUE(own.TreeWishes);
    // Read only reports that wishes exist and Evaluate decides on the button, so TreeWishes is
    // true here while btnTree stays false.
    EXPECT_FALSE(HudButtonsVisibility::Evaluate(own).btnTree) << "no helping one's own trees";

    std::shared_ptr<UserData> friendUser = Game::AllUsers->CreateUser("friend", true);
    ASSERT_NE(friendUser->Wishes, nullptr) << "every player has wishes";
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // From here the friend's farm is the one shown. The player's posted tree is still open, which
    // is what makes the next expectation meaningful.
    Home().SetUserMap(*friendsFarm, MapKind::MapHome);
    EXPECT_FALSE(Game::Checks->IsCurrentUserHasTreeWishes()) << "the player's own wishes do not count there";
    Apply(*friendUser, POSTED_TREE);
    // The second record has only a train part. The tree wish from the first must survive it, as
    // both flags are expected below.
    Apply(*friendUser, POSTED_BOX);
    const auto visit = HudButtonsVisibility::Read(*Game::Map(), false, false);
    EXPECT_TRUE(visit.TreeWishes);
    EXPECT_TRUE(visit.TrainHasWishes);
    const auto shown = HudButtonsVisibility::Evaluate(visit);
    EXPECT_TRUE(shown.btnTree);
    EXPECT_TRUE(shown.trainAlarm);
    // Puts the player's own farm back on the map before the local friendsFarm goes out of scope.
    Home().SetUserMap(Farm(), MapKind::MapHome);
}

} // namespace
