/*
 * Checks what an area answers about its kind, scene, sounds and texts, together with the prices of
 * communities and the names of car orders. The areas are loaded once per test by the fixture,
 * while the scene and music also depend on two globals, Game::MapHomeVersion and the New Year
 * setting, which the tests set themselves. The community and car order tests load their own files
 * on top.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Areas/Areas.h"
#include "Static/CarOrders/CarOrderSources.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Items/Items.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class AreasTest : public test::CatalogueFixture {
protected:
    AreasTest()
    {
        Load({{"areasdata.json", R"({"0": {"id": 0}, "1": {"id": 1}, "999": {"id": 999}, "101": {"id": 101, "type": 1},
            "2000": {"id": 2000, "type": 2}, "3000": {"id": 3000, "type": 3}, "4000": {"id": 4000, "type": 4}})"}});
    }
    // MapHomeVersion is static, so the 3 set by the scene test would otherwise stay in force for
    // the tests that run after it.
    ~AreasTest() override { Game::MapHomeVersion = 1; }

    // Puts a whole new Settings object in place, so every other setting returns to its default as
    // well.
    static void NewYear(bool on)
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->HAPPY_NEW_YEAR = on;
    }

    static const Area& AreaOf(int id) { return *Game::Static->Areas->Get(id); }
};

// Records 0, 1 and 999 have no type in the data and must be told apart by id; the others are
// recognised by types 1 to 4.
TEST_F(AreasTest, TheFarmAndTheZooAreKnownByIdTheOthersByType)
{
    const auto& areas = *Game::Static->Areas;
    EXPECT_TRUE(areas.FarmArea()->IsFarm());
    EXPECT_TRUE(areas.ZooArea()->IsZoo());
    EXPECT_TRUE(AreaOf(0).IsTest());
    EXPECT_TRUE(AreaOf(101).IsStory());
    EXPECT_TRUE(AreaOf(2000).IsEstate());
    EXPECT_TRUE(AreaOf(3000).IsParty());
    EXPECT_TRUE(AreaOf(4000).IsEstate2());
    EXPECT_FALSE(AreaOf(2000).IsEstate2());
}

TEST_F(AreasTest, SceneSoundAndMusicFollowTheAreaAndTheNewYear)
{
    struct Case {
        int Id;
        bool NewYear;
        const char* Scene;
        const char* Atmosphere;
        const char* Music;
    };
    // Only areas 1 and 999 change with the New Year, and they then lose their atmosphere sound.
    // The home version goes into the scene of area 1 alone, Map_1_3, and gives way to Map_1_ny in
    // the New Year. Areas with a type have their scenes under Maps/.
    const Case cases[] = {
        {1, false, "Map_1_3", "ambience_loop", "background_music_loop"},
        {1, true, "Map_1_ny", "", "ny20_winter_music"},
        {999, false, "Map_999", "ambience_loop", "background_music_loop"},
        {999, true, "Map_999_ny", "", "ny20_winter_music"},
        {0, false, "Map_0", "", "quent_haven_normal_island"},
        {0, true, "Map_0", "", "quent_haven_normal_island"},
        {2000, false, "Maps/Map_2000", "", "quent_haven_normal_island"},
        {101, true, "Maps/Map_101", "", "quent_haven_normal_island"},
    };
    Game::MapHomeVersion = 3;
    for (const auto& c : cases) {
        NewYear(c.NewYear);
        const auto& area = AreaOf(c.Id);
        EXPECT_EQ(area.ScenePath(), c.Scene) << c.Id << " " << c.NewYear;
        EXPECT_EQ(area.Atmosphere(), c.Atmosphere) << c.Id << " " << c.NewYear;
        EXPECT_EQ(area.Music(), c.Music) << c.Id << " " << c.NewYear;
        EXPECT_EQ(area.NewYearScenePath().has_value(), c.NewYear && (c.Id == 1 || c.Id == 999)) << c.Id;
    }
}

TEST_F(AreasTest, NamesComeFromTheirKeys)
{
    EXPECT_EQ(AreaOf(101).Name(), "map_101") << "the key itself while there are no texts";
    EXPECT_EQ(AreaOf(101).Desc(), "map_desc_101");
}

// The second load holds both prices, 1000 of item 1 and 50 of item 2, and the second one wins. It
// leaves out request_token, so the item set by the first load is gone.
TEST_F(AreasTest, CommunitiesUseTheSecondPriceWhenThereIsOne)
{
    Load({{"items.json", R"({"items": {"2": {"id": 2, "#id": "Money2"}}})"},
        {"cmmnt.json", R"({"langs": ["en", "ru"], "max_users": 30, "init_price": {"id": 1, "cnt": 1000}, "request_token": 2})"}});
    const auto& first = *Game::Static->CommunitiesData;
    EXPECT_FALSE(first.IsSecondPrice());
    EXPECT_EQ(first.ItemPrice(), ItemCount(1, 1000));
    EXPECT_EQ(first.ChatRequestItem(), Game::Static->Items->Money2());
    EXPECT_EQ(first.Langs, (std::vector<std::string>{"en", "ru"}));

    Load({{"cmmnt.json", R"({"init_price": {"id": 1, "cnt": 1000}, "init_price2": {"id": 2, "cnt": 50}})"}});
    EXPECT_TRUE(Game::Static->CommunitiesData->IsSecondPrice());
    EXPECT_EQ(Game::Static->CommunitiesData->ItemPrice(), ItemCount(2, 50));
    EXPECT_EQ(Game::Static->CommunitiesData->ChatRequestItem(), nullptr) << "rewritten to no item";
}

// A record with nothing but an id is enough, since both the text key and the picture path are made
// from it.
TEST_F(AreasTest, ACarOrderSourceNamesItsTextAndPicture)
{
    Load({{"carorders.json", R"({"3": {"id": 3}})"}});
    auto source = Game::Static->CarOrderSources->Get(3);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Name(), "car_order_3");
    EXPECT_EQ(source->ImagePath(), "img/orders/car_order_3");
}

} // namespace
