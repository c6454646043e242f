// The stall, the teletype, the grill bar and the bank packs played against the
// development server: the started game holds the sample player's sections,
// goods are put up and bought from the sample seller's stall (once), the
// teletype lists what the sample stalls still sell, and the packs and orders pay
// through the answers.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "User/AllUsers.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/Market/UserTeletype.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two tests play the economy through the user model, with no windows involved, and compare item
// balances before and after each deal. Both begin by loading the start scene and waiting until the
// farm is ready, since the user's sections are read straight after. Deals that go through the
// server return promises, which are polled until they settle before a balance is checked. Balances
// are compared with a count taken earlier in the same test, so the sample player's starting
// amounts need not be known.
constexpr int ROAD_COINS = 1;
constexpr int ROAD_WHEAT = 10;

class MarketRoadTest : public GameStartFixture {
protected:
    MarketRoadTest() : GameStartFixture("market-road") {}

    // Reads the live count at each call, so a test keeps an earlier result in a local to compare
    // against.
    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    void Start()
    {
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
        ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    }
};

TEST_F(MarketRoadTest, GoodsAreSoldAndBoughtFromAnotherStallOnce)
{
    Start();
    UserMarket& own = *Game::User->Market;
    ASSERT_EQ(own.Slots.size(), 4u) << "the sample player's stall";
    EXPECT_TRUE(own.CanGetRevard()) << "slot 2 was sold";
    const int wheat = Held(ROAD_WHEAT);
    // The promise must be resolved as soon as the call returns, without a wait, and the two wheat
    // leave the player's stock at once.
    ASSERT_TRUE(own.GetSlotById(3)->SellItems(ItemCountPrice(ItemCount(ROAD_WHEAT, 2), 9), false, false).IsResolved());
    EXPECT_EQ(Held(ROAD_WHEAT), wheat - 2);

    // This pointer is kept for the whole test, as the teletype's first advert is later compared
    // with it by identity.
    const std::shared_ptr<UserData> seller = Game::AllUsers->CreateUser(std::string("sample_seller"), true);
    const auto loaded = seller->LoadMarket();
    ASSERT_TRUE(RunUntil([&] { return loaded.IsResolved(); }));
    ASSERT_NE(seller->Market, nullptr);
    UserMarket& stall = *seller->Market;
    ASSERT_EQ(stall.Slots.size(), 4u);
    EXPECT_TRUE(stall.HasItemsForSale());
    EXPECT_FALSE(stall.CanGetRevard());

    const int coins = Held(ROAD_COINS);
    const auto bought = stall.BuyItems(*stall.GetSlotById(1));
    // Waiting for "not pending" rather than "resolved" lets a rejection end the wait too, and the
    // next assertion then reports it.
    ASSERT_TRUE(RunUntil([&] { return !bought.IsPending(); }));
    ASSERT_TRUE(bought.IsResolved());
    EXPECT_EQ(Held(ROAD_COINS), coins - 20);
    // The baseline predates the sale: two wheat went out and five came in, so the balance is three
    // above it, for 20 coins.
    EXPECT_EQ(Held(ROAD_WHEAT), wheat + 3);
    EXPECT_TRUE(stall.GetSlotById(1)->IsSold());

    const auto again = stall.BuyItems(*stall.GetSlotById(1));
    ASSERT_TRUE(RunUntil([&] { return !again.IsPending(); }));
    EXPECT_TRUE(again.IsRejected()) << "sold already";
    // The refused purchase leaves the coins where the first one put them, 20 below the baseline.
    EXPECT_EQ(Held(ROAD_COINS), coins - 20);

    const auto refreshed = Game::User->Teletype->Refresh(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !refreshed.IsPending(); }));
    ASSERT_TRUE(refreshed.IsResolved());
    ASSERT_EQ(Game::User->Teletype->Ads.size(), 3u) << "what the sample sellers still sell";
    EXPECT_EQ(Game::User->Teletype->Ads[0].User, seller) << "the cached seller";
    EXPECT_GT(Game::User->Teletype->RefreshTimeLeft(), 3000);

    // The stall reference points into the seller's market, so its last use comes before this call,
    // which leaves that pointer null.
    seller->UnloadMarket();
    EXPECT_EQ(seller->Market, nullptr);
    EXPECT_FALSE(Game::IsSskError());
}

TEST_F(MarketRoadTest, TheGrillBarAndTheBankPayThroughTheirAnswers)
{
    Start();
    UserGrillBar& bar = *Game::User->GrillBar;
    ASSERT_EQ(bar.SlotCount(), 2);
    EXPECT_TRUE(bar.IsSlotOnCD(2));
    const int coins = Held(ROAD_COINS);
    const auto ordered = bar.RunSlotContract(1);
    ASSERT_TRUE(RunUntil([&] { return !ordered.IsPending(); }));
    ASSERT_TRUE(ordered.IsResolved());
    EXPECT_EQ(Held(ROAD_COINS), coins + 40);
    EXPECT_TRUE(bar.IsSlotOnCD(1));

    UserBankPacks& packs = *Game::User->BankPacks;
    ASSERT_EQ(packs.MoneyPacks.size(), 4u);
    ASSERT_NE(packs.GetById(2, true, false), nullptr);
    EXPECT_TRUE(packs.GetById(2, true, false)->IsFree()) << "a free pack waits";
    EXPECT_TRUE(packs.NeedAlarm(true)) << "the running crystals super offer, which the counter opens, has a free variant";
    std::optional<std::vector<ItemCount>> drops;
    bool taken = false;
    // The callback writes to locals by reference, so the test stays in this scope until the flag
    // is set. The flag is separate from the drops because an answer may carry none.
    packs.BuyBankPack(*packs.GetById(2, true, false), nullptr).Then([&](const std::optional<std::vector<ItemCount>>& items) {
        drops = items;
        taken = true;
    });
    ASSERT_TRUE(RunUntil([&] { return taken; }));
    EXPECT_EQ(drops, (std::vector<ItemCount>{ItemCount(ROAD_COINS, 50)}));
    // The baseline was taken before the grill order: 40 from the order and 50 from the pack make
    // 90. Adding the shown drop again would give 140.
    EXPECT_EQ(Held(ROAD_COINS), coins + 90) << "the drop is shown, not added twice";
    EXPECT_EQ(packs.GetById(2, true, false), nullptr) << "the free pack is gone";
    EXPECT_EQ(packs.MoneyPacks.size(), 3u);
}

} // namespace
