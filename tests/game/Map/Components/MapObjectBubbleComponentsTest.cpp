// The bubbles over story objects on an island: the icon stack and its tick,
// the bubble coming with the clouds' clearing and drawing the camera once, the
// way it gives way to a gather bubble, its end, and the gift bubbles of chests
// and energy containers.

#include "game/Map/Components/GatherBubblesScript.h"
#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapChestsBubblesComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapEnergyBubblesComponent.h"
#include "Map/Components/MapJungleBubblesComponent.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/Components/MapObjectChestPanelComponent.h"
#include "Map/Components/MapObjectEnergyContainerPanelComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectLockerContainerComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/MapLoaderView.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using test::GatherBubblesScript;

// Sits on an object next to its bubble component and counts the clicks that reach it, which shows
// whether a bubble passes a click on or keeps it.
class BubbleOwnerTaps : public MapObjectAbstractComponent {
public:
    int Taps = 0;
    bool OnClick() override
    {
        ++Taps;
        return true;
    }
};

// Defines four kinds of story object and places them per test with rows of id, kind, x and y. Some
// kinds get their bubble component from the island at load, others have it added by hand. Tests
// then change icons, items or clouds, run frames, and look at the bubble, the camera position and
// the camera's input lock.
class MapObjectBubbleComponentsTest : public test::IslandSceneFixture {
protected:
    static constexpr int CHEST = 902;  // a container that asks for milk: a locked chest
    static constexpr int SHRINE = 904; // asks for 2 milk; the island gives it the bubble "build_shrine"
    static constexpr int STONE = 905;  // no bubble of its own
    static constexpr int GIFT = 906;   // a container that goes once opened and gives story energy
    static constexpr int ENERGY = 6;

    MapObjectBubbleComponentsTest()
    {
        DefineStory(CHEST, "container")->InItems1 = {{MILK, 1}};
        auto shrine = DefineStory(SHRINE, "obstacle");
        shrine->InItems1 = {{MILK, 2}};
        shrine->BuildPanel = "build_shrine";
        DefineStory(STONE, "obstacle");
        DefineStory(GIFT, "container")->OutItems = {{ENERGY, 5}};
        // The loader belongs to the global manager, so it is made only if there is none, and the
        // destructor drops it together with the pictures cached in it.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
    }
    ~MapObjectBubbleComponentsTest() override
    {
        // The locker is a component owned by its game object; only the global pointer is cleared
        // here, so that nothing later reaches this test's locker.
        Game::Locker = nullptr;
        AssetsManager::Create().Loader.reset();
    }

    // Game::Map() is the island only after a successful load, so tests assert the load before
    // calling this or StoryOf.
    MapIsland& Shown()
    {
        auto* island = dynamic_cast<MapIsland*>(Game::Map());
        EXPECT_NE(island, nullptr);
        return *island;
    }
    // Goes from the id in the placed row to the player's record of the object, and from there to
    // the object on the map.
    MapObjectStory* StoryOf(int id) { return Shown().GetStoryObject(*Island()[id]); }

    // The pictures go in after the load, which empties the asset cache.
    bool LoadWithPictures()
    {
        const bool loaded = Load(Island(), MapKind::MapIsland);
        for (const char* icon : {"a", "b", "c", "build_shrine", "galka_big"}) {
            Picture(MapObjectBuildPanelComponent::FullIconPath(icon));
        }
        Picture(MapObjectChestPanelComponent::ICON_PATH);
        return loaded;
    }
    static void Picture(const std::string& path)
    {
        // The sprite carries its own cache path as PicturePath, which is what lets PictureOf tell
        // by name which icon a bubble shows.
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{path, {64, 64}})));
    }
    // A bubble with no image or no sprite gives an empty string, so a comparison fails with a
    // readable message.
    static std::string PictureOf(const BubbleIcon& bubble)
    {
        const engine::Image* icon = bubble.Icon();
        return icon != nullptr && icon->GetSprite() ? icon->GetSprite()->PicturePath : std::string();
    }
    // A bubble never made and one made but hidden both count as not shown; tests that care about
    // the difference compare Panel() with nullptr.
    static bool IsShown(const BubbleIcon* bubble) { return bubble != nullptr && bubble->GetGameObject().ActiveSelf(); }
    // Fires the button's click stream directly, with no pointer position or hit test involved.
    static void Tap(BubbleIcon& bubble) { bubble.btn->onClick().OnNext(engine::Unit{}); }
    // A negative count takes milk away: GiveMilk(-1) calls RemoveItems with 1. Zero goes the
    // adding way and adds nothing.
    static void GiveMilk(int count)
    {
        const std::shared_ptr<Item> milk = Game::Static->Items->Get(MILK);
        if (count >= 0) {
            Game::User->Items->AddItems(*milk, count, Areas::FARM);
        } else {
            Game::User->Items->RemoveItems(*milk, -count, Areas::FARM);
        }
    }
    static bool CameraLocked() { return Game::Locker->IsLockedByKey(MapObjectBuildPanelComponent::CAMERA_LOCK); }
    engine::Vector3 CameraAt() { return Shown().ViewPort->CenterWorldPoint(); }

    // The object's bubble component added by hand, its clouds closed over it first.
    MapObjectBuildPanelComponent& UnderClosedClouds(MapObjectStory& object)
    {
        // Alpha 0 means closed clouds and 1 means open ones. They must be closed before the
        // component is added, or its first icon would show at once and there would be no clearing
        // to test.
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true);
        return object.AddMapComponent<MapObjectBuildPanelComponent>();
    }
    static void OpenClouds(MapObjectStory& object)
    {
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(1.0f, 0.0f, true);
    }
    static void CloseClouds(MapObjectStory& object)
    {
        object.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true);
    }
};

} // namespace

TEST_F(MapObjectBubbleComponentsTest, TheBubbleShowsTheTopOfItsIconStackAndHidesWhenItRunsEmpty)
{
    Place(Island(), "[1,905,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    // This kind has no bubble of its own, so the stack starts empty and holds only what the steps
    // push.
    auto& panel = StoryOf(1)->AddMapComponent<MapObjectBuildPanelComponent>();

    struct Step {
        const char* Name;
        bool Show;
        std::string Icon;
        std::vector<std::string> Stack;
        // Empty: the bubble is hidden.
        std::string Shown;
    };
    // The last entry of a stack is the icon on show, and an icon is held only once. Steps build on
    // each other: "a", then "b" gives a, b with b on top; removing "a" leaves b on show, and
    // pushing "a" again puts it on top.
    const std::vector<Step> steps = {
        {"show a", true, "a", {"a"}, "a"},
        {"the same icon again is pushed once", true, "a", {"a"}, "a"},
        {"b over a", true, "b", {"a", "b"}, "b"},
        {"removing the lower a keeps b", false, "a", {"b"}, "b"},
        {"a over b", true, "a", {"b", "a"}, "a"},
        {"removing the top shows the one below", false, "a", {"b"}, "b"},
        {"an icon not held changes nothing", false, "c", {"b"}, "b"},
        {"the last one empties and hides the bubble", false, "b", {}, ""},
        {"a new icon brings the bubble back", true, "c", {"c"}, "c"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.Show) {
            panel.ShowIcon(step.Icon);
        } else {
            panel.RemoveIcon(step.Icon);
        }
        Frame();
        EXPECT_EQ(panel.IconsStack(), step.Stack);
        BubbleIcon* bubble = panel.Panel();
        // Also holds for the step with the empty stack: the bubble is hidden then, not destroyed.
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(IsShown(bubble), !step.Shown.empty());
        if (!step.Shown.empty()) {
            EXPECT_EQ(PictureOf(*bubble), MapObjectBuildPanelComponent::FullIconPath(step.Shown));
            EXPECT_TRUE(bubble->IsJumping());
        }
    }
    // The steps leave "c" alone on the stack, so the name lists the icons from the bottom up.
    panel.ShowIcon("a");
    EXPECT_EQ(panel.Panel()->GetGameObject().Name(), "c a") << "named after the whole stack";
}

// Without art a bubble still tells what it asks: a blank or a tick on every
// bubble would read as "done" or as nothing.
TEST_F(MapObjectBubbleComponentsTest, ABubbleWhoseIconHasNoArtShowsWhatTheIconStandsFor)
{
    Place(Island(), "[1,905,6,6],[2,902,9,9]");
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const auto labelOf = [](const BubbleIcon* bubble) {
        const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(PictureOf(*bubble));
        EXPECT_EQ(bubble->Icon()->GetColor().a, 1.0f) << "the stand-in is shown";
        return standIn ? standIn->Label : std::string("no stand-in");
    };
    auto& panel = StoryOf(1)->AddMapComponent<MapObjectBuildPanelComponent>();
    const struct {
        const char* Icon;
        std::string Label;
    } cases[] = {
        {MapObjectBuildPanelComponent::QUEST_ICON, "!"},
        {MapObjectBuildPanelComponent::READY_ICON, "\xE2\x9C\x93"},
        {"build_shrine", "BSh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Icon);
        // Icons are not removed between cases; each new one lands on top, so its label is the one
        // seen.
        panel.ShowIcon(c.Icon);
        Frame();
        ASSERT_TRUE(IsShown(panel.Panel()));
        EXPECT_EQ(labelOf(panel.Panel()), c.Label);
    }

    // Without this component, only the call to OnAvailable below decides when the gift is lit.
    Shown().DestroyComponent<MapChestsBubblesComponent>();
    auto* gift = StoryOf(2)->GetMapComponent<MapObjectChestPanelComponent>();
    ASSERT_NE(gift, nullptr);
    gift->OnAvailable(true);
    Frame();
    ASSERT_TRUE(IsShown(gift->Panel()));
    EXPECT_EQ(labelOf(gift->Panel()), Game::Localize("stand_in_gift")) << "the gift's word";
}

TEST_F(MapObjectBubbleComponentsTest, TheTickCoversTheStoryIconOnlyWhileEveryNeededItemIsHeld)
{
    // Takes away whatever milk the player starts with, so the steps count from zero; with none
    // held this adds zero and changes nothing.
    GiveMilk(-Game::User->Items->Get(MILK, Areas::FARM));
    Place(Island(), "[1,904,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    Frame();
    auto* panel = StoryOf(1)->GetMapComponent<MapObjectBuildPanelComponent>();
    ASSERT_NE(panel, nullptr) << "the island gives the object its bubble";
    const std::vector<std::string> story{"build_shrine"};
    const std::vector<std::string> ticked{"build_shrine", "galka_big"};
    EXPECT_EQ(panel->IconsStack(), story);

    struct Step {
        int Milk;
        std::vector<std::string> Stack;
    };
    // Twice round: a tick gained and lost again must not pile up under the story icon.
    for (const Step& step : {Step{1, story}, Step{1, ticked}, Step{-1, story}, Step{1, ticked}, Step{-1, story}}) {
        // Must be read before the milk changes. The first step leaves the stack as it was, so its
        // picture is not compared.
        const bool changes = panel->IconsStack() != step.Stack;
        GiveMilk(step.Milk);
        Frame();
        EXPECT_EQ(panel->IconsStack(), step.Stack);
        ASSERT_NE(panel->Panel(), nullptr);
        if (changes) {
            EXPECT_EQ(PictureOf(*panel->Panel()), MapObjectBuildPanelComponent::FullIconPath(step.Stack.back()));
        }
    }

    // Brings the stock back to 2 and the tick on top, ready for a story icon that has to slip in
    // below it.
    GiveMilk(1);
    panel->ShowIcon(MapObjectBuildPanelComponent::QUEST_ICON);
    EXPECT_EQ(panel->IconsStack(), (std::vector<std::string>{"build_shrine", "quest", "galka_big"}))
        << "a story icon pushed while the items are held goes under the tick";
}

TEST_F(MapObjectBubbleComponentsTest, AnObjectUnderCloudsGetsItsBubbleWhenTheyClearAndDrawsTheCameraOnlyOnce)
{
    Place(Island(), "[1,905,17,3]");
    ASSERT_TRUE(LoadWithPictures());
    MapObjectStory& stone = *StoryOf(1);
    auto& panel = UnderClosedClouds(stone);
    // The icon is remembered on the stack although nothing is shown; the bubble is made from it
    // once the clouds open.
    panel.ShowIcon("a");
    EXPECT_EQ(panel.Panel(), nullptr) << "no bubble while the clouds are closed";
    const engine::Vector3 start = CameraAt();

    OpenClouds(stone);
    // A single frame is enough to show the bubble and start the camera move, while the lock is
    // still held; the sixty frames after it let the move finish and give the lock back.
    Frame();
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_TRUE(CameraLocked()) << "input waits for the camera";
    Frames(60);
    EXPECT_FALSE(CameraLocked());
    EXPECT_NE(CameraAt(), start) << "the camera went to the object";

    CloseClouds(stone);
    EXPECT_FALSE(IsShown(panel.Panel()));
    // Puts the camera back away from the object, as a second move to where it already stands would
    // go unseen.
    Shown().ViewPort->SetCameraPosition(start, false);
    // The position is read back and not assumed to equal the one asked for, so the last check
    // compares like with like.
    const engine::Vector3 back = CameraAt();
    OpenClouds(stone);
    Frames(60);
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_EQ(panel.Panel()->GetGameObject().Name(), "a");
    EXPECT_EQ(CameraAt(), back) << "the second showing leaves the camera";
}

TEST_F(MapObjectBubbleComponentsTest, ACutSceneOrTheLoadingScreenDropsTheFirstCameraMoveForGood)
{
    // One object for each case, since a bubble component gets only one chance to draw the camera
    // and the first case uses it up.
    Place(Island(), "[1,905,17,3],[2,905,3,17]");
    ASSERT_TRUE(LoadWithPictures());
    auto& deferreds = Shown().AddMapComponent<MapDeferredsComponent>();
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    // The loading screen is placed under the HUD, and the HUD is made global so that the map's
    // code can find it.
    Game::HUD = &hud.AddComponent<HUD>();
    engine::GameObject& loading = engine::GameObject::Create("MapLoaderView", &hud);
    loading.AddComponent<MapLoaderView>();

    struct Case {
        const char* Name;
        int Id;
        bool CutScene;
    };
    for (const Case& test : {Case{"cut scene", 1, true}, Case{"loading screen", 2, false}}) {
        SCOPED_TRACE(test.Name);
        MapObjectStory& stone = *StoryOf(test.Id);
        auto& panel = UnderClosedClouds(stone);
        panel.ShowIcon("a");
        if (test.CutScene) {
            deferreds.startCutSceneByKey("lock_action");
        }
        // Exactly one obstacle is up in each case: the loading screen is off during the cut scene
        // and on otherwise.
        loading.SetActive(!test.CutScene);
        const engine::Vector3 start = CameraAt();

        OpenClouds(stone);
        Frames(60);
        EXPECT_TRUE(IsShown(panel.Panel())) << "the bubble shows all the same";
        EXPECT_FALSE(CameraLocked());
        EXPECT_EQ(CameraAt(), start);

        // Both obstacles are lifted, then the clouds close and open again. A move that had only
        // been put off would now run and shift the camera away from start.
        deferreds.endCutSceneByKey("lock_action");
        loading.SetActive(false);
        Frames(2);
        CloseClouds(stone);
        OpenClouds(stone);
        Frames(60);
        EXPECT_EQ(CameraAt(), start) << "the move is not tried again";
    }
    // The global pointer goes first, so it never points at a destroyed HUD.
    Game::HUD = nullptr;
    engine::Object::DestroyImmediate(&hud);
}

TEST_F(MapObjectBubbleComponentsTest, ADestroyedBubbleComponentEmptiesItsBubbleAndLetsGoOfTheItemsAndTheCamera)
{
    Place(Island(), "[1,905,17,3],[2,904,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    // The shrine has a bubble from the island and may draw the camera after the load. Waiting lets
    // such a move end, so that the lock checked below comes from the stone.
    Frames(60);
    MapObjectStory& stone = *StoryOf(1);
    auto& moving = UnderClosedClouds(stone);
    moving.ShowIcon("a");
    OpenClouds(stone);
    Frame();
    ASSERT_TRUE(CameraLocked());
    // Taken while the component still exists, since Panel() can't be asked once it is removed; the
    // handle also tells a hidden bubble from a destroyed one.
    engine::Handle<BubbleIcon> movingBubble(moving.Panel());
    stone.RemoveMapComponent(&moving);
    EXPECT_FALSE(IsShown(movingBubble.Get())) << "emptied and hidden";
    ASSERT_TRUE(movingBubble.IsAlive()) << "but kept";
    EXPECT_FALSE(movingBubble->Icon()->GetSprite().has_value());
    // The component is gone by now, so the lock has to be released by the move itself. If that
    // relied on the component, input would stay locked.
    Frames(60);
    EXPECT_FALSE(CameraLocked()) << "the move in flight still ends the lock";

    MapObjectStory& shrine = *StoryOf(2);
    shrine.RemoveMapComponent<MapObjectBuildPanelComponent>();
    // Two milk meet the shrine's need whatever was held before, and one is then taken back, so the
    // removed component would be called for both changes if it were still listening.
    GiveMilk(2);
    GiveMilk(-1);
    Frame();
    EXPECT_EQ(shrine.GetMapComponent<MapObjectBuildPanelComponent>(), nullptr) << "item changes reach no dead bubble";
}

TEST_F(MapObjectBubbleComponentsTest, ATapWhileTheGatherBubbleIsOpenHidesTheBubbleUntilThatOneCloses)
{
    Place(Island(), "[1,905,6,6]");
    ASSERT_TRUE(LoadWithPictures());
    // The island's own component is swapped for a scripted one, where Open is the gather bubble
    // now open and Killed counts the requests to close gather bubbles.
    Shown().DestroyComponent<MapJungleBubblesComponent>();
    auto& jungle = Shown().AddMapComponent<GatherBubblesScript>();
    MapObjectStory& stone = *StoryOf(1);
    auto& taps = stone.AddMapComponent<BubbleOwnerTaps>();
    auto& panel = stone.AddMapComponent<MapObjectBuildPanelComponent>();
    panel.ShowIcon("a");
    ASSERT_TRUE(IsShown(panel.Panel()));
    // Showing the bubble has already raised the count, so the later checks measure from this
    // value.
    const int killedOnShow = jungle.Killed;
    EXPECT_GT(killedOnShow, 0) << "showing the bubble closes the gather bubbles";

    stone.SimulateClick();
    EXPECT_TRUE(IsShown(panel.Panel())) << "no gather bubble: nothing changes";
    auto& gather = engine::GameObject::Create("gather").AddComponent<BubbleItemCount>();
    jungle.Open = &gather;
    // Two taps on purpose: if each one attached its own follower to the gather bubble, its closing
    // would bring the bubble back twice and raise Killed by 2.
    stone.SimulateClick();
    stone.SimulateClick();
    EXPECT_FALSE(IsShown(panel.Panel()));
    EXPECT_EQ(taps.Taps, 3) << "the tap goes on to the other components";

    // Invoking the event stands for the player closing the gather bubble; the object's bubble
    // returns and asks once more for gather bubbles to be closed.
    gather.OnCloseBubble.Invoke(&gather);
    EXPECT_TRUE(IsShown(panel.Panel()));
    EXPECT_EQ(jungle.Killed, killedOnShow + 1) << "one follower of the gather bubble, however many taps";
    // The follower is used up by the first closing, so a second event changes nothing.
    gather.OnCloseBubble.Invoke(&gather);
    EXPECT_EQ(jungle.Killed, killedOnShow + 1);
}

TEST_F(MapObjectBubbleComponentsTest, AChestAndAnEnergyContainerStartWithoutBubblesAndShowTheGiftWhenLit)
{
    Place(Island(), "[1,902,6,6],[2,906,9,9]");
    ASSERT_TRUE(LoadWithPictures());
    // The gift bubbles alone: the map's components that light them are taken away.
    Shown().DestroyComponent<MapChestsBubblesComponent>();
    Shown().DestroyComponent<MapEnergyBubblesComponent>();
    struct Case {
        const char* Name;
        int Id;
        bool Chest;
    };
    for (const Case& test : {Case{"chest", 1, true}, Case{"energy", 2, false}}) {
        SCOPED_TRACE(test.Name);
        MapObjectStory& object = *StoryOf(test.Id);
        auto* chest = object.GetMapComponent<MapObjectChestPanelComponent>();
        auto* energy = object.GetMapComponent<MapObjectEnergyContainerPanelComponent>();
        EXPECT_EQ(chest != nullptr, test.Chest);
        EXPECT_EQ(energy != nullptr, !test.Chest);
        // Both gift components share this base. The cast on one branch gives the conditional a
        // common type, and the other pointer converts by itself.
        MapObjectGiftPanelComponent* gift = test.Chest ? static_cast<MapObjectGiftPanelComponent*>(chest) : energy;
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->Panel(), nullptr) << "hidden until the map lights it";
        // The chest's own tap opens its choices and stops there.
        object.RemoveMapComponent<StoryObjectLockerContainerComponent>();
        // Added after the locker component is removed, so the click has nothing of the chest's own
        // to stop it on the way to this counter.
        auto& taps = object.AddMapComponent<BubbleOwnerTaps>();

        gift->OnAvailable(true);
        Frame();
        BubbleIcon* bubble = gift->Panel();
        ASSERT_TRUE(IsShown(bubble));
        EXPECT_EQ(PictureOf(*bubble), MapObjectChestPanelComponent::ICON_PATH);
        gift->OnAvailable(false);
        EXPECT_FALSE(IsShown(bubble));
        // Shows the gift again although it was just reported as not available, and reuses the
        // bubble made the first time.
        gift->ShowManual();
        EXPECT_TRUE(IsShown(bubble));
        EXPECT_EQ(gift->Panel(), bubble) << "made once";

        Tap(*bubble);
        EXPECT_EQ(taps.Taps, 1) << "a tap on the bubble is a tap on the object";
        object.RemoveMapComponent(gift);
        // Unlike the build panel's bubble, which is emptied and hidden with its component, the
        // gift bubble stays on show, so whoever removes the component must deal with the bubble
        // separately.
        EXPECT_TRUE(IsShown(bubble)) << "destroying the component leaves its bubble";
    }
}
