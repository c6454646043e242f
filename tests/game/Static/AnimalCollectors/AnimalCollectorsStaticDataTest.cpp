/*
 * Checks the prices and settings of the animal collectors and the bees. One table of cases runs
 * against both GetPrice methods on objects filled by hand, so the two must keep the same limits.
 * The other tests go through Load and Game::Static, to show that each collector gets its own
 * settings and that a newer file updates the object already held.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/AnimalCollectors/BeeData.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The nth animal costs n * 100 of item 1, so a wrong index shows up directly in the price.
std::vector<ItemCount> Prices(int count)
{
    std::vector<ItemCount> prices;
    for (int i = 1; i <= count; ++i) {
        prices.emplace_back(1, i * 100);
    }
    return prices;
}

class AnimalCollectorsStaticDataTest : public test::CatalogueFixture {};

// The limit is 3 animals at no stars and 3 more per star, so 2 stars allow 9: animal 9 costs 900
// and animal 10 has no price, though one is listed. With 3 prices and 1 star the limit is 6, yet
// animal 4 has none because the list ends. Animals count from 1, a star count of -1 allows none,
// and INT_MAX stars must not overflow the limit.
TEST_F(AnimalCollectorsStaticDataTest, EachStarAllowsThreeMoreAnimalsThatHaveAPrice)
{
    struct Case {
        std::optional<int> Listed;
        int N;
        int Stars;
        std::optional<int> Price;
    };
    const Case cases[] = {
        {10, 1, 0, 100},
        {10, 3, 0, 300},
        {10, 4, 0, std::nullopt},
        {10, 9, 2, 900},
        {10, 10, 2, std::nullopt},
        {10, 0, 5, std::nullopt},
        {10, -1, 5, std::nullopt},
        {3, 4, 1, std::nullopt},
        {3, 3, INT_MAX, 300},
        {10, 1, -1, std::nullopt},
        {std::nullopt, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        AnimalCollectorsStaticData hedgehogs;
        BeeData bees;
        if (c.Listed) {
            hedgehogs.Prices = Prices(*c.Listed);
            bees.BeePrices = Prices(*c.Listed);
        }
        auto expected = c.Price ? std::optional<ItemCount>(ItemCount(1, *c.Price)) : std::nullopt;
        std::string label = "animal " + std::to_string(c.N) + ", stars " + std::to_string(c.Stars);

        EXPECT_EQ(hedgehogs.GetPrice(c.N, c.Stars), expected) << label;
        EXPECT_EQ(bees.GetPrice(c.N, c.Stars), expected) << label;
    }
}

TEST_F(AnimalCollectorsStaticDataTest, LoadsTheSampleCollectorsAndBees)
{
    Load({{"hedgehogs.json", test::ReadText(test::SampleCatalogueFolder() / "hedgehogs.json")},
        {"squirrels.json", test::ReadText(test::SampleCatalogueFolder() / "squirrels.json")},
        {"dogs.json", test::ReadText(test::SampleCatalogueFolder() / "dogs.json")},
        {"bee_hive_tree.json", test::ReadText(test::SampleCatalogueFolder() / "bee_hive_tree.json")}});
    const auto& root = *Game::Static;

    ASSERT_TRUE(root.HedgehogsData && root.SquirrelsData && root.DogsData && root.BeeData);
    EXPECT_NE(root.HedgehogsData, root.SquirrelsData);
    EXPECT_EQ(root.DogsData->HedgehogSpeed, 60);
    EXPECT_EQ(root.SquirrelsData->SlotCap, 8);
    EXPECT_EQ(root.HedgehogsData->GetPrice(3, 0), ItemCount(2, 10));
    EXPECT_EQ(root.BeeData->BeeSpeed, 60);
    EXPECT_EQ(root.BeeData->SlotCap, 10);
    EXPECT_EQ(root.BeeData->GetPrice(2, 0), ItemCount(1, 200));
}

// The newer file leaves out slot_cp, so the cap goes back to 0 instead of keeping 8, and its
// single price replaces both old ones. A partial file therefore does not work as a patch.
TEST_F(AnimalCollectorsStaticDataTest, ANewerFileRewritesTheHeldSettings)
{
    Load({{"dogs.json", R"({"price": [{"id": 1, "cnt": 5}, {"id": 1, "cnt": 6}], "speed": 60, "slot_cp": 8})"}});
    auto dogs = Game::Static->DogsData;

    Load({{"dogs.json", R"({"price": [{"id": 2, "cnt": 9}], "speed": 0})"}});

    EXPECT_EQ(Game::Static->DogsData, dogs);
    EXPECT_EQ(dogs->Prices, std::vector<ItemCount>{ItemCount(2, 9)});
    EXPECT_EQ(dogs->HedgehogSpeed, 0) << "rewritten, even to zero";
    EXPECT_EQ(dogs->SlotCap, 0);
}

} // namespace
