// The beagle's run to a target: the cell below the target first, then the
// one to its right, shortened runs past seven cells or across teleport
// ground, and appearing beside (or on) a target it cannot reach.

#include "Map/MapObjects/BeagleDogActions.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"

#include "engine/core/RoutineRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// Speech bubbles made under the dog, counted.
class TextBubblePanels : public MapObjectPanels {
public:
    engine::Promise<Panel> SpawnTextPanel(MapObject& owner) override
    {
        ++Spawned;
        auto& bubble = engine::GameObject::Create("TextBubble", &owner.GetGameObject());
        engine::RectTransform::Ensure(bubble);
        auto& label = engine::GameObject::Create("text", &bubble);
        engine::RectTransform::Ensure(label);
        label.AddComponent<engine::Text>();
        return engine::Promise<Panel>::Resolved(Panel(&bubble));
    }

    int Spawned = 0;
};

class BeagleBubbleTest : public BeagleDogActionsTest {
protected:
    BeagleBubbleTest()
    {
        auto panels = std::make_unique<TextBubblePanels>();
        Panels = panels.get();
        MapObjectPanels::SetInstance(std::move(panels));
        Utils::setMainContainer(&Routines);
    }
    ~BeagleBubbleTest() override
    {
        Utils::setMainContainer(nullptr);
        MapObjectPanels::SetInstance(nullptr);
    }

    engine::RoutineRunner Routines{_application};
    TextBubblePanels* Panels = nullptr;
};

TEST_F(BeagleBubbleTest, OneBubbleAtATimeUntilItsTimeIsUpOrItIsClosed)
{
    MakeWorld(Field(3, 3));
    MapObject& dog = PlaceDog({1, 1});
    BeagleDogActions actions;
    actions.ShowDialogue(dog, "beagle_dialog_1", 5.0f);
    Frame();
    ASSERT_TRUE(actions.IsBubbleShown());
    ASSERT_TRUE(actions.Bubble().IsAlive());
    actions.ShowDialogue(dog, "beagle_dialog_2", 5.0f);
    EXPECT_EQ(Panels->Spawned, 1) << "a request during a bubble is dropped, not queued";

    Frames(static_cast<int>(5.2f / FRAME));
    EXPECT_FALSE(actions.IsBubbleShown()) << "closed when its time is up";
    EXPECT_FALSE(actions.Bubble().IsAlive());

    actions.ShowDialogue(dog, "beagle_dialog_2", 5.0f);
    Frame();
    EXPECT_EQ(Panels->Spawned, 2);
    actions.DestroyBubble();
    Frame();
    EXPECT_FALSE(actions.IsBubbleShown());
    actions.ShowDialogue(dog, "beagle_dialog_1", 5.0f);
    EXPECT_EQ(Panels->Spawned, 3) << "closed early, the next request shows";
}

} // namespace
