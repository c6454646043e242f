// A character's walk: the four-sector direction, the walk animation by the
// art's names, direction and speed, random steps at the walking speed, and
// on story islands the cells next to an object, nearest first.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/Map/RolePlayer/RolePlayFixture.h"

#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/MapObjects/Pers/StoryMoveLogic.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

class PlayerMoveLogicTest : public test::RolePlayFixture {
protected:
    // Adds a new component at each call and points the object's controller at it. An earlier one
    // is not removed, so a caller that loops has to destroy it.
    static test::ScriptedAnimations& Animate(MapObject& object, std::vector<std::string> names)
    {
        auto& animations = object.GetGameObject().AddComponent<test::ScriptedAnimations>();
        animations.Names = std::move(names);
        object.AnimationController = &animations;
        return animations;
    }
};

TEST_F(PlayerMoveLogicTest, TheDirectionIsTheQuarterAroundEachAxis)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell at{10, 10};
    MapObjectPersComponent& npc = AddCharacter(500, at);
    PlayerMoveLogic& logic = *npc.MovableLogic();
    struct Case {
        IsoCell to;
        int direction;
    };
    // A border belongs to one neighbouring sector: (1, -1) goes with +x as 1, (-1, -1) with -y as
    // 2 and (-1, 1) with -x as 3. Off the borders the longer axis decides, so (5, -1) is 1 and
    // (-1, -5) is 2.
    const Case cases[] = {
        {{1, 0}, 1}, {{0, -1}, 2}, {{-1, 0}, 3}, {{0, 1}, 4},
        // The diagonals lie on the borders of the sectors; (x + 1, y + 1) falls on 0.
        {{1, 1}, 0}, {{1, -1}, 1}, {{-1, -1}, 2}, {{-1, 1}, 3},
        {{5, -1}, 1}, {{-1, -5}, 2},
    };
    for (const Case& c : cases) {
        // SetDirection takes the target cell, not an offset, hence the sum with the character's
        // own cell.
        logic.SetDirection(at + c.to);
        EXPECT_EQ(logic.CurrentDirection, c.direction) << c.to.x << ", " << c.to.y;
    }
}

TEST_F(PlayerMoveLogicTest, TheWalkAnimationFollowsTheArtTheDirectionAndTheRunSpeed)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, {10, 10});
    PlayerMoveLogic& logic = *npc.MovableLogic();
    logic.RunSpeed = 80;
    const std::vector<std::string> full{"walk_1", "walk_2", "walk_back_1", "walk_back_2"};
    struct Case {
        std::vector<std::string> names;
        float speed;
        int direction;
        std::string expected;
    };
    // Reaching RunSpeed counts as running: at 80 the front clip is "walk_2", at 79.9 "walk_1". The
    // back clips are numbered the other way round, "walk_back_1" for running. An unnumbered name
    // serves any speed and comes before the numbered ones. If the art lacks the clip needed, the
    // last one played stays, here "dance".
    const Case cases[] = {
        {full, 80.0f, 2, "walk_2"},
        {full, 79.9f, 2, "walk_1"},
        {full, 80.0f, 4, "walk_back_1"},
        {full, 79.9f, 1, "walk_back_2"},
        {{"walk_back", "walk_1", "walk_2"}, 80.0f, 4, "walk_back"},
        {{"walk_back", "walk_1", "walk_2"}, 80.0f, 3, "walk_2"},
        {{"walk", "walk_1"}, 80.0f, 3, "walk"},
        {{"walk_1"}, 80.0f, 3, "dance"},
    };
    for (const Case& c : cases) {
        test::ScriptedAnimations& art = Animate(*npc.MapObject, c.names);
        art.LastPlayingAnimation = "dance";
        logic.Speed = c.speed;
        logic.CurrentDirection = c.direction;
        EXPECT_EQ(logic.GetWalkAnim(), c.expected) << c.speed << " towards " << c.direction;
        // Destroyed at once rather than at the end of the frame, so the next row's component is
        // the only one on the object.
        engine::Object::DestroyImmediate(&art);
    }
}

TEST_F(PlayerMoveLogicTest, RandomStepsAreTakenAtTheWalkingSpeed)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    MapObjectPersComponent& npc = AddCharacter(500, {10, 10});
    PlayerMoveLogic& logic = *npc.MovableLogic();
    EXPECT_FALSE(logic.RandomMove()) << "not while random walking is off";
    // Well above the walking speed, so that the reset is visible.
    logic.Speed = 120.0f;
    // A fixed draw makes the random choice the same on each run.
    logic.Random = [] { return 0.0f; };
    logic.SetIsRandomMoving(true);
    EXPECT_FLOAT_EQ(logic.Speed, static_cast<float>(logic.WalkSpeed));
}

TEST_F(PlayerMoveLogicTest, NextToAnObjectTheFirstRingWithFreeCellsIsTriedNearestFirst)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    auto model = std::make_shared<UserMapStoryObject>(1, DefineStory(955, "obstacle"), &Island());
    auto& rock = Shown().CreateIsoObject<MapObjectStory>({1, 1});
    Shown().AddChild(rock);
    rock.UpdateByUserMapObject(model, true, false);
    rock.SetPosition({10, 10});
    MapObjectPersComponent& npc = AddCharacter(500, {10, 13});
    // A separate logic attached to the character, so distances are measured from the character's
    // cell (10, 13).
    StoryMoveLogic logic(75.0f, 80.0f);
    logic.SetIsoObject(npc.MapObject);

    const std::vector<IsoCell> near = logic.GetNearAvailablePositionsByTarget(rock);
    // An assertion that ends the test, because the lines below index four entries.
    ASSERT_EQ(near.size(), 4u) << "the four neighbours of the rock";
    EXPECT_EQ(near[0], (IsoCell{10, 11}));
    // Distance is the straight line: (9, 10) and (11, 10) both lie about 3.16 away and (10, 9)
    // lies 4 away. Counted in steps along the axes, all three would tie at 4 and (10, 9) would
    // come before (11, 10).
    EXPECT_EQ(near[1], (IsoCell{9, 10})) << "equal distances go by cell, x first";
    EXPECT_EQ(near[2], (IsoCell{11, 10}));
    EXPECT_EQ(near[3], (IsoCell{10, 9}));
}

} // namespace
