// The gather bubbles over the jungle of an island without clouds: a row of
// bushes that each need three clicks, the tapped one and its neighbours get
// bubbles, three at most by default.

#include "game/Map/IslandSceneFixture.h"

#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapJungleBubblesComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapIsland.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "UI/ConcretePanels/BubbleItemCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// These numbers are repeated as literals in the placement strings, where each entry reads id,
// story, x, y: [1,900,10,8] is bush 1 at (10, 8). Changing one here means changing the strings
// too.
constexpr int GATHER_BUSH = 900;  // three clicks
constexpr int GATHER_STONE = 901; // no clicks
constexpr int GATHER_CRATE = 902; // a container that costs clicks: no jungle component

// Takes every tap on the map's cells that reaches it.
class GatherTilesHeard : public MapAbstractComponent {
public:
    int Heard = 0;
    // Returning true marks the tap as handled. The count shows whether a component ahead of this
    // one let the tap through.
    bool onTileUp(IsoCell) override
    {
        ++Heard;
        return true;
    }
};

class MapJungleBubblesComponentTest : public test::IslandSceneFixture {
protected:
    // The stories are defined before any test calls Load, so the objects placed by number find
    // their energy counts.
    MapJungleBubblesComponentTest()
    {
        WithoutClouds = true;
        DefineStory(GATHER_BUSH, "obstacle")->EnergyCount = 3;
        DefineStory(GATHER_STONE, "obstacle")->EnergyCount = 0;
        DefineStory(GATHER_CRATE, "container")->EnergyCount = 2;
    }

    // Bushes 1..5 along y = 8: x = 10, 11, 9, 13, 7, so the bush at x = 10 has
    // two neighbours one cell away and two more a few cells on. Every object
    // comes out from under the clouds.
    bool LoadBushes(const std::string& more = "")
    {
        // The extra entries are joined on as they are, so a non-empty argument has to start with a
        // comma, as in ",[6,901,4,4]".
        Place(Island(), "[1,900,10,8],[2,900,11,8],[3,900,9,8],[4,900,13,8],[5,900,7,8]" + more);
        if (!Load(Island(), MapKind::MapIsland)) {
            return false;
        }
        // An object still under clouds is refused a bubble, so each one that has the cloud
        // component is uncovered here; the others are skipped.
        for (MapObject* object : Shown().MapObjects()) {
            if (auto* underCloud = object->GetMapComponent<MapObjectUnderCloudComponent>()) {
                underCloud->ToAlpha(1.0f, 0.0f, true);
            }
        }
        return true;
    }
    static MapIsland& Shown() { return *dynamic_cast<MapIsland*>(Game::Map()); }
    // The lookup is dereferenced unchecked, so the id must be on the map. WithBubbles tests
    // GetById first because ids 6 to 8 are not placed in every test.
    static MapObject& Object(int id) { return *Shown().GetById(id); }
    static MapJungleBubblesComponent& Jungle() { return *Shown().GetMapComponent<MapJungleBubblesComponent>(); }
    static BubbleItemCount* BubbleOf(int id) { return Jungle().GetBubbleItemCountByMapObject(Object(id)); }
    // False means either no bubble or an inactive one; tests that care about the difference also
    // check WithBubbles.
    static bool Active(int id) { return BubbleOf(id) != nullptr && BubbleOf(id)->IsActiveBubble(); }
    // The ids with a bubble, in id order.
    static std::vector<int> WithBubbles()
    {
        std::vector<int> ids;
        // Only ids 1 to 8 are looked at, so an object placed with a higher id would be missed.
        for (int id = 1; id <= 8; ++id) {
            if (Shown().GetById(id) != nullptr && BubbleOf(id) != nullptr) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    void Tap(int id)
    {
        Shown().TouchController->SimulateTouch(&Object(id));
        Frame();
    }
};

TEST_F(MapJungleBubblesComponentTest, ATapOnABushOpensThreeBubblesTheTappedOneActive)
{
    ASSERT_TRUE(LoadBushes());
    Tap(1);
    // Bushes 2 and 3 stand one cell from x = 10, bushes 4 and 5 three cells, so the nearer two
    // fill the group of three.
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2));
    EXPECT_FALSE(Active(3));
    EXPECT_EQ(Jungle().oldestBubbles.size(), 3u);

    Tap(4);
    // From x = 13, bush 2 is two cells away, bush 1 three and bush 3 four, so bush 3 loses its
    // bubble.
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1, 2, 4})) << "a new group around the far bush";
    EXPECT_TRUE(Active(4));
}

TEST_F(MapJungleBubblesComponentTest, AnInactiveBubbleMadeActiveClosesTheLeastRecentlyActivatedBeyondThree)
{
    ASSERT_TRUE(LoadBushes());
    Tap(1);
    // Adding an inactive bubble does not enforce the limit of three, which is how five come to be
    // open at once.
    ASSERT_TRUE(Jungle().AddPanelToObject(Object(4), false));
    ASSERT_TRUE(Jungle().AddPanelToObject(Object(5), false));
    ASSERT_EQ(WithBubbles(), (std::vector<int>{1, 2, 3, 4, 5}));

    // Activating bubble 3 moves it to the back of oldestBubbles, so although it was opened before
    // 4 and 5 it survives, and 1 and 2 are dropped to get back to three.
    Jungle().OnClickBubble(BubbleOf(3));
    EXPECT_EQ(WithBubbles(), (std::vector<int>{3, 4, 5})) << "the first two activated or opened go";
    EXPECT_TRUE(Active(3));
    EXPECT_FALSE(Active(4));
    EXPECT_FALSE(Active(5));
    ASSERT_EQ(Jungle().oldestBubbles.size(), 3u);
    EXPECT_EQ(Jungle().oldestBubbles.back().Get(), BubbleOf(3));
}

TEST_F(MapJungleBubblesComponentTest, ClearingTheActiveBushActivatesTheNearestOtherBubble)
{
    ASSERT_TRUE(LoadBushes());
    Tap(1);
    Jungle().OnClickBubble(BubbleOf(3));
    ASSERT_TRUE(Active(3));

    // The first click only made bubble 3 active; this second one, on the active bubble, clears the
    // bush.
    Jungle().OnClickBubble(BubbleOf(3));
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Active(1)) << "one cell away, nearer than the bush at x = 11";
    EXPECT_FALSE(Active(2));
}

TEST_F(MapJungleBubblesComponentTest, ATapOnTheGroundClosesTheBubblesAndGoesNoFurther)
{
    ASSERT_TRUE(LoadBushes());
    // Added after the map is loaded, so this listener stands behind the jungle component and hears
    // only what that one lets pass.
    auto& later = Shown().AddMapComponent<GatherTilesHeard>();
    Tap(1);
    ASSERT_FALSE(Jungle().Bubbles.empty());

    Shown().DispatchTileUp({15, 15});
    EXPECT_TRUE(Jungle().Bubbles.empty());
    EXPECT_EQ(later.Heard, 0);
    Shown().DispatchTileUp({15, 15});
    EXPECT_EQ(later.Heard, 1) << "with no bubble open the tap goes on";
}

TEST_F(MapJungleBubblesComponentTest, ARefusedObjectGetsNoBubble)
{
    struct Case {
        const char* Name;
        int Id;
        std::function<void(MapObject&)> Change;
    };
    // The changes pile up on one map, so each case has an object of its own and a refusal cannot
    // stem from an earlier case. Bush 5 is left alone as the counter-check at the end.
    const std::vector<Case> cases{
        {"no clicks needed", 6, [](MapObject&) {}},
        {"not shown", 1, [](MapObject& object) { object.SetIsShowed(false); }},
        {"locked", 2, [](MapObject& object) { object.AddMapComponent<MapObjectLockKeysComponent>().AddKey("quest"); }},
        {"under clouds", 3,
            [](MapObject& object) { object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true); }},
        {"no jungle component", 7, [](MapObject&) {}},
        {"the figure heads for it", 4,
            [](MapObject& object) { Shown().PlayerComponent()->CommandController()->GoTo(object); }},
    };
    ASSERT_TRUE(LoadBushes(",[6,901,4,4],[7,902,15,4]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change(Object(c.Id));
        EXPECT_FALSE(Jungle().AddPanelToObject(Object(c.Id), true));
        EXPECT_EQ(BubbleOf(c.Id), nullptr);
    }
    EXPECT_TRUE(Jungle().AddPanelToObject(Object(5), true)) << "an untouched bush";
}

TEST_F(MapJungleBubblesComponentTest, OtherTapsCutScenesAndTheEndOfTheComponentCloseTheBubbles)
{
    struct Case {
        const char* Name;
        std::function<void()> Event;
    };
    // The component's end must stay last, because Tap is followed by Jungle(), which needs the
    // component in every pass.
    const std::vector<Case> cases{
        {"a tap on an object that is no jungle", [] { Shown().TouchController->SimulateTouch(&Object(6)); }},
        {"the editor's update", [] { Shown().Editor->OnUpdated.Invoke(); }},
        {"a cut scene", [] { Shown().AddMapComponent<MapDeferredsComponent>().startCutSceneByKey("test"); }},
        {"the component's end", [] { Shown().DestroyComponent<MapJungleBubblesComponent>(); }},
    };
    // Id 6 is the crate here, not the stone it is in the test above; the first case taps it as an
    // object without jungle.
    ASSERT_TRUE(LoadBushes(",[6,902,15,4]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tap(1);
        ASSERT_FALSE(Jungle().Bubbles.empty());
        // The event may destroy the bubble, so a handle is kept, which can be tested afterwards
        // where a plain pointer would dangle.
        const engine::Handle<BubbleItemCount> bubble(BubbleOf(1));
        c.Event();
        Frame();
        // Closing may take more than a frame, so a bubble that is gone and one on its way out both
        // pass.
        EXPECT_TRUE(!bubble || bubble->IsClosing());
        if (Shown().GetMapComponent<MapJungleBubblesComponent>() != nullptr) {
            EXPECT_TRUE(Jungle().Bubbles.empty());
            EXPECT_TRUE(Jungle().oldestBubbles.empty());
        }
        // This runs after each case, though only one starts the key: a cut scene left open would
        // carry over into the next tap.
        Shown().AddMapComponent<MapDeferredsComponent>().endCutSceneByKey("test");
        Frames(2);
    }
}

class MapJungleBubblesUnderCloudsTest : public MapJungleBubblesComponentTest {
protected:
    // The base constructor has already set the flag to true; this body runs after it and before
    // Load, so false is what counts.
    MapJungleBubblesUnderCloudsTest() { WithoutClouds = false; }

    // Only the event is raised, no cloud is moved. LoadBushes has uncovered the objects already,
    // so the tests see just the reaction to the list.
    static void Opened(const std::vector<int>& ids)
    {
        std::vector<MapObject*> objects;
        for (const int id : ids) {
            objects.push_back(&Object(id));
        }
        Shown().GetMapComponent<MapCloudsComponent>()->OnCloudsOpened.Invoke(objects);
    }
};

TEST_F(MapJungleBubblesUnderCloudsTest, OpenedCloudsAddInactiveBubblesUpToFive)
{
    ASSERT_TRUE(LoadBushes(",[6,900,5,8]"));
    Opened({4, 5});
    EXPECT_TRUE(WithBubbles().empty()) << "no group open";

    // Unlike a tap, this opens one bubble without its neighbours, leaving bushes 2 and 3 free for
    // the next step.
    Jungle().AddPanelToObject(Object(1), true);
    // The list has ten entries but only three different bushes, so it is the length of the list
    // that counts. Bushes 2 and 3 could otherwise have had a bubble.
    Opened({1, 2, 3, 3, 3, 3, 3, 3, 3, 3});
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1})) << "ten objects at once add none";

    Opened({2, 4, 5});
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(Active(2));
    // Four bubbles are open, so there is room for one: bush 3 comes first in the list and takes
    // it, and bush 6 goes without.
    Opened({3, 6});
    EXPECT_EQ(WithBubbles(), (std::vector<int>{1, 2, 3, 4, 5})) << "the fifth is the last";
}

} // namespace
