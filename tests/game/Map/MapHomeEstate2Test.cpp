// The second estate's characters on the own farm: the postman while that
// estate is open and its treasury pass is not over, the restorer and its car
// once the restorer has its record, and none of them on a friend's farm.

#include "game/Map/MapSceneFixture.h"

#include "Map/MapObjects/EstateRestorerCar.h"
#include "Map/MapObjects/EstateRestorerPers.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "Static/Areas/Areas.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/GameChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Sets up a player for whom the second estate is open, then varies two things: the last threshold
// of the pass, which decides about the postman, and the restorer's record, which decides about the
// restorer and its car. Both have to be set before Load, since the characters are counted right
// after it. CountOf() then looks through the children of the current map, whoever owns it.
class MapHomeEstate2Test : public test::MapSceneFixture {
protected:
    MapHomeEstate2Test()
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->LEVEL_NEED_ESTATE_2 = 1;
        Game::User->IsEstate2Enabled = true;
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        Game::Checks = std::make_shared<GameChecks>();
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }

    // Game::Checks is global, so it is taken away again before the next fixture starts.
    ~MapHomeEstate2Test() override { Game::Checks.reset(); }

    // The pass's last threshold asks for `count` cups; the player holds none.
    static void LastThreshold(int count) { Pass().GetOrAdd(2).Count = count; }
    static UserEstate2Battlepass& Pass() { return *Game::User->UserEstate2Data->UserEstate2Battlepass; }
    static void RestorerArrives()
    {
        // A record with default values is enough, because it is the arrival of a record that
        // brings the restorer.
        const ServerEstateRestorer record;
        Game::User->UserEstate2Data->UserEstateRestorer->Update(&record);
    }

    template <class T>
    static int CountOf()
    {
        // The children are held as IsoObject pointers, so the type is found by dynamic_cast, which
        // also counts classes derived from T. Disposed children are passed over because they can
        // still be in the list.
        const auto& children = Game::Map()->Children;
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](IsoObject* child) {
            return dynamic_cast<T*>(child) != nullptr && !child->Disposed;
        }));
    }
};

TEST_F(MapHomeEstate2Test, ThePostmanComesWhileThePassIsNotOverAndTheRestorerWaitsForItsRecord)
{
    // Ten cups are asked for and none are held, so the pass is not over and the postman has a
    // reason to come.
    LastThreshold(10);
    ASSERT_TRUE(Load(Farm()));
    EXPECT_EQ(CountOf<MapObjectEstatePostman>(), 1);
    EXPECT_EQ(CountOf<EstateRestorerPers>(), 0);
    EXPECT_EQ(CountOf<EstateRestorerCar>(), 0);
}

TEST_F(MapHomeEstate2Test, AnOverPassKeepsThePostmanAwayAndTheRestorerComesWithItsCar)
{
    // With a threshold of zero, the player's zero cups already reach it, and the pass counts as
    // over.
    LastThreshold(0);
    RestorerArrives();
    ASSERT_TRUE(Load(Farm()));
    EXPECT_EQ(CountOf<MapObjectEstatePostman>(), 0);
    ASSERT_EQ(CountOf<EstateRestorerPers>(), 1);
    EXPECT_EQ(CountOf<EstateRestorerCar>(), 1);
    EXPECT_EQ(Home().EstateRestorer->Position(), EstateRestorerPers::DEFAULT_POSITION);
    EXPECT_EQ(Home().EstateRestorerCar->Position(), EstateRestorerCar::DEFAULT_POSITION);
    // The load has already made the restorer; a second call has to find it and leave the count at
    // one.
    Home().CreateEstateRestorer();
    EXPECT_EQ(CountOf<EstateRestorerPers>(), 1) << "made once";
}

TEST_F(MapHomeEstate2Test, AFriendsFarmHasNoneOfThem)
{
    // Both conditions are met, as they would be for the own farm, so only the farm's owner can
    // keep the characters away.
    LastThreshold(10);
    RestorerArrives();
    UserMap friends("friend", Game::Static->Areas->Get(Areas::FARM));
    ASSERT_TRUE(Load(friends));
    EXPECT_EQ(CountOf<MapObjectEstatePostman>(), 0);
    EXPECT_EQ(CountOf<EstateRestorerPers>(), 0);
    EXPECT_EQ(CountOf<EstateRestorerCar>(), 0);
}

} // namespace
