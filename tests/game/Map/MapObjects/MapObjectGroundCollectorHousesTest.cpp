// The hedgehogs, squirrels and dogs houses on the farm scene: each kind keeps
// its own animals and sends them to its own targets only, a house without a
// slot shows a repair bubble, art or not, whose icon follows the player's build items, and
// a house with finished contracts shows their icons and collects when tapped.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Map/MapObjects/GroundCollectorAnimal.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/General/ItemCountView.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerHedgehogs.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerSquirrels.h"
#include "User/AllUsers.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using AnimalState = GroundCollectorAnimal::AnimalState;

// The fixture builds a farm with one house and one target for each of three animal kinds, and the
// tests drive the scene objects and their models side by side. A test changes a model through
// HouseModel or the player's collector, calls the house's own update or steps frames, and then
// reads the scene object through House or Target. The player's collectors, items and the farm hang
// on the global Game, so a change made through one house's model or collector can show up in
// another object. The houses start without slots and without animals, and a test that needs either
// gives them first.
class MapObjectGroundCollectorHousesTest : public test::ProductionSceneFixture {
protected:
    // These ids are the first column of the rows given to SetFarm and have to stay in step with
    // them; PLANK is the exception, an item id from items.json.
    static constexpr int DOGS_ID = 9;
    static constexpr int HEDGEHOGS_ID = 10;
    static constexpr int SQUIRRELS_ID = 11;
    static constexpr int GLADE_ID = 12;
    static constexpr int MUSHROOMS_ID = 13;
    static constexpr int BUSH_ID = 14;
    static constexpr int PLANK = 30;

    MapObjectGroundCollectorHousesTest()
    {
        // Two numbers here carry later tests: the contract takes 10 of item 10, and the only build
        // cost is 2 planks for level 2 of the dogs house. Changing either changes the ready count
        // or the bubble's icon expected below.
        CatalogueFixture::Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "10": {"id": 10, "#id": "Truffle"},
                "30": {"id": 30, "#id": "Plank"}}})"},
            {"contr.json", R"({"20": {"id": 20, "in_it": [{"id": 10, "cnt": 10}], "force_it": {"id": 1, "cnt": 30}}})"},
            {"entity.json", R"({"truffelglade": {"400": {"id": 400, "#id": "glade", "lvls": {"1": {}}}},
                "mushroomglade": {"401": {"id": 401, "#id": "mushrooms", "lvls": {"1": {}}}},
                "peanutbush": {"402": {"id": 402, "#id": "bush", "lvls": {"1": {}}}},
                "production": {"210": {"id": 210, "#id": "DogsHouse", "contrs": [20],
                        "lvls": {"1": {}, "2": {"it_bld": [{"id": 30, "cnt": 2}]}}},
                    "220": {"id": 220, "#id": "HedgehogsHouse", "lvls": {"1": {}}},
                    "230": {"id": 230, "#id": "SquirrelsHouse", "lvls": {"1": {}}}}})"}});
        // The collectors are created before SetFarm and the first frames, so they are in place
        // when the houses are built and shown.
        Game::User->Dogs = std::make_shared<UserAnimalCollector>(*Game::User);
        Game::User->Hedgehogs = std::make_shared<UserHedgehogs>(*Game::User);
        Game::User->Squirrels = std::make_shared<UserSquirrels>(*Game::User);
        // Only the squirrels house gets art. The other two houses stay without content, which lets
        // one test compare houses with and without it. The p_0 node is where the level 1 house
        // keeps the squirrels that go inside.
        AddArt("Entities/object_SquirrelsHouse", [](engine::GameObject& root) {
            engine::GameObject::Create("p_0", &root);
            auto& places = engine::GameObject::Create("SquirrelPoints", &root);
            engine::GameObject::Create("a", &places);
            engine::GameObject::Create("b", &places);
        });
        // The bubble template needs its icon pointer set, because a test reads the sprite through
        // view->icon.
        AddArt("Panels/ItemBubble", [](engine::GameObject& root) {
            root.AddComponent<BasicButton>();
            root.AddComponent<ItemCountView>().icon = &engine::GameObject::Create("icon", &root).AddComponent<engine::Image>();
        });
        // A row holds the object's id, its entity id and its cell: [9,210,36,64,0] puts the dogs
        // house, entity 210, on cell 36, 64.
        SetFarm(R"({"map":[[9,210,36,64,0],[10,220,44,64,0],[11,230,52,64,0],[12,400,30,60,0],[13,401,40,58,0],
            [14,402,50,58,0]]})");
        // The repair bubbles arrive over these frames, so every test starts with them already
        // shown.
        Frames(3);
    }
    // One test fills the global AllUsers; clearing it here keeps that friend out of the tests that
    // follow.
    ~MapObjectGroundCollectorHousesTest() override { Game::AllUsers.reset(); }

    static MapObjectGroundCollectorHouse& House(int id)
    {
        auto* house = dynamic_cast<MapObjectGroundCollectorHouse*>(&Shown(id));
        EXPECT_NE(house, nullptr) << "the factory made no collector house for " << id;
        return *house;
    }
    static UserMapObjectAnimalCollectorHouse& HouseModel(int id)
    {
        // The cast is to a reference, so an id that is not a collector house throws std::bad_cast
        // instead of giving null.
        return dynamic_cast<UserMapObjectAnimalCollectorHouse&>(*Farm()[id]);
    }
    static MapObjectAnimalCollectorTarget& Target(int id) { return dynamic_cast<MapObjectAnimalCollectorTarget&>(Shown(id)); }
    static UserMapObjectAnimalCollectorTarget& TargetModel(UserMap& map, int id)
    {
        return dynamic_cast<UserMapObjectAnimalCollectorTarget&>(*map[id]);
    }
    // Two slots, two animals and every target of the farm left with 3 units, regrowing 15 more.
    static ServerAnimalCollector Section()
    {
        ServerAnimalCollector section;
        section.Slots = 2;
        section.AnimalsCount = 2;
        // Trees has to be given a list before the loop can push into it through the arrow.
        section.Trees.emplace();
        // Targets of all three kinds are listed on purpose: a collector that gets this section
        // must pick out its own kind and leave the others as they were.
        for (const int target : {GLADE_ID, MUSHROOMS_ID, BUSH_ID}) {
            section.Trees->push_back({target, 3, GameTime::Now() + 30, 2, 1});
        }
        return section;
    }
    static void GivePlanks(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(PLANK), count, 1); }
};

// Each house has two animals but only one target of its kind, so exactly one animal can be sent
// out. The counts are equal for all kinds, which leaves the armature names and the claimed target
// to show that a house took the right animals.
TEST_F(MapObjectGroundCollectorHousesTest, EachKindKeepsItsOwnAnimalsAndSendsThemToItsOwnTargets)
{
    struct Case {
        int house;
        std::string sceneClass;
        int target;
        std::string female;
        std::string male;
    };
    const std::vector<Case> cases{{DOGS_ID, "MapObjectDogsHouse", GLADE_ID, "f", "m"},
        {HEDGEHOGS_ID, "MapObjectHedgehogsHouse", MUSHROOMS_ID, "hedgehog_f", "hedgehog_m"},
        {SQUIRRELS_ID, "MapObjectSquirrelsHouse", BUSH_ID, "squirrel_f", "squirrel_m"}};
    Game::User->Dogs->AnimalsCount = 2;
    Game::User->Hedgehogs->AnimalsCount = 2;
    Game::User->Squirrels->AnimalsCount = 2;
    for (const Case& c : cases) {
        HouseModel(c.house).UpdateSlots(1);
        MapObjectGroundCollectorHouse& house = House(c.house);
        house.UpdateAnimals();
        // The second call must change nothing: the count stays at 2 rather than growing to 4, and
        // the first animal keeps its claim.
        house.UpdateAnimals();
        EXPECT_EQ(house.SceneClass, c.sceneClass);
        ASSERT_EQ(house.AnimalsCount(), 2) << c.sceneClass;
        EXPECT_EQ(house.TargetsCount(), 1) << c.sceneClass << " lists only the targets of its kind";
        // Looks go by place in the list, female first and male second, so the order of the animals
        // matters here.
        EXPECT_EQ(house.animals[0]->GetArmatureName(), c.female);
        EXPECT_EQ(house.animals[1]->GetArmatureName(), c.male);
        EXPECT_EQ(Target(c.target).Claimant.Get(), house.animals[0].Get()) << c.sceneClass;
        EXPECT_EQ(house.animals[1]->State, AnimalState::AtHome) << "one animal per target";
    }
}

// Where a squirrel goes depends on its index in the house's list. Index 1 is the only one of the
// four that is not put under the inside point.
TEST_F(MapObjectGroundCollectorHousesTest, OnlyTheFirstThirdAndFourthSquirrelGoInside)
{
    HouseModel(SQUIRRELS_ID).UpdateSlots(1);
    Game::User->Squirrels->AnimalsCount = 4;
    MapObjectGroundCollectorHouse& house = House(SQUIRRELS_ID);
    // The count is set before this call, since the house is expected to have both its inside point
    // and its four squirrels right after it.
    house.UpdateAfterContent();
    ASSERT_TRUE(house.InsidePoint.IsAlive()) << "level 1 lives under p_0";
    ASSERT_EQ(house.AnimalsCount(), 4);
    std::vector<bool> inside;
    for (const auto& squirrel : house.animals) {
        squirrel->PutInsideHome();
        // The parent is read straight after each squirrel is put away, and comparing it with p_0
        // tells inside from outside without relying on positions.
        inside.push_back(squirrel->GetGameObject().Parent() == house.InsidePoint.Get());
    }
    EXPECT_EQ(inside, (std::vector<bool>{true, false, true, true}));
}

// The bubble is followed through its whole life: present without a slot, changing its icon with
// the items, and gone once a slot exists. The player starts with no planks, so the first icon is
// the one for missing items.
TEST_F(MapObjectGroundCollectorHousesTest, AHouseWithoutASlotShowsARepairBubbleUntilItsFirstSlot)
{
    MapObjectGroundCollectorHouse& house = House(DOGS_ID);
    house.HandleAlarm();
    Frames(2);
    ASSERT_TRUE(house.alarmPanel.IsAlive());
    EXPECT_EQ(house.alarmIconPath, MapObjectGroundCollectorHouse::ICON_NEED_ITEMS);

    // Two planks meet the level 2 cost of 2 exactly. Neither HandleAlarm nor a frame comes before
    // the next check, so the icon must change as the items are added.
    GivePlanks(2);
    EXPECT_EQ(house.alarmIconPath, MapObjectGroundCollectorHouse::ICON_CAN_UPGRADE) << "the icon follows the player's planks";

    house.HandleAlarm();
    EXPECT_TRUE(house.alarmPanel.IsAlive()) << "one bubble however often the alarm is handled";

    // Adding the slot is not the whole step: HandleAlarm is called to look at the slots again, and
    // one frame passes before the bubble is checked to be gone.
    HouseModel(DOGS_ID).UpdateSlots(1);
    house.HandleAlarm();
    Frames(1);
    EXPECT_FALSE(house.alarmPanel.IsAlive());
}

// No test code calls HandleAlarm here; the bubbles must come from showing the farm in the
// constructor alone.
TEST_F(MapObjectGroundCollectorHousesTest, EachHouseWithoutASlotShowsItsRepairBubbleOnceTheFarmIsShownWithOrWithoutArt)
{
    for (const int id : {DOGS_ID, HEDGEHOGS_ID, SQUIRRELS_ID}) {
        MapObjectGroundCollectorHouse& house = House(id);
        EXPECT_EQ(house.Content() != nullptr, id == SQUIRRELS_ID) << "only the squirrels house has art here";
        ASSERT_TRUE(house.alarmPanel.IsAlive()) << house.SceneClass << " shows its bubble unasked";
        // The argument true makes the search include inactive children, so the view is found
        // whether or not its node is switched on.
        const auto* view = house.alarmPanel->GetComponentInChildren<ItemCountView>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->icon->GetSprite().has_value()) << "the hammer has no art here: its stand-in shows";
    }
}

// A load that fails must leave the house able to try again. The test first makes the template
// unavailable from every source, sees the attempt end without a bubble, and then brings the data's
// template back and asks once more.
TEST_F(MapObjectGroundCollectorHousesTest, ABubbleThatDidNotComeIsAskedForAgain)
{
    // Neither the fixture's bubble nor the one read from the data when the farm was shown.
    AssetsManager::Create().Loader->Cache.erase("Panels/ItemBubble");
    // Both the loader's cache and the resources are emptied, because a copy left in either could
    // still supply the bubble.
    engine::Resources::Clear();
    MapObjectGroundCollectorHouse& house = House(DOGS_ID);
    {
        // The templates are missing only while this object lives; the end of the block brings them
        // back for the second try.
        const windowstest::NoWindowTemplates noTemplates;
        // The bubble the farm showed goes, so the next one is asked for.
        house.RemoveAlarm();
        house.HandleAlarm();
        Frames(2);
        EXPECT_FALSE(house.alarmPanel.IsAlive());
        // The flag must fall back to false after the failure, otherwise the house would look as if
        // a bubble were still on its way.
        EXPECT_FALSE(house.alarmPanelIsCreating);
    }

    house.HandleAlarm();
    Frames(2);
    ASSERT_TRUE(house.alarmPanel.IsAlive()) << "the data's template comes on the next try";
    EXPECT_NE(house.alarmPanel->GetComponentInChildren<ItemCountView>(true), nullptr);
}

TEST_F(MapObjectGroundCollectorHousesTest, ATapWithoutASlotOpensNoProductionPanel)
{
    House(DOGS_ID).OnClick();
    EXPECT_TRUE(Panels->Panels->empty());
}

// The ready count comes from whole contracts: 25 units at 10 each make 2, and the remaining 5 do
// not count. Three slots are given, so the slots are not what limits the number.
TEST_F(MapObjectGroundCollectorHousesTest, FinishedContractsShowTheirIconsAndATapCollectsOne)
{
    // The template is registered before SetupPanels, which creates the result panel from it.
    engine::Resources::Register(PanelTemplates::PathOf(ConcretePanelType::HiveResult),
        [](engine::GameObject& root) { root.AddComponent<HiveFinishContractsIconPlacer>(); });
    HouseModel(DOGS_ID).UpdateSlots(3);
    UserAnimalCollector& dogs = *Game::User->Dogs;
    dogs.ProductValue = 25;
    // The product time lies one second in the past, so the value of 25 already counts when the
    // panels are set up.
    dogs.ProductTime = GameTime::Now() - 1;
    MapObjectGroundCollectorHouse& house = House(DOGS_ID);
    house.SetupPanels();
    // Calling this again must reuse the panel that is there; a second one would make UiPanels hold
    // 2.
    house.SetupPanels();

    ASSERT_EQ(house.UiPanels.size(), 1u) << "one result panel per house";
    auto* placer = dynamic_cast<HiveFinishContractsIconPlacer*>(house.UiPanels[0].Get());
    ASSERT_NE(placer, nullptr);
    EXPECT_EQ(placer->LastReadyCount(), 2);

    // With something ready, the tap sends the collecting command to the server instead of opening
    // a panel.
    house.OnClick();
    EXPECT_TRUE(Panels->Panels->empty()) << "something is ready: no panel";
    const std::vector<std::string> commands = Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "dogstruffels"), commands.end());
}

// One farm is used for all three rounds, so each round also checks the ones before it: a target
// still at 100 shows that no earlier section reached it.
TEST_F(MapObjectGroundCollectorHousesTest, AnOwnersSectionRefreshesTheShownFarmsTargetsSlotsAndAnimalsOfItsKind)
{
    struct Case {
        const char* kind;
        int house;
        int target;
        std::function<void()> send;
    };
    const std::vector<Case> cases{
        {"dogs", DOGS_ID, GLADE_ID, [] {
             ServerAnimalCollector section = Section();
             Game::User->Dogs->Update(&section);
         }},
        {"hedgehogs", HEDGEHOGS_ID, MUSHROOMS_ID, [] {
             ServerHedgehogs section;
             // Assigning through the base reference fills only the shared part of the section, so
             // the kind's own count has to be set separately afterwards.
             static_cast<ServerAnimalCollector&>(section) = Section();
             section.Hedgehogs = 2;
             Game::User->Hedgehogs->Update(&section);
         }},
        {"squirrels", SQUIRRELS_ID, BUSH_ID, [] {
             ServerSquirrels section;
             static_cast<ServerAnimalCollector&>(section) = Section();
             section.Squirrels = 2;
             Game::User->Squirrels->Update(&section);
         }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(TargetModel(Farm(), c.target).Value, 100) << c.kind << ": an earlier kind's section touched it";
        ASSERT_TRUE(HouseModel(c.house).Slots.empty()) << c.kind;
        c.send();
        // The 3 units left and the 15 regrowing give 18, compared with 100 before the section
        // came.
        EXPECT_EQ(TargetModel(Farm(), c.target).GetCurrentCount(), 18) << c.kind;
        EXPECT_EQ(HouseModel(c.house).Slots.size(), 2U) << c.kind;
        EXPECT_EQ(House(c.house).AnimalsCount(), 2) << c.kind << ": the scene's animals follow the answer";
    }
}

// The friend's farm uses ids 9 and 12 just as the player's does. An update that looked objects up
// by id in the shown farm, without checking whose farm it is, would change the player's glade and
// house.
TEST_F(MapObjectGroundCollectorHousesTest, AFriendsSectionLeavesTheFriendsFarmAloneWhileAnotherFarmIsShown)
{
    Game::AllUsers = std::make_shared<AllUsers>();
    const std::shared_ptr<UserData> friendUser = Game::AllUsers->CreateUser("friend", true);
    UserMap& friendsFarm = *friendUser->Maps->Farm();
    ServerUserMap rows = MapRecord(R"({"map":[[9,210,36,64,0],[12,400,30,60,0]]})");
    friendsFarm.Update(&rows);
    const ServerAnimalCollector section = Section();

    friendUser->Dogs->Update(&section);
    EXPECT_EQ(friendUser->Dogs->AnimalsCount, 2) << "the values are kept all the same";
    // The target's data is stored with the friend although the farm's objects are not touched.
    EXPECT_EQ(friendUser->Dogs->TreesData().at(1).count(GLADE_ID), 1U);
    EXPECT_EQ(TargetModel(friendsFarm, GLADE_ID).Value, 100) << "the friend's farm is not the one shown";
    EXPECT_TRUE(dynamic_cast<UserMapObjectAnimalCollectorHouse&>(*friendsFarm[DOGS_ID]).Slots.empty());
    EXPECT_EQ(TargetModel(Farm(), GLADE_ID).Value, 100) << "nor is the player's farm the friend's";
    EXPECT_EQ(House(DOGS_ID).AnimalsCount(), 0) << "the shown house keeps the player's dogs";

    // The same section now goes to the player's own collector and takes effect, so it was the farm
    // being shown, not the section's content, that made the difference above.
    Game::User->Dogs->Update(&section);
    EXPECT_EQ(TargetModel(Farm(), GLADE_ID).GetCurrentCount(), 18);
    EXPECT_EQ(House(DOGS_ID).AnimalsCount(), 2);
}

} // namespace
