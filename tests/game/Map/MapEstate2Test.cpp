// The second estate's scene: the first estate's kinds with the common depth
// rule and no bubble timers; the treasury pass's book once the cut scenes are
// over while a bubble can be bought; a new region sends the puzzle book back
// to its first bookmark; a friend's second estate hides its characters.

#include "game/Map/EstateSceneFixture.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "IsoEngine/IsoEstateRenderer.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapEstate2.h"
#include "Map/MapEstateTouchController.h"
#include "Map/MapObjectEstateFactory.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test places objects in the model of an estate, loads that estate as a MapEstate2 scene and
// then looks at the shown map, its components and the player's own data. The constructor gives the
// player a fresh UserEstate2Data, and Pass() reads the battle pass out of that same data, so a
// flag raised by the map can be checked there. Objects have to be placed before Load, because the
// scene is built from the model.
class MapEstate2Test : public test::EstateSceneFixture {
protected:
    MapEstate2Test() { Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>(); }
    // LastActiveBookmark is static and outlives the test, so it goes back to -1 here even when a
    // test that changed it has failed.
    ~MapEstate2Test() override { PuzzleBookWindow::LastActiveBookmark = -1; }

    // The reference form of dynamic_cast throws when the current map is of another kind, so a
    // wrong scene ends the test instead of handing out a null pointer.
    MapEstate2& ShownEstate() const { return dynamic_cast<MapEstate2&>(*Game::Map()); }
    static UserEstate2Battlepass& Pass() { return *Game::User->UserEstate2Data->UserEstate2Battlepass; }
};

TEST_F(MapEstate2Test, TheSecondEstateUsesTheCommonDepthRuleAndHasNoBubbleTimers)
{
    Place(Estate(ESTATE2_AREA), 1, "estate", {5, 5});
    ASSERT_TRUE(Load(Estate(ESTATE2_AREA), MapKind::MapEstate2));
    MapEstate2& map = ShownEstate();
    EXPECT_EQ(dynamic_cast<IsoEstateRenderer*>(map.Renderer()), nullptr);
    EXPECT_NE(dynamic_cast<MapEstateTouchController*>(map.DefTouchController.Get()), nullptr);
    EXPECT_NE(dynamic_cast<MapObjectEstateFactory*>(map.Factory.get()), nullptr);
    std::vector<std::string> names;
    for (const MapAbstractComponent* component : map.GetAllMapComponents()) {
        names.push_back(component->ComponentName());
    }
    // Comparing vectors checks the order as well as the names: a component added, dropped or moved
    // in the map fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"MapQuestComponent", "BubbleGroupControllerComponent", "MapDeferredsComponent"}));
}

TEST_F(MapEstate2Test, ThePassShowsItsBookAfterTheCutScenesWhileABubbleCanBeBought)
{
    Place(Estate(ESTATE2_AREA), 2, "bubble", {6, 6});
    ASSERT_TRUE(Load(Estate(ESTATE2_AREA), MapKind::MapEstate2));
    MapEstate2& map = ShownEstate();
    auto& groups = *map.GetMapComponent<BubbleGroupControllerComponent>();
    auto& deferreds = *map.GetMapComponent<MapDeferredsComponent>();

    map.CheckBook();
    EXPECT_FALSE(Pass().NeedShowBook) << "no bubble can be bought";

    // The bubble placed on the map was not enough for the check above; the groups component has to
    // name it as the first one that can be bought.
    groups.SetFirstCanBuyBubble(Shown(2).GetMapComponent<MapObjectEstateBubbleComponent>());
    // The cut scene starts before CheckBook, so that the request is made while something still
    // holds it back.
    deferreds.startCutSceneByKey("intro");
    map.CheckBook();
    Frame();
    EXPECT_TRUE(Pass().NeedShowBook) << "the book waits for the cut scene";
    deferreds.endCutSceneByKey("intro");
    // Five frames are a margin: the test asks only that the flag is down by then, not in which
    // frame it fell.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_FALSE(Pass().NeedShowBook) << "the pass has checked its book";
}

TEST_F(MapEstate2Test, ANewRegionSendsTheBookBackToItsFirstBookmark)
{
    Place(Estate(ESTATE2_AREA), 1, "estate", {5, 5});
    ASSERT_TRUE(Load(Estate(ESTATE2_AREA), MapKind::MapEstate2));
    // A value other than -1 is needed first, or the reset could not be told from an untouched
    // bookmark.
    PuzzleBookWindow::LastActiveBookmark = 3;
    Estate(ESTATE2_AREA).GetUserMapComponent<UserMapEstateEventsComponent>()->EstateNewRegion(1);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, -1);
}

TEST_F(MapEstate2Test, AFriendsSecondEstateHidesItsCharactersAndBubbles)
{
    UserMapEstate& estate = Estate(ESTATE2_AREA, "friend");
    Place(estate, 1, "npc", {4, 4});
    Place(estate, 2, "bubble", {6, 4});
    ASSERT_TRUE(Load(estate, MapKind::MapEstate2));
    EXPECT_FALSE(Shown(1).IsShowed());
    EXPECT_FALSE(Shown(2).IsShowed());
}

} // namespace
