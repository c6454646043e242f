// The offer base: which keys a record changes, time left and availability,
// the icon path and text keys, the group's presentation, the first panel's
// promise, activation by a server rule and the start of a purchase.

#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"
#include "Utils/TextFormatting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

// A fixed device time, so ends and seconds left can be compared exactly.
constexpr std::int64_t DEVICE_NOW = 1'700'000'000;

// An offer kind that names a referrer for its purchases.
class ReferredOffer : public UserOffer {
public:
    using UserOffer::UserOffer;
    // The bank position's id is added to this text, so buying position 4 is sent with "spring_4".
    std::string bankRef() const override { return "spring_"; }
};

class UserOfferTest : public BankFixture {
protected:
    UserOfferTest()
    {
        // The clock is pinned before any offer is made. Every "tm" below can then be written as
        // DEVICE_NOW plus or minus some seconds.
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return DEVICE_NOW; });
        GameTime::SetDirty();
        Game::User->GroupsOffers = std::make_shared<UserGroupsOffers>();
        // The listener captures this fixture, so the destructor has to take it off again; left in
        // place, it would point to a destroyed object when the next event is sent.
        EventController::AddListener(IconsChecked());
        // The units as the English texts write them: the number, then the unit.
        TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
            return (parameters.empty() ? "" : parameters[0]) + std::string(key);
        });
    }

    ~UserOfferTest() override
    {
        // The localizer and the clock are global, so both are put back for the tests that follow.
        TextFormatting::SetLocalizer({});
        EventController::RemoveListener(IconsChecked());
        GameTime::Reset();
    }

    // Adding and removing each build a new delegate here, with this fixture as the owner in both,
    // so the owner must stay the same in the two calls.
    EventController::EventDelegate<GameEvents::UpdateOfferIcons> IconsChecked()
    {
        return {this, [this](const GameEvents::UpdateOfferIcons&) { ++IconChecks; }};
    }

    // Makes the base class directly, without the kind table, so a "type" of "pb" sets the field
    // but does not give a piggy bank.
    static std::shared_ptr<UserOffer> Offer(const nlohmann::ordered_json& record, int id = 12)
    {
        auto offer = std::make_shared<UserOffer>(id);
        offer->Update(record);
        return offer;
    }

    int IconChecks = 0;
};

TEST_F(UserOfferTest, ARecordChangesOnlyTheKeysItHolds)
{
    auto offer = Offer({{"id", 12}, {"icon_id", "spring"}, {"type", "pb"}, {"tm", DEVICE_NOW + 60}, {"transl", "sale"},
        {"time", 300}});
    EXPECT_EQ(offer->IconId, "spring");
    EXPECT_EQ(offer->Type, "pb");
    EXPECT_EQ(offer->TimeEnd, DEVICE_NOW + 60);
    EXPECT_EQ(offer->TranslKey, "sale");
    EXPECT_EQ(offer->ActiveTimeForServerRule, 300);

    // A null value counts as an absent key, while "time" and "id" are really absent; all of them
    // keep what the first record set.
    offer->Update({{"tm", DEVICE_NOW + 90}, {"icon_id", nullptr}, {"type", nullptr}, {"transl", nullptr}});
    EXPECT_EQ(offer->TimeEnd, DEVICE_NOW + 90);
    EXPECT_EQ(offer->IconId, "spring") << "a null value leaves the field";
    EXPECT_EQ(offer->Type, "pb");
    EXPECT_EQ(offer->TranslKey, "sale");
    EXPECT_EQ(offer->ActiveTimeForServerRule, 300);
    EXPECT_EQ(offer->Id, 12);

    // Empty differs from null: it overwrites the old key.
    offer->Update({{"transl", ""}});
    EXPECT_EQ(offer->TranslKey, "") << "an empty text is kept as empty";
}

TEST_F(UserOfferTest, TheEndDecidesTimeLeftAvailabilityAndTheTimeText)
{
    struct Case {
        std::optional<std::int64_t> End;
        std::int64_t Left;
        bool Available;
        std::string Text;
    };
    // An end equal to now is already over, and an end 500 seconds ago gives 0, not -500. The last
    // case is 183845 seconds, and its text stops at the two largest units, dropping the 4 minutes
    // and 5 seconds.
    const Case cases[]{
        {std::nullopt, 0, false, "completed"},
        {DEVICE_NOW, 0, false, "completed"},
        {DEVICE_NOW - 500, 0, false, "completed"},
        {DEVICE_NOW + 1, 1, true, "1s"},
        {DEVICE_NOW + 2 * 86400 + 3 * 3600 + 4 * 60 + 5, 2 * 86400 + 3 * 3600 + 4 * 60 + 5, true, "2d 3h"},
    };
    for (const Case& c : cases) {
        // With no end the record is an empty object, so the key is absent and not null.
        auto offer = Offer(c.End ? nlohmann::ordered_json{{"tm", *c.End}} : nlohmann::ordered_json::object());
        SCOPED_TRACE(offer->TimeEnd);
        EXPECT_EQ(offer->TimeLeft(), c.Left);
        EXPECT_EQ(offer->IsAvailable(), c.Available);
        EXPECT_EQ(offer->NeedShowIcon(), c.Available);
        EXPECT_EQ(offer->TimeLeftString(), c.Text);
    }
    // Removal and time are separate: the 60 seconds are still counted, but availability needs both
    // a running time and an offer that is not removed.
    auto removed = Offer({{"tm", DEVICE_NOW + 60}});
    removed->SetRemoved();
    EXPECT_FALSE(removed->IsAvailable()) << "a removed offer is over whatever its time";
    EXPECT_EQ(removed->TimeLeft(), 60);
}

TEST_F(UserOfferTest, TheIconPathAndTextKeysFallBackToTheId)
{
    struct Case {
        nlohmann::ordered_json Record;
        std::string Icon, Title, Desc;
    };
    // The two keys treat an empty text differently. An empty icon id falls back to the offer's id,
    // 12, whereas an empty text key is used as it is and leaves "offer_title_" with nothing after
    // it.
    const Case cases[]{
        {nlohmann::ordered_json::object(), "img/offers/offer_icon_12", "offer_title_12", "offer_desc_12"},
        {{{"icon_id", ""}, {"transl", ""}}, "img/offers/offer_icon_12", "offer_title_", "offer_desc_"},
        {{{"icon_id", nullptr}, {"transl", nullptr}}, "img/offers/offer_icon_12", "offer_title_12", "offer_desc_12"},
        {{{"icon_id", "autumn"}, {"transl", "sale"}}, "img/offers/offer_icon_autumn", "offer_title_sale",
            "offer_desc_sale"},
    };
    for (const Case& c : cases) {
        auto offer = Offer(c.Record);
        EXPECT_EQ(offer->GetOfferIconPath(), c.Icon) << c.Record.dump();
        EXPECT_EQ(offer->Title(), c.Title) << c.Record.dump();
        EXPECT_EQ(offer->Desc(), c.Desc) << c.Record.dump();
    }
    auto offer = Offer({{"type", "pb"}});
    EXPECT_EQ(offer->GetFilePath("back.png"), "img/offers/content/pb/back.png");
}

TEST_F(UserOfferTest, TheGroupPresentsTheIconAndNoGroupLeavesItPlain)
{
    // Without a group for its type the offer has sort index 1, is shown in the panel and is no
    // group.
    auto offer = Offer({{"type", "pb"}});
    EXPECT_EQ(offer->Group(), std::nullopt);
    EXPECT_EQ(offer->SortIndex(), 1);
    EXPECT_FALSE(offer->HideFromPanel());
    EXPECT_FALSE(offer->IsGroup());

    ServerGroupsOffers groups;
    // The table is optional and has to be created before the next line writes into it; using an
    // empty optional is undefined behaviour.
    groups.OfferTypes.emplace();
    (*groups.OfferTypes)["pb"] = GroupOfferData{true, true, 7};
    // The offer itself gets no new record. Its answers change all the same, so the group is looked
    // up by type when asked and not stored in the offer.
    Game::User->GroupsOffers->Update(&groups);
    EXPECT_EQ(offer->SortIndex(), 7);
    EXPECT_TRUE(offer->HideFromPanel());
    EXPECT_TRUE(offer->IsGroup());
}

TEST_F(UserOfferTest, OnlyTheFirstPanelResolvesThePromise)
{
    auto offer = Offer({{"tm", DEVICE_NOW + 60}});
    int resolved = 0;
    // The handler is attached before the first panel and must run once in all, however many panels
    // add the offer.
    offer->PromiseAdd.Then([&] { ++resolved; });
    EXPECT_EQ(resolved, 0);
    offer->OnAdd();
    // Recording starts between the two calls, so only warnings from the second one are checked.
    LogRecord log;
    offer->OnAdd();
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << "a second panel settles nothing";
}

TEST_F(UserOfferTest, AServerRuleShowsTheOfferForItsActiveTime)
{
    // The offer ended 10 seconds ago. Its new end is counted from now, giving DEVICE_NOW + 600,
    // and not from the old end, which would give DEVICE_NOW + 590.
    auto timed = Offer({{"tm", DEVICE_NOW - 10}, {"time", 600}});
    timed->ActivateByServerRule();
    EXPECT_TRUE(timed->NeedShow);
    EXPECT_EQ(timed->TimeEnd, DEVICE_NOW + 600);
    EXPECT_TRUE(timed->IsAvailable());
    EXPECT_EQ(IconChecks, 1);

    // There is no "time" in this record, so the active time is 0 and an offer with 100 seconds
    // left is cut short.
    auto zero = Offer({{"tm", DEVICE_NOW + 100}});
    zero->ActivateByServerRule();
    EXPECT_EQ(zero->TimeEnd, DEVICE_NOW) << "no active time ends the offer now";
    EXPECT_FALSE(zero->IsAvailable());
    EXPECT_EQ(zero->TimeLeftString(), "completed");

    auto untimed = Offer({{"tm", DEVICE_NOW + 100}, {"time", 600}});
    // This variant shows the offer but leaves its end alone, even though an active time of 600 is
    // set.
    untimed->ActivateByServerRuleNoTime();
    EXPECT_TRUE(untimed->NeedShow);
    EXPECT_EQ(untimed->TimeEnd, DEVICE_NOW + 100);
    // One icon check for each of the three activations, including the one that ended its offer.
    EXPECT_EQ(IconChecks, 3);
}

TEST_F(UserOfferTest, APurchaseGoesToTheBankWithTheOffersReferrerAndNoPositionOnlyFails)
{
    GiveBank(R"({"4": {"id": 4, "item": 1, "val": 50, "soc_val": 0.99}})");
    auto offer = std::make_shared<ReferredOffer>(12);
    // The position is put in by hand, because this offer is never given a record.
    offer->BankItems.insert_or_assign(4, Bank().GetById(4));
    EXPECT_EQ(offer->BankItemsToList(), std::vector<UserOffer::BankItemPtr>{Bank().GetById(4)});
    std::vector<std::string> seen;
    const auto done = [&] { seen.push_back("done"); };
    const auto failed = [&] { seen.push_back("failed"); };

    // A null position is reported through the failure callback before the call returns, and
    // nothing reaches the store.
    offer->BuyBankItem(nullptr, done, failed);
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
    EXPECT_TRUE(Store->Purchases.empty());
    // Null callbacks are allowed as well; the line passes if the call simply returns.
    offer->BuyBankItem(nullptr, nullptr, nullptr);

    // Forgets the "failed" from above, so the list shows only what the real purchase reports.
    seen.clear();
    offer->BuyBankItem(Bank().GetById(4).get(), done, failed);
    ASSERT_EQ(Store->Purchases.size(), 1u);
    EXPECT_EQ(Store->Purchases[0].Referer, "spring_4");
    EXPECT_TRUE(seen.empty()) << "the offer does not wait for the store";
    // The completion callback runs on the store's answer, not when the purchase is started.
    Store->Reply(ScriptedStore::Answer::Success);
    EXPECT_EQ(seen, std::vector<std::string>{"done"});
}

TEST_F(UserOfferTest, AKindWithoutAWindowLogsItsClass)
{
    auto offer = std::make_shared<UserOffer>(12);
    // The recorder has to exist before the call, since it is there to catch the warning. That
    // warning names the class, which tells a maintainer which kind has no window.
    LogRecord log;
    offer->TryOpenWindow(std::nullopt);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"not implemented for UserOffer"});
}

TEST_F(UserOfferTest, ALaterRecordOfAnotherTypeKeepsTheClass)
{
    UserOffers offers;
    auto section = nlohmann::ordered_json{{"5", {{"id", 5}, {"type", "pb"}, {"tm", DEVICE_NOW + 60}}}};
    offers.Update(&section, false);
    // Same id, 5, but another type: the existing offer is updated and not replaced.
    section = {{"5", {{"id", 5}, {"type", "r"}, {"win_type", "money"}}}};
    offers.Update(&section, false);
    // The cast succeeds only if the object is still the piggy bank made from the first record.
    // Type now says "r", so code that needs the class must not work it out from Type.
    auto offer = std::dynamic_pointer_cast<UserOfferPiggyBank>(offers.GetById(5, false));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Type, "r");
    EXPECT_EQ(offer->WindowType, "money");
}

} // namespace
} // namespace test
