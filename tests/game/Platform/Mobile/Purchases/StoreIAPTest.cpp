// The store adapter over the scripted purchasing service: its start, the
// readiness a purchase waits for, the product fetch and its retries, the
// catalogue refresh, and a purchase from the tap to the server's answer.

#include "game/Platform/Mobile/Purchases/StoreFixture.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Most tests drive Store through the scripted Controller, which answers within the call unless
// told to stay silent or hold an order. Without StartInitialize the store remains unstarted until
// something asks for it.
class StoreIAPTest : public test::StoreFixture {
protected:
    void Buy(int position, int& completed, int& failed) { BuyThrough(*Store, position, completed, failed); }
    // The answer to the behaviour logs' batch, then the payment's own.
    void AnswerPayment(const std::string& answer)
    {
        _server.Push({200, "{}"});
        _server.Push({200, answer});
    }
};

TEST_F(StoreIAPTest, TheStartConnectsFetchesEachCatalogueProductOnceAndThenThePurchases)
{
    // A second catalogue entry with the same key must not lead to a second ga_101 in the fetch.
    UserBank::BankItems.push_back(Catalogued("101", 7));

    EXPECT_TRUE(Store->StartInitialize().IsResolved());

    // The order matters: products are asked for once connected, and earlier purchases once their
    // products are known.
    EXPECT_EQ(Controller->Calls, (Strings{"Connect", "FetchProducts ga_101,ga_102", "FetchPurchases"}));
    EXPECT_TRUE(Store->IsInitedAndRefreshed());
    ASSERT_NE(Store->GetProduct("ga_101"), nullptr);
    EXPECT_EQ(Store->GetProduct("ga_101"), Store->GetProduct("ga_101")) << "one wrapper per product";
    EXPECT_EQ(Store->GetProduct("ga_101")->Price(), "$4.99");
}

TEST_F(StoreIAPTest, AStartWhileOneRunsDoesNothingMore)
{
    // A silent controller never answers the connection, so the first start is still running when
    // the second is asked for.
    Controller->Connecting = FakeStoreController::ConnectAnswer::Silent;

    Store->StartInitialize();
    Store->StartInitialize();

    EXPECT_EQ(CallsOf("Connect").size(), 1U);
}

TEST_F(StoreIAPTest, AFailedStartIsTriedAgainASecondLater)
{
    Controller->Connecting = FakeStoreController::ConnectAnswer::Throws;
    Store->StartInitialize();
    // The controller's answer is changed before time moves on, so the retry meets a working
    // connection. The checks at 0.9 s and 1.1 s enclose the retry at 1 s.
    Controller->Connecting = FakeStoreController::ConnectAnswer::Connected;

    Wait(0.9f);
    EXPECT_EQ(CallsOf("Connect").size(), 1U);
    Wait(0.2f);

    EXPECT_EQ(CallsOf("Connect").size(), 2U);
    EXPECT_TRUE(Store->IsInited());
}

TEST_F(StoreIAPTest, TheWaitForTheStoreEndsAfterThePlayersTimeLimit)
{
    struct Case {
        const char* Name;
        std::optional<int> Setting;
        float StillWaiting;
        std::optional<float> RejectedBy;
    };
    // A missing setting and 0 both mean three seconds, a positive value is the limit in seconds,
    // and a negative one sets no limit, shown here by 20 s of waiting.
    const Case cases[] = {
        {"no setting", std::nullopt, 2.9f, 3.1f},
        {"zero", 0, 2.9f, 3.1f},
        {"five seconds", 5, 4.9f, 5.1f},
        {"negative", -1, 20.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<StoreIAP>([this] { return Controller; });
        Controller->Connecting = FakeStoreController::ConnectAnswer::Silent;
        // Fresh settings keep the limit of the case before from reaching this one.
        Game::User->Settings = std::make_shared<UserSettings>();
        if (c.Setting) {
            Game::User->Settings->Set("payment_init_time", *c.Setting, false);
        }
        store->StartInitialize();
        engine::Promise<void> ready = store->OnInitedAndRefreshed();

        Wait(c.StillWaiting);
        EXPECT_TRUE(ready.IsPending()) << c.Name;
        if (c.RejectedBy) {
            // Only the rest is waited: 3.1 less the 2.9 already passed, so the rejection falls
            // within 0.2 s around the limit.
            Wait(*c.RejectedBy - c.StillWaiting);
            EXPECT_TRUE(ready.IsRejected()) << c.Name;
        }
    }
}

TEST_F(StoreIAPTest, AFetchRetriesOnlyTheMissingProductsAndFailsAfterTheFifthAttempt)
{
    // A count of -1 keeps the product missing in every fetch; a positive count, such as 1, makes
    // it missing that many times.
    Controller->MissingFetches["ga_102"] = -1;
    Store->StartInitialize();
    float now = 0;
    // Takes moments counted from the start and waits just the difference, so the checks do not add
    // up their own waits.
    auto until = [this, &now](float moment) {
        Wait(moment - now);
        now = moment;
    };
    // The retries come 1, 2, 5 and 10 seconds after the attempt before.
    const float retries[] = {1, 3, 8, 18};
    // The first attempt has already been made by the start, without a wait.
    std::size_t attempts = 1;
    for (float retry : retries) {
        until(retry - 0.1f);
        EXPECT_EQ(CallsOf("FetchProducts").size(), attempts) << "no retry before " << retry << " s";
        until(retry + 0.1f);
        EXPECT_EQ(CallsOf("FetchProducts").size(), ++attempts) << "the retry at " << retry << " s";
    }

    // ga_101 arrived with the first attempt and is not asked for again.
    EXPECT_EQ(CallsOf("FetchProducts"), (Strings{"FetchProducts ga_101,ga_102", "FetchProducts ga_102",
                                            "FetchProducts ga_102", "FetchProducts ga_102", "FetchProducts ga_102"}));
    EXPECT_FALSE(Store->IsInited());
    // The failure is logged at the fifth answer, around 18 s, with no further wait after it.
    EXPECT_EQ(LinesWith("IAP init Failed: Initial product fetch failed: Product fetch [initial] failed after 5 attempts."), 1)
        << "the fifth answer ends the fetch";
}

TEST_F(StoreIAPTest, ProductsThatAppearDuringARetryWaitEndTheFetchWithoutAnotherAttempt)
{
    Controller->MissingFetches["ga_102"] = -1;
    Store->StartInitialize();
    // The product turns up during the one-second wait. The retry looks at what is missing before
    // it fetches, finds nothing and completes the start.
    Controller->AddProduct({"ga_102", ProductType::Consumable});

    Wait(1.1f);

    EXPECT_EQ(CallsOf("FetchProducts").size(), 1U);
    EXPECT_TRUE(Store->IsInited());
}

TEST_F(StoreIAPTest, ARefreshOfACompleteCatalogueFetchesNothing)
{
    Store->StartInitialize();

    EXPECT_TRUE(Store->RefreshProducts().IsResolved());
    EXPECT_EQ(CallsOf("FetchProducts").size(), 1U) << "only the start's";
}

TEST_F(StoreIAPTest, ARefreshJoinsTheRunningOneAndIsPassedAgainASecondAfterItFetched)
{
    Store->StartInitialize();
    UserBank::BankItems.push_back(Catalogued("103", 3));
    // Missing once, so the first fetch of the refresh fails and the retry a second later succeeds.
    Controller->MissingFetches["ga_103"] = 1;
    Strings inited;
    const EventController::EventDelegate<GameEvents::SomeProductInintedEvent> listener(
        &inited, [&inited](const GameEvents::SomeProductInintedEvent& event) { inited.push_back(event.ProductId); });
    EventController::AddListener(listener);

    engine::Promise<void> first = Store->RefreshProducts();
    engine::Promise<void> joined = Store->RefreshProducts();
    EXPECT_EQ(first.Id(), joined.Id());
    // The start is complete, but a running refresh makes the store not ready, which holds back
    // purchases as well.
    EXPECT_FALSE(Store->IsInitedAndRefreshed());
    Wait(1.1f);

    EXPECT_TRUE(first.IsResolved());
    EXPECT_EQ(CallsOf("FetchProducts"), (Strings{"FetchProducts ga_101,ga_102", "FetchProducts ga_103", "FetchProducts ga_103"}));
    // The event names just the product that became available, not those known since the start.
    EXPECT_EQ(inited, Strings{"ga_103"});
    EXPECT_EQ(LinesWith("catalog is complete"), 0);
    // The refresh fetched at 1 s, so a second pass follows at 2 s. It finds the catalogue complete
    // and logs that without fetching, hence still three fetches, the start's included.
    Wait(1.0f);
    EXPECT_EQ(LinesWith("catalog is complete"), 1) << "the second pass";
    EXPECT_EQ(CallsOf("FetchProducts").size(), 3U);
    // The listener refers to a local list, so it must be removed before the test returns.
    EventController::RemoveListener(listener);
}

TEST_F(StoreIAPTest, AProductTheStoreNeverFetchesRejectsTheRefreshAndNoPurchaseStartsMeanwhile)
{
    Store->StartInitialize();
    UserBank::BankItems.push_back(Catalogued("103", 3));
    Controller->MissingFetches["ga_103"] = -1;
    engine::Promise<void> refresh = Store->RefreshProducts();
    // Attempts fall at 0, 1, 3, 8 and 18 s, so at 18.5 s the fifth has failed and the refresh is
    // rejected.
    Wait(18.5f);
    ASSERT_TRUE(refresh.IsRejected());
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);
    Wait(1);

    // A rejected refresh does not count as done, so even ga_101, which the store knows, cannot be
    // bought, and neither callback runs.
    EXPECT_FALSE(Store->IsInitedAndRefreshed());
    EXPECT_TRUE(CallsOf("PurchaseProduct").empty());
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(StoreIAPTest, APurchaseIsSentWithItsReceiptAndFinishedAtTheStoreOnceTheServerCreditsIt)
{
    Store->StartInitialize();
    AnswerPayment(R"({"payment": [{"id": 1, "cnt": 100}], "payment_pos": [101]})");
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);
    ASSERT_TRUE(RunUntil([&] { return completed + failed > 0; }, "the purchase's outcome"));

    EXPECT_EQ(completed, 1);
    ASSERT_EQ(Payments().size(), 1U);
    const engine::json::Value payment = Payments()[0];
    Strings keys;
    for (const auto& [key, value] : payment.items()) {
        // Fields without a value are left out, so the list shows what the Google Play form really
        // carries.
        if (!value.is_null()) {
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (Strings{"data", "pos", "product_info", "sign", "transaction_id", "userId"})) << payment.dump();
    EXPECT_EQ(payment["pos"], 101);
    EXPECT_EQ(payment["transaction_id"], "T1");
    // The signature is checked against the data as it was sent, so changing the text on the way
    // would break it.
    EXPECT_EQ(payment["sign"], FakeStoreController::Sign(payment["data"].get<std::string>()));
    EXPECT_EQ(payment["userId"], "");
    // Confirming closes the order at the store and comes once the server has credited it; T1 is
    // the order's transaction id.
    EXPECT_EQ(CallsOf("ConfirmPurchase"), Strings{"ConfirmPurchase T1"});
    EXPECT_TRUE(Store->NotProcessed.empty());
    EXPECT_EQ(Store->Handler->GetOriginalBankIdByProductIdReverse("ga_101"), 0) << "the answer removes the record";
}

TEST_F(StoreIAPTest, TheInputStaysLockedHalfASecondAfterATapWhileTheStoreIsNotReady)
{
    Controller->Connecting = FakeStoreController::ConnectAnswer::Silent;
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(AbstractStorePurchases::PAYMENT_LOCK_KEY));
    // The lock lasts half a second: still held at 0.4 s, released by 0.6 s, although the store is
    // still silent.
    Wait(0.4f);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(AbstractStorePurchases::PAYMENT_LOCK_KEY)) << "a second tap finds it locked";
    Wait(0.2f);

    EXPECT_FALSE(Game::Locker->IsLockedByKey(AbstractStorePurchases::PAYMENT_LOCK_KEY));
}

TEST_F(StoreIAPTest, AStoreThatIsNotReadyInTimeStartsNoPurchaseAndRunsNeitherAction)
{
    Controller->Connecting = FakeStoreController::ConnectAnswer::Silent;
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);
    // With no setting the wait ends after 3 s, so 3.5 s is past the limit.
    Wait(3.5f);

    EXPECT_TRUE(CallsOf("PurchaseProduct").empty());
    // Both counters stay 0, so a caller cannot rely on one of its callbacks always running.
    EXPECT_EQ(completed + failed, 0);
    EXPECT_EQ(Store->Handler->GetOriginalBankIdByProductIdReverse("ga_101"), 0) << "no position recorded";
    EXPECT_FALSE(Game::Locker->IsLocked());
}

TEST_F(StoreIAPTest, ALaterPurchaseOfTheSameProductTakesOverTheOutcome)
{
    Store->StartInitialize();
    // Held orders get no answer until Deliver is called, so both purchases are open at the same
    // time.
    Controller->Purchasing = FakeStoreController::PurchaseAnswer::Held;
    int firstCompleted = 0;
    int firstFailed = 0;
    int completed = 0;
    int failed = 0;
    Buy(101, firstCompleted, firstFailed);
    Buy(101, completed, failed);
    AnswerPayment("{}");

    // Delivers the later order. The callbacks are kept per product, so the second call has
    // replaced the first pair and the first counters stay at 0.
    Controller->Deliver(Controller->GetOrders().back());
    ASSERT_TRUE(RunUntil([&] { return completed + failed > 0; }, "the purchase's outcome"));

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(firstCompleted + firstFailed, 0);
}

TEST_F(StoreIAPTest, APendingOrderReportedTwiceIsCachedAndSentOnce)
{
    Store->StartInitialize();
    Controller->Purchasing = FakeStoreController::PurchaseAnswer::Held;
    int completed = 0;
    int failed = 0;
    Buy(101, completed, failed);
    // The order is kept so that the same one can be reported twice, as a store may do with an
    // order that is not yet confirmed.
    const IStoreListener::Order order = Controller->GetOrders().back();
    AnswerPayment("{}");

    Controller->Deliver(order);
    Controller->Deliver(order);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, "the purchase's outcome"));
    // Checks the leftover list once more after the outcome. The server's default answer would
    // accept another payment, so a repeat would show up as a second entry below.
    Store->CheckNotProcessed();
    Settle();

    EXPECT_EQ(LinesWith("Cache pending order"), 1);
    EXPECT_EQ(Payments().size(), 1U);
}

TEST_F(StoreIAPTest, AfterOneServerErrorLaterPurchasesStayPendingForTheRun)
{
    Store->StartInitialize();
    // The reply has status 200; it is the error in its body that makes this a refusal.
    AnswerPayment(R"({"error": "payment: no such bank position"})");
    int completed = 0;
    int failed = 0;
    Buy(101, completed, failed);
    ASSERT_TRUE(RunUntil([&] { return failed > 0; }, "the refusal"));

    Buy(102, completed, failed);
    Settle();

    // The store still takes the second purchase, but no payment is sent for it. Both products stay
    // in NotProcessed and neither order is confirmed, so the store keeps them open.
    EXPECT_EQ(CallsOf("PurchaseProduct"), (Strings{"PurchaseProduct ga_101", "PurchaseProduct ga_102"}));
    EXPECT_EQ(Payments().size(), 1U);
    EXPECT_EQ(Store->NotProcessed, (Strings{"ga_101", "ga_102"}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(CallsOf("ConfirmPurchase").empty());
}

TEST_F(StoreIAPTest, APurchaseTheStoreFailsRunsTheErrorActionAndForgetsThePosition)
{
    Store->StartInitialize();
    Controller->Purchasing = FakeStoreController::PurchaseAnswer::Failed;
    int completed = 0;
    int failed = 0;

    Buy(101, completed, failed);

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Store->Handler->GetOriginalBankIdByProductIdReverse("ga_101"), 0);
    // Gives a payment sent by mistake the time to appear before the check that there is none.
    Settle();
    EXPECT_TRUE(Payments().empty());
}

TEST_F(StoreIAPTest, WithoutAStoreProductsArePricedFromTheirTier)
{
    struct Case {
        const char* ProductId;
        const char* Price;
    };
    // The store is never started here. Tier 5 gives $4.99 and tier 2 gives $1.99, one cent below
    // the tier; a product outside the bank falls back to $0.99.
    const Case cases[] = {{"ga_101", "$4.99"}, {"ga_102", "$1.99"}, {"ga_999", "$0.99"}};
    for (const Case& c : cases) {
        const std::shared_ptr<IStoreProduct> product = Store->GetProduct(c.ProductId);
        ASSERT_NE(product, nullptr) << c.ProductId;
        EXPECT_EQ(product->Price(), c.Price) << c.ProductId;
        EXPECT_EQ(product->Currency(), "USD");
    }
}

TEST_F(StoreIAPTest, ARestoreNamesTheGivenProductsTheStoreHoldsAPurchaseOf)
{
    Store->StartInitialize();
    Controller->MakeOrder("ga_101", StoreOrder::Kind::Confirmed);
    Controller->MakeOrder("ga_102", StoreOrder::Kind::Failed);
    // Empty until the callback runs, so a restore that never answers cannot be mistaken for one
    // that found nothing.
    std::optional<Strings> restored;

    Store->RestorePayments({"ga_101", "ga_102"}).Then([&restored](const Strings& paid) { restored = paid; });

    // Both products have an order, but the failed one is not a purchase the player holds.
    EXPECT_EQ(restored, Strings{"ga_101"});
}

} // namespace
