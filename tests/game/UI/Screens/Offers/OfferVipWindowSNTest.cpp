// The VIP windows over a scripted store: the preview's close promise for each
// way out, the period rows (the trial line only with a trial, an empty saving
// for 0), choosing a period, a restore that finds nothing, and the legal
// links only where the settings give them.

#include "game/Static/Bank/BankFixture.h"
#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Offers/OfferPreviewVipWindowSN.h"
#include "UI/Screens/Offers/OfferVipWindowSN.h"
#include "UI/Screens/Offers/VipPriceItem.h"
#include "User/Offers/UserOfferVipSN.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The id the offer is built with. No test here compares against it: expected values come from bank
// positions 601 to 603 and from the offer's own data.
constexpr int VIP_OFFER = 1406;

// Differs from its base only in the trial flag. The inherited constructors let VipStore build one
// from a price alone, so a test can give a product a trial without changing what it costs.
class TrialProduct : public test::FixedProduct {
public:
    using FixedProduct::FixedProduct;
    bool HasTrial() const override { return true; }
};

// The scripted store whose listed products have a free trial and whose restore finds the listed payments.
class VipStore : public test::ScriptedStore {
public:
    // Looks the product up in the scripted store first and swaps it only when its id is in Trials.
    // A trial product is built anew on each call, so two lookups of one id give different objects
    // with the same price.
    std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const override
    {
        auto product = ScriptedStore::GetProduct(productId);
        // The null check has to come first, because the price is read from the product found. An
        // id in Trials that the base store doesn't know still answers null.
        return product != nullptr && Trials.contains(productId) ? std::make_shared<TrialProduct>(product->Price()) : product;
    }
    // Answers with Restored whatever ids it is asked for, so a test decides the outcome by filling
    // that list beforehand. Asked keeps the latest request only, in the order it was given.
    std::vector<std::string> GetRestoredPayments(const std::vector<std::string>& productIds) override
    {
        Asked = productIds;
        return Restored;
    }

    // Holds store product ids, not bank position numbers; ProductOf turns one into the other.
    std::set<std::string> Trials;
    std::vector<std::string> Restored;
    std::vector<std::string> Asked;
};

class OfferVipWindowSNTest : public test::OfferClaimWindowFixture {
protected:
    // The platform object must exist before the store is hung on it, and the bank must be filled
    // before its positions are walked for prices.
    OfferVipWindowSNTest()
    {
        Game::Mobile = std::make_shared<PlatformMobile>();
        Store = std::make_shared<VipStore>();
        Game::Mobile->Purchases = Store;
        Game::User->Bank->Update(engine::json::Value::parse(R"({
            "601": {"id": 601, "val": 1, "soc_val": 0.99}, "602": {"id": 602, "val": 1, "soc_val": 2.99},
            "603": {"id": 603, "val": 1, "soc_val": 19.99}})"));
        // Each product gets a price made of its position number, so position 601 costs "$601" and
        // no two prices are alike.
        for (const auto& [id, position] : Game::User->Bank->All) {
            Store->Prices[position->ProductId()] = "$" + std::to_string(id);
        }
        // The keys join the maps: period 1 is position 601 with a saving of 10, period 2 is 602
        // with 0, period 3 is 603 with 45. The sort list names 3 before 1, yet the tests expect
        // the rows in key order. The literal is split to insert an end time one hour after NOW.
        Offer->Update(nlohmann::ordered_json::parse(R"({"type": "vipsn", "tm": )" + std::to_string(NOW + 3600)
            + R"(, "b": {"1": 20, "3": 15}, "sort": [3, 1], "pos": {"1": 601, "2": 602, "3": 603},
               "sale": {"1": 10, "2": 0, "3": 45}})"));
        // The opened addresses are kept behind static calls, so they are emptied here; the legal
        // link test compares the whole list.
        SystemBrowser::Clear();
    }
    // The platform object is global and would carry this store into the next test.
    ~OfferVipWindowSNTest() override { Game::Mobile.reset(); }

    // An unset handle reads as an empty string, so a comparison with "" holds for a missing text
    // as well as for an empty one.
    static std::string Text(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : std::string(); }
    static bool Shown(const engine::Handle<engine::Text>& text) { return text && text->GetGameObject().ActiveInHierarchy(); }
    // Pushes the click straight into the button's stream, so no pointer position or hit test takes
    // part.
    static void Tap(BasicButton* button) { button->onClick().OnNext(engine::Unit{}); }
    // Throws for a position the bank doesn't hold, which fails the test at once.
    std::string ProductOf(int position) const { return Game::User->Bank->All.at(position)->ProductId(); }

    std::shared_ptr<VipStore> Store;
    std::shared_ptr<UserOfferVipSN> Offer = std::make_shared<UserOfferVipSN>(VIP_OFFER);
};

TEST_F(OfferVipWindowSNTest, ThePreviewAnswersSubscribeMoreAndAnyOtherClose)
{
    struct Case {
        const char* Name;
        int Button; // 0 subscribe, 1 more, 2 the back key
        int Code;
        bool Weekly;
    };
    // Subscribe and more share the code 1 and differ only in the second half of the answer: the
    // weekly position for subscribe, null for more. The back key gives -1 and null.
    for (const Case& c : {Case{"subscribe", 0, 1, true}, Case{"more", 1, 1, false}, Case{"back key", 2, -1, false}}) {
        SCOPED_TRACE(c.Name);
        std::optional<OfferPreviewVipWindowSN::Result> answer;
        // The callback writes into a local of this pass, so the window has to be closed before the
        // pass ends; the last check of the loop confirms it.
        OfferPreviewVipWindowSN::Of(*Windows, Offer).Done([&answer](const auto& result) { answer = result; });
        Frame();
        auto* window = Windows->GetOpenWindow<OfferPreviewVipWindowSN>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(window->Time), Utils::Localize("per_week"));
        Seconds(1);
        if (c.Button == 2) {
            Back();
        } else {
            // The cast gives both branches of the conditional one pointer type.
            Tap(c.Button == 0 ? static_cast<BasicButton*>(window->BtnBuy.Get()) : window->BtnInfo.Get());
        }
        Seconds(1);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->first, c.Code);
        EXPECT_EQ(answer->second, c.Weekly ? Offer->GetBankItem() : nullptr);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(OfferVipWindowSNTest, ThePreviewsKeeperWithoutItsArtLeavesHisNamedTileRatherThanAGap)
{
    AssetsManager::Create();
    OfferPreviewVipWindowSN::Of(*Windows, Offer).Done([](const auto&) {});
    Seconds(1);
    auto* window = Windows->GetOpenWindow<OfferPreviewVipWindowSN>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Pers);
    EXPECT_NE(Utils::GetChildComponentByName<engine::RectTransform>(window->Pers->GetGameObject(), CharacterStandIn::NODE),
        nullptr);
}

// Opens the window twice over the same offer, with a trial added to the store in between, so the
// differences in the week's row come from the trial alone.
TEST_F(OfferVipWindowSNTest, TheWeekShowsTheTrialOnlyWithOneAndASavingOfNothingIsEmpty)
{
    auto* plain = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->Prices.size(), 3u);
    // Refers into the first window's rows, so it is used only before that window is closed.
    const VipPriceItem& week = *plain->Prices[0];
    EXPECT_FALSE(week.ThenContainer->ActiveSelf());
    EXPECT_EQ(Text(week.Sale), Utils::Localize("saving_for", {"10"}));
    EXPECT_EQ(Text(plain->Prices[1]->Sale), "") << "a saving of 0 shows nothing";
    EXPECT_EQ(Text(plain->Prices[2]->Sale), Utils::Localize("saving_for", {"45"}));
    EXPECT_EQ(Text(plain->Prices[2]->Title), Utils::Localize("per_year"));
    // The first window gets a second to go away, so the next call builds its rows after the trial
    // is in the store.
    plain->Close();
    Seconds(1);

    Store->Trials.insert(ProductOf(601));
    auto* trial = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(trial, nullptr);
    const VipPriceItem& trialWeek = *trial->Prices[0];
    EXPECT_TRUE(trial->needDiscount);
    EXPECT_TRUE(trialWeek.ThenContainer->ActiveSelf());
    // The offer still gives the week a saving of 10, but with a trial the badge is hidden and the
    // trial line takes its place.
    EXPECT_FALSE(trialWeek.Sale->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(trialWeek.Trial), Utils::Localize("trial_for_and"));
    EXPECT_EQ(Text(trialWeek.ThenPrice),
        Utils::Localize("then") + " " + Game::User->Bank->All.at(601)->Label() + " " + Utils::Localize("per_week"));
    EXPECT_FALSE(trial->Prices[1]->ThenContainer->ActiveSelf()) << "only the week has a trial";
}

// Chooses two periods in turn. Row 0 is position 601 and row 2 is 603, so the mark must move from
// the first to the third and the answer must be 603.
TEST_F(OfferVipWindowSNTest, SubscribingWaitsForAPeriodAndAnswersTheLastOneChosen)
{
    auto* window = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    std::optional<UserOffer::BankItemPtr> answer;
    // Listens before the first tap, so an answer given too early would be caught as well.
    window->closePromise.Done([&answer](const UserOffer::BankItemPtr& chosen) { answer = chosen; });
    EXPECT_FALSE(window->BtnBuy->ButtonEnabled());
    // Taps although the button is disabled: the promise must stay open, not just the button look
    // off.
    Tap(window->BtnBuy.Get());
    EXPECT_FALSE(answer.has_value()) << "no period chosen yet";

    Tap(window->Prices[0]->Btn.Get());
    Tap(window->Prices[2]->Btn.Get());
    EXPECT_FALSE(window->Prices[0]->ActiveBack->ActiveSelf());
    EXPECT_TRUE(window->Prices[2]->ActiveBack->ActiveSelf());
    EXPECT_TRUE(window->BtnBuy->ButtonEnabled());
    Tap(window->BtnBuy.Get());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, Game::User->Bank->All.at(603));
}

TEST_F(OfferVipWindowSNTest, ARestoreThatFindsNothingTellsThePlayerAndCloses)
{
    auto* window = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    // The optional keeps two outcomes apart: no value means the window has not answered, while a
    // value holding null means it closed without a purchase.
    std::optional<UserOffer::BankItemPtr> answer;
    window->closePromise.Done([&answer](const UserOffer::BankItemPtr& chosen) { answer = chosen; });
    Seconds(1);
    Tap(window->BtnRestore.Get());
    Seconds(1);
    // One restore asks for the products of all three periods together, in key order.
    EXPECT_EQ(Store->Asked, (std::vector<std::string>{ProductOf(601), ProductOf(602), ProductOf(603)}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, nullptr);
    const InfoScreen* box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Buttons().size(), 1u) << "one OK button to dismiss it";
    // The message stays open by itself; the VIP window beneath it is gone.
    EXPECT_EQ(Windows->GetOpenWindow<OfferVipWindowSN>(), nullptr);
}

TEST_F(OfferVipWindowSNTest, ARestoreThatFindsASubscriptionLeavesTheWindowOpen)
{
    // The store now reports the second period's product as restored. The test expects no message
    // and no closing, in contrast to the empty restore above.
    Store->Restored = {ProductOf(602)};
    auto* window = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    Seconds(1);
    Tap(window->BtnRestore.Get());
    Seconds(1);
    EXPECT_EQ(Windows->GetOpenWindow<InfoScreen>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<OfferVipWindowSN>(), nullptr);
}

TEST_F(OfferVipWindowSNTest, ALegalLinkTheSettingsDoNotGiveHidesItsButton)
{
    // Works on a copy, or on default settings when there are none, so the edits below don't reach
    // the object that others may share.
    auto settings = std::make_shared<Settings>(Game::Static->Settings ? *Game::Static->Settings : Settings());
    settings->PRIVACY_POLICY = Settings::Links{{"key", "privacy"}, {"url", "https://privacy.example/"}};
    // An empty link is the case under test; the policy link set above it is the contrast within
    // the same window.
    settings->TOS.reset();
    Game::Static->Settings = settings;
    auto* window = OfferVipWindowSN::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    // Both buttons must exist even though one link is missing: the window hides the button, it
    // doesn't leave it out.
    ASSERT_TRUE(window->btnPolicy && window->btnTos);
    EXPECT_TRUE(window->btnPolicy->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->btnTos->GetGameObject().ActiveSelf()) << "no blank button for a link without an address";
    Tap(window->btnPolicy.Get());
    // The whole list is compared, so the tap must open exactly one address.
    EXPECT_EQ(SystemBrowser::Opened(), (std::vector<std::string>{"https://privacy.example/"}));
}

} // namespace
