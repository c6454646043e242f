// The farm beagle offer read from its record as the server sends it: cells,
// purchase, bubbles and when it can still be bought; its real-money position,
// and the commands of the free dog and the chest's claim.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/Static/Bank/BankFixture.h"

#include "Core/Locker.h"
#include "Static/Bank/UserBank.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Makes a beagle offer from a record's text through the common factory; the cast gives null if the
// record's type leads to another kind of offer. The first test then feeds it partial records and
// watches whether it can be bought. The bank test buys its position from a scripted store, and the
// command test runs the claims against a scripted server and compares the keys sent.
std::shared_ptr<UserOfferBeagle> BeagleOfRecord(const std::string& text)
{
    return std::dynamic_pointer_cast<UserOfferBeagle>(UserOffers::CreateOffer(3122, nlohmann::ordered_json::parse(text)));
}

TEST(UserOfferBeagleTest, ReadsItsCellsAndTermsAndKeepsTheDefaultBubblesUntilTheServerSendsOthers)
{
    const auto offer = BeagleOfRecord(R"({"id": 3122, "type": "beagle", "tm": 2000000000, "pet_xy": [12, 30],
        "buy_xy": [13, 29], "areas": 1, "s": 0, "price": {"id": 2, "cnt": 15}, "open_it": {"id": 2, "cnt": 5},
        "open_adp_id": 12, "rits2": [{"id": 1, "cnt": 500}]})");
    ASSERT_NE(offer, nullptr) << "\"beagle\" makes a beagle offer";
    EXPECT_EQ(offer->BeaglePos, (UserOfferBeagle::Cell{12, 30}));
    // The record has no "xy", and a missing chest is an empty optional, not a cell of zeros.
    EXPECT_FALSE(offer->ChestPos.has_value());
    EXPECT_EQ(offer->AreaId, 1);
    EXPECT_EQ(offer->Areas(), std::vector<int>{1});
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Right);
    EXPECT_EQ(offer->Price.Count, 15);
    EXPECT_EQ(offer->OpenAdvertId, 12);
    EXPECT_EQ(offer->Reward.size(), 1u);
    // No "mess" and no "mess_tm" came with the record, so the text and the delay below are the
    // offer's own defaults.
    EXPECT_EQ(offer->BubbleMessages, (std::vector<std::string>{"beagle_dialog_1"}));
    EXPECT_EQ(offer->MessageDelay, 60);
    EXPECT_TRUE(offer->IsAvailable()) << "time left, not bought, no chest, a dog's cell";

    struct Step {
        const char* name;
        const char* record;
        bool available;
    };
    // The steps act on one offer in this order, and each record changes only the keys it has. The
    // cell [0, 0] is a real one, so a chest there blocks buying; an empty list removes it, and a
    // list of three numbers is ignored.
    const Step steps[]{
        {"a chest cell", R"({"xy": [0, 0]})", false},
        {"the chest cell emptied", R"({"xy": []})", true},
        {"a malformed cell changes nothing", R"({"xy": [1, 2, 3]})", true},
        {"bought", R"({"s": 1, "mess": ["a", "b"], "mess_tm": 0})", false},
        {"no longer bought", R"({"s": 0})", true},
        {"bought again", R"({"s": 2})", false},
    };
    for (const Step& step : steps) {
        offer->Update(nlohmann::ordered_json::parse(step.record));
        EXPECT_EQ(offer->IsAvailable(), step.available) << step.name;
    }
    // The last step sent 2, so any "s" other than 0 used here counts as bought.
    EXPECT_TRUE(offer->IsBough);
    EXPECT_FALSE(offer->ChestPos.has_value());
    // The messages came with the fourth step and outlast the two later records that do not mention
    // them. The delay of 0 is kept too and is not replaced by the default 60.
    EXPECT_EQ(offer->BubbleMessages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(offer->MessageDelay, 0);
    EXPECT_EQ(offer->OpenTimeLeft(), 0) << "never negative";
}

class UserOfferBeagleBankTest : public test::BankFixture {};

TEST_F(UserOfferBeagleBankTest, ThePositionIsLookedUpOnceAndForgottenOnceBoughtUnderTheOffersReferrer)
{
    // Position 4 is the one for sale and 5 the old one the offer refers to, so both must be in the
    // bank before the record is read.
    GiveBank(R"({"4": {"id": 4, "item": 1, "val": 50, "soc_val": 0.99}, "5": {"id": 5, "item": 1, "val": 90}})");
    const auto offer = BeagleOfRecord(R"({"id": 3122, "type": "beagle", "tm": 2000000000, "pet_xy": [1, 1],
        "pos": 4, "old_pos": 5})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->BankPos, 4);
    EXPECT_EQ(offer->OldBankItem, Bank().GetById(5));
    const UserOffer::BankItemPtr position = offer->GetBankItem();
    ASSERT_EQ(position, Bank().GetById(4));
    // The bank is replaced by one with another position 4, worth 60 instead of 50. The offer must
    // go on giving the object it found first.
    GiveBank(R"({"4": {"id": 4, "item": 1, "val": 60, "soc_val": 0.99}})");
    EXPECT_EQ(offer->GetBankItem(), position) << "the kept position, not a second look-up";

    int done = 0;
    int failed = 0;
    // Neither callback runs yet; the outcome comes with the store's reply below.
    offer->BuyBankItem([&done] { ++done; }, [&failed] { ++failed; });
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "beagle_3122") << "the offer's id, not the position's";
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    // A successful purchase drops both the position id and the kept position, so the offer cannot
    // sell it twice.
    EXPECT_FALSE(offer->BankPos.has_value());
    EXPECT_EQ(offer->GetBankItem(), nullptr) << "none until a record brings \"pos\" again";

    // Both counts stay where the first purchase left them: one purchase in the store, and done +
    // failed = 1 + 0.
    offer->BuyBankItem([&done] { ++done; }, [&failed] { ++failed; });
    EXPECT_EQ(Store->Purchases.size(), 1u) << "without a position nothing is bought";
    EXPECT_EQ(done + failed, 1) << "and neither callback runs";
}

class UserOfferBeagleCommandsTest : public SentCommandsFixture {
protected:
    UserOfferBeagleCommandsTest() { UseLocker(); }
};

TEST_F(UserOfferBeagleCommandsTest, TheChestIsClaimedByTimeByPriceOrByAdvertAndTheFreeDogByItsOwnCommand)
{
    // Already bought and with a chest standing at [4, 4], which is the state a claim starts from.
    const auto offer = BeagleOfRecord(R"({"id": 3122, "type": "beagle", "tm": 2000000000, "pet_xy": [1, 1],
        "s": 1, "chest": 1, "xy": [4, 4], "open_adp_id": 12, "free": true})");
    ASSERT_NE(offer, nullptr);
    _server.SetDefault({200, "{}"});
    struct Claim {
        const char* name;
        bool byItems;
        bool byAdvert;
        engine::json::Value keys;
    };
    // The two flags choose the form of the claim: neither sends the offer id alone, the price adds
    // "open_it", and the advert adds the "open_adp_id" of 12 from the record as "adp_id".
    const Claim claims[]{
        // A false "open_it" is left out of the command.
        {"by time alone", false, false, {{"aid", 3122}}},
        {"by its price", true, false, {{"aid", 3122}, {"open_it", true}}},
        {"after an advert", false, true, {{"aid", 3122}, {"adp_id", 12}}},
    };
    for (const Claim& claim : claims) {
        // The sent commands pile up over the rounds, so each claim is measured against the count
        // before it.
        const std::size_t before = SentCommands().size();
        // A finished claim clears the chest cell and both flags, so each round has to set them
        // again.
        offer->ChestPos = UserOfferBeagle::Cell{4, 4};
        offer->IsOpenedByItems = claim.byItems;
        offer->IsOpenedByReward = claim.byAdvert;
        auto reward = offer->GetReward();
        // The answer arrives only while the loop runs, so the promise must be awaited before the
        // commands are compared.
        ASSERT_TRUE(RunUntil([&] { return reward.IsResolved(); }, claim.name));
        ASSERT_EQ(SentCommands().size(), before + 1) << claim.name;
        EXPECT_EQ(SentCommands().back()["action"], "actionrwrs") << claim.name;
        EXPECT_EQ(Keys(SentCommands().back()), claim.keys) << claim.name;
        EXPECT_FALSE(offer->ChestPos.has_value()) << claim.name;
        EXPECT_FALSE(offer->IsOpenedByItems || offer->IsOpenedByReward) << claim.name;
    }

    bool taken = false;
    // The free dog has a command of its own that carries only the offer id, and its callback runs
    // once the command is through.
    offer->BuyFreeBeagle([&taken] { taken = true; });
    ASSERT_TRUE(RunUntil([&] { return taken; }, "the free dog"));
    EXPECT_EQ(SentCommands().back()["action"], "beagle_free");
    EXPECT_EQ(Keys(SentCommands().back()), (engine::json::Value{{"aid", 3122}}));
}

} // namespace
