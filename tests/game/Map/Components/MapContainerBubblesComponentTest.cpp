// The gift bubbles of chests and story energy containers on an island: one of
// each kind lit, the one nearest the middle of the screen, followed as the
// camera moves and after taps on the lit container. The camera is zoomed in as
// far as it goes, so that about a third of the island is on screen.

#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapChestsBubblesComponent.h"
#include "Map/Components/MapEnergyBubblesComponent.h"
#include "Map/Components/MapObjectChestPanelComponent.h"
#include "Map/Components/MapObjectEnergyContainerPanelComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ConcretePanels/BubbleIcon.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int BUBBLES_CHEST = 902;  // asks for milk and gives milk: a locked chest
constexpr int BUBBLES_ENERGY = 906; // gives story energy
constexpr int BUBBLES_ENERGY_ITEM = 11;

class MapContainerBubblesComponentTest : public test::IslandSceneFixture {
protected:
    MapContainerBubblesComponentTest()
    {
        // The energy container's OutItems refer to this item by id, so it goes into the static
        // items before any story is defined. ModelId and Type both carry ADD_ENERGY.
        auto energy = std::make_shared<Item>();
        energy->Id = BUBBLES_ENERGY_ITEM;
        energy->ModelId = std::string(Item::ADD_ENERGY);
        energy->Type = std::string(Item::ADD_ENERGY);
        (*Game::Static->Items->All)[BUBBLES_ENERGY_ITEM] = energy;
        auto chest = DefineStory(BUBBLES_CHEST, "container");
        chest->InItems1 = {{MILK, 1}};
        chest->OutItems = {{MILK, 2}};
        DefineStory(BUBBLES_ENERGY, "container")->OutItems = {{BUBBLES_ENERGY_ITEM, 5}};
        // A loader is added where none is set. The destructor resets it either way, so none is
        // carried into the next test.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
    }
    ~MapContainerBubblesComponentTest() override { AssetsManager::Create().Loader.reset(); }

    bool LoadIsland() { return Load(Island(), MapKind::MapIsland); }
    // Dereferences the current map, so Shown() and Object() may be used after LoadIsland() has
    // succeeded and not before. Object() also needs an id that is on the map.
    static MapBase& Shown() { return *Game::Map(); }
    static MapObject& Object(int id) { return *Shown().GetById(id); }

    // The camera over the cell, as close as it goes, and the frame that follows.
    void LookAt(IsoCell cell)
    {
        Shown().ViewPort->ZoomAndMove(Shown().MinZoom(), cell, 0.0f);
        Frame();
    }
    static bool OnScreen(IsoCell cell) { return Shown().ViewPort->IsSignOfCamera(cell); }
    // Told to both kinds, as the touch controller tells them of a released
    // object, without the container's own answer to the tap.
    void Tap(int id)
    {
        // Both components are looked up and dereferenced without a check, so a test that taps
        // needs the two of them on the map. Each one decides for itself whether the tapped object
        // concerns it.
        Shown().GetMapComponent<MapChestsBubblesComponent>()->OnObjectUp(&Object(id));
        Shown().GetMapComponent<MapEnergyBubblesComponent>()->OnObjectUp(&Object(id));
        Frames(2);
    }

    static bool Lit(int id)
    {
        // Asks through the shared gift panel type, so chests and energy containers are read the
        // same way. A missing object, a missing component, a missing panel and an inactive bubble
        // all count as unlit.
        const MapObject* object = Shown().GetById(id);
        const auto* gift = object != nullptr ? object->GetMapComponent<MapObjectGiftPanelComponent>() : nullptr;
        const BubbleIcon* bubble = gift != nullptr ? gift->Panel() : nullptr;
        return bubble != nullptr && bubble->GetGameObject().ActiveSelf();
    }
    static MapObjectGiftPanelComponent* Remembered(const MapContainerBubblesComponent* bubbles)
    {
        // Null stands both for a missing bubbles component and for one that remembers no bubble.
        return bubbles != nullptr ? bubbles->LastBubble() : nullptr;
    }
};

TEST_F(MapContainerBubblesComponentTest, TheIslandLightsTheContainerThatComesOnScreen)
{
    Place(Island(), "[1,902,3,3],[2,906,16,16]");
    ASSERT_TRUE(LoadIsland());
    ASSERT_NE(Shown().GetMapComponent<MapChestsBubblesComponent>(), nullptr);
    ASSERT_NE(Shown().GetMapComponent<MapEnergyBubblesComponent>(), nullptr);
    // The far corner shows neither container, so what is lit later comes from the camera moves and
    // not from the place where the island opened.
    LookAt({0, 19});
    ASSERT_FALSE(OnScreen({3, 3}) || OnScreen({16, 16}));
    EXPECT_FALSE(Lit(1));
    EXPECT_FALSE(Lit(2));

    LookAt({3, 3});
    ASSERT_FALSE(OnScreen({16, 16}));
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));
    LookAt({16, 16});
    ASSERT_FALSE(OnScreen({3, 3}));
    EXPECT_FALSE(Lit(1)) << "off screen, put out";
    EXPECT_TRUE(Lit(2));
    EXPECT_EQ(Remembered(Shown().GetMapComponent<MapEnergyBubblesComponent>()),
        Object(2).GetMapComponent<MapObjectEnergyContainerPanelComponent>());
}

TEST_F(MapContainerBubblesComponentTest, ALitChestStaysWhileOnScreenThoughAnotherComesNearer)
{
    Place(Island(), "[1,902,5,5],[2,902,8,8]");
    ASSERT_TRUE(LoadIsland());
    LookAt({19, 19});
    ASSERT_FALSE(OnScreen({5, 5}) || OnScreen({8, 8}));
    // Both chests are in view now, chest 1 at the middle and chest 2 three cells off on each axis,
    // so the nearer one is chosen.
    LookAt({5, 5});
    ASSERT_TRUE(OnScreen({8, 8}));
    ASSERT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));

    // Chest 2 is now the nearer one, yet chest 1 keeps its bubble: distance counts when a new
    // chest is picked, not while the lit one is still in view.
    LookAt({8, 8});
    ASSERT_TRUE(OnScreen({5, 5})) << "the first chest is still on screen";
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2)) << "one lit at a time";

    // Chest 1 is six cells off on each axis and has left the screen, so the same move puts it out
    // and lights chest 2.
    LookAt({11, 11});
    ASSERT_FALSE(OnScreen({5, 5}));
    ASSERT_TRUE(OnScreen({8, 8}));
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(Lit(2));
}

TEST_F(MapContainerBubblesComponentTest, ALockKeyDarkensAnEnergyContainerButNotAChest)
{
    Place(Island(), "[1,902,6,6],[2,906,7,7]");
    ASSERT_TRUE(LoadIsland());
    for (const int id : {1, 2}) {
        Object(id).AddMapComponent<MapObjectLockKeysComponent>().AddKey("quest");
    }
    // The keys were added after loading, when bubbles may already have been lit. Going away and
    // coming back makes both kinds choose again with the keys in place.
    LookAt({19, 19});
    ASSERT_FALSE(OnScreen({6, 6}) || OnScreen({7, 7}));
    LookAt({6, 6});
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));

    // The lock component stays on the object with no keys left in it. The camera move that follows
    // gives the energy bubbles a reason to choose again.
    Object(2).GetMapComponent<MapObjectLockKeysComponent>()->RemoveKey("quest");
    LookAt({7, 7});
    EXPECT_TRUE(Lit(2)) << "an empty key list locks nothing";
}

TEST_F(MapContainerBubblesComponentTest, ATapOnTheLitChestPutsChestsOutUntilTheCameraMoves)
{
    Place(Island(), "[1,902,6,6],[2,906,7,7],[3,902,16,16]");
    ASSERT_TRUE(LoadIsland());
    LookAt({6, 6});
    ASSERT_TRUE(Lit(1));
    ASSERT_TRUE(Lit(2));

    Tap(3);
    EXPECT_TRUE(Lit(1)) << "a tap on another object is ignored";
    Tap(2);
    EXPECT_TRUE(Lit(2)) << "the energy container looks again and keeps its bubble";
    Tap(1);
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(Remembered(Shown().GetMapComponent<MapChestsBubblesComponent>()), nullptr);
    EXPECT_TRUE(Lit(2));

    // The camera is sent to the cell it already shows, and that is enough to make the chest
    // bubbles choose again.
    LookAt({6, 6});
    EXPECT_TRUE(Lit(1)) << "the next camera move lights it again";
}

TEST_F(MapContainerBubblesComponentTest, AChestWhoseBubbleComponentWentIsForgotten)
{
    Place(Island(), "[1,902,6,6],[2,902,7,7]");
    ASSERT_TRUE(LoadIsland());
    // A lit chest keeps its bubble while on screen, so the camera first leaves both. Coming back
    // to (6, 6) then picks chest 1, with chest 2 one cell off on each axis.
    LookAt({19, 19});
    LookAt({6, 6});
    ASSERT_TRUE(Lit(1));
    auto* chests = Shown().GetMapComponent<MapChestsBubblesComponent>();
    Object(1).RemoveMapComponent<MapObjectChestPanelComponent>();
    // No frame runs between the removal and this check, so the memory of the chest has to go at
    // once.
    EXPECT_EQ(Remembered(chests), nullptr);
    LookAt({6, 6});
    EXPECT_TRUE(Lit(2));

    Shown().DestroyComponent<MapChestsBubblesComponent>();
    // Chest 2 leaves the screen, which would put its bubble out if the component were still
    // listening.
    LookAt({16, 16});
    ASSERT_FALSE(OnScreen({7, 7}));
    EXPECT_TRUE(Lit(2)) << "a destroyed component no longer follows the camera";
}

} // namespace
