// The month offer: when its reward is due, its texts, its purchase through
// the store and the reward claim against a scripted server.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "Utils/TextFormatting.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace {

// Offers are made by UserOffers::CreateOffer from records of type "mo" and then changed by partial
// Update records, where a missing key leaves its value alone. Each test places the end and reward
// times relative to GameTime::Now(), so no fixed date is involved. Purchases stop at a scripted
// store until the test calls Reply, and reward claims are judged by the number of "actionrwrs"
// requests sent after a few frames.
constexpr int MONTH_OFFER_ID = 142;

class UserOfferMonthOfferTest : public test::OfferSceneFixture {
protected:
    UserOfferMonthOfferTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}}})"}},
            {"Windows/OfferMOWindow"})
    {
        // Positions 301 and 302 exist so that a later "pos" can be told from an earlier one.
        Store = test::InstallScriptedStore(R"({"301": {"id": 301, "val": 1, "soc_val": 2.99},
            "302": {"id": 302, "val": 1, "soc_val": 4.99}})");
    }
    // Game::Mobile is static and would otherwise outlive this fixture.
    ~UserOfferMonthOfferTest() override { Game::Mobile.reset(); }

    // The type and end time are written after the caller's keys and so override them. The null
    // check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<UserOfferMonthOffer> Give(std::int64_t endFromNow, const std::string& keys = "{}")
    {
        auto record = nlohmann::ordered_json::parse(keys);
        record["type"] = "mo";
        record["tm"] = GameTime::Now() + endFromNow;
        auto offer = std::dynamic_pointer_cast<UserOfferMonthOffer>(UserOffers::CreateOffer(MONTH_OFFER_ID, record));
        EXPECT_NE(offer, nullptr) << "the kind table makes the month offer";
        return offer;
    }
    static nlohmann::ordered_json Keys(const std::string& keys) { return nlohmann::ordered_json::parse(keys); }

    std::shared_ptr<test::ScriptedStore> Store;
};

TEST_F(UserOfferMonthOfferTest, ARewardIsDueOnlyWhenBoughtAndItsTimeLiesBetweenNowAndTheEnd)
{
    const std::int64_t now = GameTime::Now();
    struct Case {
        const char* Name;
        const char* Bought;
        std::int64_t RewardFromNow;
        std::int64_t EndFromNow;
        bool Due;
        bool Available;
    };
    // A reward is due when the offer is bought and its time is strictly before both now and the
    // end: -10 with an end at -5 is due, -10 with an end at -10 is not. A due reward keeps the
    // offer available even after its end.
    const Case cases[] = {
        {"not bought", R"("Bought": false)", -10, 600, false, true},
        {"bought, reward passed", R"("Bought": true)", -10, 600, true, true},
        {"bought, reward to come", R"("Bought": true)", 10, 600, false, true},
        {"bought, reward now", R"("Bought": true)", 0, 600, false, true},
        {"bought, the end passed after the reward time", R"("Bought": true)", -10, -5, true, true},
        {"bought, the reward time at the end", R"("Bought": true)", -10, -10, false, false},
        {"any letter case", R"("bOUGHT": true)", -10, 600, true, true},
    };
    for (const Case& c : cases) {
        // Bought holds the key together with its value, which lets the last case vary the letters
        // of the key itself.
        auto offer = Give(c.EndFromNow, std::string("{") + c.Bought + R"(, "rtm": )" + std::to_string(now + c.RewardFromNow) + "}");
        EXPECT_EQ(offer->CanGetReward(), c.Due) << c.Name;
        EXPECT_EQ(offer->IsAvailable(), c.Available) << c.Name;
    }
}

TEST_F(UserOfferMonthOfferTest, TheDescriptionCountsWholeDaysUpAndNamesThePurchase)
{
    FakeLocalizationServices texts;
    // Localization is static, so the old one is kept and put back at the end. The checks between
    // are EXPECTs, which do not leave the test early.
    const auto before = Game::Localization;
    Game::Localization = std::make_shared<GameLocalization>(texts);
    GameLocalization::Texts known{{"offer_desc_142_no_ads", "No ads for @1"}, {"offer_desc_142_bought", "Yours for @1"},
        {"sale_key", "+@1 more"}};
    Game::Localization->Load(&known);

    // Multiplying before dividing keeps a day and a half in integers, where 3 / 2 alone would give
    // 1. DaysLeft rounds the 1.5 days up to 2.
    auto offer = Give(UserOfferMonthOffer::DAY * 3 / 2, R"({"sale": "300%"})");
    EXPECT_EQ(offer->DaysLeft(), 2);
    EXPECT_EQ(offer->Desc(), "No ads for 2 " + TextFormatting::GetDaysString(2));
    EXPECT_EQ(offer->GetSaleText(), "300%");
    // Buying switches the description to the "_bought" text. The sale label, shown bare until now,
    // becomes the @1 of the text that "sale_key" names.
    offer->Update(Keys(R"({"Bought": true, "sale_key": "sale_key"})"));
    EXPECT_EQ(offer->Desc(), "Yours for 2 " + TextFormatting::GetDaysString(2));
    EXPECT_EQ(offer->GetSaleText(), "+300% more");
    offer->Update(Keys(R"({"sale": null})"));
    EXPECT_EQ(offer->GetSaleText(), "+300% more") << "a null sale keeps the label";
    Game::Localization = before;
}

TEST_F(UserOfferMonthOfferTest, TheLatestPositionIsBoughtUnderNumberOneWithTheOffersReferrer)
{
    auto offer = Give(600, R"({"pos": 301})");
    // The second record's position takes the place of the first under number 1, hence one entry
    // and not two.
    offer->Update(Keys(R"({"pos": 302})"));
    ASSERT_EQ(offer->BankItems.size(), 1U);
    ASSERT_NE(offer->BankItem, nullptr);
    EXPECT_EQ(offer->BankItem->Id, 302);
    EXPECT_EQ(offer->BankItems.at(1), offer->BankItem);

    int completed = 0;
    offer->BuyBankItem([&completed] { ++completed; }, nullptr);
    ASSERT_EQ(Store->Purchases.size(), 1U);
    EXPECT_EQ(Store->Purchases[0].Referer, "mo_offer_142");
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(offer->BankItem, nullptr);
    EXPECT_FALSE(offer->IsBought) << "the bought mark comes from the server";

    // The successful purchase cleared BankItem, so this call must do nothing. Both callbacks raise
    // the counter, so a count still at 1 proves that neither ran.
    offer->BuyBankItem([&completed] { ++completed; }, [&completed] { ++completed; });
    EXPECT_EQ(Store->Purchases.size(), 1U) << "without a position nothing happens";
    EXPECT_EQ(completed, 1);
}

TEST_F(UserOfferMonthOfferTest, TheRewardIsTakenOnlyWhenDue)
{
    const std::int64_t now = GameTime::Now();
    auto offer = Give(600, R"({"Bought": true, "rtm": )" + std::to_string(now + 60) + "}");
    bool rejected = false;
    // The reward time is 60 seconds ahead, so the claim has to fail locally, without any request
    // reaching the server.
    offer->GetReward().Done([] {}, [&rejected](const std::exception_ptr&) { rejected = true; });
    Frames(5);
    EXPECT_TRUE(rejected);
    EXPECT_EQ(Sent("actionrwrs"), 0);

    // Just the reward time moves into the past; "Bought" is absent and stays true. The outcome of
    // the claim is not checked, so both handlers are empty.
    offer->Update(Keys(R"({"rtm": )" + std::to_string(now - 60) + "}"));
    offer->GetReward().Done([] {}, [](const std::exception_ptr&) {});
    Frames(5);
    EXPECT_EQ(Sent("actionrwrs"), 1);
}

} // namespace
