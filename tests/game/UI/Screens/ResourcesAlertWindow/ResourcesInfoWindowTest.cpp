// The where-to-get panel on the home farm: the producer each kind of item
// points at (the mine for ores, the quarry for clay, the best field for a
// crop, none for the pickaxe), the delivery and teletype rows by the player's
// level, and the description row when nothing else is shown.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObject.h"
#include "Static/Items/Items.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesInfoWindow.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a ResourcesInfoWindow against a small farm described by inline JSON, with the mine and the
// career already on the map. The tests add fields or a speed-up house, hand the panel an item
// through SetItem, and then read which rows are shown and which map object is the producer.
// Producer wraps that round trip and reduces the answer to a map id. The id constants must match
// the ids written in the JSON, since nothing else ties the two together.
class ResourcesInfoWindowTest : public test::ServiceSceneFixture {
protected:
    static constexpr int ORE = 60;
    static constexpr int CLAY = 61;
    static constexpr int PICKAXE = 62;
    static constexpr int CROP = 63;
    static constexpr int NUGGET = 64; // no producer, no market, no delivery
    static constexpr int PUMP_BOOST = 65;
    static constexpr int WAGON_BOOST = 66; // no house on the farm makes it
    static constexpr int CROP_CONTRACT = 33;
    static constexpr int CROP_FIELD = 330;
    static constexpr int MINE_ID = 800;
    static constexpr int CAREER_ID = 801;
    static constexpr int PUMP_ID = 802;

    ResourcesInfoWindowTest()
    {
        // The crop is tied to its field only through these records: field 330 lists contract 33,
        // whose dropmain 43 gives items:63.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "20": {"id": 20, "#id": "Wheat"}, "60": {"id": 60, "#id": "IronOre"}, "61": {"id": 61, "#id": "clay"},
                "62": {"id": 62, "#id": "Pickaxe"}, "63": {"id": 63, "#id": "Pea", "def_money1": 3, "scar2": 1},
                "64": {"id": 64, "#id": "Nugget", "desc_1": "item_where_64"},
                "65": {"id": 65, "#id": "pump_boost", "type": "production_boost"},
                "66": {"id": 66, "#id": "wagon_boost", "type": "production_boost"}}})"},
            {"drops.json", R"({"43": {"it": {"1": "items:63"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"33": {"id": 33, "time": 300, "in_it": [{"id": 63, "cnt": 1}], "dropmain": 43}})"},
            {"entity.json", R"({"field": {"330": {"id": 330, "#id": "PeaField", "type": "field", "wx": 2, "wy": 2,
                    "contrs": [33], "lvls": {"1": {"slots": 1}}}},
                "speeduphouse": {"360": {"id": 360, "#id": "PumpHouse", "type": "speeduphouse", "wx": 2, "wy": 2,
                    "lvls": {"1": {}, "2": {}}, "speedup_ticket": 65}},
                "decor": {"606": {"id": 606, "#id": "Mine"}, "607": {"id": 607, "#id": "career"}}})"}});
        Put(MINE_ID, 606, {40, 40});
        Put(CAREER_ID, 607, {40, 50});
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<GameChecksWindows>());
        Panel = &engine::GameObject::Create("infoWindow").AddComponent<ResourcesInfoWindow>();
    }
    // Game::Checks is global, so it is dropped here to keep it from outliving the test that made
    // it.
    ~ResourcesInfoWindowTest() override { Game::Checks.reset(); }

    // An empty slot string leaves the slot list out altogether, which stands for an empty field;
    // otherwise the single record is wrapped in an array.
    void PutField(int id, IsoCell cell, const std::string& slot)
    {
        Put(id, CROP_FIELD, cell, slot.empty() ? R"({"c": 1})" : R"({"c": 1, "slot": [)" + slot + "]}");
    }
    // The slot's end is set relative to the current game time: 200 lies ahead, so the crop is
    // still growing, while -10 has already passed, so it is ready.
    static std::string Crop(std::int64_t endsIn)
    {
        return R"({"id": 1, "cid": 33, "tm": )" + std::to_string(GameTime::Now() + endsIn) + "}";
    }
    // Gives 0 both when the production row is hidden and when there is no producer, so a 0 alone
    // does not tell which. The panel keeps the item afterwards, and later row checks see that
    // item.
    int Producer(int itemId)
    {
        Panel->SetItem(Game::Static->Items->Get(itemId));
        MapObject* producer = Panel->ProductionMapObject();
        return Panel->IsRowShown(ResourcesInfoWindow::Production) && producer != nullptr ? producer->Id() : 0;
    }

    ResourcesInfoWindow* Panel = nullptr;
};

TEST_F(ResourcesInfoWindowTest, OresPointAtTheMineClayAtTheQuarryAndThePickaxeAtNothing)
{
    EXPECT_EQ(Producer(ORE), MINE_ID);
    EXPECT_EQ(Producer(CLAY), CAREER_ID);
    EXPECT_EQ(Producer(PICKAXE), 0);
    // The row is checked by itself because a shown row without an object would also give 0. The
    // panel still holds the pickaxe from the call above.
    EXPECT_FALSE(Panel->IsRowShown(ResourcesInfoWindow::Production));
}

TEST_F(ResourcesInfoWindowTest, TheProducerButtonPointsAtTheProducerOnceTheWindowsHaveClosed)
{
    engine::GameObject& root = engine::GameObject::Create("infoPanel");
    // The shared Panel is created without children, so this test builds its own root with a
    // createBtn child, and does so before the component is added.
    engine::RectTransform::Ensure(engine::GameObject::Create("createBtn", &root));
    auto& panel = root.AddComponent<ResourcesInfoWindow>();
    panel.SetItem(Game::Static->Items->Get(ORE));
    ASSERT_TRUE(panel.createBtn);
    panel.createBtn->onClick().OnNext(engine::Unit{});
    Frames(2);
    // Comparing the whole list also proves that the click opened a panel exactly once.
    EXPECT_EQ(PanelsOpened(), (std::vector<test::RecordingMapObjectPanels::Opened>{{MINE_ID, "TaskHelp", 0}}));
}

TEST_F(ResourcesInfoWindowTest, AProductionBoostPointsAtTheSpeedUpHouseThatMakesIt)
{
    Put(PUMP_ID, 360, {44, 40}, R"({"l": 2})");
    EXPECT_EQ(Producer(PUMP_BOOST), PUMP_ID);
    // The wagon boost has the same type as the pump boost, but no speeduphouse record names 66 as
    // its speedup_ticket, so the type alone must not yield a producer.
    EXPECT_EQ(Producer(WAGON_BOOST), 0);
}

TEST_F(ResourcesInfoWindowTest, ACropPrefersAFieldWithItReadyThenOneGrowingItThenAnEmptyOne)
{
    PutField(810, {30, 30}, "");
    // The growing field is placed between two empty ones, so being first or last cannot explain
    // why it is chosen.
    PutField(811, {30, 34}, Crop(200));
    PutField(812, {30, 38}, "");
    EXPECT_EQ(Producer(CROP), 811) << "growing beats empty";

    PutField(813, {34, 30}, Crop(-10));
    EXPECT_EQ(Producer(CROP), 813) << "ready beats growing";
}

TEST_F(ResourcesInfoWindowTest, WithoutGrowingFieldsTheLastEmptyFieldIsShown)
{
    PutField(810, {30, 30}, "");
    PutField(812, {30, 38}, "");
    // Both fields are equally empty, so the tie goes to the one placed later, 812 rather than 810.
    EXPECT_EQ(Producer(CROP), 812);
}

TEST_F(ResourcesInfoWindowTest, TheDeliveryAndTeletypeRowsFollowTheLevelAndTheDescriptionStandsAlone)
{
    struct Case {
        const char* Name;
        int Item;
        int TeletypeLevel;
        bool Teletype;
        bool Delivery;
        bool Description;
    };
    // The player's level is not set here. The crop's teletype row is expected at a needed level of
    // 5 but not at 20, so the fixture's level has to stay between the two. In the second case the
    // delivery row alone is enough to keep the description hidden.
    const Case cases[] = {
        {"a crop sold and delivered", CROP, 5, true, true, false},
        {"the teletype not open yet", CROP, 20, false, true, false},
        {"an item with none of the rows", NUGGET, 5, false, false, true},
        {"coins", 1, 5, false, false, true},
    };
    for (const Case& c : cases) {
        // Both thresholds are set before SetItem, so that the rows are worked out with this case's
        // values.
        Config().LEVEL_NEED_TELETYPE = c.TeletypeLevel;
        Config().LEVEL_NEED_DELIVERY = 5;
        Panel->SetItem(Game::Static->Items->Get(c.Item));
        EXPECT_EQ(Panel->IsRowShown(ResourcesInfoWindow::Teletype), c.Teletype) << c.Name;
        EXPECT_EQ(Panel->IsRowShown(ResourcesInfoWindow::Delivery), c.Delivery) << c.Name;
        EXPECT_EQ(Panel->IsRowShown(ResourcesInfoWindow::Description), c.Description) << c.Name;
    }
}

} // namespace
