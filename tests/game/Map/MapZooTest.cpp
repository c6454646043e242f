// The zoo's scene: aviaries sorted by animal type, where only the next one to
// unlock gets a state of its own and every later one is dimmed, refreshed
// every second; the camera's opening on what the player came for; the unlock
// of an aviary; a start that leaves the camera where the opening put it.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapZoo.h"
#include "Core/GameTime.h"
#include "Map/MapTouchController.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up a zoo with an entrance, an incubator and three aviaries. Tests change the user's
// expedition, coins or settings, load the zoo and then read the aviary states, the camera or the
// list of opened windows.
class MapZooTest : public test::MapSceneFixture {
protected:
    static constexpr int GATE_ID = 1;
    static constexpr int INCUBATOR_ID = 2;
    static constexpr int LEMUR_ID = 3; // aviary of type 1, 4 x 4, unlocked for 5 coins
    static constexpr int PANDA_ID = 4; // type 2, for 50 coins
    static constexpr int FOX_ID = 5;   // type 3, for 500 coins
    static constexpr int FOX_CUB = 31; // an animal of type 3

    MapZooTest()
    {
        // Aviaries and animal types refer to each other: entity 510 has zoo_type 1, and type 1
        // names entity 510 and its price of 5 coins. The zoo record below places that entity as
        // object 3, so these ids have to change together.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {
                "732": {"id": 732, "#id": "zoo_enterance", "wx": 3, "wy": 3, "lvls": {"1": {}}},
                "733": {"id": 733, "#id": "zoo_incubator", "wx": 2, "wy": 2, "lvls": {"1": {}}}},
              "zoo_type": {
                "510": {"id": 510, "#id": "aviary_lemur", "wx": 4, "wy": 4, "zoo_type": 1, "lvls": {"1": {}}},
                "730": {"id": 730, "#id": "aviary_panda", "wx": 4, "wy": 4, "zoo_type": 2, "lvls": {"1": {}}},
                "731": {"id": 731, "#id": "aviary_fox", "wx": 4, "wy": 4, "zoo_type": 3, "lvls": {"1": {}}}}})"},
            {"zoo_atypes.json", R"({
                "1": {"id": 1, "#id": "lemur", "entity": 510, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 5}]},
                "2": {"id": 2, "#id": "panda", "entity": 730, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 50}]},
                "3": {"id": 3, "#id": "fox", "entity": 731, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 500}]}})"},
            {"zoo_animals.json", R"({"31": {"id": 31, "#id": "fox_cub", "subtype": "Kid", "type": 3}})"}});
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Game::User->Settings = std::make_shared<UserSettings>();
        // The zoos load one after another offline: no server to tell of the change of area.
        Game::Network.reset();
        auto windows = std::make_unique<test::RecordingMapObjectWindows>();
        // The list is shared and the raw pointer kept before ownership moves to MapObjectWindows.
        // The pointer stays good until the destructor replaces the instance.
        Opened = windows->Opened;
        Windows = windows.get();
        MapObjectWindows::SetInstance(std::move(windows));
        // A static value that outlives the test, so it is set back at both ends; a new animal left
        // over would decide where the next zoo's camera opens.
        MapZoo::SET_NEW_ANIMAL_ID(0);
        // Listed out of type order: the zoo sorts them.
        SetZoo(R"({"map": [[1, 732, 1, 13, 0], [2, 733, 4, 4, 0], [5, 731, 21, 15, 0], [3, 510, 9, 15, 0], [4, 730, 15, 15, 0]]})");
    }
    ~MapZooTest() override
    {
        MapZoo::SET_NEW_ANIMAL_ID(0);
        MapObjectWindows::SetInstance(nullptr);
    }

    static UserMap& ZooMap() { return *(*Game::User->Maps)[Areas::ZOO]; }
    static void SetZoo(const std::string& record)
    {
        ServerUserMap rows = MapRecord(record);
        ZooMap().Update(&rows);
    }
    // Needs a loaded zoo: the cast to a reference throws when the current map is of another kind.
    static MapZoo& Zoo() { return dynamic_cast<MapZoo&>(*Game::Map()); }
    static UserExpedition& Expedition() { return *Game::User->Expedition; }
    // Gives the states in the zoo's sorted order of lemur, panda and fox. 3 is an unlocked aviary,
    // 2 the next one with its items held, 1 the next one with items short, and 0 a later one.
    static std::vector<int> States()
    {
        std::vector<int> states;
        for (const auto& aviary : Zoo().zooAviaries) {
            states.push_back(aviary->State);
        }
        return states;
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    std::shared_ptr<std::vector<std::string>> Opened;
    test::RecordingMapObjectWindows* Windows = nullptr;
};

TEST_F(MapZooTest, OnlyTheNextAviaryToUnlockGetsAStateOfItsOwn)
{
    ASSERT_TRUE(Load(ZooMap(), MapKind::MapZoo));
    ASSERT_EQ(Zoo().zooAviaries.size(), 3u);
    EXPECT_EQ(Zoo().zooAviaries[0]->Id(), LEMUR_ID) << "sorted by animal type";
    struct Case {
        const char* Name;
        std::vector<int> Unlocked;
        int Coins;
        std::vector<int> States;
    };
    // In the first row the lemurs are open, and the pandas are next but cost 50 coins against 10
    // held, which gives 3, 1, 0. With 60 coins the price is covered and the pandas turn to 2,
    // while the foxes stay at 0 because only one aviary can be next.
    for (const Case& c : {Case{"the first open, the second's items short", {1}, 10, {3, 1, 0}},
             Case{"the first open, the second's items held", {1}, 60, {3, 2, 0}},
             Case{"none open", {}, 0, {1, 0, 0}}, Case{"all open", {1, 2, 3}, 0, {3, 3, 3}}}) {
        SCOPED_TRACE(c.Name);
        // Types unlocked by the previous row would otherwise stay open.
        Expedition().UnlockAviaries.clear();
        for (int type : c.Unlocked) {
            Expedition().UnlockAviaries[type] = true;
        }
        Game::User->Items->Set(*Game::Static->Items->Money1(), 1, c.Coins);
        Zoo().UpdateAviariesState();
        EXPECT_EQ(States(), c.States);
    }
}

TEST_F(MapZooTest, TheStatesAreTakenAgainEverySecond)
{
    Expedition().UnlockAviaries[1] = true;
    ASSERT_TRUE(Load(ZooMap(), MapKind::MapZoo));
    EXPECT_EQ(States(), (std::vector<int>{3, 1, 0}));
    // Only the model changes here and nothing asks the zoo to update, so the new states must come
    // from its own refresh within the 70 frames. With the pandas open the foxes become next, hence
    // 3, 3, 1.
    Expedition().UnlockAviaries[2] = true;
    Frames(70);
    EXPECT_EQ(States(), (std::vector<int>{3, 3, 1}));
}

TEST_F(MapZooTest, TheCameraOpensOnWhatThePlayerCameFor)
{
    struct Case {
        const char* Name;
        std::string Owner;
        int NewAnimal;
        int Producing;
        bool LemurRewardWaits;
        int Target;
    };
    // The fourth row sets a new animal, an animal at work and a due reward together, and the new
    // animal wins. The last row keeps all three but loads a friend's zoo, where none of them
    // counts.
    for (const Case& c : {Case{"the first aviary whose daily reward is due", "me", 0, 0, false, LEMUR_ID},
             Case{"a daily reward still counting passes the aviary by", "me", 0, 0, true, GATE_ID},
             Case{"an animal at work brings the incubator", "me", 0, 7, true, INCUBATOR_ID},
             Case{"a new animal brings its aviary", "me", FOX_CUB, 7, false, FOX_ID},
             Case{"a friend's zoo opens on the entrance", "friend", FOX_CUB, 7, false, GATE_ID}}) {
        SCOPED_TRACE(c.Name);
        MapZoo::SET_NEW_ANIMAL_ID(c.NewAnimal);
        Game::User->Settings->SetProducibleAnimalId(c.Producing);
        // A time ahead of now means that the reward is still counting; 0 means that it is due.
        Expedition().DailyRewards[1] = c.LemurRewardWaits ? GameTime::Now() + 600 : 0;
        UserMap friends("friend", Game::Static->Areas->Get(Areas::ZOO));
        // The friend's zoo has the lemur and fox aviaries too, so opening on the entrance shows
        // that the player's own reasons are ignored, not that their targets are absent.
        ServerUserMap rows = MapRecord(R"({"map": [[1, 732, 1, 13, 0], [3, 510, 9, 15, 0], [5, 731, 21, 15, 0]]})");
        friends.Update(&rows);
        ASSERT_TRUE(Load(c.Owner == "me" ? ZooMap() : friends, MapKind::MapZoo));
        Frames(30);
        EXPECT_EQ(NearestToCamera(), c.Target);
        EXPECT_FLOAT_EQ(Game::Map()->ViewPort->Zoom(), MapTouchController::ZOOM());
    }
}

TEST_F(MapZooTest, TheStartLeavesTheCameraAndAnUnlockOpensTheAviarysWindow)
{
    Expedition().UnlockAviaries[1] = true;
    Expedition().DailyRewards[1] = 0;
    ASSERT_TRUE(Load(ZooMap(), MapKind::MapZoo));
    Frames(30);
    // Taken once the opening has had 30 frames to finish. The exact comparison below shows that
    // GoToStartPosition leaves the camera alone, although the zoo does have a start position at
    // (-2, 11).
    const engine::Vector3 opened = Game::Map()->ViewPort->CenterWorldPoint();
    Zoo().GoToStartPosition();
    Frames(30);
    EXPECT_EQ(Game::Map()->ViewPort->CenterWorldPoint(), opened);
    EXPECT_EQ(Zoo().StartPosition(), (IsoCell{-2, 11}));

    // Keeps the window's close promise pending in Closes, so the test decides when the window
    // closes.
    Windows->HoldCloses = true;
    Zoo().UnlockAviary(*Zoo().zooAviaries[1]);
    EXPECT_TRUE(Expedition().IsUnlockAviary(2));
    EXPECT_EQ(States(), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(*Opened, (std::vector<std::string>{"StoryAviaryWindow.OfUnlock(2)"})) << "no departure before the close";
    // What follows the close runs inside Resolve: the map window is expected without another
    // frame.
    Windows->Closes.back().Resolve();
    EXPECT_EQ(*Opened, (std::vector<std::string>{"StoryAviaryWindow.OfUnlock(2)", "StoryMap(none)"}));
}

} // namespace
