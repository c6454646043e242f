// The catalogue through "getfiles" from the development server: every sample
// file arrives, is cached, and is applied to the catalogue root; a second load
// from the device cache merges into the same root.

#include "integration/DevServerSessionFixture.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Static/Delivery/Delivery.h"
#include "Static/Drops/Drop.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

class CatalogueLoadTest : public DevServerSessionFixture {
protected:
    CatalogueLoadTest() : DevServerSessionFixture("catalogue-load")
    {
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
    }

    ~CatalogueLoadTest() override { Game::Static.reset(); }

    // One "getfiles" round, each answer part applied as it is listed.
    std::size_t LoadCatalogue()
    {
        auto parts = RequestCatalogue();
        for (const auto& part : parts) {
            EXPECT_TRUE(Game::Static->LoadWithCrc(*part).IsResolved());
        }
        return parts.size();
    }
};

TEST_F(CatalogueLoadTest, LoadsTheSampleCatalogueAndLoadsItAgainFromTheCache)
{
    Register();

    EXPECT_EQ(LoadCatalogue(), StaticDataFiles::Files("dev").size()) << "one part per file";
    const auto& root = *Game::Static;
    ASSERT_TRUE(root.Items && root.Drops && root.Areas && root.GameLevels && root.CommunitiesData && root.Settings
        && root.CarOrderSources && root.Market && root.Delivery && root.CrashSkipSettings);
    EXPECT_EQ(root.Items->Exp()->Id, 3);
    EXPECT_EQ(root.GameLevels->Get(2)->GetDrop()->GetMoney2(), 2);
    EXPECT_EQ(root.Delivery->All.size(), 2u);
    EXPECT_NE(FileLoader::GetCrc("searchcar.json", true), 0) << "an array file is cached like the others";

    auto items = root.Items;
    auto wheat = items->Get(10);
    FileLoader::Free();
    FileLoader::Init(_cache);
    LoadCatalogue();

    EXPECT_EQ(Game::Static->Items, items) << "a soft load merges into the catalogue it holds";
    EXPECT_EQ(items->Get(10), wheat);
    EXPECT_EQ(wheat->ModelId, "Wheat");
    EXPECT_EQ(Game::Static->Settings->LEVEL_NEED_MARKET, 3);
}

} // namespace
