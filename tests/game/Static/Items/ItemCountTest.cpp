/*
 * Tests item counts, the pairs of item id and amount used for prices and rewards, together with
 * their variants and list helpers. A plain count holds an id and looks its item up in
 * Game::Static, so the fixture loads a small catalogue first; a direct count carries its own item
 * object instead. The variants add a price, a time or a fraction. The list helpers sum, merge,
 * extract and compare counts with what the player owns, and the tests check which of them change
 * the list they are given.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/ItemCountPrice.h"
#include "Static/Items/ItemCountTime.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Items/Items.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

// Items 1 (A), 2 (B), 3 (C) and the coins, 4.
class ItemCountTest : public test::CatalogueFixture {
protected:
    ItemCountTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "A"}, "2": {"id": 2, "#id": "B"}, "3": {"id": 3, "#id": "C"},
            "4": {"id": 4, "#id": "Money1"}}})"}});
    }
};

TEST_F(ItemCountTest, WritesOnlyTheKeysThatAreSet)
{
    auto count = engine::json::FromText<ItemCount>(R"({"id": 7, "cnt": 3})");
    ASSERT_TRUE(count);
    EXPECT_EQ(engine::json::ToText(*count), R"({"id":7,"cnt":3})");

    count->ReplaceIconPath = "gold";
    count->BonusPercent = 15.0f;
    EXPECT_EQ(engine::json::ToText(*count), R"({"id":7,"cnt":3,"icon":"gold","prc":15.0})");
}

TEST_F(ItemCountTest, LooksItsItemUpAndPrintsIt)
{
    ItemCount b(2, 5);
    EXPECT_EQ(b.GetItem(), Game::Static->Items->Get(2));
    EXPECT_EQ(b.ToString(), "ItemCount B(2)-5");
    EXPECT_EQ(ItemCount(99, 1).GetItem(), nullptr);
    EXPECT_EQ(ItemCount(99, 1).ToString(), "ItemCount (99)-1");
    EXPECT_EQ(ItemCount(std::shared_ptr<Item>(), 4).ItemId, 0);
    // Equality leaves out the icon, so tests that care about it have to check ReplaceIconPath
    // separately.
    EXPECT_EQ(ItemCount(3, 2), ItemCount(3, 2, "other icon")) << "equal by item and count";
    EXPECT_NE(ItemCount(3, 2), ItemCount(3, 1));
}

TEST_F(ItemCountTest, ClonesArePlainCountsOfTheSameItem)
{
    // Count 2 and price 30 are separate amounts of the same item. The clone takes the count and
    // the icon but drops the bonus percent, and ItemAndPriceCount puts the price in place of the
    // count.
    ItemCountPrice price(Game::Static->Items->Get(1), 2, 30, "icon");
    price.BonusPercent = 5.0f;
    ItemCount clone = price.Clone();

    EXPECT_EQ(clone, ItemCount(1, 2));
    EXPECT_EQ(clone.ReplaceIconPath, "icon");
    EXPECT_FALSE(clone.BonusPercent);
    EXPECT_EQ(price.ItemAndPriceCount(), ItemCount(1, 30));
    EXPECT_EQ(ItemCountTime(Game::Static->Items->Get(3), 1, 600).Time, 600);
}

TEST_F(ItemCountTest, ADirectCountKeepsItsItemObjectWhenCopied)
{
    // This item shares id 2 with B in the catalogue, so a lookup by id would return a different
    // object. Getting this one back from the list and from the clone shows that the pointer
    // travels with the copy.
    auto outside = std::make_shared<Item>();
    outside->Id = 2;
    outside->ModelId = "not in the catalogue";
    Counts list{ItemCount::ItemCountDirect(outside, 3)};

    EXPECT_EQ(list.front().GetItem(), outside);
    EXPECT_EQ(list.front().Clone().GetItem(), outside);
    EXPECT_EQ(ItemCount::ItemCountDirect(ItemCount(1, 4)).GetItem(), Game::Static->Items->Get(1));
}

TEST_F(ItemCountTest, BonusPercentTakesItsShareOfAMatchingReward)
{
    struct Case {
        std::optional<float> Percent;
        Counts Rewards;
        int Count;
    };
    // The share comes from the first reward of the same item: 15% of 10 is 1.5 and gives 2, and
    // 15% of 20 gives 3 although a later entry holds 100. With no matching reward, no percent or
    // no rewards the count stays 9.
    const Case cases[] = {
        {15.0f, {ItemCount(1, 10)}, 2},
        {15.0f, {ItemCount(2, 99), ItemCount(1, 20), ItemCount(1, 100)}, 3},
        {15.0f, {ItemCount(2, 10)}, 9},
        {std::nullopt, {ItemCount(1, 10)}, 9},
        {15.0f, {}, 9},
    };
    for (const auto& c : cases) {
        ItemCount count(1, 9);
        count.BonusPercent = c.Percent;
        count.UpdateCountBySelfPercent(c.Rewards);
        EXPECT_EQ(count.Count, c.Count) << c.Rewards.size();
    }
}

TEST_F(ItemCountTest, AFractionalCountRoundsUpInDecimal)
{
    // The whole count drops the fraction, while the ceiling is taken after multiplying: 2.5 x 3 is
    // 7.5, so 8, not 3 x 3.
    ItemFCount half(Game::Static->Items->Get(1), 2.5);
    EXPECT_EQ(half.GetCount(), 2);
    EXPECT_DOUBLE_EQ(half.FCount(), 2.5);
    EXPECT_EQ(half.GetCeilCount(3), 8);
    EXPECT_EQ(half.GetCeilItemCount(3), ItemCount(1, 8));
    half.SetCount(4);
    EXPECT_DOUBLE_EQ(half.FCount(), 4);
    EXPECT_EQ(half.GetCount(), 4);

    struct Case {
        double Count;
        int Times;
        int Ceil;
    };
    // The double nearest to 0.1 is slightly above it, so its exact product with 30 lies just over
    // 3 and would round up to 4; decimal arithmetic gives 3. Up means towards positive infinity,
    // so -7.5 becomes -7, and a tiny positive product still gives 1. Results outside the int range
    // are held at its limits.
    const Case cases[] = {
        {0.1, 30, 3},
        {0.7, 10, 7},
        {1.15, 100, 115},
        {0.01, 1, 1},
        {-2.5, 3, -7},
        {3, 0, 0},
        {1e-40, 5, 1},
        {5e9, 1, std::numeric_limits<int>::max()},
        {-5e9, 1, std::numeric_limits<int>::min()},
        {0.5, std::numeric_limits<int>::max(), 1073741824},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemFCount(nullptr, c.Count).GetCeilCount(c.Times), c.Ceil) << c.Count << " x " << c.Times;
    }
}

TEST_F(ItemCountTest, AFractionalCountReadsItsWholeCountFromTheFraction)
{
    // A fraction other than 0 takes the place of cnt, so the 7 is ignored: 0.5 has a whole count
    // of 0, and three times it is 1.5, rounded up to 2. With a fraction of 0 the 7 is used.
    auto read = engine::json::FromText<ItemFCount>(R"({"id": 1, "cnt": 7, "fcnt": 0.5})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCount(), 0);
    EXPECT_EQ(read->GetCeilCount(3), 2);
    auto whole = engine::json::FromText<ItemFCount>(R"({"id": 1, "cnt": 7, "fcnt": 0})");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetCount(), 7);
    EXPECT_DOUBLE_EQ(whole->FCount(), 7);
}

TEST_F(ItemCountTest, SumsCountsPerItemInOrderOfFirstAppearance)
{
    Counts counts{ItemCount(1, 2, "icon"), ItemCount(2, 1), ItemCount(1, 3)};
    auto sums = ItemCountExtension::SumItemCounts(counts);

    EXPECT_EQ(sums, (Counts{ItemCount(1, 5), ItemCount(2, 1)}));
    EXPECT_EQ(sums.front().ReplaceIconPath, "");
    EXPECT_EQ(counts.front().Count, 2) << "the counts summed are not changed";
    // Neither 98 nor 99 has an item, so grouping by item object would join them as two nulls.
    EXPECT_EQ(ItemCountExtension::SumItemCounts({ItemCount(98, 1), ItemCount(99, 1)}).size(), 2u)
        << "unknown items stay apart by id";
}

TEST_F(ItemCountTest, MergesCountsIntoTheOrigin)
{
    struct Case {
        Counts Origin;
        Counts Target;
        Counts Merged;
    };
    // In the first case item 1 goes from 2 to 0 and then to 1, and still comes first, so an entry
    // that reaches 0 keeps its place until the whole target is applied. Entries that end at 0 are
    // dropped, and a target count of 0 adds nothing.
    const Case cases[] = {
        {{ItemCount(1, 2), ItemCount(2, 1)}, {ItemCount(1, -2), ItemCount(3, 4), ItemCount(1, 1)},
            {ItemCount(1, 1), ItemCount(2, 1), ItemCount(3, 4)}},
        {{ItemCount(1, 2), ItemCount(2, 1)}, {ItemCount(2, -1)}, {ItemCount(1, 2)}},
        {{ItemCount(1, 2)}, {}, {ItemCount(1, 2)}},
        {{}, {ItemCount(3, 4), ItemCount(2, 0)}, {ItemCount(3, 4)}},
    };
    for (const auto& c : cases) {
        Counts origin = c.Origin;
        EXPECT_EQ(&ItemCountExtension::MergeItemCounts(origin, c.Target), &origin);
        EXPECT_EQ(origin, c.Merged);
        EXPECT_EQ(ItemCountExtension::MergeItemCountsClone(c.Origin, c.Target), c.Merged);
    }
}

TEST_F(ItemCountTest, ExtractsWhatTheOriginHolds)
{
    Counts origin{ItemCount(1, 5), ItemCount(2, 1)};
    // Item 1 has enough, so 3 are taken and 2 stay. Item 2 is asked for 2 but holds 1, so that 1
    // is taken and its entry leaves the origin.
    auto taken = ItemCountExtension::Extract(origin, Counts{ItemCount(1, 3), ItemCount(2, 2)});

    EXPECT_EQ(origin, Counts{ItemCount(1, 2)});
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, (Counts{ItemCount(1, 3), ItemCount(2, 1)}));

    Counts untouched{ItemCount(1, 5)};
    EXPECT_FALSE(ItemCountExtension::Extract(untouched, std::nullopt));
    EXPECT_EQ(ItemCountExtension::Extract(untouched, Counts{}), Counts{});
    EXPECT_EQ(untouched, Counts{ItemCount(1, 5)});
}

TEST_F(ItemCountTest, PlayerCountsDecideWhatIsMissing)
{
    PlayerWith({{1, 3}, {4, 100}});

    EXPECT_EQ(ItemCount(1, 3).UserCount(), 3);
    EXPECT_TRUE(ItemCount(1, 3).EnoughInUser());
    EXPECT_FALSE(ItemCount(1, 4).EnoughInUser());
    EXPECT_EQ(ItemCount(99, 1).UserCount(), 0);
    // The result lists the shortfall, not the full demand: 5 wanted with 3 owned leaves 2. The
    // coins are covered exactly and left out, and item 2 is not owned, so its full 2 are needed.
    EXPECT_EQ(ItemCountExtension::PlayerNeededAmount({ItemCount(1, 5), ItemCount(4, 100), ItemCount(2, 2)}),
        (Counts{ItemCount(1, 2), ItemCount(2, 2)}));
}

TEST_F(ItemCountTest, ClearsIconsAndClones)
{
    Counts list{ItemCount(1, 1, "a"), ItemCount(2, 2, "b")};
    // The clones must be made before the icons are cleared, as the clearing works on the list
    // itself.
    auto clones = ItemCountExtension::Clone(list);
    EXPECT_EQ(&ItemCountExtension::RemoveReplaceIcons(list), &list);

    EXPECT_EQ(list.front().ReplaceIconPath, "");
    EXPECT_EQ(clones.back().ReplaceIconPath, "b");
    EXPECT_EQ(clones, list);
}

} // namespace
