/*
 * Checks how a drop turns its JSON entries into items, nested drops and counts, and how its
 * listing and currency methods walk them. DropOf loads a small item catalogue and the test's own
 * drops into the shared Game::Static and returns one drop, whose nested ids resolve through that
 * same catalogue. Entries turns the result into text, so that kind, id and count are compared in
 * order at once.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Drops/Drops.h"
#include "Static/Items/Items.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;
using Counts = std::vector<ItemCount>;

// Ids 1, 2 and 3 are the currencies that GetMoney1, GetMoney2 and GetExp count; 5 and 7 are
// ordinary goods. Any other id in a test, such as 99, is an unknown item.
constexpr const char* Catalogue = R"({"items": {
    "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
    "5": {"id": 5, "#id": "Wheat"}, "7": {"id": 7, "#id": "Corn"}}})";

class DropsTest : public test::CatalogueFixture {
protected:
    static std::shared_ptr<Drop> DropOf(int id, const std::string& drops)
    {
        Load({{"items.json", Catalogue}, {"drops.json", drops}});
        return Game::Static->Drops->Get(id);
    }

    static std::vector<std::string> Entries(const std::vector<DropItem>& items)
    {
        std::vector<std::string> entries;
        for (const auto& item : items) {
            // Whatever is not a nested drop is written as an item, so an entry of an unknown kind
            // such as "chest:9" reads "item 0 x0".
            bool nested = item.Type() == DropItem::DropItemType::Drop;
            entries.push_back((nested ? "drop " + std::to_string(item.DropId()) : "item " + std::to_string(item.ItemId()))
                + " x" + std::to_string(item.Count));
        }
        return entries;
    }
};

TEST_F(DropsTest, ReadsItsEntriesWithTheirCounts)
{
    // Counts are matched to entries by key. Entry 4 has no count and entry 3 a null one, so both
    // get 0, while count 6 has no entry and is ignored.
    auto drop = DropOf(30, R"({"30": {"it": {"1": "items:5", "2": "drops:40", "3": "items:7", "4": "chest:9", "5": "items:3"},
        "cnt": {"1": 10, "2": 1, "3": null, "5": 15, "6": 99}}, "40": {"it": {"1": "items:3"}, "cnt": {"1": 15}}})");
    ASSERT_NE(drop, nullptr);

    EXPECT_EQ(Entries(drop->DropItems()),
        (std::vector<std::string>{"item 5 x10", "drop 40 x1", "item 7 x0", "item 0 x0", "item 3 x15"}));
    // The maps read from the file are empty once the entries are built from them; DropItems is
    // where the data is found afterwards.
    EXPECT_TRUE(drop->Items.empty());
    EXPECT_TRUE(drop->Counts.empty());
    EXPECT_EQ(drop->DropItems()[1].GetDrop(), Game::Static->Drops->Get(40));
    EXPECT_EQ(drop->DropItems()[3].GetItem(), nullptr) << "neither an item nor a drop";
    // Without arguments the nested drop is left out, but the unknown item 0 and the zero counts
    // stay.
    EXPECT_EQ(drop->GetItems(), (Counts{ItemCount(5, 10), ItemCount(7, 0), ItemCount(0, 0), ItemCount(3, 15)}));
}

TEST_F(DropsTest, ListsItsItemsWithNestedDropsOpenedInPlace)
{
    auto drop = DropOf(30, R"({
        "30": {"it": {"1": "items:5", "2": "drops:40", "3": "items:1", "4": "drops:77", "5": "items:99"},
               "cnt": {"1": 10, "2": 1, "3": 50, "4": 1, "5": 4}},
        "40": {"it": {"1": "items:3", "2": "items:7"}, "cnt": {"1": 15, "2": 2}}})");

    // The first flag admits currencies, the second all other items. GetItems does not open drop
    // 40, so its 15 of item 3 are missing here.
    EXPECT_EQ(drop->GetItems(true, false), Counts{ItemCount(1, 50)});
    EXPECT_EQ(drop->GetItems(false, true), Counts{ItemCount(5, 10)}) << "an unknown item is left out";
    EXPECT_EQ(drop->GetItemsDropInner(true, false), (Counts{ItemCount(3, 15), ItemCount(1, 50)}));
    // The items of drop 40 stand where the drop stood: 5, then 3 and 7 from the nested drop, then
    // 1.
    EXPECT_EQ(drop->GetItemsDropInner(true, true),
        (Counts{ItemCount(5, 10), ItemCount(3, 15), ItemCount(7, 2), ItemCount(1, 50)}));
    EXPECT_EQ(Entries(drop->GetAllDropItems()),
        (std::vector<std::string>{"item 5 x10", "item 3 x15", "item 7 x2", "item 1 x50", "item 99 x4"}))
        << "drop 77 does not exist";
    EXPECT_EQ(drop->GetExp(), 0) << "only top-level entries count";
    EXPECT_EQ(drop->GetMoney1(), 50);
}

TEST_F(DropsTest, CurrenciesCountTheFirstTopLevelEntry)
{
    // Item 3 stands twice, with 15 and 99. The result is the first count, 15, and not the sum of
    // 114.
    auto drop = DropOf(1, R"({"1": {"it": {"1": "items:3", "2": "items:2", "3": "items:3"}, "cnt": {"1": 15, "2": 4, "3": 99}}})");

    EXPECT_EQ(drop->GetExp(), 15);
    EXPECT_EQ(drop->GetMoney2(), 4);
    EXPECT_EQ(drop->GetMoney1(), 0);
    EXPECT_EQ(drop->GetMoney2ItemCount(), ItemCount(2, 4));
    EXPECT_TRUE(DropOf(1, R"({"1": {"it": {"1": "items:1", "2": "items:3"}, "cnt": {"1": 1, "2": 1}}})")
                    ->GetItems(false, true)
                    .empty());
}

TEST_F(DropsTest, AllItemsAreListedOnceInOrderOfFirstAppearance)
{
    // Drop 2 is opened between 7 and 5: its 5 and 3 are new, its 7 is a repeat, and so is the
    // top-level 5 that follows.
    auto drop = DropOf(1, R"({"1": {"it": {"1": "items:7", "2": "drops:2", "3": "items:5"}, "cnt": {"1": 1, "2": 1, "3": 1}},
        "2": {"it": {"1": "items:5", "2": "items:7", "3": "items:3"}, "cnt": {"1": 1, "2": 1, "3": 1}}})");
    std::vector<int> ids;
    for (const auto& item : drop->GetAllItems()) {
        ids.push_back(item->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{7, 5, 3}));
}

TEST_F(DropsTest, DropsThatNestThemselvesAreCutAtTheDepthLimitAndLogged)
{
    struct Case {
        const char* Name;
        const char* Drops;
        std::size_t Wheat;
    };
    // With a limit of 16 the drop itself and 16 nested levels are read, which gives 17 wheat. Two
    // drops that alternate reach the wheat at depths 0, 2 and so on to 16, which gives 9. With two
    // links to itself the count is still 17 and does not double per level: once the limit is hit
    // no further drop is opened, and the levels already entered just finish their own entries.
    const Case cases[] = {
        {"itself", R"({"1": {"it": {"1": "items:5", "2": "drops:1"}, "cnt": {"1": 1, "2": 1}}})", Drop::MaxNesting + 1},
        {"each other", R"({"1": {"it": {"1": "drops:2", "2": "items:5"}, "cnt": {"1": 1, "2": 1}},
                           "2": {"it": {"1": "drops:1"}, "cnt": {"1": 1}}})", Drop::MaxNesting / 2 + 1},
        {"twice itself", R"({"1": {"it": {"1": "drops:1", "2": "drops:1", "3": "items:5"}, "cnt": {"1": 1, "2": 1, "3": 1}}})",
            Drop::MaxNesting + 1},
    };
    for (const auto& c : cases) {
        auto drop = DropOf(1, c.Drops);
        LogRecorder log;

        EXPECT_EQ(drop->GetAllDropItems().size(), c.Wheat) << c.Name;
        EXPECT_EQ(drop->GetItemsDropInner(true, true).size(), c.Wheat) << c.Name;
        EXPECT_EQ(drop->GetAllItems().size(), 1u) << c.Name;
        // One error for each of the three listings above, however many links a drop has to itself.
        EXPECT_EQ(log.Count(LogLevel::Error, "nests drops deeper than 16 levels"), 3u) << c.Name;
    }
}

} // namespace
