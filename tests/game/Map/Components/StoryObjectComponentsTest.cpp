// The story objects of an island as the player's figure clears them: the tap
// rule every story object shares, jungle crushes against the player's story
// energy, containers, the locked chest's bubble and its single request, the
// plane's alarm bubble, and click scripts.

#include "game/Map/Components/GatherBubblesScript.h"
#include "game/Map/IslandSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapJungleBubblesComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/StoryObjectClickScriptComponent.h"
#include "Map/Components/StoryObjectContainerComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/Components/StoryObjectLockerContainerComponent.h"
#include "Map/Components/StoryObjectPlaneComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/StaticData.h"
#include "UI/ConcretePanels/BubbleOptions.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BUSH = 900;  // 5 clicks, drops milk
constexpr int GRASS = 901; // costs nothing
constexpr int CRATE = 902; // a container that opens at a tap
constexpr int CHEST = 903; // a container that asks for 2 milk
constexpr int PLANE = 904;

// Keeps the energy as a plain number that a test can set, and notes each request for the energy
// window with its byUser flag instead of opening it. RemoveEnergy has no floor, so a crush that
// spent too much would show as a negative rest.
class StoryEnergyStandIn : public UserStoryEnergy {
public:
    int Energy() const override { return Left; }
    void RemoveEnergy(int count) override { Left -= count; }
    void OpenEnergyWindow(bool byUser) override { Windows.push_back(byUser); }

    int Left = 100;
    std::vector<bool> Windows;
};

// Refuses to run unless a test allows it, which lets a test tell a tap that is stopped from a
// script that is started.
class GatedScript : public NPCScript {
public:
    using NPCScript::NPCScript;
    bool CanRunScript() const override { return Allowed; }

    bool Allowed = false;
};

// Answers both contract questions from flags, so the alarm can be driven without real contracts.
class Contracts : public UserMapEnergyContractsComponent {
public:
    bool IsAnyContractDone() const override { return Done; }
    bool IsAnyContractCanStart() const override { return CanStart; }

    bool Done = false;
    bool CanStart = false;
};

class StoryObjectComponentsTest : public test::IslandSceneFixture {
protected:
    // The entities must be defined before ShowIsland places rows that name them. Energy is a
    // member with its own initialiser, so it already exists when it is handed to the user here.
    StoryObjectComponentsTest()
    {
        // Settings that already exist are kept, so a test that changes one has to put it back.
        if (Game::Static->Settings == nullptr) {
            Game::Static->Settings = std::make_shared<Settings>();
        }
        Game::User->StoryEnergy = Energy;
        auto bush = DefineStory(BUSH, "obstacle");
        bush->EnergyCount = 5;
        bush->OutItems = {{MILK, 1}};
        DefineStory(GRASS, "obstacle")->EnergyCount = 0;
        DefineStory(CRATE, "container")->EnergyCount = 0;
        auto chest = DefineStory(CHEST, "container");
        chest->EnergyCount = 0;
        // The chest's price: it opens only against 2 milk, while the crate has no such list and
        // opens at a tap.
        chest->InItems1 = {{MILK, 2}};
        DefineStory(PLANE, "plane");
    }

    // The rows ([id, entity, x, y]) on the island, shown.
    MapIsland& ShowIsland(const std::string& rows)
    {
        // The rows go in before the load, which builds the map objects from them.
        Place(Island(), rows);
        // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        auto* island = dynamic_cast<MapIsland*>(Game::Map());
        EXPECT_NE(island, nullptr);
        // The clouds open over every object, so that each takes taps.
        if (auto* clouds = island->GetMapComponent<MapCloudsComponent>()) {
            const std::vector<MapObjectStory*> stories = island->StoryObjects();
            // A vector of story objects does not convert to a vector of base pointers, so a new
            // one is built from its range.
            clouds->OpenCloudsByObjects(std::vector<const IsoObject*>(stories.begin(), stories.end()), 0.0f);
        }
        Frames(5);
        return *island;
    }
    static MapIsland& Map() { return *dynamic_cast<MapIsland*>(Game::Map()); }
    // Valid only while the object is on the island: after a removal its record is null, and this
    // would dereference it.
    static MapObjectStory& Object(int id) { return *Map().GetStoryObject(*Island()[id]); }
    static StoryCommandController& Figure() { return *Map().PlayerComponent()->CommandController(); }
    static bool Targeted(int id) { return Figure().HasTargetInCommands(&Object(id)); }
    static void Give(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(MILK), count, STORY_AREA); }
    static int Milk() { return Game::User->Items->GetCountFromAreaAndMain(MILK, true, STORY_AREA); }
    // Picks the removals out of everything queued so far. The empty default lets commands without
    // an action pass through the filter unharmed.
    std::vector<engine::json::Value> Removals() const
    {
        std::vector<engine::json::Value> found;
        for (const auto& command : Queued) {
            if (command.value("action", "") == "story_object_remove") {
                found.push_back(command);
            }
        }
        return found;
    }
    // Until the figure's queue is empty.
    void UntilFigureIdle()
    {
        // The limit of 600 frames keeps a command that never ends from hanging the test.
        for (int frame = 0; frame < 600 && Figure().CurrentCommand() != nullptr; ++frame) {
            Frame();
        }
        Frames(2);
    }
    static void Press(BasicButton* button)
    {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }

    std::shared_ptr<StoryEnergyStandIn> Energy = std::make_shared<StoryEnergyStandIn>();
};

// Grass is used because it costs nothing, so the tap sends the figure directly and no gather
// bubbles come in between.
TEST_F(StoryObjectComponentsTest, ATapIsConsumedWhileTheFigureAlreadyHeadsForTheObject)
{
    ShowIsland("[1,901,6,6]");
    auto* jungle = Object(1).GetMapComponent<StoryObjectJungleComponent>();
    ASSERT_NE(jungle, nullptr) << "the factory makes the grass a jungle object";
    ASSERT_TRUE(Object(1).IsTouchAvailable());
    ASSERT_NE(Map().PlayerComponent()->CommandController(), nullptr);

    EXPECT_TRUE(jungle->OnClick()) << "the first tap sends the figure";
    EXPECT_TRUE(Targeted(1));
    const std::size_t queued = Figure().CommandQueue().size();
    EXPECT_FALSE(jungle->OnClick()) << "the figure is on its way already";
    EXPECT_EQ(Figure().CommandQueue().size(), queued) << "nothing new is queued";
}

TEST_F(StoryObjectComponentsTest, OffAnIslandATapIsConsumed)
{
    ASSERT_TRUE(Load(Party(), MapKind::MapParty));
    MapObject* figure = Game::Map()->Player.Get();
    ASSERT_NE(figure, nullptr);
    // A party map has no story objects to tap, so the component is put on the player's figure to
    // reach the rule.
    EXPECT_FALSE(figure->AddMapComponent<StoryObjectJungleComponent>().OnClick());
}

// A bush takes 5 clicks. With 3 energy and the setting off, 3 are spent and the bush stays; with
// 8, only 5 are spent and 3 remain. With the setting on, 3 is less than 5, so nothing is spent,
// while exactly 5 is enough.
TEST_F(StoryObjectComponentsTest, AJungleCrushNeedsStoryEnergyAndWithTheFullRemoveSettingEnoughForAllItsClicks)
{
    struct Case {
        const char* Name;
        int Energy;
        bool FullRemove;
        bool Crushed;
        int Spent;
    };
    const std::vector<Case> cases = {
        {"no energy", 0, false, false, 0},
        {"some energy clears part of it", 3, false, true, 3},
        {"more than enough spends only its clicks", 8, false, true, 5},
        {"full remove with too little", 3, true, false, 0},
        {"full remove with enough", 5, true, true, 5},
    };
    ShowIsland("[1,900,4,4],[2,900,6,4],[3,900,8,4],[4,900,10,4],[5,900,12,4]");
    int id = 0;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // Each case has a bush of its own, so clicks spent in one case cannot make the next bush
        // cheaper.
        ++id;
        Queued.clear();
        Energy->Left = item.Energy;
        Energy->Windows.clear();
        Game::Static->Settings->STORY_ENERGY_FULL_REMOVE = item.FullRemove;

        // Called directly, since a tap on a bush would open the gather bubbles and not start the
        // crush.
        Object(id).GetMapComponent<StoryObjectJungleComponent>()->StartCrashJungle();
        // The list {false} means one window opened with byUser false; an empty list means none
        // opened.
        EXPECT_EQ(Energy->Windows, item.Crushed ? std::vector<bool>{} : std::vector<bool>{false})
            << "the energy window opens instead, not by the player";
        UntilFigureIdle();

        const auto sent = Removals();
        ASSERT_EQ(sent.size(), item.Crushed ? 1U : 0U);
        EXPECT_EQ(Energy->Left, item.Energy - item.Spent);
        if (item.Crushed) {
            EXPECT_EQ(sent[0].value("energy", 0), item.Spent);
            EXPECT_EQ(sent[0].value("object_id", 0), id);
            // Only a spend of all 5 clicks removes the record. After 3 it must still be there.
            EXPECT_EQ(Island()[id] == nullptr, item.Spent == 5) << "cleared once all its clicks are spent";
        }
    }
    // The settings are shared through Game::Static, so the flag must not stay on for later tests.
    Game::Static->Settings->STORY_ENERGY_FULL_REMOVE = false;
}

// The scripted bubbles record what they are asked to do. A real tap reports the object to them,
// while a simulated one closes the old bubbles and adds new ones for the object.
TEST_F(StoryObjectComponentsTest, AJungleTapOpensTheGatherBubblesUnlessTheObjectCostsNothing)
{
    Energy->Left = 10;
    ShowIsland("[1,900,6,6],[2,901,9,9]");
    // The island's own gather bubbles would answer first.
    Map().DestroyComponent<MapJungleBubblesComponent>();
    auto& bubbles = Map().AddMapComponent<test::GatherBubblesScript>();

    Object(1).OnClick();
    EXPECT_EQ(bubbles.Tapped, (std::vector<const MapObject*>{&Object(1)}));
    EXPECT_FALSE(Targeted(1)) << "the bubbles start the crush";

    Object(1).SimulateClick();
    EXPECT_EQ(bubbles.Killed, 1);
    ASSERT_EQ(bubbles.Added.size(), 1U);
    EXPECT_EQ(bubbles.Added[0], std::make_pair(static_cast<const MapObject*>(&Object(1)), true)) << "its own, active";

    EXPECT_FALSE(Object(2).GetMapComponent<StoryObjectJungleComponent>()->OnSimulateClick());
    Object(2).OnClick();
    // The one entry is still the bush's from before, so the grass added none and sent the figure
    // itself.
    EXPECT_EQ(bubbles.Tapped.size(), 1U) << "no bubbles for an object that costs nothing";
    EXPECT_TRUE(Targeted(2));
}

TEST_F(StoryObjectComponentsTest, AContainerOpensAtATapSendsItsRemovalOnceAndLeaves)
{
    ShowIsland("[1,902,6,6]");
    auto* container = Object(1).GetMapComponent<StoryObjectContainerComponent>();
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->OnSimulateClick()) << "a simulated tap never opens it";
    EXPECT_TRUE(Removals().empty());

    Object(1).OnClick();
    UntilFigureIdle();
    ASSERT_EQ(Removals().size(), 1U);
    EXPECT_EQ(Island()[1], nullptr);
    // The record goes as soon as the removal is sent, but the object on the map needs further
    // frames to leave, so the two are checked apart.
    Frames(30);
    EXPECT_TRUE(Map().StoryObjects().empty()) << "it has left the island";
}

TEST_F(StoryObjectComponentsTest, TheLockedChestOffersItsItemsOnlyAndCrushesWhenThePlayerHoldsThem)
{
    // The bush that gives milk keeps the search for milk on the island.
    ShowIsland("[1,903,6,6],[2,900,10,10]");
    auto* chest = Object(1).GetMapComponent<StoryObjectLockerContainerComponent>();
    ASSERT_NE(chest, nullptr);
    // The answer to a simulated tap depends on the bubble: true while it is closed, false while it
    // is open.
    EXPECT_TRUE(chest->OnSimulateClick()) << "a simulated tap passes a closed chest by";

    Object(1).OnClick();
    BubbleOptions* bubble = chest->Bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->ButtonLeft->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bubble->ButtonRight->GetGameObject().ActiveSelf()) << "no advert to watch here, though milk lacks";
    EXPECT_FALSE(chest->OnSimulateClick()) << "an open bubble holds the tap";

    Press(bubble->ButtonLeft.Get());
    EXPECT_EQ(chest->Bubble(), nullptr) << "any choice closes the bubble";
    // The player has no milk against a price of 2, so the choice must not end in a removal.
    UntilFigureIdle();
    EXPECT_TRUE(Removals().empty()) << "too little milk: the search opens instead";

    Give(2);
    // The first choice closed the bubble, so a second tap is needed before there is a button to
    // press.
    Object(1).OnClick();
    ASSERT_NE(chest->Bubble(), nullptr);
    Press(chest->Bubble()->ButtonLeft.Get());
    UntilFigureIdle();
    EXPECT_EQ(Milk(), 0) << "the chest takes its milk";
    ASSERT_EQ(Removals().size(), 1U) << "one removal, and the chest has left with its component";
}

TEST_F(StoryObjectComponentsTest, AClickScriptConsumesTheTapOnlyWhenItHasACharacterToRunIt)
{
    ShowIsland("[1,901,6,6]");
    auto script = std::make_shared<GatedScript>(7);
    auto& click = Object(1).AddMapComponent<StoryObjectClickScriptComponent>();

    // Object 1 is the only one placed, so 999 finds no character.
    click.Init(script, 999);
    EXPECT_TRUE(click.OnClick()) << "no object of that id: the tap goes on";
    click.Init(script, StoryObjectClickScriptComponent::PLAYER_TARGET);
    EXPECT_FALSE(click.OnClick()) << "the figure may not run it now, yet the tap stops";
    // Shows that the refused script was not started on the figure, although the tap was stopped.
    EXPECT_EQ(Map().PlayerComponent()->CurrentEmployer(), nullptr);
    click.Init(nullptr, StoryObjectClickScriptComponent::PLAYER_TARGET);
    EXPECT_TRUE(click.OnClick()) << "no script";
}

// The crush end sends; the reward window's claim tries again while the chest plays its removal.
TEST_F(StoryObjectComponentsTest, TheLockedChestSendsOneRequestWhenTheCrushEndAndTheRewardWindowBothTry)
{
    Give(2);
    ShowIsland("[1,903,6,6]");
    auto* chest = Object(1).GetMapComponent<StoryObjectLockerContainerComponent>();
    ASSERT_NE(chest, nullptr);

    // Both senders are called directly, one after the other with no frame between, so the chest is
    // still there when the second one tries.
    chest->OnEndCrash(0);
    chest->TrySendRequest(false, nullptr, nullptr);
    EXPECT_EQ(Removals().size(), 1U);
    // Read before the frames below, after which the chest and this component may be gone.
    EXPECT_TRUE(chest->IsQuerySended());
    EXPECT_EQ(Milk(), 0);
    Frames(30);
    EXPECT_EQ(Removals().size(), 1U) << "nor once the chest has left";
}

TEST_F(StoryObjectComponentsTest, TheLockedChestBubbleClosesWhenACellIsReleased)
{
    ShowIsland("[1,903,6,6]");
    auto* chest = Object(1).GetMapComponent<StoryObjectLockerContainerComponent>();
    Object(1).OnClick();
    ASSERT_NE(chest->Bubble(), nullptr);
    // The touch events are raised directly. Cell (2, 2) lies away from the chest at (6, 6), so its
    // release counts as a tap elsewhere.
    Map().TouchController->OnObjectUpEvent.Invoke(&Object(1));
    EXPECT_NE(chest->Bubble(), nullptr) << "releasing the chest itself keeps it";
    Map().TouchController->OnTileUpEvent.Invoke(IsoCell{2, 2}, TileBaseType::Ground);
    EXPECT_EQ(chest->Bubble(), nullptr);
}

TEST_F(StoryObjectComponentsTest, ThePlaneAlarmShowsWhileAContractCanStartOrIsDoneOnceTheGameHasLoaded)
{
    Island().DestroyComponent<UserMapEnergyContractsComponent>();
    auto& contracts = Island().AddMapComponent<Contracts>();
    ShowIsland("[1,904,6,6]");
    auto* plane = Object(1).GetMapComponent<StoryObjectPlaneComponent>();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->component, &contracts);
    // The island's load empties the art cache: the bubble's art comes after it.
    const bool ownLoader = AssetsManager::Create().Loader == nullptr;
    // A loader is made only when there is none, and only that one is taken away again at the end.
    if (ownLoader) {
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }
    // Any art already cached under this name is replaced by a template that has just a button.
    AssetsManager::Create().Loader->Cache.insert_or_assign("Panels/InfoBubble",
        engine::Asset::Of(std::make_shared<const engine::Template>(
            "Panels/InfoBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); })));
    Frames(2);
    // The first content starts the bubble and its check; a bubble the load's
    // content could not spawn is asked for again.
    Object(1).UpdateAfterContent();
    plane->SpawnAlarm();
    Frames(3);
    ASSERT_TRUE(plane->alarmIcon.IsAlive());

    // The loaded flag is global, so its value is kept here and put back after the checks.
    const bool loaded = Game::IsLoaded.Value();
    Game::IsLoaded.SetValue(false);
    const bool shownBefore = plane->alarmIcon->ActiveSelf();
    // Asks for the opposite of what is shown: if the icon is hidden, a contract can start. A check
    // that ignored the loaded flag would then flip the icon and fail the test.
    contracts.CanStart = !shownBefore;
    Frames(70);
    EXPECT_EQ(plane->alarmIcon->ActiveSelf(), shownBefore) << "not before the game has loaded";

    Game::IsLoaded.SetValue(true);
    struct Case {
        bool CanStart;
        bool Done;
        bool Shown;
    };
    // The expected states run shown, hidden, shown, so an icon that stopped updating would fail at
    // the next step. Either flag alone is enough to show it.
    for (const Case& item : std::vector<Case>{{true, false, true}, {false, false, false}, {false, true, true}}) {
        contracts.CanStart = item.CanStart;
        contracts.Done = item.Done;
        Frames(70);
        EXPECT_EQ(plane->alarmIcon->ActiveSelf(), item.Shown) << item.CanStart << item.Done;
    }
    Game::IsLoaded.SetValue(loaded);
    // Copied first, because the plane pointer must not be used once its component is removed.
    const MapObjectPanels::Panel bubble = plane->alarmIcon;
    Object(1).RemoveMapComponent<StoryObjectPlaneComponent>();
    Frames(2);
    EXPECT_FALSE(bubble.IsAlive()) << "the bubble goes with the plane";
    if (ownLoader) {
        AssetsManager::Create().Loader.reset();
    }
}

} // namespace
