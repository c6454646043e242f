// The farm editor's map: the factory and depth rule of the map it is given
// (story, party, estate or farm), the estate's bubble groups, a camera that
// zooms out to 40, and the author's figure on the location's start cell.

#include "game/Map/IslandSceneFixture.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "IsoEngine/IsoEstateRenderer.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapFarmEditor.h"
#include "Map/MapObjectEstateFactory.h"
#include "Map/MapObjectPartyFactory.h"
#include "Map/MapObjectStoryFactory.h"
#include "Map/Components/MapPersMarkComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Static/Areas/Area.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapStoryPlayerComponent.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeinfo>

namespace {

// Loads different user maps into the same MapFarmEditor scene and checks what the editor's map
// takes from each of them: factory, renderer, components and the player's figure. The maps come
// from the island fixture and from the player's own maps, and every one is loaded with
// MapKind::MapFarmEditor, so the differences can come only from the map that is passed in.
// Editor() throws if the current scene is not the editor's.
class MapFarmEditorTest : public test::IslandSceneFixture {
protected:
    // The scenes load one after another offline: no server to tell of the change of area.
    MapFarmEditorTest() { Game::Network.reset(); }

    static MapFarmEditor& Editor() { return dynamic_cast<MapFarmEditor&>(*Game::Map()); }
    static UserMap& EstateMap() { return *(*Game::User->Maps)[2000]; }
};

TEST_F(MapFarmEditorTest, EachKindOfMapGetsItsOwnFactoryAndDepthRule)
{
    struct Case {
        const char* Name;
        UserMap* Map;
        // std::type_info cannot be copied, so the case holds a reference; the objects that typeid
        // returns live until the program ends.
        const std::type_info& Factory;
        bool EstateRenderer;
    };
    for (const Case& c : {Case{"story island", &Island(), typeid(MapObjectStoryFactory), false},
             Case{"party island", &Party(), typeid(MapObjectPartyFactory), false},
             Case{"estate", &EstateMap(), typeid(MapObjectEstateFactory), true},
             Case{"farm", &Farm(), typeid(MapObjectFactory), false}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Load(*c.Map, MapKind::MapFarmEditor));
        MapFarmEditor& map = Editor();
        // typeid on the dereferenced pointer compares the exact dynamic type. A dynamic_cast would
        // also accept a derived factory, and the farm's case could then pass with the wrong one.
        EXPECT_EQ(typeid(*map.Factory), c.Factory);
        EXPECT_EQ(dynamic_cast<IsoEstateRenderer*>(map.Renderer()) != nullptr, c.EstateRenderer);
        // One flag serves both checks, because the estate's renderer and its bubble groups come
        // together: the estate has both and the other three maps have neither.
        EXPECT_EQ(map.HasMapComponent<BubbleGroupControllerComponent>(), c.EstateRenderer);
        EXPECT_FLOAT_EQ(map.MaxZoom(), 40.0f);
    }
}

TEST_F(MapFarmEditorTest, TheIslandsRoadsAndTheAuthorsFigureOnTheStartCell)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapFarmEditor));
    MapFarmEditor& map = Editor();
    EXPECT_TRUE(map.HasMapComponent<MapRoadsComponent>()) << "the island's scene has its roads";
    MapObject* player = map.Player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetGameObject().Name(), "Player");
    // The figure is not one of the map's saved objects; the greatest int keeps its id apart from
    // their small ones.
    EXPECT_EQ(player->Id(), std::numeric_limits<int>::max());
    EXPECT_EQ(player->Position(), START);
    EXPECT_EQ(player->Size, (IsoCell{1, 1})) << "the figure stands on one cell";
    // The figure has a shown object and a model behind it, and both have to stand on the start
    // cell.
    EXPECT_EQ(player->UserMapObject->Position().x, START.x);
    EXPECT_NE(player->UserMapObject->GetUserMapComponent<UserMapStoryPlayerComponent>(), nullptr);
    EXPECT_NE(player->GetMapComponent<MapPersMarkComponent>(), nullptr);
}

TEST_F(MapFarmEditorTest, AMapWithoutLocationSettingsGetsThemAndStartsAtTheirCell)
{
    // The test means something only if the farm starts without the record, so its absence is
    // asserted before the load that adds it.
    ASSERT_EQ(Farm().GetUserMapComponent<UserMapLocationStatic>(), nullptr);
    ASSERT_TRUE(Load(Farm(), MapKind::MapFarmEditor));
    EXPECT_NE(Farm().GetUserMapComponent<UserMapLocationStatic>(), nullptr);
    // The record added by the load was given no start cell, which leaves the figure on (0, 0).
    EXPECT_EQ(Editor().Player->Position(), (IsoCell{0, 0}));
}

} // namespace
