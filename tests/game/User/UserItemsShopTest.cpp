// The inventory's purchases from the player's shop: crystal prices by the
// first and by the full price, offers bought for crystals or for coins, their
// extra items, and the refusals that spend and send nothing.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemCount.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Shop/UserShop.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Buys from a small shop built in JSON and checks prices, counts held and the operations queued
// for the server. The fixture loads two levels and three offers, puts a recording window behind
// the game's checks, and stores every queued operation as JSON. Tests set the counts with Hold,
// call the inventory, then read Held and Queued. Offer 11 has two price entries, both in crystals,
// which is what separates the first price (3) from the full price (5).
constexpr int EGGS_FOR_CRYSTALS = 11; // 10 eggs for 3 + 2 crystals, with 1 experience extra
constexpr int SHELLS_FOR_COINS = 12;  // 1 shell for 7 coins and 1 crystal

// Stands in for the real windows: a bank page that would open is recorded instead, in order.
class BankPages : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Opened.push_back(page); }
    std::vector<BankPage> Opened;
};

class UserItemsShopTest : public test::PlayerFixture {
protected:
    // The order matters: the levels are loaded before the player is given level 1, and the shop
    // exists before its section is applied.
    UserItemsShopTest()
    {
        Load({{"levels.json", R"({"1": {"id": 1, "exp": 100, "k": 4}, "2": {"id": 2, "exp": 200, "k": 4}})"}});
        // Gives eggs a worth in experience; the trading test relies on 30 per egg.
        Game::Static->Items->Get(EGG)->SellExpCount = 30;
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::User->Shop = std::make_shared<UserShop>();
        // Offer 13 sells coins for crystals, which is how a price in coins can be turned into
        // crystals. Energy has no offer at all, so the tests use it as the item that cannot be
        // bought.
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "11": {"id": 11, "item": 4, "cnt": 10, "it_in": [{"id": 2, "cnt": 3}, {"id": 2, "cnt": 2}],
                "add_items": [{"id": 3, "cnt": 1}]},
            "12": {"id": 12, "item": 5, "cnt": 1, "it_in": [{"id": 1, "cnt": 7}, {"id": 2, "cnt": 1}]},
            "13": {"id": 13, "item": 1, "cnt": 1, "it_in": [{"id": 2, "cnt": 1}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // Each operation is written to JSON as it is added, so the record shows its state at that
        // moment.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
    }
    ~UserItemsShopTest() override
    {
        // The handler captures this fixture, so it is disconnected before the members it writes to
        // are destroyed.
        _queued.Dispose();
        Game::Checks.reset();
    }

    static std::shared_ptr<ShopItemItem> Offer(int id)
    {
        // The cast gives null when the offer is not a ShopItemItem.
        return std::dynamic_pointer_cast<ShopItemItem>(Game::User->Shop->Get(id));
    }
    // Sets the listed counts and leaves the others as they were, so a test has to list every item
    // it relies on, zeros included.
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }
    static int Held(int id) { return Items().Get(id, 1); }

    std::shared_ptr<BankPages> Windows = std::make_shared<BankPages>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(UserItemsShopTest, CrystalPricesByTheFirstAndByEveryPriceEntry)
{
    const UserItems::ShopItems twoEggOffers{{Offer(EGGS_FOR_CRYSTALS), 2}};

    // Two offers at the first entry's 3 crystals make 6; with both entries they make 2 * (3 + 2) =
    // 10.
    EXPECT_EQ(Items().GetTotalMoney2(twoEggOffers), 6);
    EXPECT_EQ(Items().GetTotalMoney2Full(twoEggOffers), 10);
    // Coins cost a crystal for every 4 coins, rounded up.
    EXPECT_EQ(Items().GetTotalMoney2Full(ItemCount(COINS, 9)), 3);
    EXPECT_EQ(Items().GetTotalMoney2({ItemCount(COINS, 9)}, false), 0);
    // The first price entry is a price per piece.
    EXPECT_EQ(Items().GetMoney2Price(ItemCount(EGG, 5)), ItemCount(CRYSTALS, 15));
    // The shell has an offer and comes first, so the -1 has to replace a sum already begun.
    EXPECT_EQ(Items().GetTotalMoney2Full({ItemCount(SHELL, 1), ItemCount(ENERGY, 1)}), -1)
        << "an item without an offer has no price, whatever came before";

    const auto offers = Items().GetTotalShopItems({ItemCount(EGG, 25)});
    ASSERT_TRUE(offers.has_value());
    // Stops the test here if the list is empty, since front() needs an element.
    ASSERT_EQ(offers->size(), 1U);
    EXPECT_EQ(offers->front().ShopItem, Offer(EGGS_FOR_CRYSTALS));
    EXPECT_EQ(offers->front().Count, 3) << "25 eggs take three offers of 10";
    EXPECT_FALSE(Items().GetTotalShopItems({ItemCount(ENERGY, 1)}).has_value());
}

TEST_F(UserItemsShopTest, BuyingAtTheFullPricePaysEveryPriceEntryInCrystalsOrInItems)
{
    struct Case {
        std::string Name;
        UserItems::ShopItems Offers;
        std::map<int, int> Held;
        bool Bought;
        // Checked for refused purchases too, where it equals Held and so proves that nothing was
        // partly spent.
        std::map<int, int> After;
    };
    // Two of offer 11 cost 2 * 5 = 10 crystals, so 9 is one short. Two of offer 12 cost 14 coins
    // and 2 crystals. The experience extra comes to 10 for two egg offers: its count of 1 times
    // the offer's 10 pieces, not multiplied again by the two offers.
    const std::vector<Case> cases = {
        {"crystals for every entry", {{Offer(EGGS_FOR_CRYSTALS), 2}}, {{CRYSTALS, 10}, {EGG, 0}, {EXP, 0}}, true,
            {{CRYSTALS, 0}, {EGG, 20}, {EXP, 10}}},
        {"coins and a crystal", {{Offer(SHELLS_FOR_COINS), 2}}, {{COINS, 14}, {CRYSTALS, 2}, {SHELL, 0}}, true,
            {{COINS, 0}, {CRYSTALS, 0}, {SHELL, 2}}},
        {"a crystal short", {{Offer(EGGS_FOR_CRYSTALS), 2}}, {{CRYSTALS, 9}, {EGG, 0}}, false,
            {{CRYSTALS, 9}, {EGG, 0}}},
        {"a coin short", {{Offer(SHELLS_FOR_COINS), 2}}, {{COINS, 13}, {CRYSTALS, 2}, {SHELL, 0}}, false,
            {{COINS, 13}, {CRYSTALS, 2}, {SHELL, 0}}},
    };
    for (const Case& c : cases) {
        Hold(c.Held);
        Queued.clear();

        EXPECT_EQ(Items().BuyItemsForFullPrice(c.Offers, 1), c.Bought) << c.Name;

        for (const auto& [id, count] : c.After) {
            EXPECT_EQ(Held(id), count) << c.Name << ", item " << id;
        }
        // Must hold before Queued[0] is read below.
        ASSERT_EQ(Queued.size(), c.Bought ? 1U : 0U) << c.Name;
        if (c.Bought) {
            EXPECT_EQ(Queued[0]["action"], "itembuy");
            // Both offers travel in one operation, as a count of 2.
            EXPECT_EQ(Queued[0]["buys"][0]["cnt"], 2) << c.Name;
        }
    }
    // Opened gathers pages over the whole loop, so a single entry also shows that the case short
    // of a coin opened no page.
    EXPECT_EQ(Windows->Opened, std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Crystal})
        << "a price of crystals alone opens the bank when short";
}

TEST_F(UserItemsShopTest, BuyingByTheFirstPriceAddsTheExtraItemsByTheOffersUnit)
{
    // Six crystals cover two offers at the first price of 3; the full price would need 10.
    Hold({{CRYSTALS, 6}, {EGG, 0}, {EXP, 0}});
    int completed = 0;
    int failed = 0;

    EXPECT_TRUE(Items().BuyItems(UserItems::ShopItems{{Offer(EGGS_FOR_CRYSTALS), 2}}, 1, -1,
        [&completed] { ++completed; }, [&failed] { ++failed; }));

    EXPECT_EQ(Held(CRYSTALS), 0);
    EXPECT_EQ(Held(EGG), 20);
    EXPECT_EQ(Held(EXP), 10);
    // The callback has already run when BuyItems returns.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Queued.size(), 1U);

    // No crystals are left, so even one offer is refused and the failure callback runs.
    EXPECT_FALSE(Items().BuyItems(UserItems::ShopItems{{Offer(EGGS_FOR_CRYSTALS), 1}}, 1, -1,
        [&completed] { ++completed; }, [&failed] { ++failed; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Queued.size(), 1U) << "a refused purchase sends nothing";
}

TEST_F(UserItemsShopTest, MissingItemsAreBoughtInWholeOffersOrNotAtAll)
{
    // Nine crystals are exactly three egg offers at the first price, which the last purchase
    // needs.
    Hold({{CRYSTALS, 9}, {EGG, 0}});

    // The eggs alone could be bought, but one item without an offer refuses the whole list.
    EXPECT_FALSE(Items().BuyItemsFromShopItem({ItemCount(EGG, 5), ItemCount(ENERGY, 1)}));
    EXPECT_FALSE(Items().CanBuyItems({ItemCount(ENERGY, 1)})) << "no offer, no price";
    EXPECT_FALSE(Items().BuyItemsFromShopItem({})) << "nothing missing is nothing bought";
    EXPECT_FALSE(Items().BuyItemsForFullPrice(UserItems::ShopItems{}, 1));
    EXPECT_TRUE(Queued.empty());

    // Three eggs still take a whole offer, at 3 crystals. The check spends nothing: the purchase
    // after it needs all nine.
    EXPECT_TRUE(Items().CanBuyItems({ItemCount(EGG, 3)}));
    EXPECT_TRUE(Items().BuyItemsFromShopItem({ItemCount(EGG, 25)}));
    // Three whole offers bring 30 eggs for the 25 asked; the surplus is kept.
    EXPECT_EQ(Held(EGG), 30);
    EXPECT_EQ(Held(CRYSTALS), 0);
}

TEST_F(UserItemsShopTest, ItemsTradedForExperienceMayMoveThePlayerUp)
{
    Hold({{EGG, 5}, {EXP, 50}});

    Items().ExchangeItemForExp(ItemCount(EGG, 6), {});
    Items().ExchangeItemForExp(ItemCount(SHELL, 1), {});
    Items().ExchangeItemForExp(ItemCount(EGG, 0), {});
    Items().ExchangeItemForExp(ItemCount(EGG, -3), {});
    EXPECT_TRUE(Queued.empty()) << "more than held, none, or an item worth no experience, trades nothing";
    EXPECT_EQ(Held(EXP), 50);

    // Two eggs give 2 * 30 = 60 experience, and 50 + 60 = 110 completes level 1, which takes 100.
    Items().ExchangeItemForExp(ItemCount(EGG, 2), {});
    EXPECT_EQ(Held(EGG), 3);
    EXPECT_EQ(Game::User->Level->Id, 2);
    EXPECT_EQ(Held(EXP), 10) << "60 experience over the level's 100 leaves 10";
    ASSERT_FALSE(Queued.empty());
    // Looks at the first operation alone, as the level-up may queue more after it.
    EXPECT_EQ(Queued[0]["action"], "to_exp") << "the trade is sent before the level-up it brings";
}

} // namespace
