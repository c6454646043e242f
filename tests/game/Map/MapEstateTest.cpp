// The first estate's scene: its own depth rule, touch controller, factory,
// editor and map components; the camera on the last opened region (or at zoom
// 1 over cell (0, 0) without its record); a friend's estate without characters
// and bubbles; updates of estate objects that never move them.

#include "game/Map/EstateSceneFixture.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/BubbleTimersComponent.h"
#include "IsoEngine/IsoEstateRenderer.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapEstate.h"
#include "Map/MapEstateTouchController.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test fills an estate's model, loads it as a MapEstate scene and compares what is shown with
// what the model said. Updates after the load go through EventController: the model is changed
// first and the event then tells the map about it. The renderer's depths are checked by rendering
// objects by hand, without waiting for a frame.
class MapEstateTest : public test::EstateSceneFixture {
protected:
    // The estates load one after another offline: no server to tell of the change of area.
    MapEstateTest() { Game::Network.reset(); }

    MapEstate& ShownEstate() const { return dynamic_cast<MapEstate&>(*Game::Map()); }
    static std::vector<std::string> ComponentNames()
    {
        std::vector<std::string> names;
        for (const MapAbstractComponent* component : Game::Map()->GetAllMapComponents()) {
            names.push_back(component->ComponentName());
        }
        return names;
    }
};

TEST_F(MapEstateTest, TheEstateShowsWithItsOwnKindsAndComponents)
{
    Place(Estate(), 1, "estate", {5, 5});
    ASSERT_TRUE(Load(Estate(), MapKind::MapEstate));
    MapEstate& map = ShownEstate();
    EXPECT_FALSE(map.IsEnabledForTutorController());
    EXPECT_NE(dynamic_cast<IsoEstateRenderer*>(map.Renderer()), nullptr);
    EXPECT_NE(dynamic_cast<MapEstateTouchController*>(map.DefTouchController.Get()), nullptr);
    EXPECT_NE(dynamic_cast<MapObjectEstateFactory*>(map.Factory.get()), nullptr);
    EXPECT_NE(map.EstateEditor(), nullptr);
    // The order of the components is part of the check, since the two vectors are compared element
    // by element.
    EXPECT_EQ(ComponentNames(), (std::vector<std::string>{"MapQuestComponent", "BubbleGroupControllerComponent",
                                    "BubbleTimersComponent", "MapDeferredsComponent"}));
    EXPECT_NE(dynamic_cast<MapObjectEstate*>(&Shown(1)), nullptr);
}

TEST_F(MapEstateTest, TheCameraOpensOnTheLastOpenedRegion)
{
    struct Case {
        const char* Name;
        int LastOpened;
        float Zoom;
        IsoCell Centre;
    };
    // The region points are regions 1 (cell (6, 6), zoom 2.5) and 2 (cell (12, 4), zoom 4).
    for (const Case& c : {Case{"region 1", 1, 2.5f, {6, 6}}, Case{"region 2", 2, 4.0f, {12, 4}},
             Case{"no record: zoom 1 (the least the camera takes) over cell (0, 0)", 3, 1.0f, {0, 0}}}) {
        // Names the case in the failure message, as the checks below are shared by the three
        // passes of the loop.
        SCOPED_TRACE(c.Name);
        UserMapEstate& estate = Estate();
        // Both region points are placed in every pass, so the camera has to choose the right one
        // and cannot succeed by taking the only one there.
        PlaceRegion(estate, 10, 1, {6, 6}, 2.5f);
        PlaceRegion(estate, 11, 2, {12, 4}, 4.0f);
        // The last opened region follows from the first locked one. With LastOpened 1 the locked
        // set is {2} and the answer is 1; with LastOpened 3 it is {4} and the answer is 3, a
        // region for which no point was placed.
        estate.GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{c.LastOpened + 1};
        ASSERT_TRUE(Load(estate, MapKind::MapEstate));
        EXPECT_EQ(ShownEstate().GetLastOpenedRegion(), c.LastOpened);
        // The camera does not go below the map's own least zoom, so where MinZoom() is above the
        // case's value, MinZoom() is what is expected.
        EXPECT_FLOAT_EQ(Camera().Zoom(), std::max(c.Zoom, ShownEstate().MinZoom()));
        EXPECT_EQ(Camera().CenterPoint(), c.Centre);
    }
}

TEST_F(MapEstateTest, AFriendsEstateHidesItsCharactersAndBubblesTheOwnShowsThem)
{
    // The loop variable is a std::string although the list holds literals, so the comparison with
    // "me" below compares text and not pointers.
    for (const std::string owner : {"me", "friend"}) {
        SCOPED_TRACE(owner);
        UserMapEstate& estate = Estate(ESTATE_AREA, owner);
        Place(estate, 1, "npc", {4, 4});
        Place(estate, 2, "bubble", {6, 4});
        Place(estate, 3, "estate", {8, 4});
        ASSERT_TRUE(Load(estate, MapKind::MapEstate));
        const bool own = owner == "me";
        EXPECT_EQ(Shown(1).IsShowed(), own);
        EXPECT_EQ(Shown(2).IsShowed(), own);
        EXPECT_TRUE(Shown(3).IsShowed()) << "furniture shows on every estate";
    }
}

TEST_F(MapEstateTest, AnUpdatedEstateObjectStaysWhereItIsANewOneIsMadeAndARemovedOneStays)
{
    UserMapEstate& estate = Estate();
    auto sofa = Place(estate, 1, "estate", {5, 5});
    ASSERT_TRUE(Load(estate, MapKind::MapEstate));
    // This moves only the model. After the event the model stands on (9, 9) and the shown object
    // still on (5, 5), and the two are meant to differ.
    sofa->SetPosition({9, 9});
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(sofa));
    EXPECT_EQ(Shown(1).Position(), (IsoCell{5, 5})) << "an estate object is never moved by an update";

    // The lamp enters the model after the load, so nothing is shown under id 2 until the event
    // below makes the map create it.
    auto lamp = Place(estate, 2, "estate", {7, 7});
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(lamp));
    EXPECT_EQ(Shown(2).Position(), (IsoCell{7, 7}));

    // The flag is set before the event, because the map reads the state of the model it is handed.
    sofa->IsRemoved = true;
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(sofa));
    EXPECT_NE(Game::Map()->GetById(1), nullptr) << "a removed estate object is not taken off the map";
}

TEST_F(MapEstateTest, DepthsFollowTheLocationsSizeAndTheDrawnSizeOfCharactersAndTheHelicopter)
{
    UserMapEstate& estate = Estate();
    // The size has to be in the model before Load; the renderer is asked for it further down.
    estate.AddMapComponent<UserMapLocationStatic>().MapSize = {40, 30};
    Place(estate, 1, "estate", {5, 5});
    Place(estate, 2, "npc", {5, 5});
    auto helicopter = EstateEntity(803, "estate");
    // What makes this object the helicopter is its ModelId, not its kind, which is the same
    // "estate" as the furniture's. The entity is therefore changed first and the user object made
    // from it by hand through the factory.
    helicopter->ModelId = MapObjectEstate::HELICOPTER_MODEL_ID;
    auto flying = std::dynamic_pointer_cast<UserMapObjectEstate>(estate.Factory().OfEntity(3, helicopter));
    flying->SetPosition({5, 5});
    estate.SetMapObject(3, flying);
    ASSERT_TRUE(Load(estate, MapKind::MapEstate));

    auto& renderer = dynamic_cast<IsoEstateRenderer&>(*Game::Map()->Renderer());
    EXPECT_EQ(renderer.MapSize, (IsoCell{40, 30})) << "the location record's size, not the 330 x 330 default";
    // Without this component object 2 would not count as a character, and the depth comparison
    // below would prove nothing.
    ASSERT_NE(Shown(2).GetMapComponent<MapObjectPersComponent>(), nullptr);

    // Three one-cell objects on one cell, drawn twice their size: a character
    // counts 1 / 2.4 of a row, the helicopter 2 rows, furniture one.
    for (const int id : {1, 2, 3}) {
        auto& shown = dynamic_cast<MapObjectEstate&>(Shown(id));
        shown.Scale = 2.0f;
        // All three get the world position of object 1, so a difference in depth can come only
        // from what each object is and how large it is drawn.
        shown.SetWorldPosition(Shown(1).WorldPosition());
        // Rendering by hand works out the depth again after the new scale and position; the ZIndex
        // values read below come from this call.
        renderer.Render(shown);
    }
    // A greater ZIndex lies further back. The character must therefore come out above this value
    // and the helicopter below it.
    const float furniture = Shown(1).ZIndex();
    EXPECT_GT(Shown(2).ZIndex(), furniture) << "the character draws behind furniture on its cell";
    EXPECT_LT(Shown(3).ZIndex(), furniture) << "the helicopter draws in front of it";
}

} // namespace
