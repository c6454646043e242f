/*
 * Tests how the expedition record gets its bomb item, slot prices and bomb table from JSON. The
 * record holds the bomb as an id, and Bomb() needs the item catalogue to turn it into an item, so
 * the tests differ in whether items.json is loaded. The last one follows a single record through
 * two loads to show what is overwritten, dropped or kept.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Expedition/Expedition.h"
#include "Static/Items/Item.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ExpeditionTest : public test::CatalogueFixture {};

TEST_F(ExpeditionTest, LoadsTheSampleBombsAndSlotPrices)
{
    Load({{"items.json", test::ReadText(test::SampleCatalogueFolder() / "items.json")},
        {"expedition.json", test::ReadText(test::SampleCatalogueFolder() / "expedition.json")}});
    const auto& expedition = Game::Static->Expedition;

    ASSERT_TRUE(expedition);
    ASSERT_NE(expedition->Bomb(), nullptr);
    EXPECT_EQ(expedition->Bomb()->ModelId, "island_bomb");
    EXPECT_EQ(expedition->Force, 2);
    EXPECT_EQ(expedition->GetSlotPrice(2), ItemCount(2, 20));
    EXPECT_EQ(expedition->GetSlotPrice(3), std::nullopt);
    ASSERT_TRUE(expedition->Bombs.contains(2));
    EXPECT_EQ(expedition->Bombs.at(2).AdvertId, 9);
    EXPECT_EQ(expedition->Bombs.at(2).Radius, 2);
}

TEST_F(ExpeditionTest, WithoutSlotsOrItemsThereIsNoPriceAndNoBomb)
{
    // The file names bomb 80, yet Bomb() gives null because no items are loaded. A bomb without a
    // force has no value there, which is distinct from a force of 0.
    Load({{"expedition.json", R"({"island_bomb": 80, "bombs": {"1": {"id": 1}}})"}});
    const auto& expedition = *Game::Static->Expedition;

    EXPECT_TRUE(expedition.SlotPrices.empty());
    EXPECT_EQ(expedition.GetSlotPrice(1), std::nullopt);
    EXPECT_EQ(expedition.Bomb(), nullptr) << "no item catalogue yet";
    EXPECT_EQ(expedition.Bombs.at(1).Force, std::nullopt);
}

TEST_F(ExpeditionTest, ANewerFileIsMergedKeyByKey)
{
    Load({{"expedition.json", R"({"island_bomb": 80, "island_bomb_force": 2,
        "buy_slots": {"1": {"id": 2, "cnt": 10}, "2": {"id": 2, "cnt": 20}},
        "bombs": {"1": {"id": 1, "radius": 1}, "2": {"id": 2, "radius": 2}}})"}});
    auto expedition = Game::Static->Expedition;
    // Takes the address of the map's element, not a copy, so the final checks can tell a merge in
    // place from an erase followed by a new insert.
    const auto* bomb = &expedition->Bombs.at(1);

    Load({{"expedition.json", R"({"island_bomb": 81, "buy_slots": {"1": {"id": 2, "cnt": 15}, "3": {"id": 2, "cnt": 30}},
        "bombs": {"1": {"id": 1, "radius": 4}}})"}});

    EXPECT_EQ(Game::Static->Expedition, expedition);
    EXPECT_EQ(expedition->BombId, 81);
    EXPECT_EQ(expedition->Force, 0);
    EXPECT_EQ(expedition->GetSlotPrice(1), ItemCount(2, 15));
    EXPECT_EQ(expedition->GetSlotPrice(2), std::nullopt) << "a slot the newer file drops is gone";
    EXPECT_EQ(expedition->GetSlotPrice(3), ItemCount(2, 30));
    EXPECT_FALSE(expedition->Bombs.contains(2));
    EXPECT_EQ(&expedition->Bombs.at(1), bomb) << "a kept bomb is merged in place";
    EXPECT_EQ(bomb->Radius, 4);
}

} // namespace
