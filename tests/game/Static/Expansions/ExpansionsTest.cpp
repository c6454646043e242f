/*
 * Tests the lookup of expansion prices and tickets by expansion number. The fixture loads items
 * and four expansions whose ids start at 1001, while callers ask with plain numbers: Number() of
 * 1003 is 3. A price lookup gives no value when the expansion does not exist, and a ticket lookup
 * gives null. The later tests load further data over this table and look at both results again.
 */
#include "game/Static/CatalogueFixture.h"
#include "game/Static/Items/ItemCountPrinter.h"

#include "Static/Expansions/Expansions.h"
#include "Static/Items/Items.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

constexpr const char* ExpansionItemsFile = R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
    "77": {"id": 77, "#id": "ticket_extension"}}})";

class ExpansionsTest : public test::CatalogueFixture {
protected:
    ExpansionsTest()
    {
        // The records cover different ticket and price cases: 77 is an item in the catalogue, 0
        // means no ticket, 99 names an item that does not exist, and 1004 has neither key.
        Load({{"items.json", ExpansionItemsFile}, {"expansions.json", R"({
            "1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}}, "ticket": 77},
            "1002": {"id": 1002, "in_it": {"2": {"id": 2, "cnt": 5}, "1": {"id": 1, "cnt": 1500}}, "ticket": 0},
            "1003": {"id": 1003, "in_it": {"1": {"id": 1, "cnt": 4000}}, "ticket": 99},
            "1004": {"id": 1004}})"}});
    }

    static const Expansions& Catalogue() { return *Game::Static->Expansions; }
};

TEST_F(ExpansionsTest, PricesAndTicketsGoByExpansionNumber)
{
    struct Case {
        int Count;
        std::optional<Counts> Price;
        int Ticket;
    };
    // Number 3 finds 1003, but its ticket 99 has no item, so the result is null and is compared as
    // 0. Number 4 exists without in_it and gives an empty list, which differs from the nullopt of
    // 5, 0 and -1. Number 2 keeps the order of the file, item 2 before item 1.
    const Case cases[] = {
        {1, Counts{ItemCount(1, 500)}, 77},
        {2, Counts{ItemCount(2, 5), ItemCount(1, 1500)}, 0},
        {3, Counts{ItemCount(1, 4000)}, 0},
        {4, Counts{}, 0},
        {5, std::nullopt, 0},
        {0, std::nullopt, 0},
        {-1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        auto ticket = Catalogue().GetTicketByCount(c.Count);

        EXPECT_EQ(Catalogue().GetPriceByCount(c.Count), c.Price) << c.Count;
        EXPECT_EQ(ticket ? ticket->Id : 0, c.Ticket) << c.Count;
    }
    EXPECT_EQ(Catalogue().Get(1003)->Number(), 3);
}

TEST_F(ExpansionsTest, TheNextExpansionOnceAllAreBoughtHasNoPrice)
{
    int owned = static_cast<int>(Catalogue().All->size());

    EXPECT_EQ(Catalogue().GetPriceByCount(owned + 1), std::nullopt);
    EXPECT_EQ(Catalogue().GetTicketByCount(owned + 1), nullptr);
}

TEST_F(ExpansionsTest, AMergeTakesTheNewPricesAndKeepsTheRecords)
{
    auto held = Catalogue().Get(1001);

    // The record of 1001 is rewritten in place: its price goes from 500 to 700, and ticket 77
    // becomes 0, so the lookup gives null.
    Load({{"expansions.json", R"({"1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 700}}, "ticket": 0},
        "1005": {"id": 1005, "in_it": {"1": {"id": 1, "cnt": 9000}}}})"}});

    EXPECT_EQ(Catalogue().Get(1001), held);
    EXPECT_EQ(held->InItems, Counts{ItemCount(1, 700)});
    EXPECT_EQ(Catalogue().GetPriceByCount(1), Counts{ItemCount(1, 700)});
    EXPECT_EQ(Catalogue().GetTicketByCount(1), nullptr);
    EXPECT_EQ(Catalogue().GetPriceByCount(2), std::nullopt) << "gone from the newer file";
    EXPECT_EQ(Catalogue().GetPriceByCount(5), Counts{ItemCount(1, 9000)});
}

TEST_F(ExpansionsTest, TheSampleExpansionsLoad)
{
    Game::Static->LoadWithCrc(*test::SamplePart());

    EXPECT_EQ(Catalogue().GetPriceByCount(2), (Counts{ItemCount(1, 1500), ItemCount(2, 5)}));
    EXPECT_EQ(Catalogue().GetPriceByCount(3), std::nullopt);
}

} // namespace
