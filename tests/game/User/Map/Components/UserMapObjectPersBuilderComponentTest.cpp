// A tutorial's staged character: the builder's values until its stager sets
// others, each setter answering the component so that they chain.

#include "User/Map/Components/UserMapObjectPersBuilderComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UserMapObjectPersBuilderComponentTest, WalksTheGroundAtTheBuildersSpeedsUntilItsStagerSetsOthers)
{
    // No setter has run on this one, so each getter answers its default.
    UserMapObjectPersBuilderComponent unset;
    EXPECT_EQ(unset.Speed(), 6.0f);
    EXPECT_EQ(unset.RunSpeed(), 60);
    EXPECT_EQ(unset.IdleAnim(), "idle");
    EXPECT_EQ(unset.AvailableTiles(), std::vector{TileBaseType::Ground});
    EXPECT_FALSE(unset.CanMoveThrowObjects());

    UserMapObjectPersBuilderComponent staged;
    // SetSpeed has two overloads: the number sets the speed, the tile list sets the walkable tiles
    // and leaves the speed of 20 alone.
    UserMapObjectPersBuilderComponent& chained = staged.SetSpeed(20)
                                                      .SetRunSpeed(35)
                                                      .SetSpeed({TileBaseType::Ground, TileBaseType::Road})
                                                      .SetCanMoveThrowObjects(true)
                                                      .SetIdleAnim("stay_1");
    // Comparing addresses proves that the chain worked on the component itself; a setter answering
    // by value would have changed a copy.
    EXPECT_EQ(&chained, &staged);
    EXPECT_EQ(staged.Speed(), 20.0f);
    EXPECT_EQ(staged.RunSpeed(), 35) << "the run speed is its own";
    EXPECT_EQ(staged.AvailableTiles(), (std::vector{TileBaseType::Ground, TileBaseType::Road}));
    EXPECT_TRUE(staged.CanMoveThrowObjects());
    EXPECT_EQ(staged.IdleAnim(), "stay_1");
}

} // namespace
