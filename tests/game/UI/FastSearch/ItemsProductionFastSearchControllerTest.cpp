// The production search on a loaded home farm with beds, apple trees and a
// bakery: which bed or tree it goes to, the panel page of a contract, the hand
// over a building whose product waits, the shop when no bed stands, the
// friends' alarms for pet feeds, the entity it names without going, and a
// needed item's counter whose tap searches.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Map/OfflineMapLoader.h"

#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/GameLevels/GameLevel.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "User/Friends/UserAlarms.h"
#include "User/Friends/UserFriends.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/UserData.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;
using ProductionSearch = ItemsProductionFastSearchController;

// Drives the production item search against a small catalogue and farms written out as JSON rows,
// then reads back what it did. Constructing the fixture loads the catalogue, ShowFarm puts a farm
// on the map, and Run starts a search and lets its frames pass. Results show up in three places:
// the recorded panels, the search's static _lastHand, and the entity it returns. The recorder and
// the hand outlive a single search, so tests that search twice clear the recorder in between, and
// the destructor removes the hand.
class ItemsProductionFastSearchControllerTest : public test::ProductionSceneFixture {
protected:
    static constexpr int APPLE = 21;
    static constexpr int BREAD = 22;
    static constexpr int CORN = 23;
    static constexpr int FEED = 24;
    static constexpr int CORN_FIELD = 301; // no such bed stands on the farm
    static constexpr int APPLE_TREE = 700;
    static constexpr int BREAD_CONTRACT = 36; // the fifth of the bakery's five contracts
    static constexpr int SEARCH_FRAMES = 40;  // screens, the camera's quarter second, the content and a frame

    ItemsProductionFastSearchControllerTest()
    {
        // The tables chain by id: an entity lists contracts in "contrs", a contract names its drop
        // in "dropmain", and the drop names the item. For bread, the bakery 200 lists contract 36,
        // which leads to drop 42 and so to item 22. Contracts 32 to 35 yield item 3 instead, which
        // puts the bread contract at index 4. Feed 24 has no drop at all, and that is what sends
        // its search to the friends.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "21": {"id": 21, "#id": "Apple"}, "22": {"id": 22, "#id": "Bread"}, "23": {"id": 23, "#id": "Corn"}, "24": {"id": 24, "#id": "feed_1"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}, "41": {"it": {"1": "items:21"}, "cnt": {"1": 3}},
                "42": {"it": {"1": "items:22"}, "cnt": {"1": 1}}, "43": {"it": {"1": "items:23"}, "cnt": {"1": 2}}, "45": {"it": {"1": "items:3"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "31": {"id": 31, "time": 300, "dropmain": 43}, "32": {"id": 32, "time": 60, "dropmain": 45}, "33": {"id": 33, "time": 60, "dropmain": 45},
                "34": {"id": 34, "time": 60, "dropmain": 45}, "35": {"id": 35, "time": 60, "dropmain": 45},
                "36": {"id": 36, "time": 60, "dropmain": 42},
                "61": {"id": 61, "time": 300, "dropmain": 41}, "62": {"id": 62, "time": 300, "dropmain": 41},
                "63": {"id": 63, "time": 300, "dropmain": 41}, "64": {"id": 64, "time": 300, "dropmain": 41},
                "65": {"id": 65, "time": 300, "dropmain": 41}, "66": {"id": 66, "time": 300, "dropmain": 41},
                "71": {"id": 71, "time": 300, "dropmain": 41}, "72": {"id": 72, "time": 300, "dropmain": 41},
                "81": {"id": 81, "time": 300, "dropmain": 41}, "82": {"id": 82, "time": 300, "dropmain": 41}})"},
            {"entity.json", R"({
                "field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2,
                    "contrs": [30], "lvls": {"1": {"slots": 1}}},
                    "301": {"id": 301, "#id": "CornField", "type": "field", "wx": 2, "wy": 2,
                    "contrs": [31], "lvls": {"1": {"slots": 1}}}},
                "production": {"200": {"id": 200, "#id": "bakery", "contrs": [32, 33, 34, 35, 36], "lvls": {"1": {"slots": 2}}}},
                "fruittrees": {"700": {"id": 700, "#id": "apple", "contrs": [61, 62, 63, 64, 65, 66],
                    "lvls": {"1": {"slots": 1}, "2": {"slots": 1}, "3": {"slots": 1}, "4": {"slots": 1},
                        "5": {"slots": 1}, "6": {"slots": 1}}},
                    "701": {"id": 701, "#id": "apple_red", "contrs": [71, 72], "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}},
                    "702": {"id": 702, "#id": "apple_gold", "contrs": [81, 82], "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}}}})"}});
        // Each test shows its own farm after the fixture's.
        Game::MapLoader = std::make_shared<test::OfflineMapLoader>();
        // Beds and trees are sold from level 1 on.
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->Id = 1;
    }
    ~ItemsProductionFastSearchControllerTest() override
    {
        // The hand is held in a static, so it would outlast this fixture and be found by the next
        // test. It is destroyed immediately because no further frames run here.
        if (TutorHand* hand = ProductionSearch::_lastHand.Get()) {
            engine::Object::DestroyImmediate(&hand->GetGameObject());
        }
        ProductionSearch::_lastHand = nullptr;
    }

    void ShowFarm(const std::string& rows)
    {
        // The rows replace the farm data before Load builds the map from them. In a row the first
        // number is the object id, which the tests pass to Shown, and the second is the entity id.
        SetFarm(rows);
        ASSERT_TRUE(Load(Farm()));
        AddCropArt();
        Frames(2);
    }
    // Wheat grows in the bed with that object id.
    void Plant(int fieldId)
    {
        // The cast yields null for an object that is not a production, and the assertion stops the
        // helper before it uses the model or an empty slot list.
        auto* model = dynamic_cast<UserMapObjectProduction*>(Farm()[fieldId].get());
        ASSERT_TRUE(model != nullptr && !model->Slots.empty());
        model->Slots.front()->RunContract(Wheat(), false);
        Frames(2);
    }
    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }
    void Run(int itemId)
    {
        // The controller is a temporary and is gone before the first frame runs, so the camera
        // move, the panel and the hand must all work without it.
        ProductionSearch(ItemOf(itemId)).OnClickItem(true);
        Frames(SEARCH_FRAMES);
    }
    static bool HandOver(const MapObject& object)
    {
        const TutorHand* hand = ProductionSearch::_lastHand.Get();
        // A hand counts as over the object when its direct parent is that very game object,
        // compared by address. Without a hand the answer is false.
        return hand != nullptr && &hand->GetTransform().Parent()->GetGameObject() == &object.GetGameObject();
    }
};

TEST_F(ItemsProductionFastSearchControllerTest, ABedGrowingTheItemBeatsTheFreeOnesAndAFreeOneGetsThePlantingPanel)
{
    // Three beds of the same kind stand free, so the first search can be decided by map order
    // alone, which gives bed 5.
    ShowFarm(R"({"map":[[5,300,20,66,0],[7,300,30,66,0],[8,300,40,66,0]],"objects":{"5":{"c":1},"7":{"c":1},"8":{"c":1}}})");
    Run(WHEAT);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{5, "Planting", 0}})) << "the first free bed";

    // The recorder keeps adding to its list, so the first search's entry must go before the second
    // is compared.
    Panels->Panels->clear();
    // Bed 7 is the middle one of the three: neither the first nor the last in map order, so
    // picking it can be explained by its growing wheat.
    Plant(7);
    Run(WHEAT);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{7, "FieldProcess", 0}})) << "the growing bed, though bed 5 is free";
}

TEST_F(ItemsProductionFastSearchControllerTest, ANeedCountersTapSearchesForItsItemInPlaceOfTheButtonsOwnListeners)
{
    ShowFarm(R"({"map":[[5,300,20,66,0]],"objects":{"5":{"c":1}}})");
    // Two counters show the same item; one gets the hint and the search, the other the hint alone.
    // Any difference between their clicks therefore comes from the search flag.
    engine::GameObject& searching = engine::GameObject::Create("searching");
    auto& button = searching.AddComponent<BasicButton>();
    auto& view = searching.AddComponent<ItemCountNeedView>();
    engine::GameObject& hinting = engine::GameObject::Create("hinting");
    auto& hintOnlyButton = hinting.AddComponent<BasicButton>();
    auto& hintOnly = hinting.AddComponent<ItemCountNeedView>();
    // Both buttons' own listeners raise this one counter. It must stay 0 after the first button's
    // click and reach 1 after the second's, so a listener that ran too early would show up.
    int ownClicks = 0;
    engine::CompositeDisposable own;
    own.Add(button.onClick().Subscribe([&ownClicks](const engine::Unit&) { ++ownClicks; }));
    own.Add(hintOnlyButton.onClick().Subscribe([&ownClicks](const engine::Unit&) { ++ownClicks; }));
    view.Set(ItemCount(WHEAT, 3));
    hintOnly.Set(ItemCount(WHEAT, 3));
    view.SetItemHintAndSearch();
    // The repeated call is deliberate: were the search subscribed twice, the click below would
    // record two panels.
    view.SetItemHintAndSearch();
    hintOnly.SetItemHintAndSearch(true, false);

    button.onClick().OnNext(engine::Unit{});
    // The search needs its frames before the panel list is read, just as in Run.
    Frames(SEARCH_FRAMES);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{5, "Planting", 0}})) << "one search however often it is set up";
    EXPECT_EQ(ownClicks, 0);
    EXPECT_NE(searching.GetComponent<HintDisplayMouseDown>(), nullptr);

    hintOnlyButton.onClick().OnNext(engine::Unit{});
    EXPECT_EQ(ownClicks, 1) << "without the search the button keeps its own listener";
    EXPECT_NE(hinting.GetComponent<HintDisplayMouseDown>(), nullptr);
}

TEST_F(ItemsProductionFastSearchControllerTest, WithoutAnyBedTheSearchEndsInTheShopOnTheBed)
{
    // Bed 5 belongs to entity 300, whose contract gives wheat. Corn comes from contract 31 of
    // entity 301, which has no object on this farm.
    ShowFarm(R"({"map":[[5,300,20,66,0],[6,200,27,73,0]],"objects":{"5":{"c":1}}})");
    ProductionSearch corn(ItemOf(CORN));
    EXPECT_EQ(corn.CheckByEntityType(true), EntityOf(CORN_FIELD)) << "the shop shows the bed";
    Frames(SEARCH_FRAMES);
    EXPECT_TRUE(Panels->Panels->empty()) << "the wheat beds are no corn beds";
    EXPECT_EQ(ProductionSearch::_lastHand.Get(), nullptr);
}

// The three kinds of apple tree tell the trees apart by the entity the search
// answers; the dead tree at level 6 is left out.
TEST_F(ItemsProductionFastSearchControllerTest, AmongGrowingTreesTheLowestLevelIsChosenUnlessOneIsRipe)
{
    SetFarm(R"({"map":[[11,700,30,60,0],[12,701,34,60,0],[13,702,38,60,0],[14,700,42,60,0]],
        "objects":{"11":{"c":1,"l":3},"12":{"c":1,"l":2},"13":{"c":1,"l":2},"14":{"c":1,"l":6}}})");
    ASSERT_TRUE(Load(Farm()));
    // Tree 14 is left without a contract. The other three start together and share the 300 second
    // duration, so they also ripen together.
    for (int id : {11, 12, 13}) {
        dynamic_cast<UserMapObjectFruitTree&>(*Farm()[id]).RunContractIfCan();
    }
    Frames(3);
    // The same controller is asked twice, before and after ripening, so its second answer has to
    // come from the map's state at that time.
    ProductionSearch apple(ItemOf(APPLE));
    // Trees 12 and 13 tie at level 2 and belong to entities 701 and 702, so the returned entity
    // shows which one won. Tree 11 comes first in the map but loses with its level 3.
    EXPECT_EQ(apple.CheckByEntityType(true), EntityOf(701)) << "level 2, the first of the two";
    Frames(SEARCH_FRAMES);
    EXPECT_TRUE(Panels->Panels->empty()) << "a tree is not tapped for the player";
    EXPECT_EQ(ProductionSearch::_lastHand.Get(), nullptr);

    // One second past the 300 of the contracts. Ripeness now outranks level: tree 11 at level 3
    // beats the two at level 2 because it comes first.
    Later(301);
    EXPECT_EQ(apple.CheckByEntityType(true), EntityOf(APPLE_TREE)) << "once ripe, the first ripe tree in map order";
}

TEST_F(ItemsProductionFastSearchControllerTest, ABuildingOpensOnTheContractsPageUnlessItsProductWaits)
{
    ShowFarm(R"({"map":[[5,300,20,66,0],[6,200,27,73,0]]})");
    ProductionSearch bread(ItemOf(BREAD));
    // Pages count from 0: index 4 divided by 3 gives page 1, while the bed's single wheat contract
    // at index 0 gives page 0. A building that does not make the item answers -1, which must not
    // be mistaken for a page.
    EXPECT_EQ(bread.GetPageNumberByMapObject(Shown(6)), 1) << "index 4 at three a page";
    EXPECT_EQ(bread.GetPageNumberByMapObject(Shown(5)), -1) << "the bed makes no bread";
    EXPECT_EQ(ProductionSearch(ItemOf(WHEAT)).GetPageNumberByMapObject(Shown(5)), 0);

    Run(BREAD);
    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{6, "Production", 1}}));
    EXPECT_EQ(ProductionSearch::_lastHand.Get(), nullptr);

    auto& bakery = dynamic_cast<MapObjectProduction&>(Shown(6));
    // The contract is started directly on the building so that its bread is waiting once 61
    // seconds have passed, one more than it takes. The bakery has two slots, so one is still free,
    // yet the waiting product decides what the search does.
    ASSERT_TRUE(bakery.RunContract(Game::Static->Contracts->Get(BREAD_CONTRACT), nullptr));
    Later(61);
    Panels->Panels->clear();
    Run(BREAD);
    EXPECT_TRUE(Panels->Panels->empty()) << "the waiting bread is left for the player's tap";
    EXPECT_TRUE(HandOver(bakery));
}

TEST_F(ItemsProductionFastSearchControllerTest, TwoSearchesInARowLeaveOnlyTheNewestHand)
{
    ShowFarm(R"({"map":[[6,200,27,73,0]]})");
    auto& bakery = dynamic_cast<MapObjectProduction&>(Shown(6));
    ASSERT_TRUE(bakery.RunContract(Game::Static->Contracts->Get(BREAD_CONTRACT), nullptr));
    Later(61);
    // The count is taken first and compared as a difference, so hands opened elsewhere do not
    // disturb the result.
    const int before = TutorHand::CurrentOppenedHands();
    Run(BREAD);
    // Kept for comparing addresses; nothing is read through it after the second search.
    const TutorHand* first = ProductionSearch::_lastHand.Get();
    ASSERT_NE(first, nullptr);
    Run(BREAD);
    EXPECT_NE(ProductionSearch::_lastHand.Get(), first);
    // The older hand fades rather than vanishing at once, so the count is read after some extra
    // frames.
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1) << "the first hand faded out";
    EXPECT_TRUE(HandOver(bakery));
}

TEST_F(ItemsProductionFastSearchControllerTest, APetFeedIsSoughtAtFriendsWithAnAlarmElseFallsThrough)
{
    ShowFarm(R"({"map":[[6,200,27,73,0]]})");
    ProductionSearch feed(ItemOf(FEED));
    // The catalogue above has no entity of this name, so the search itself must supply the one
    // returned for a feed.
    ASSERT_NE(feed.GetEntity(), nullptr);
    EXPECT_EQ(feed.GetEntity()->ModelId, "FriendPetFeed");

    // The three steps add one condition at a time: an empty friends list, a neighbour whose alarm
    // is off, then the alarm switched on. The last one alone turns the null answer into an entity.
    Game::User->Friends = std::make_shared<UserFriends>();
    EXPECT_EQ(feed.CheckByEntity(true), nullptr) << "no friends at all";
    auto neighbour = std::make_shared<UserData>();
    // The alarms are built on a reference to the neighbour that also owns them, so the neighbour
    // has to exist first.
    neighbour->Alarms = std::make_shared<UserAlarms>(*neighbour);
    Game::User->Friends->Neighbours.push_back(neighbour);
    EXPECT_EQ(feed.CheckByEntity(true), nullptr) << "a neighbour without an alarm";
    neighbour->Alarms->farmAlarm = true;
    const auto found = feed.CheckByEntity(true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ModelId, "FriendPetFeed");
    // The friends hang on the global user, so they are dropped again before the test ends.
    Game::User->Friends.reset();
}

TEST_F(ItemsProductionFastSearchControllerTest, TheEntityNamedWithoutGoingFollowsTheContractsProducer)
{
    // No bed or tree stands here, so the entities for wheat and apple must come from the
    // catalogue. Three tree kinds grow apples, and 700, listed first, is the one named.
    ShowFarm(R"({"map":[[6,200,27,73,0]]})");
    struct Case {
        int Item;
        int Entity;
    };
    for (const Case& c : std::vector<Case>{{WHEAT, FIELD}, {APPLE, APPLE_TREE}, {BREAD, 200}}) {
        SCOPED_TRACE(c.Item);
        ProductionSearch search(ItemOf(c.Item));
        EXPECT_EQ(search.GetEntity(), EntityOf(c.Entity));
    }
    // Built from a contract, the search works its item out through the drop: contract 36 leads to
    // drop 42, which holds bread.
    ProductionSearch contract(Game::Static->Contracts->Get(BREAD_CONTRACT));
    ASSERT_NE(contract.GetItem(), nullptr);
    EXPECT_EQ(contract.GetItem()->Id, BREAD) << "the contract's result stands for a missing item";
    // A panel would open some frames after a search, so the frames must pass before an empty list
    // means anything.
    Frames(SEARCH_FRAMES);
    EXPECT_TRUE(Panels->Panels->empty()) << "naming moves nothing";
}

} // namespace
