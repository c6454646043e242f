/*
 * Tests the farmer pass seasons: which are active, what they show, who may play them and which
 * museum collection they point to. The Load helper reads a seasons file into Game::Static and
 * hands back the pass stored there, and PlayerAtLevel sets the global player that the level checks
 * read. A season answers by itself for its texts, level and collection, while the pass finds
 * seasons by id and also answers for ids that do not exist.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/FarmerPass/FarmerPass.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class FarmerPassTest : public test::CatalogueFixture {
protected:
    // Hides the fixture's Load of the same name, so tests that need more than the seasons file
    // call CatalogueFixture::Load. The reference points into Game::Static and depends on that pass
    // staying in place.
    static const FarmerPass& Load(const std::string& seasons)
    {
        CatalogueFixture::Load({{"fp_seasons.json", seasons}});
        return *Game::Static->FarmerPass;
    }

    static void PlayerAtLevel(int level)
    {
        Game::User = std::make_shared<UserData>();
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(level);
    }
};

TEST_F(FarmerPassTest, ASeasonIsActiveWhenSwitchedOnForThisPassVersion)
{
    // Season 1 asks for version 2 and is off, season 2 asks for 1 and is on, and season 3 names no
    // version and is on. Season 5 is switched on with 3 but asks for version 5, so it is off.
    const auto& pass = Load(R"({"1": {"id": 1, "active": 1, "active_min_ver": 2}, "2": {"id": 2, "active": 1,
        "active_min_ver": 1}, "3": {"id": 3, "active": 1}, "4": {"id": 4, "active": 0}, "5": {"id": 5, "active": 3,
        "active_min_ver": 5}})");

    EXPECT_FALSE(pass.isSeasonActive(1));
    EXPECT_TRUE(pass.isSeasonActive(2));
    EXPECT_TRUE(pass.isSeasonActive(3));
    EXPECT_FALSE(pass.isSeasonActive(4));
    EXPECT_FALSE(pass.isSeasonActive(5));
    EXPECT_FALSE(pass.isSeasonActive(6)) << "no such season";
    EXPECT_EQ(pass.getSeasonById(6), nullptr);
    EXPECT_EQ(pass.getSeasonById(FarmerPassSeason::ZOO)->Id, 2);
}

TEST_F(FarmerPassTest, TextsAndIconFollowTheSeasonsOffer)
{
    // Without an action the season shows the "soon" name and icon, and its description key ends in
    // nothing. With action 57 the title and description keys use the offer number, but the icon
    // uses the season's own id, 4.
    const auto& pass = Load(R"({"3": {"id": 3, "#id": "pirate"}, "4": {"id": 4, "#id": "space", "action": 57}})");
    const auto& unannounced = *pass.getSeasonById(3);
    const auto& announced = *pass.getSeasonById(4);

    EXPECT_EQ(unannounced.getName(), Game::Localize("soon_in_game"));
    EXPECT_EQ(unannounced.getIconPath(), "img/fp/icons/season_soon");
    EXPECT_EQ(unannounced.getOpenDesc(), Game::Localize("fp_open_desc_"));
    EXPECT_EQ(announced.getName(), Game::Localize("offer_title_57"));
    EXPECT_EQ(announced.getIconPath(), "img/fp/icons/season_4");
    EXPECT_EQ(announced.getOpenDesc(), Game::Localize("fp_open_desc_57"));
    EXPECT_EQ(pass.Get("space"), pass.getSeasonById(4));
}

TEST_F(FarmerPassTest, PlayingNeedsAPlayerOfTheLevelAndAnActiveSeason)
{
    // The level limit is inclusive: 9 is refused and 10 passes. canPlayByLevel ignores the active
    // switch, so the second season passes it and still fails canPlay.
    const auto& pass = Load(R"({"1": {"id": 1, "level": 10, "active": 1}, "2": {"id": 2, "level": 10}})");
    const auto& active = *pass.getSeasonById(1);
    const auto& inactive = *pass.getSeasonById(2);

    EXPECT_FALSE(active.canPlayByLevel());
    EXPECT_FALSE(active.canPlay()) << "no player";
    PlayerAtLevel(9);
    EXPECT_FALSE(active.canPlay());
    PlayerAtLevel(10);
    EXPECT_TRUE(active.canPlayByLevel());
    EXPECT_TRUE(active.canPlay());
    EXPECT_TRUE(inactive.canPlayByLevel());
    EXPECT_FALSE(inactive.canPlay());
}

TEST_F(FarmerPassTest, ASeasonFindsItsMuseumCollectionLoadedBeforeIt)
{
    CatalogueFixture::Load({{"fp_seasons.json", R"({"1": {"id": 1, "coll": 7}, "2": {"id": 2, "coll": 8}})"},
        {"colls.json", R"({"7": {"id": 7, "#id": "coll_sea"}})"}});
    const auto& pass = *Game::Static->FarmerPass;

    EXPECT_EQ(pass.getSeasonById(1)->getCollection(), Game::Static->MuseumData->Collections()->Get(7));
    // Two null pointers would satisfy the comparison above, so this check is what proves that
    // collection 7 was found.
    EXPECT_NE(pass.getSeasonById(1)->getCollection(), nullptr);
    EXPECT_EQ(pass.getSeasonById(2)->getCollection(), nullptr);
}

TEST_F(FarmerPassTest, AMergeTakesTheNewSwitchesIntoTheSeasonsHeld)
{
    auto held = Load(R"({"1": {"id": 1, "active": 1}})").getSeasonById(1);

    const auto& pass = Load(R"({"1": {"id": 1, "active": 0, "action": 12}})");

    EXPECT_EQ(pass.getSeasonById(1), held);
    EXPECT_FALSE(held->isActive());
    EXPECT_EQ(held->OfferId, 12);
}

TEST_F(FarmerPassTest, TheSampleSeasonsLoad)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& pass = *Game::Static->FarmerPass;

    EXPECT_TRUE(pass.isSeasonActive(FarmerPassSeason::SPRING));
    EXPECT_FALSE(pass.isSeasonActive(FarmerPassSeason::ZOO));
    EXPECT_NE(pass.getSeasonById(FarmerPassSeason::SPRING)->getCollection(), nullptr);
    EXPECT_EQ(pass.getSeasonById(FarmerPassSeason::ZOO)->OfferId, 501);
}

} // namespace
