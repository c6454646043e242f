// A purchase of shop offers: the means checked first, the item payment spent,
// gained and sent, the real-money payments through the bank's store, the
// adverts, and what stands when a later payment fails.

#include "game/Static/Bank/BankFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Shop/BuyItemsTransaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using test::ScriptedStore;
using Offer = BuyItemsTransaction::Offer;

// Exercises BuyItemsTransaction from the builder to the settled promise, with windows and a store
// that wait for the test's answer. Offers are parsed from JSON records, the held items are set,
// and the purchase is then judged by its promise, the item counts, the pages asked for and the
// commands queued for the server. Purchases that settle at once go through Run, while those
// waiting for a window or the store are kept as promises and answered by the test.
class ShopWindows : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    // Keeps both callbacks and calls neither, so the purchase stays pending until the test calls
    // Buy or Cancel.
    void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy,
        std::function<void()> onCancel, bool /*closeAllOthers*/, bool /*needCloseWindow*/) override
    {
        Missing = missing;
        Buy = std::move(onBuy);
        Cancel = std::move(onCancel);
    }
    std::vector<BankPage> Banks;
    std::vector<ItemCount> Missing;
    std::function<void()> Buy;
    std::function<void()> Cancel;
};

class BuyItemsTransactionTest : public test::BankFixture {
protected:
    // Windows and Queued have their initialisers run before this body, so both can be handed out
    // here. The bank gets a single position, 40, which the real-money tests rely on.
    BuyItemsTransactionTest()
    {
        Game::Checks = std::make_shared<GameChecks>(Windows);
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->ToString()); });
        GiveBank(R"({"40": {"id": 40, "item": 2, "val": 100, "soc_val": 1.99}})");
    }

    // The subscription captures this and writes to Queued, so it ends before the members are
    // destroyed.
    ~BuyItemsTransactionTest() override
    {
        _queued.Dispose();
        Game::Checks.reset();
    }

    // Goes through the JSON mapping and the offer's own Update, so a record here has the fields of
    // a server record: it_in is the price, pos the bank position.
    static std::shared_ptr<ShopItemItem> OfferOf(const std::string& record)
    {
        auto offer = std::make_shared<ShopItemItem>();
        offer->Update(engine::json::FromJson<ServerShopItem>(engine::json::Value::parse(record)));
        return offer;
    }

    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }

    // Counts over the whole test, because Queued is not cleared; loops therefore subtract the
    // count taken before their purchase. The brackets keep a longer command that merely contains
    // this name from matching.
    int Sent(const std::string& command) const
    {
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(),
            [&](const std::string& text) { return text.find("[" + command + "]") != std::string::npos; }));
    }

    // Runs the purchase and tells how it ended.
    struct Outcome {
        // With both flags false the purchase has not settled yet.
        bool Resolved = false;
        bool Rejected = false;
        BuyItemsTransaction::Result Lists;
    };
    // The handlers hold references to the local outcome, so this suits only purchases that settle
    // before Done returns. A purchase that waits for an answer must be kept as a promise by the
    // test.
    static Outcome Run(BuyItemsTransaction::Builder builder)
    {
        Outcome outcome;
        builder.Buy().Done(
            [&](const BuyItemsTransaction::Result& lists) {
                outcome.Resolved = true;
                outcome.Lists = lists;
            },
            [&](const std::exception_ptr&) { outcome.Rejected = true; });
        return outcome;
    }

    std::shared_ptr<ShopWindows> Windows = std::make_shared<ShopWindows>();
    std::vector<std::string> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(BuyItemsTransactionTest, AShortCurrencyOpensTheBankAndRejectsBeforeAnythingIsSpent)
{
    struct Case {
        const char* Prices;
        std::map<int, int> Held;
        GameChecksWindows::BankPage Page;
    };
    // In the first case 30 crystals are asked and 20 held. In the second both currencies fall
    // short, 10 of 50 coins and 5 of 30 crystals, yet one page is expected.
    const Case cases[] = {
        {R"([{"id": 2, "cnt": 30}])", {{CRYSTALS, 20}}, GameChecksWindows::BankPage::Crystal},
        // Crystals are not asked for once the coins fall short.
        {R"([{"id": 1, "cnt": 50}, {"id": 2, "cnt": 30}])", {{COINS, 10}, {CRYSTALS, 5}},
            GameChecksWindows::BankPage::Money},
    };
    for (const Case& c : cases) {
        // The windows object is shared by the cases, so the page of the previous one has to go.
        Windows->Banks.clear();
        Hold(c.Held);
        auto offer = OfferOf(std::string(R"({"id": 11, "item": 4, "cnt": 1, "it_in": )") + c.Prices + "}");

        Outcome outcome = Run(BuyItemsTransaction::Builder::Of(offer));

        EXPECT_TRUE(outcome.Rejected) << c.Prices;
        EXPECT_EQ(Windows->Banks, (std::vector<GameChecksWindows::BankPage>{c.Page})) << c.Prices;
        // The lookup with at() throws on an absent key, so each case must list CRYSTALS among the
        // held items, even when coins are what falls short.
        EXPECT_EQ(Items().Get(CRYSTALS, 1), c.Held.at(CRYSTALS)) << c.Prices;
        EXPECT_EQ(Items().Get(EGG, 1), 0) << c.Prices;
    }
    EXPECT_EQ(Sent("itembuy"), 0);
}

TEST_F(BuyItemsTransactionTest, AnItemPaymentIsSpentGainedAndSentOnce)
{
    struct Case {
        bool AddItems;
        bool DecreaseItems;
        int Coins;
        int Eggs;
    };
    // The price follows fcnt, not cnt: 2.5 times 3 is 7.5, taken up to 8, where cnt would give 6.
    // So 100 coins become 92. The flags only govern the local counts; the result lists and the
    // sent command are the same in the three cases.
    const Case cases[] = {{true, true, 92, 6}, {false, true, 92, 0}, {true, false, 100, 6}};
    // 2.5 coins a purchase, bought 3 times, asks 8; each gives 2 eggs and 5 experience.
    auto eggs = OfferOf(R"({"id": 11, "item": 4, "cnt": 2, "it_in": [{"id": 1, "cnt": 2, "fcnt": 2.5}],
        "add_items": [{"id": 3, "cnt": 5}]})");
    for (const Case& c : cases) {
        Hold({{COINS, 100}, {EGG, 0}});
        const int sentBefore = Sent("itembuy");

        Outcome outcome = Run(
            BuyItemsTransaction::Builder::Of({Offer{eggs, 3}}).NeedAddItems(c.AddItems).NeedDecreaseItems(c.DecreaseItems));

        ASSERT_TRUE(outcome.Resolved);
        // The order matters in this comparison: the extra items from add_items come before the
        // offer's own item.
        EXPECT_EQ(outcome.Lists.first, (std::vector<ItemCount>{ItemCount(EXP, 15), ItemCount(EGG, 6)}));
        EXPECT_EQ(outcome.Lists.second, (std::vector<ItemCount>{ItemCount(COINS, 8)}));
        EXPECT_EQ(Items().Get(COINS, 1), c.Coins);
        EXPECT_EQ(Items().Get(EGG, 1), c.Eggs);
        EXPECT_EQ(Sent("itembuy") - sentBefore, 1);
    }
}

TEST_F(BuyItemsTransactionTest, MissingItemsWaitForTheResourcesWindow)
{
    // Two purchases of an offer that asks 3 eggs each, with 4 eggs held.
    auto shells = OfferOf(R"({"id": 15, "item": 5, "cnt": 1, "it_in": [{"id": 4, "cnt": 3}]})");
    for (const bool bought : {true, false}) {
        Hold({{EGG, 4}, {SHELL, 0}});
        const int sentBefore = Sent("itembuy");

        engine::Promise<BuyItemsTransaction::Result> purchase =
            BuyItemsTransaction::Builder::Of({Offer{shells, 2}}).Buy();
        ASSERT_TRUE(purchase.IsPending());
        // The window is told the shortfall, not the price: 2 times 3 is 6 eggs, less the 4 held,
        // leaves 2.
        EXPECT_EQ(Windows->Missing, (std::vector<ItemCount>{ItemCount(EGG, 2)}));
        if (bought) {
            // Stands for the player getting the 2 missing eggs before the window reports back. The
            // purchase then spends 6 and leaves 0; after a cancel the 4 eggs are untouched.
            Hold({{EGG, 6}});
            Windows->Buy();
        } else {
            Windows->Cancel();
        }
        // The window's second answer must not settle the purchase again.
        Windows->Cancel();

        EXPECT_EQ(purchase.IsResolved(), bought);
        EXPECT_EQ(Items().Get(EGG, 1), bought ? 0 : 4);
        EXPECT_EQ(Items().Get(SHELL, 1), bought ? 2 : 0);
        EXPECT_EQ(Sent("itembuy") - sentBefore, bought ? 1 : 0);
    }
}

// The item payment is made first and is final: 10 coins become 0 and one egg arrives before the
// store has answered. A failed or cancelled store payment rejects the purchase but gives no coins
// back.
TEST_F(BuyItemsTransactionTest, ARealMoneyPaymentAddsToTheResultOnlyAndItsFailureKeepsTheItemPayment)
{
    struct Case {
        ScriptedStore::Answer Answer;
        bool Resolved;
    };
    const Case cases[] = {
        {ScriptedStore::Answer::Success, true},
        {ScriptedStore::Answer::Failure, false},
        {ScriptedStore::Answer::Cancel, false},
    };
    auto eggs = OfferOf(R"({"id": 11, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 10}]})");
    auto crystals = OfferOf(R"({"id": 12, "item": 2, "cnt": 100, "pos": 40})");
    for (const Case& c : cases) {
        Hold({{COINS, 10}, {EGG, 0}, {CRYSTALS, 0}});
        const int sentBefore = Sent("itembuy");

        engine::Promise<BuyItemsTransaction::Result> purchase =
            BuyItemsTransaction::Builder::Of({Offer{eggs, 1}, Offer{crystals, 1}}).Buy();
        ASSERT_TRUE(purchase.IsPending());
        // The bank position 40 is what yields this product id. The loop buys three times, so the
        // newest request is the one to look at.
        EXPECT_EQ(Store->Purchases.back().ProductId, "ga_40");
        Store->Reply(c.Answer);

        EXPECT_EQ(purchase.IsResolved(), c.Resolved);
        EXPECT_EQ(purchase.IsRejected(), !c.Resolved);
        EXPECT_EQ(Items().Get(COINS, 1), 0) << "the item payment stands";
        EXPECT_EQ(Items().Get(EGG, 1), 1);
        EXPECT_EQ(Items().Get(CRYSTALS, 1), 0) << "the payment's own answer brings the crystals";
        EXPECT_EQ(Sent("itembuy") - sentBefore, 1);
        // Only a resolved purchase has a result to read. It names the 100 crystals although the
        // held count is still 0.
        if (c.Resolved) {
            EXPECT_EQ(purchase.Result().first, (std::vector<ItemCount>{ItemCount(EGG, 1), ItemCount(CRYSTALS, 100)}));
        }
    }
    // Checked after a success, a failure and a cancel, so none of these answers may leave the bank
    // locked.
    EXPECT_FALSE(BankLocked());
}

TEST_F(BuyItemsTransactionTest, AnOfferWithoutItsBankPositionFailsThePurchase)
{
    // The bank of this fixture knows position 40 only, so 99 leads nowhere and the store must not
    // be asked.
    auto unknown = OfferOf(R"({"id": 13, "item": 2, "cnt": 100, "pos": 99})");

    EXPECT_TRUE(Run(BuyItemsTransaction::Builder::Of(unknown)).Rejected);
    EXPECT_TRUE(Store->Purchases.empty());
}

TEST_F(BuyItemsTransactionTest, AnAdvertThatCannotShowIsSkippedAndThePurchaseResolvesEmpty)
{
    // The offer has no price, so the advert is its only payment. Skipping it still resolves the
    // purchase, but grants no egg and sends no command, which is why callers cannot take a
    // resolved promise as proof of a gain.
    auto advert = OfferOf(R"({"id": 14, "item": 4, "cnt": 1, "advert_id": 3})");

    Outcome outcome = Run(BuyItemsTransaction::Builder::Of(advert));

    ASSERT_TRUE(outcome.Resolved);
    EXPECT_TRUE(outcome.Lists.first.empty());
    EXPECT_TRUE(outcome.Lists.second.empty());
    EXPECT_EQ(Sent("itembuy"), 0);
    EXPECT_EQ(Items().Get(EGG, 1), 0);
}

TEST_F(BuyItemsTransactionTest, ACountWithoutAnOfferIsRefused)
{
    // The exception comes from Of itself, while the builder is being made; no promise is involved.
    EXPECT_THROW(BuyItemsTransaction::Builder::Of({Offer{nullptr, 1}}), std::invalid_argument);
}

} // namespace
