// Region top surfaces: the overlay and the night layer of the number shown
// under the middle of the view fade in, the others out; story replacements;
// and the night layers going with their map. Then the top clips bound over
// story objects: made when the island is set up for every story entity that
// names one, and taken away with their story object.

#include "game/Map/Components/NightIslandFixture.h"

#include "Events/EventController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapTopBindComponent.h"
#include "Map/MapObject.h"
#include "Map/MapIsland.h"
#include "Static/Story/Quests/SetTopOnRegionAction.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Loads a night island, moves the view between numbered regions and reads back which overlay is
// active, how opaque it is and whether the light layer still has a texture. A move or a
// replacement only starts a fade, so the tests run frames before they judge its end. The second
// fixture places story objects on an island without the night setup and follows the clips over
// them, using handles to tell when a clip has been destroyed.
constexpr IsoCell REGION_1_CELL{12, 13};
constexpr IsoCell REGION_1_OTHER_CELL{14, 12};
constexpr IsoCell REGION_2_CELL{3, 13};

class MapTopSurfaceComponentTest : public test::NightIslandFixture {
protected:
    // A fatal failure here keeps the test body from running, so the helpers below can dereference
    // surfaces 0 to 3 without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(LoadNight());
        Frames(2);
        for (const int number : {0, 1, 2, 3}) {
            ASSERT_NE(Game::Map()->GetGameObject().Find("Landscape_" + std::to_string(number)), nullptr) << number;
            ASSERT_NE(Top().TopSurface(number), nullptr) << number;
        }
    }

    // Jumps with no travel time and keeps the zoom. The single frame lets the component notice the
    // new cell, so a fade has barely begun when this returns.
    void LookAt(IsoCell cell)
    {
        Game::Map()->ViewPort->MoveTo(cell, 0.0f, Camera().OrthographicSize());
        Frame();
    }
    static float Alpha(int number) { return Top().TopSurface(number)->Alpha(); }
    static bool Shown(int number) { return Top().TopSurface(number)->GetGameObject().ActiveSelf(); }
    static float LayerAlpha() { return Layer().AnimationController->Alpha(); }
};

// Two frames are far shorter than a fade, so an alpha of exactly 1 shows that the first region
// skips it.
TEST_F(MapTopSurfaceComponentTest, TheRegionUnderTheViewShowsAtOnceOnLoadAndTheRegionTileMapIsHidden)
{
    EXPECT_EQ(Top().CurrentRegionId(), 1);
    EXPECT_FALSE(Node("Grid/Top").ActiveSelf());
    EXPECT_TRUE(Shown(1));
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    for (const int other : {0, 2, 3}) {
        EXPECT_FALSE(Shown(other)) << other;
        EXPECT_FLOAT_EQ(Alpha(other), 0.0f) << other;
    }
    EXPECT_TRUE(Layer().IsEnabled());
    EXPECT_FLOAT_EQ(LayerAlpha(), 1.0f);
}

TEST_F(MapTopSurfaceComponentTest, MovingToAnotherRegionFadesOverHalfASecondAndSwitchesTheLayerOffAtTheEnd)
{
    // Cell (14, 12) has x above 5 and stays in region 1, while (3, 13) lies in both fills and
    // counts as region 2.
    LookAt(REGION_1_OTHER_CELL);
    EXPECT_EQ(Top().CurrentRegionId(), 1);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f) << "no fade within a region";

    LookAt(REGION_2_CELL);
    ASSERT_EQ(Top().CurrentRegionId(), 2);
    Frames(11); // about a quarter of a second
    EXPECT_TRUE(Shown(1) && Shown(2)) << "both show while they fade";
    EXPECT_GT(Alpha(2), 0.1f);
    EXPECT_LT(Alpha(2), 0.9f);
    EXPECT_TRUE(Layer().IsEnabled()) << "the night layer fades with its region";
    // Together with the 11 frames before, this makes 31, roughly 0.7 seconds at the same rate,
    // which is past the half-second fade.
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
    EXPECT_FALSE(Shown(1));
    EXPECT_FLOAT_EQ(LayerAlpha(), 0.0f);
    EXPECT_FALSE(Layer().IsEnabled());
    EXPECT_EQ(Layer().Texture(), nullptr);
}

TEST_F(MapTopSurfaceComponentTest, ReplaceTopSwitchesTheRegionUnderTheViewAndOnlyRecordsOthers)
{
    // The first argument is the surface to show and the second the region that gets it.
    Top().ReplaceTop(3, 2);
    EXPECT_EQ(Top().CurrentRegionId(), 1) << "another region only records it";
    EXPECT_EQ(Top().GetClipIdOnRegion(2), 3);

    // Given no region, the action applies to the one under the view: region 1 now shows surface 3,
    // so CurrentRegionId returns 3 although the view has not moved.
    SetTopOnRegionAction action;
    action.SetParam(0, "3");
    action.Execute();
    EXPECT_EQ(Top().CurrentRegionId(), 3);
    Frames(30);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Layer().IsEnabled()) << "the layer belongs to number 1, no longer shown";

    // Region 2 was given surface 3 at the start of the test, so this move goes from 3 to 3 and the
    // alpha is still full after one frame.
    LookAt(REGION_2_CELL);
    EXPECT_EQ(Top().CurrentRegionId(), 3) << "both regions show 3: no fade between them";
    EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
}

// Every object named as the layer's picture, in all live scenes.
int LayerPictures()
{
    int count = 0;
    // Held in a std::function so that the lambda can call itself for the children.
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
        count += object.Name() == MapLightComponent::IMAGE_NAME ? 1 : 0;
        for (engine::GameObject* child : object.Children()) {
            visit(*child);
        }
    };
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        visit(*root);
    }
    return count;
}

TEST_F(MapTopSurfaceComponentTest, ARefillOfTheLightsLeavesOneLayerPerRegion)
{
    ASSERT_EQ(LayerPictures(), 1);
    // Layer() reads TopLights afresh, so the checks after the refill look at the new layer, not
    // the one it replaced.
    Top().FillTopLights();
    Frame();
    EXPECT_EQ(LayerPictures(), 1) << "the refill destroyed the layer it replaced";
    ASSERT_EQ(Top().TopLights().size(), 1u);
    EXPECT_TRUE(Layer().IsEnabled()) << "the new layer of the region under the view shows at once";
    EXPECT_NE(Layer().Texture(), nullptr);
}

// The layers' pictures hang under the camera, which may outlive the map.
TEST_F(MapTopSurfaceComponentTest, TheNightLayersGoWithTheTopSurface)
{
    // The handle turns false once the picture is destroyed, where a plain reference would dangle.
    const engine::Handle<engine::GameObject> picture = Layer().ImageGameObject;
    Game::Map()->DestroyComponent<MapTopSurfaceComponent>();
    Frames(2);
    EXPECT_NE(engine::Camera::Main(), nullptr);
    EXPECT_FALSE(picture);
    EXPECT_EQ(LayerPictures(), 0);
}

constexpr int CLIPPED = 910;
constexpr int PLAIN = 911;

class MapTopBindComponentTest : public test::IslandSceneFixture {
protected:
    // Entities and rows are set up before SetUp loads the island, because the clips are made
    // during that load. Objects 1 and 3 share the clipped entity, and object 2 is the one without
    // a clip.
    MapTopBindComponentTest()
    {
        WithoutClouds = true;
        DefineStory(CLIPPED, "obstacle")->TopClip = "clip_roof";
        DefineStory(PLAIN, "obstacle");
        Place(Island(), "[1, 910, 8, 8], [2, 911, 10, 10], [3, 910, 14, 14]");
    }

    void SetUp() override { ASSERT_TRUE(Load(Island(), MapKind::MapIsland)); }

    static MapTopBindComponent& Bind() { return *Game::Map()->GetMapComponent<MapTopBindComponent>(); }
    static MapObject* TopOf(int id) { return Bind().TopObjectOf(*Island()[id]); }
};

TEST_F(MapTopBindComponentTest, StoryObjectsWhoseEntityNamesAClipGetOneOverThemThatTakesNoCell)
{
    ASSERT_NE(Game::Map()->GetMapComponent<MapTopBindComponent>(), nullptr);
    const MapObject* top = TopOf(1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->UserMapObject->Entity->ModelId, "clip_roof");
    // The clip has a map record of its own, with an id that none of the placed rows uses.
    EXPECT_EQ(top->UserMapObject->Id, INT_MAX);
    EXPECT_EQ(top->Position(), (IsoCell{8, 8}));
    EXPECT_EQ(top->SortingOrder(), MapTopBindComponent::TOP_SORTING_ORDER);
    EXPECT_FALSE(top->IsRepresentInMatrix());
    const auto* keys = top->GetMapComponent<MapObjectLockKeysComponent>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->Keys(), std::vector<std::string>{"TopClip"});
    EXPECT_EQ(TopOf(2), nullptr) << "an entity without a clip gets none";
    EXPECT_NE(TopOf(3), nullptr);
}

TEST_F(MapTopBindComponentTest, AClipGoesWhenItsStoryRecordIsReportedRemovedOnly)
{
    const engine::Handle<MapObject> first(TopOf(1));
    const engine::Handle<MapObject> third(TopOf(3));
    // Object 3 is reported with its removed flag unset, object 1 with the flag set first, so the
    // event alone is not enough to drop a clip.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[3]));
    Island()[1]->IsRemoved = true;
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[1]));
    Frames(2);
    EXPECT_FALSE(first) << "removed with its story object";
    EXPECT_TRUE(third) << "an update without removal keeps it";
    EXPECT_EQ(TopOf(3), third.Get());
}

} // namespace
