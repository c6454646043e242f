// The island's roads guide the player to an object through the guide path.

#include "game/Map/Components/PathIslandFixture.h"

#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapObject.h"

#include <gtest/gtest.h>

namespace {

class MapRoadsComponentTest : public test::PathIslandFixture {};

TEST_F(MapRoadsComponentTest, TheWayToAnObjectPointsTheArrowAtItsCentre)
{
    DefineStory(900, "obstacle", {2, 2});
    Place(Island(), "[1,900,10,10]");
    ASSERT_TRUE(LoadIsland());
    auto* roads = Shown().GetMapComponent<IMapPlayerRoads>();
    ASSERT_NE(roads, nullptr) << "the fast search finds the roads as its guide";
    EXPECT_EQ(roads, Shown().GetMapComponent<MapRoadsComponent>());

    MapObject& rock = *Shown().GetById(1);
    engine::Promise<void> guided = roads->ShowPlayerPathToPointReverse(rock);
    bool pointed = false;
    for (int frame = 0; frame < 300 && guided.IsPending(); ++frame) {
        Frame();
        const engine::GameObject* arrow = Path().Arrow();
        pointed = pointed || (arrow != nullptr && arrow->ActiveSelf() && CellOf(*arrow) == IsoCell{9, 9});
    }
    EXPECT_TRUE(guided.IsResolved());
    EXPECT_TRUE(pointed);
    EXPECT_FALSE(Locked());
}

} // namespace
