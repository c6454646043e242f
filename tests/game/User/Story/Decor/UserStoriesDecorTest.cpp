/*
 * Feeds "story_decor" sections to a player's decor areas and checks the buy-all price, the sale
 * and the list of decors they leave. An update merges into the area already held, so successive
 * Apply calls in a test depend on their order. Purchases then lower the stored price, using the
 * area's sale and the bought decor's own cost. Which decors count as locked is decided through the
 * player's shop, which therefore has to be filled first.
 */
#include "game/User/PlayerFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Shop/UserShop.h"
#include "User/Story/Decor/UserStoriesDecor.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The JSON texts below spell this id out as the key "12", so both have to change together.
constexpr int DECOR_AREA = 12;

class UserStoriesDecorTest : public test::PlayerFixture {
protected:
    // A failed ASSERT_TRUE leaves only this helper, and the calling test runs on with the decors
    // it had before.
    void Apply(const std::string& storyDecor)
    {
        auto record = engine::json::FromText<ServerUser>(R"({"story_decor": )" + storyDecor + "}");
        ASSERT_TRUE(record.has_value());
        Decors.Update(*record);
    }

    UserDecorAreaProgress& Area() { return Decors[DECOR_AREA]; }

    UserStoriesDecor Decors;
};

TEST_F(UserStoriesDecorTest, BuyingOneDecorLowersTheBuyAllPriceByItsDiscountedPrice)
{
    // Left is the buy-all price in coins after the purchase; nullopt means that no price remains.
    struct Case {
        const char* Name;
        int Sale;
        int DecorCost;
        int DecorItem;
        std::optional<int> Left;
    };
    // The area price is 30 coins in each row. With 20% off, a decor of 7 costs 5.6, rounded to 6,
    // which leaves 24. Halves go to the even number: 2.5 becomes 2 and leaves 28, 3.5 becomes 4
    // and leaves 26. A decor paid in crystals leaves the coin price alone, and a price that
    // reaches 0 is removed.
    const std::vector<Case> cases{
        {"20% off 7: 5.6 rounds to 6", 20, 7, COINS, 24},
        {"50% off 5: 2.5 to even is 2", 50, 5, COINS, 28},
        {"50% off 7: 3.5 to even is 4", 50, 7, COINS, 26},
        {"another currency", 20, 7, CRYSTALS, 30},
        {"the last of the price", 0, 30, COINS, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The record carries the cost again, so the price is back at 30 before each purchase
        // although the area is shared by the rows.
        Apply(R"({"12": {"sale": )" + std::to_string(c.Sale) + R"(, "cost": {"id": 1, "cnt": 30},
            "dec": {"3": {"id": 3, "shop": {"id": 830, "cnt": 1}, "cost": {"id": )"
            + std::to_string(c.DecorItem) + R"(, "cnt": )" + std::to_string(c.DecorCost) + "}}}}}");
        Area().OnBuyDecor(Area()[3]);
        EXPECT_EQ(Area().AllDecorCost, c.Left ? std::optional<ItemCount>(ItemCount(COINS, *c.Left)) : std::nullopt);
    }
}

TEST_F(UserStoriesDecorTest, ABoughtDecorStillLowersThePriceAfterAnAnswerReplacedTheDecors)
{
    Apply(R"({"12": {"sale": 20, "cost": {"id": 1, "cnt": 30},
        "dec": {"3": {"id": 3, "shop": {"id": 830, "cnt": 1}, "cost": {"id": 1, "cnt": 7}}}}})");
    // A copy taken before the next answer drops decor 3 from the list. It still carries the cost
    // of 7, from which the purchase takes 6 off 30.
    const auto bought = Area()[3];
    Apply(R"({"12": {"dec": {"4": {"id": 4, "shop": {"id": 831, "cnt": 1}}}}})");

    Area().OnBuyDecor(bought);
    EXPECT_EQ(Area().AllDecorCost, ItemCount(COINS, 24));
    // Area()[3] is empty by now, so this call also checks that buying an absent decor is harmless
    // to the price.
    Area().OnBuyDecor(Area()[3]);
    EXPECT_EQ(Area().AllDecorCost, ItemCount(COINS, 24)) << "a decor that is gone lowers nothing";
}

TEST_F(UserStoriesDecorTest, AnAnswerKeepsWhatItDoesNotCarry)
{
    Apply(R"({"12": {"sale": 20, "cost": {"id": 1, "cnt": 30},
        "dec": {"3": {"id": 3, "shop": {"id": 830, "cnt": 1}}, "4": {"id": 4, "shop": {"id": 831, "cnt": 1}}}}})");
    // A sale of -1 and null for the other two fields count as not sent. They must not clear the
    // sale, the cost or the two decors.
    Apply(R"({"12": {"sale": -1, "cost": null, "dec": null}})");
    EXPECT_EQ(Area().AllDecorSale, 20.0f) << "\"sale\" -1 keeps the discount";
    Apply(R"({"12": {"cost": {"id": 1, "cnt": 30}}})");
    EXPECT_EQ(Area().AllDecorSale, 20.0f) << "no \"sale\" keeps the discount";
    EXPECT_EQ(Area().AllDecorCost, ItemCount(COINS, 30));
    EXPECT_EQ(Area().All().size(), 2U);

    Apply(R"({"12": {"sale": 0, "dec": {"4": {"id": 4, "shop": {"id": 831, "cnt": 1}}}}})");
    EXPECT_EQ(Area().AllDecorSale, 0.0f) << "\"sale\" 0 removes it";
    EXPECT_FALSE(Area()[3].has_value()) << "a new list replaces the old one";
    EXPECT_TRUE(Area()[4].has_value());
}

TEST_F(UserStoriesDecorTest, LockedDecorsAreThoseWhoseEntityEntryIsLocked)
{
    Game::User->Shop = std::make_shared<UserShop>();
    // Entry 830 has an entity and an unlock condition, 831 an entity without a condition, and 832
    // a condition but an item in place of an entity.
    auto shop = engine::json::FromText<UserShop::Section>(R"({
        "830": {"id": 830, "entity": 300, "unlock": {"island": 5}},
        "831": {"id": 831, "entity": 301},
        "832": {"id": 832, "item": 4, "cnt": 1, "unlock": {"island": 5}}})");
    ASSERT_TRUE(shop.has_value());
    Game::User->Shop->Update(&*shop);
    // Decors 1 to 3 point to those entries in turn and decor 4 to 899, which is not in the shop.
    // Only decor 1 has an entry that is both an entity and locked.
    Apply(R"({"12": {"dec": {"1": {"id": 1, "shop": {"id": 830, "cnt": 1}}, "2": {"id": 2, "shop": {"id": 831, "cnt": 1}},
        "3": {"id": 3, "shop": {"id": 832, "cnt": 1}}, "4": {"id": 4, "shop": {"id": 899, "cnt": 1}}}}})");

    EXPECT_EQ(Area()[3]->Shop.ShopItem(), nullptr) << "an item entry is not a decor's entry";
    EXPECT_EQ(Area()[4]->Shop.ShopItem(), nullptr) << "an entry the shop lacks";
    const auto locked = Area().GetAllLockedDecors();
    ASSERT_EQ(locked.size(), 1U) << "decors without an entity entry are left out";
    EXPECT_EQ(locked[0].Id, 1);
}

} // namespace
