// The beagle's run to a target: the cell below the target first, then the
// one to its right, shortened runs past seven cells or across teleport
// ground, and appearing beside (or on) a target it cannot reach.

#include "Map/MapObjects/BeagleDogActions.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class BeagleDogActionsTest : public IsoWorldFixture {
protected:
    MapObject& PlaceDog(IsoCell cell)
    {
        auto& dog = World->CreateIsoObject<MapObject>({1, 1});
        dog.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::TeleportGround};
        auto logic = std::make_unique<BeagleMoveLogic>(10.0f, 120.0f);
        logic->Speed = 120.0f;
        dog.SetMovableLogic(std::move(logic));
        dog.SetPosition(cell);
        World->AddChild(dog);
        dog.OnChangePositionEvent.Add([this, &dog] { Reached.push_back(dog.Position()); });
        return dog;
    }
    static BeagleMoveLogic* LogicOf(MapObject& dog) { return dynamic_cast<BeagleMoveLogic*>(dog.MovableLogic()); }

    engine::Promise<void> Run(MapObject& dog, const IsoObject& target)
    {
        Reached.clear();
        auto run = BeagleDogActions::RunTo(dog, LogicOf(dog), target, 7);
        for (int frame = 0; frame < 600 && run.IsPending(); ++frame) {
            Frame();
        }
        return run;
    }

    std::vector<IsoCell> Reached;
};

// A corridor on row 1 from the dog on (0, 1) to below the target on row 0:
// a path of `cells` cells; the teleport cells are marked 't' in `corridor`.
TEST_F(BeagleDogActionsTest, RunsUpToSevenCellsInFullAndShortensLongerOnesOrThoseAcrossTeleportGround)
{
    struct Case {
        const char* name;
        std::string corridor;
        std::vector<IsoCell> reached;
    };
    const Case cases[]{
        {"3 cells across teleport ground: in full", ".t.", {{1, 1}, {2, 1}}},
        {"7 cells: in full", ".......", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {"8 cells: out during the first step, on again 3 before the end", "........", {{5, 1}, {6, 1}, {7, 1}}},
        {"5 cells across teleport ground: shortened", "..t..", {{3, 1}, {4, 1}}},
    };
    for (const Case& test : cases) {
        const int goal = static_cast<int>(test.corridor.size()) - 1;
        std::string below(test.corridor.size(), '~');
        below[static_cast<std::size_t>(goal)] = '.';
        MakeWorld({below, test.corridor});
        auto& target = Place({1, 1}, {goal, 0});
        MapObject& dog = PlaceDog({0, 1});
        const auto run = Run(dog, target);
        EXPECT_TRUE(run.IsResolved()) << test.name;
        EXPECT_EQ(Reached, test.reached) << test.name;
        EXPECT_FLOAT_EQ(dog.Alpha(), 1.0f) << test.name;
        engine::Object::DestroyImmediate(&World->GetGameObject());
    }
}

TEST_F(BeagleDogActionsTest, PrefersTheCellBelowTheTargetThenTheOneToItsRight)
{
    // The target on (2, 1); the cell to its right, (3, 1), is one step from the
    // dog on (4, 1), the cell below, (2, 2), three.
    MakeWorld({".....", ".....", "....."});
    auto& target = Place({1, 1}, {2, 1});
    MapObject& dog = PlaceDog({4, 1});
    ASSERT_TRUE(Run(dog, target).IsResolved());
    EXPECT_EQ(dog.Position(), (IsoCell{2, 2})) << "below, though right is nearer";

    engine::Object::DestroyImmediate(&World->GetGameObject());
    MakeWorld({".....", ".....", "..~.."});
    auto& walled = Place({1, 1}, {2, 1});
    MapObject& second = PlaceDog({4, 1});
    ASSERT_TRUE(Run(second, walled).IsResolved());
    EXPECT_EQ(second.Position(), (IsoCell{3, 1})) << "below is water: to the right";
}

TEST_F(BeagleDogActionsTest, WithoutAnyPathTheDogAppearsBesideTheTargetOrOnIt)
{
    // The dog on an island of its own; the target's neighbours free, then all water.
    MakeWorld({"...~.", "...~.", "...~."});
    auto& target = Place({1, 1}, {1, 1});
    MapObject& dog = PlaceDog({4, 1});
    const auto run = Run(dog, target);
    EXPECT_TRUE(run.IsResolved());
    const std::vector<IsoCell> around = LogicOf(dog)->GetNearAvailablePositionsByTarget(target);
    EXPECT_NE(std::find(around.begin(), around.end(), dog.Position()), around.end()) << "beside the target";
    EXPECT_FLOAT_EQ(dog.Alpha(), 1.0f) << "faded in";

    engine::Object::DestroyImmediate(&World->GetGameObject());
    MakeWorld({"~~~~.", "~.~~.", "~~~~."});
    auto& alone = Place({1, 1}, {1, 1});
    MapObject& second = PlaceDog({4, 1});
    auto appear = BeagleDogActions::RunTo(second, LogicOf(second), alone, 7);
    Frame();
    EXPECT_EQ(second.Position(), (IsoCell{1, 1})) << "no free cell around: on the target";
    EXPECT_LT(second.Alpha(), 1.0f) << "fading in";
    for (int frame = 0; frame < 60 && appear.IsPending(); ++frame) {
        Frame();
    }
    EXPECT_TRUE(appear.IsResolved());
    EXPECT_FLOAT_EQ(second.Alpha(), 1.0f);
}

} // namespace
