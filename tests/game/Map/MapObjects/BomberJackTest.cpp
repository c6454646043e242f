// The bomber of the bomber offers: his fake entity and ground-only footing,
// his taps, his fades and his walk off the map.

#include "game/Map/Components/BenchFarmFixture.h"

#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/MapObjects/BomberJack.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Bombers are created on the home map and driven through Show, Hide, GoOut and OnClick, whose
// promises settle as frames run. A new bomber has no movement logic, so tests of his leaving first
// give him one with MakeWalker.
class BomberJackTest : public test::BenchFarmFixture {
protected:
    BomberJack& Bomber()
    {
        BomberJack& bomber = BomberJack::Create(Home());
        bomber.SetPosition({20, 60});
        return bomber;
    }
    static IsoRandomMovableLogic& MakeWalker(BomberJack& bomber)
    {
        // Replaces the ground-only footing he is created with, so that the kinds of tile on his
        // way do not keep him from an exit.
        bomber.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::Sand, TileBaseType::Road,
            TileBaseType::TeleportGround, TileBaseType::Water, TileBaseType::CarRoad, TileBaseType::Unknown};
        bomber.SetMovableLogic(std::make_unique<IsoRandomMovableLogic>(1600.0f, false));
        auto& walker = dynamic_cast<IsoRandomMovableLogic&>(*bomber.MovableLogic());
        // Wandering is switched on so that GoOut has something to stop.
        walker.SetIsRandomMoving(true);
        return walker;
    }
};

} // namespace

TEST_F(BomberJackTest, CreateMakesAStillBomberOfAFakeEntityWhoStandsOnlyOnGround)
{
    BomberJack& bomber = BomberJack::Create(Home());
    ASSERT_NE(bomber.UserMapObject, nullptr);
    EXPECT_EQ(bomber.UserMapObject->Id, 0);
    EXPECT_EQ(bomber.UserMapObject->Entity->ModelId, BomberJack::NAME);
    EXPECT_EQ(bomber.MovableLogic(), nullptr);
    EXPECT_EQ(bomber.Container(), &Home());
    EXPECT_TRUE(bomber.CanPlaceOnTileType(TileBaseType::Ground));
    EXPECT_FALSE(bomber.CanPlaceOnTileType(TileBaseType::Road));
}

TEST_F(BomberJackTest, ATapRunsTheBaseHandlingAndTheOffersActionUntilHeLeaves)
{
    BomberJack& bomber = Bomber();
    auto& behind = bomber.AddMapComponent<test::TapCounter>();
    int actions = 0;
    // This tap comes before any action is set, so it reaches only the counter. The second reaches
    // both, which makes two taps but one action.
    bomber.OnClick();
    bomber.SetOnClick([&actions] { ++actions; });
    bomber.OnClick();
    EXPECT_EQ(behind.Taps, 2);
    EXPECT_EQ(actions, 1);

    // With every step refused no exit can be reached, which holds him in the leaving state for the
    // rest of the test.
    MakeWalker(bomber).CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return false; };
    bool left = false;
    bomber.GoOut().Then([&left] { left = true; });
    // No frame has run since GoOut, so taps must be ignored from the call itself and not from his
    // first step.
    bomber.OnClick();
    Frames(30);
    EXPECT_EQ(behind.Taps, 2) << "taps are ignored while leaving";
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(left) << "without a path he stays and his promise waits";
    EXPECT_EQ(bomber.Container(), &Home());
}

TEST_F(BomberJackTest, ShowFadesInFromZeroEvenWhenVisibleAndHideLeavesHimFadedOnTheMap)
{
    BomberJack& bomber = Bomber();
    bool shown = false;
    bomber.Show().Then([&shown] { shown = true; });
    // Read before any frame runs: Show itself drops him from fully visible to zero.
    EXPECT_FLOAT_EQ(bomber.Alpha(), 0.0f) << "the fade starts from zero";
    // Five frames land in the middle of the fade, and thirty more are enough to finish it.
    Frames(5);
    EXPECT_GT(bomber.Alpha(), 0.0f);
    EXPECT_LT(bomber.Alpha(), 1.0f);
    Frames(30);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(bomber.Alpha(), 1.0f);

    bool hidden = false;
    bomber.Hide().Then([&hidden] { hidden = true; });
    Frames(30);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(bomber.Alpha(), 0.0f);
    EXPECT_EQ(bomber.Container(), &Home());
}

TEST_F(BomberJackTest, GoOutStopsHisWanderWalksToAnExitAndRemovesHim)
{
    BomberJack& bomber = Bomber();
    IsoRandomMovableLogic& walker = MakeWalker(bomber);
    // The handle turns false once the bomber is destroyed, whereas the plain references to him and
    // his logic would dangle. After the walk only the handle is used.
    const engine::Handle<BomberJack> handle(&bomber);
    bool left = false;
    bomber.GoOut().Then([&left] { left = true; });
    EXPECT_FALSE(walker.IsRandomMoving());
    EXPECT_TRUE(handle) << "he stays while he walks";
    // Stops as soon as the promise settles; the limit of 600 frames makes a walk that never ends
    // fail instead of hang.
    for (int frame = 0; frame < 600 && !left; ++frame) {
        Frame();
    }
    EXPECT_TRUE(left);
    // His removal gets one more frame to take effect after the promise has settled.
    Frame();
    EXPECT_FALSE(handle) << "gone once at the exit";
}
