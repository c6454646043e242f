// The player's bank: positions replaced by each "bank" section, the store
// products it learns, the lookups, the purchase through the store with its
// focus lock or through a web network's page, and the buy buttons.

#include "game/Static/Bank/BankFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"

#include "engine/core/LogRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;
using test::ScriptedStore;

// Coins (item 1) are sold by positions 3 and 4 and by offer position 5; 6 sells crystals.
constexpr const char* POSITIONS = R"({
    "3": {"id": 3, "item": 1, "val": 100, "soc_val": 2.99},
    "4": {"id": 4, "item": 1, "val": 50, "soc_val": 0.99},
    "5": {"id": 5, "item": 1, "val": 500, "soc_val": 0.49, "action": "spring_offer"},
    "6": {"id": 6, "item": 2, "val": 10, "soc_val": 0.99, "uni_pos": "crystals_small"},
    "7": {"id": 7, "item": 1, "val": 60, "soc_val": 0.99}})";

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
std::vector<int> Ids(const std::vector<std::shared_ptr<UserBankItem>>& positions)
{
    std::vector<int> ids;
    for (const auto& position : positions) {
        ids.push_back(position->Id);
    }
    return ids;
}

class UserBankTest : public test::BankFixture {
protected:
    // Records the bank's events and the caller's callbacks of every purchase.
    void Watch()
    {
        Bank().OnBuySuccess.Add([this](const UserBankItem& item) { Seen.push_back("success " + std::to_string(item.Id)); });
        Bank().OnBuyError.Add([this](const UserBankItem& item) { Seen.push_back("error " + std::to_string(item.Id)); });
    }

    void Buy(int id)
    {
        // GetById gives null for an unknown id and is dereferenced here unchecked, so the id must
        // be among the positions given before.
        Bank().Buy(*Bank().GetById(id), [this] { Seen.emplace_back("onComplete"); }, [this] { Seen.emplace_back("onError"); });
    }

    // Events and callbacks go into one list in the order they come, which lets a test check that
    // "success 4" is reported before "onComplete".
    std::vector<std::string> Seen;
};

TEST_F(UserBankTest, ABankSectionReplacesThePositionsWholeAndNoneKeepsThem)
{
    GiveBank(POSITIONS);
    ASSERT_EQ(Bank().All.size(), 5u);
    EXPECT_EQ(Bank().GetById(4)->Count, 50);
    EXPECT_FLOAT_EQ(Bank().GetById(3)->SnMoney(), 2.99f);

    // The section names position 9 alone, so the five held before must all go: a merge by id would
    // leave position 4 findable.
    GiveBank(R"({"9": {"id": 9, "val": 1}})");
    EXPECT_EQ(Bank().GetById(4), nullptr) << "a position missing from the section is gone";
    EXPECT_NE(Bank().GetById(9), nullptr);

    Bank().Update(engine::json::Value());
    EXPECT_NE(Bank().GetById(9), nullptr) << "an absent section changes nothing";
}

TEST_F(UserBankTest, ASectionThatDoesNotReadIsLoggedAndThrownAndKeepsThePositions)
{
    GiveBank(POSITIONS);
    // Three ways to be unreadable: an array in place of an object, a key that is not a number, and
    // a field of the wrong type. The whole section has to be read before the held positions are
    // replaced, or a failure halfway would leave a mix.
    for (const char* broken : {R"([1, 2])", R"({"x": {"id": 1}})", R"({"3": {"id": "three"}})"}) {
        LogRecorder log;
        EXPECT_THROW(GiveBank(broken), std::runtime_error) << broken;
        EXPECT_EQ(log.Count(LogLevel::Error, "[UserBank]"), 1u) << broken;
        EXPECT_EQ(Bank().All.size(), 5u) << broken;
    }
}

// Items sit after the bank in a record: a broken bank section must not keep them from applying.
TEST_F(UserBankTest, ARecordWithABrokenBankSectionStillAppliesItsOtherSections)
{
    GiveBank(POSITIONS);
    // The record itself reads although its bank is an array, so that shape fails later, when the
    // bank takes its section in Update.
    auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me"}, "bank": [1], "items": {"1": 40}})");
    ASSERT_TRUE(record);

    Game::User->Update(*record);

    EXPECT_EQ(Items().Get(COINS, 1), 40);
    EXPECT_EQ(Bank().All.size(), 5u);
}

TEST_F(UserBankTest, LookupsFindTheFirstMatchInMapOrder)
{
    GiveBank(POSITIONS);
    auto coins = Game::Static->Items->Get(COINS);

    EXPECT_EQ(Bank().GetByItem(*coins)->Id, 3);
    // The product id is the prefix "ga_" and the uni_pos of position 6, so "crystals_small"
    // becomes "ga_crystals_small". Without a uni_pos the id itself follows the prefix, as in
    // "ga_4".
    EXPECT_EQ(Bank().GetByProductId("ga_crystals_small")->Id, 6);
    EXPECT_EQ(Bank().GetByProductId("ga_6"), nullptr) << "the universal position replaces the id";
    EXPECT_EQ(Bank().GetById(42), nullptr);
    // Prices are 0.99 for 4, 0.99 for 7 and 2.99 for 3. The sort has to keep equal prices in their
    // former order, else 4 and 7 could swap. Position 5 would lead at 0.49, but its action marks
    // it as an offer.
    EXPECT_EQ(Ids(Bank().GetAllByItemId(COINS)), (std::vector<int>{4, 7, 3}))
        << "cheapest first, equal prices in map order, offer positions left out";
    EXPECT_TRUE(Bank().GetAllByItemId(EGG).empty());
}

TEST_F(UserBankTest, StorePositionsAreLearnedOnceAndReportOnlyWhenNew)
{
    const UserBank::MobilePositions first{{"pb1", BankItem{}}, {"pb2", BankItem{}}};
    EXPECT_TRUE(Bank().UpdateMobilePositionsToInit(&first));
    ASSERT_TRUE(UserBank::GetBankItemById("ga_pb1"));
    EXPECT_FALSE(UserBank::GetBankItemById("ga_pb1")->IsReal);

    EXPECT_FALSE(Bank().UpdateMobilePositionsToInit(&first)) << "only known keys";
    const UserBank::MobilePositions empty;
    EXPECT_FALSE(Bank().UpdateMobilePositionsToInit(&empty));
    EXPECT_FALSE(Bank().UpdateMobilePositionsToInit(nullptr));
}

TEST_F(UserBankTest, RealProductsReportWheneverTheSectionNamesOne)
{
    // The empty key comes with a valid one here, so skipping it must not stop the other from being
    // learned.
    const UserBank::RealPositions real{{"", 1}, {"real.sub.1", 1}};
    EXPECT_TRUE(Bank().UpdateRealPos(&real));
    ASSERT_TRUE(UserBank::GetBankItemById("real.sub.1")) << "a real product id carries no prefix";
    EXPECT_TRUE(UserBank::GetBankItemById("real.sub.1")->IsReal);
    EXPECT_FALSE(UserBank::GetBankItemById("")) << "an empty key is skipped";

    // Unlike store positions, a real product that is already known still answers true; the answer
    // depends on a non-empty key being named, not on its being new.
    EXPECT_TRUE(Bank().UpdateRealPos(&real)) << "known keys still ask for a refresh";
    const UserBank::RealPositions onlyEmpty{{"", 1}};
    EXPECT_FALSE(Bank().UpdateRealPos(&onlyEmpty));
    EXPECT_FALSE(Bank().UpdateRealPos(nullptr));
}

TEST_F(UserBankTest, TheStoreRefreshesOnceForNewPositionsOrANewPrefix)
{
    struct Case {
        const char* Record;
        int Refreshes;
    };
    // The order of the cases matters. The fourth teaches refresh_a and refresh_b together and
    // still refreshes once; the fifth names refresh_a again and so expects none, while the sixth
    // names refresh_b again and refreshes, since real products do so even when known. An equal
    // prefix counts as no change.
    const Case cases[] = {
        {R"({"info": {"uid": "me"}})", 0},
        {R"({"info": {"uid": "me", "in_app_pref": "ga_"}})", 0},
        {R"({"info": {"uid": "me", "in_app_pref": "farm."}})", 1},
        {R"({"info": {"uid": "me"}, "bank_pos": {"refresh_a": {"tier": 1}}, "real_bank_pos": {"refresh_b": 1}})", 1},
        {R"({"info": {"uid": "me"}, "bank_pos": {"refresh_a": {"tier": 1}}})", 0},
        {R"({"info": {"uid": "me"}, "real_bank_pos": {"refresh_b": 1}})", 1},
    };
    for (const Case& c : cases) {
        // Put back before each record because the third case moves the prefix to "farm."; left so,
        // refresh_a would be learned under that prefix and the lookup of "ga_refresh_a" after the
        // loop would fail.
        Game::Consts->IAP_Prefix = "ga_";
        Store->Refreshes = 0;
        auto record = engine::json::FromText<ServerUser>(c.Record);
        ASSERT_TRUE(record) << c.Record;
        Game::User->Update(*record);
        EXPECT_EQ(Store->Refreshes, c.Refreshes) << c.Record;
    }
    EXPECT_EQ(UserBank::GetBankItemById("ga_refresh_a")->Tier, 1);
}

TEST_F(UserBankTest, APurchaseHoldsTheFocusLockUntilTheStoreAnswersAndEndsByItsAnswer)
{
    struct Case {
        ScriptedStore::Answer Answer;
        std::vector<std::string> Seen;
    };
    const Case cases[] = {
        {ScriptedStore::Answer::Success, {"success 4", "onComplete"}},
        {ScriptedStore::Answer::Failure, {"error 4", "onError"}},
        {ScriptedStore::Answer::Cancel, {"error 4", "onError"}},
    };
    GiveBank(POSITIONS);
    Watch();
    for (const Case& c : cases) {
        Seen.clear();
        // Set again in each round, since a purchase hands the referrer to the store and leaves
        // curRef empty.
        Bank().SetRef("diamonds_buy_Money1");
        Buy(4);
        EXPECT_TRUE(BankLocked());
        EXPECT_TRUE(Seen.empty());
        EXPECT_TRUE(Bank().curRef.empty()) << "the store holds the referrer now";

        Store->Reply(c.Answer);

        EXPECT_EQ(Seen, c.Seen);
        EXPECT_FALSE(BankLocked());
    }
    ASSERT_EQ(Store->Purchases.size(), 3u);
    EXPECT_EQ(Store->Purchases[0].ProductId, "ga_4");
    EXPECT_EQ(Store->Purchases[0].Referer, "diamonds_buy_Money1");
}

// The store used to be reached without a check, after a focus lock that then stayed for good.
TEST_F(UserBankTest, WithoutAStoreThePurchaseFailsAtOnceAndTakesNoLock)
{
    GiveBank(POSITIONS);
    Watch();
    // Two ways to have no store: no platform object at all, and a platform whose Purchases is
    // null. Both must be tested before use, in that order, as the second check reads through the
    // first.
    for (bool platform : {false, true}) {
        Seen.clear();
        Game::Mobile = platform ? std::make_shared<PlatformMobile>() : nullptr;
        if (platform) {
            Game::Mobile->Purchases = nullptr;
        }
        LogRecorder log;

        Buy(4);

        EXPECT_EQ(Seen, (std::vector<std::string>{"error 4", "onError"}));
        EXPECT_FALSE(BankLocked());
        EXPECT_EQ(log.Count(LogLevel::Error, "[UserBank] No store to buy ga_4"), 1u);
    }
}

TEST_F(UserBankTest, EachSuccessResolvesThePaymentAwaitedThenAwaitsTheNext)
{
    GiveBank(POSITIONS);
    // A copy of the promise, taken before the purchase because the bank puts a new one in
    // WaitNextPayment after a success. The copy shares its state with the original, so it still
    // sees the resolution.
    engine::Promise<void> first = Bank().WaitNextPayment;
    Buy(3);
    Store->Reply(ScriptedStore::Answer::Success);
    EXPECT_TRUE(first.IsResolved());
    engine::Promise<void> second = Bank().WaitNextPayment;
    EXPECT_TRUE(second.IsPending());

    Buy(4);
    Store->Reply(ScriptedStore::Answer::Failure);
    EXPECT_TRUE(second.IsPending()) << "a failed purchase pays nothing";
    Buy(4);
    Store->Reply(ScriptedStore::Answer::Success);
    EXPECT_TRUE(second.IsResolved());
    EXPECT_TRUE(Bank().WaitNextPayment.IsPending());
}

TEST_F(UserBankTest, AnAnswerAfterThePlayerIsGoneStillReachesTheCallerAndFreesTheLock)
{
    GiveBank(POSITIONS);
    Buy(4);
    // The bank goes while the store still holds the open purchase, so the answer must be handled
    // without relying on the bank. Watch is not called, which is why Seen shows the caller's
    // callback alone.
    Game::User->Bank.reset();

    Store->Reply(ScriptedStore::Answer::Success);

    EXPECT_EQ(Seen, (std::vector<std::string>{"onComplete"}));
    EXPECT_FALSE(BankLocked());
}

// In a web network's page the bank buys through the network's payment, which the page settles.
class UserBankWebTest : public UserBankTest {
protected:
    // Plays the web page: it records the actions the bank sends and leaves the payment open until
    // the test resolves or rejects it.
    class PageNetwork : public AbstractSocialAdapter {
    public:
        PageNetwork() : AbstractSocialAdapter(nullptr)
        {
            // One handler for SocialPurchase also receives Subscription actions, as the
            // subscription case shows. The assignment stores a new promise in Open, and the
            // returned copy shares its state, so settling Open settles what the bank waits for.
            AddActionsHandlers({SocialActionHandler::Of<SocialPurchase>([this](const std::shared_ptr<ISocialAction>& action) {
                Sent.push_back(action);
                return *(Open = engine::Promise<engine::json::Value>());
            })});
        }
        std::vector<std::shared_ptr<ISocialAction>> Sent;
        std::optional<engine::Promise<engine::json::Value>> Open;
    };

    UserBankWebTest()
    {
        Social->Adapter = Page;
        auto level = std::make_shared<GameLevel>();
        level->Id = 8;
        Game::User->Level = level;
        Game::User->Group = 3;
    }

    std::shared_ptr<PageNetwork> Page = std::make_shared<PageNetwork>();
};

TEST_F(UserBankWebTest, APositionIsPaidOrSubscribedForThroughThePageAndEndsByItsWord)
{
    struct Case {
        const char* Name;
        std::string Network;
        int Position;
        bool Subscription;
        float Amount;
        bool Paid;
        std::vector<std::string> Seen;
        const char* Logged;
    };
    // The amount is soc_val, 0.99 or 4.99, except on "fb_2", where it is the position's count: 50
    // coins give 50.0. A refused payment logs a cancel, while the line logged for an accepted one
    // tells a payment from a subscription.
    const Case cases[] = {
        {"a payment", "vk", 4, false, 0.99f, true, {"success 4", "onComplete"}, "[UserBank] get bank data"},
        {"a refused payment", "vk", 4, false, 0.99f, false, {"error 4", "onError"}, "[UserBank] cancel payment"},
        {"a subscription", "vk", 8, true, 4.99f, true, {"success 8", "onComplete"}, "[UserBank] get subscription data"},
        {"a payment on Facebook", "fb_2", 4, false, 50.0f, true, {"success 4", "onComplete"}, "[UserBank] get bank data"},
    };
    // Position 8 has a period and so goes out as a Subscription; 4 has none and goes out as a
    // plain purchase.
    GiveBank(R"({"4": {"id": 4, "item": 1, "val": 50, "soc_val": 0.99},
        "8": {"id": 8, "item": 2, "val": 5, "soc_val": 4.99, "period": 1}})");
    Watch();
    for (const Case& c : cases) {
        Seen.clear();
        Social->Network = c.Network;
        Bank().SetRef("bank_window");
        LogRecorder log;
        Buy(c.Position);
        EXPECT_FALSE(BankLocked()) << c.Name << ": the page's dialog takes no focus lock";
        EXPECT_TRUE(Seen.empty()) << c.Name;
        ASSERT_TRUE(Page->Open) << c.Name;
        const auto* sent = dynamic_cast<const SocialPurchase*>(Page->Sent.back().get());
        ASSERT_NE(sent, nullptr) << c.Name;
        EXPECT_EQ(dynamic_cast<const Subscription*>(sent) != nullptr, c.Subscription) << c.Name;
        EXPECT_EQ(sent->Pid, std::to_string(c.Position)) << c.Name;
        EXPECT_EQ(sent->Pname, "bank_" + std::to_string(c.Position)) << c.Name;
        EXPECT_EQ(sent->Pdesc, "bank_desc_" + std::to_string(c.Position)) << c.Name;
        EXPECT_FLOAT_EQ(sent->Amt, c.Amount) << c.Name;
        EXPECT_EQ(sent->OtherParams["ref"], "bank_window") << c.Name;
        EXPECT_EQ(sent->OtherParams["lvl"], 8) << c.Name;
        EXPECT_EQ(sent->OtherParams["loc"], 3) << c.Name;

        if (c.Paid) {
            Page->Open->Resolve(engine::json::Value());
        } else {
            Page->Open->Reject();
        }
        EXPECT_EQ(Seen, c.Seen) << c.Name;
        EXPECT_EQ(log.Count(LogLevel::Info, c.Logged), 1u) << c.Name;
    }
}

class UserBankButtonTest : public UserBankTest {
protected:
    // The old text, the visible icon and the old listener are there to be replaced, hidden and
    // dropped, or in the null case to be left as they were.
    UserBankButtonTest()
    {
        engine::GameObject& object = engine::GameObject::Create("buyButton");
        Button = &object.AddComponent<ButtonTextIcon>();
        Button->text = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
        Button->icon = &engine::GameObject::Create("icon", &object).AddComponent<engine::Image>();
        Button->text->SetText("old");
        Button->onClick().Subscribe([this](const engine::Unit&) { Seen.emplace_back("old listener"); });
        GiveBank(POSITIONS);
    }

    // Fires the click directly and does not touch OnDownCallback, so a test that cares about the
    // press invokes that itself.
    void Click() { Button->onClick().OnNext(engine::Unit{}); }

    ButtonTextIcon* Button = nullptr;
};

TEST_F(UserBankButtonTest, ABuyButtonShowsThePriceLabelHidesItsIconAndRunsOnlyTheNewAction)
{
    // A press action set earlier must be cleared as well as the click listeners, or "old press"
    // would come before "buy" in Seen.
    Button->SetOnDownCallback([this] { Seen.emplace_back("old press"); });
    UserBank::MakeBuyButton(Button, Bank().GetById(4).get(), [this] { Seen.emplace_back("buy"); });
    Button->OnDownCallback.Invoke();
    Click();

    EXPECT_EQ(Button->Text(), "$0.99");
    EXPECT_FALSE(Button->icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(Seen, (std::vector<std::string>{"buy"}));
    EXPECT_TRUE(Store->Purchases.empty()) << "the purchase is the caller's to start";
}

TEST_F(UserBankButtonTest, WithoutAPositionTheButtonKeepsWhatItShowed)
{
    LogRecorder log;
    // With a null position an error is logged and text, icon and listeners stay untouched, so the
    // click still reaches the old listener and "buy" is not run.
    UserBank::MakeBuyButton(Button, nullptr, [this] { Seen.emplace_back("buy"); });
    Click();

    EXPECT_EQ(log.Count(LogLevel::Error, "Trying set buy button with null bank item"), 1u);
    EXPECT_EQ(Button->Text(), "old");
    EXPECT_TRUE(Button->icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(Seen, (std::vector<std::string>{"old listener"}));
}

TEST_F(UserBankButtonTest, AShopPriceButtonShowsTheLabelInItsTextAndHidesItsItemIcon)
{
    engine::GameObject& object = engine::GameObject::Create("shopBuyButton");
    auto& button = object.AddComponent<BuyButton>();
    button.text = &engine::GameObject::Create("text", &object).AddComponent<engine::Text>();
    button.itemIcon = &engine::GameObject::Create("itemIcon", &object).AddComponent<engine::Image>();
    UserBank::MakeBuyButton(&button, Bank().GetById(4).get(), [this] { Seen.emplace_back("buy"); });
    button.onClick().OnNext(engine::Unit{});

    EXPECT_EQ(button.Text()->GetText(), "$0.99");
    EXPECT_FALSE(button.itemIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(Seen, (std::vector<std::string>{"buy"}));
}

TEST_F(UserBankButtonTest, ATextButtonHasNoImageToHide)
{
    // The cast picks the handling for ButtonText by static type, so the icon stays although the
    // object behind it has one. The action is left out, as it is optional.
    UserBank::MakeBuyButton(static_cast<ButtonText*>(Button), Bank().GetById(3).get());

    EXPECT_EQ(Button->Text(), "$2.99");
    EXPECT_TRUE(Button->icon->GetGameObject().ActiveSelf());
}

} // namespace
