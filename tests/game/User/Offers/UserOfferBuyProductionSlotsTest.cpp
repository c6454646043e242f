// The production-slots offer against a scripted server and store: reading its
// records, starting it again once its time is over, the price labels of a
// pack, and a purchase from the selection to the paid slots.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Map/AnsweringMapFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Localization/GameLocalization.h"
#include "Static/Bank/UserBank.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "User/Offers/UserOfferBuyProductionSlotsWaiting.h"
#include "User/Offers/UserOffers.h"
#include "User/UserSettings.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes a production-slots offer through its whole life: records come in by GiveOffer and Update,
// a purchase passes through the scripted server and then the scripted store, and a payment event
// finally adds the slots. Between the store's success and that event the purchase is remembered in
// the user settings, which Waiting reads back. Sent counts what went to the server,
// Store->Purchases what reached the store, and Ended which purchases were announced as finished.
// The order of these steps is what most of the tests pin down.
class UserOfferBuyProductionSlotsTest : public test::AnsweringMapFixture {
protected:
    static constexpr int OFFER_ID = 70;
    static constexpr int FIRST = 6;
    static constexpr int SECOND = 7;

    UserOfferBuyProductionSlotsTest()
    {
        Store = test::InstallScriptedStore(R"({"101": {"id": 101, "val": 1, "soc_val": 0.99},
            "102": {"id": 102, "val": 1, "soc_val": 1.99}})");
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        GameLocalization::Texts texts{{"slots_bonus", "Bonus @1"}, {"slots_plain", "Sale"}};
        Game::Localization->Load(&texts);
        // The mill is the building whose slots the purchase tests count. The fixture places
        // buildings only under ids 6 and 7, though records may name others, such as 9.
        Mill = Building(FIRST, BAKERY, R"({"c": 2})");
        Building(SECOND, BAKERY);
        // Every end-of-purchase event is kept, not just the last, so a test can also see that one
        // was raised twice.
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserSlotsOfferEndBuy>(
            this, [this](const UserEvents::UserSlotsOfferEndBuy& event) { Ended.push_back(event.PositionId); }));
    }
    ~UserOfferBuyProductionSlotsTest() override
    {
        Game::Localization.reset();
        Game::Mobile.reset();
    }

    // Replaces Offer with one made from the record. A record's own "tm" is kept, which lets a test
    // start with an offer that is already over; otherwise the offer runs for another hour.
    std::shared_ptr<UserOfferBuyProductionSlots> GiveOffer(const std::string& record)
    {
        auto data = nlohmann::ordered_json::parse(record);
        data["type"] = "prod_slots";
        if (!data.contains("tm")) {
            data["tm"] = NOW + 3600;
        }
        Offer = std::dynamic_pointer_cast<UserOfferBuyProductionSlots>(UserOffers::CreateOffer(OFFER_ID, data));
        EXPECT_NE(Offer, nullptr) << "the kind table makes the offer's own class";
        return Offer;
    }
    // Passes the record on unchanged, without adding a type or an end time, so a test can see what
    // the offer does when a field is absent.
    void Update(const std::string& record) { Offer->Update(nlohmann::ordered_json::parse(record)); }
    std::vector<int> PositionIds() const
    {
        std::vector<int> ids;
        for (const auto& [id, position] : Offer->Positions) {
            ids.push_back(id);
        }
        return ids;
    }
    // The bank positions by building, as the base list holds them.
    std::vector<std::pair<int, int>> BankIds() const
    {
        std::vector<std::pair<int, int>> ids;
        for (const auto& [buildingId, item] : Offer->BankItems) {
            ids.emplace_back(buildingId, item->Id);
        }
        return ids;
    }
    // The commands of that action the server was sent, alone or in a batch.
    int Sent(const std::string& action) const
    {
        // The closing quote is part of the mark, so an action whose name merely begins with this
        // one is not counted.
        const std::string mark = R"("action":")" + action + R"(")";
        int count = 0;
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            // The search resumes one character after each hit, so several commands batched into
            // one body are all counted.
            for (auto at = body.find(mark); at != std::string::npos; at = body.find(mark, at + 1)) {
                ++count;
            }
        }
        return count;
    }
    // Reads the settings afresh on each call, and gives nullopt when no purchase is waiting for
    // its payment.
    static std::optional<UserOfferBuyProductionSlotsWaiting> Waiting()
    {
        return UserOfferBuyProductionSlotsWaiting::Load(*Game::User->Settings);
    }

    std::shared_ptr<test::ScriptedStore> Store;
    std::shared_ptr<UserOfferBuyProductionSlots> Offer;
    std::shared_ptr<UserMapObjectProduction> Mill;
    std::vector<int> Ended;

private:
    FakeLocalizationServices _texts;
};

TEST_F(UserOfferBuyProductionSlotsTest, ARecordAddsAndChangesPositionsAndANullEntryDropsOneBuilding)
{
    GiveOffer(R"({"data": {"6": {"p": 101, "s": 2}, "7": {"p": 102, "s": 1, "bonus": "x"}, "9": {"p": 101, "s": 2}}})");
    EXPECT_EQ(PositionIds(), (std::vector<int>{FIRST, SECOND, 9}));
    EXPECT_EQ(BankIds(), (std::vector<std::pair<int, int>>{{FIRST, 101}, {SECOND, 102}, {9, 101}}))
        << "two buildings sold the same pack keep a bank position each";
    EXPECT_EQ(Offer->MainPanelType(), OffersPanelType::NotShow);

    // The null entries drop 6 and 9, and 7 goes from one slot to three while keeping its position
    // 102 and its bonus. Building 8 is new but names no "p", so it is not added, and "x" is no
    // building id.
    Update(R"({"data": {"6": null, "9": null, "7": {"s": 3}, "8": {"s": 1}, "x": {"p": 101}}})");
    EXPECT_EQ(PositionIds(), std::vector<int>{SECOND}) << "no bank position, no new position; a bad key is skipped";
    EXPECT_EQ(BankIds(), (std::vector<std::pair<int, int>>{{SECOND, 102}}));
    const UserOfferBuyProductionSlotsPosition* kept = Offer->GetPosition(SECOND);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Slots, 3);
    EXPECT_EQ(kept->BankItemId, 102);
    EXPECT_EQ(kept->Bonus, "x") << "an absent bonus keeps the one held";
}

TEST_F(UserOfferBuyProductionSlotsTest, AnEndedOfferStartsAgainOnceAndRunsAgainOnlyWithANewEndTime)
{
    // This end is already past on the test clock, so the offer is over from the moment it is
    // created.
    GiveOffer(R"({"tm": 1716299000, "data": {"6": {"p": 101, "s": 2}}})");
    EXPECT_FALSE(Offer->IsAvailable());
    Offer->TryReinit();
    // The second call comes while the first restart is still pending and must not send another
    // actioninit.
    Offer->TryReinit();
    // The request leaves only as frames run, so the count is read after them.
    Frames(2);
    EXPECT_EQ(Sent("actioninit"), 1);
    // Restarting empties the positions at once, before the server has sent new ones.
    EXPECT_TRUE(Offer->Positions.empty());

    // The positions are taken in even though the unchanged end keeps the offer unavailable. The
    // next record carries only a new end, and building 6 is then still there.
    Update(R"({"tm": 1716299000, "data": {"6": {"p": 101, "s": 2}}})");
    EXPECT_FALSE(Offer->IsAvailable()) << "the same end keeps it starting again";
    Update(R"({"tm": 1716310000})");
    EXPECT_TRUE(Offer->IsAvailable());
    EXPECT_EQ(PositionIds(), std::vector<int>{FIRST});
}

TEST_F(UserOfferBuyProductionSlotsTest, APacksLabelsComeFromItsBonusTheSharedKeyAndTheInfoOfItsBankPosition)
{
    struct Case {
        const char* Record;
        bool HasOldPrice;
        std::optional<std::string> OldPrice;
        bool HasBonus;
        std::string Bonus;
    };
    // A pack's own bonus wins over the one in pos_info, so the first case reads "Bonus +1" and the
    // last, with no bonus of its own, "Bonus +9". A shared key is enough for a label: "Sale" has
    // no @1 and needs no value. OldPrice is nullopt only where pos_info has an entry for the
    // position but names no old_pos; without any entry it still holds a string.
    const Case cases[] = {
        {R"({"bonus_key": "slots_bonus", "data": {"6": {"p": 102, "bonus": "+1"}}, "pos_info": {"102": {"bonus": "+9"}}})",
            false, std::nullopt, true, "Bonus +1"},
        {R"({"data": {"6": {"p": 102}}})", false, "", false, ""},
        {R"({"bonus_key": "slots_plain", "data": {"6": {"p": 102}}})", false, "", true, "Sale"},
        {R"({"data": {"6": {"p": 101}}, "pos_info": {"101": {"old_pos": 102, "bonus": "+9"}}})", true, "$102", true, "+9"},
        {R"({"bonus_key": "slots_bonus", "data": {"6": {"p": 101}}, "pos_info": {"101": {"bonus": "+9"}}})",
            false, std::nullopt, true, "Bonus +9"},
    };
    for (const Case& c : cases) {
        GiveOffer(c.Record);
        const UserOfferBuyProductionSlotsPosition* position = Offer->GetPosition(FIRST);
        ASSERT_NE(position, nullptr) << c.Record;
        EXPECT_EQ(position->HasOldPrice(), c.HasOldPrice) << c.Record;
        EXPECT_EQ(position->OldPrice(), c.OldPrice) << c.Record;
        EXPECT_EQ(position->HasBonus(), c.HasBonus) << c.Record;
        EXPECT_EQ(position->GetBonusString(), c.Bonus) << c.Record;
    }
}

TEST_F(UserOfferBuyProductionSlotsTest, APaidPackWaitsInTheSettingsAndItsPaymentAddsTheSlotsOnce)
{
    GiveOffer(R"({"data": {"6": {"p": 102, "s": 2}, "7": {"p": 101, "s": 1}}})");
    int completed = 0;
    // The answer is queued before the purchase starts, ready for the selection request that
    // BuyBankItem sends first.
    Server.Push({200, "{}"});
    Offer->BuyBankItem(*Offer->GetPosition(FIRST), Mill.get(), [&completed] { ++completed; });
    // The store is asked only after the server has answered the selection, which takes some
    // frames.
    ASSERT_TRUE(RunUntil([this] { return !Store->Purchases.empty(); }));
    EXPECT_EQ(Sent("actionset"), 1) << "the mill is selected at the server first";
    EXPECT_EQ(Store->Purchases[0].Referer, "prod_slots_102");

    // The store's success completes the purchase for the caller and takes the pack off sale, but
    // the slots are not added yet. The settings record carries the purchase over to the payment
    // event.
    Store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PositionIds(), std::vector<int>{SECOND}) << "the pack goes before the server confirms it";
    ASSERT_TRUE(Waiting().has_value());
    EXPECT_TRUE(Offer->BuyInProgress());
    EXPECT_TRUE(Offer->IsCurrentlyBuying(*Mill));

    // Counted after the store's success, so the growth checked below can come only from the
    // payment events.
    const std::size_t slots = Mill->Slots.size();
    // The pack was bought as bank position 102, so a payment for 101 does not match the waiting
    // record.
    EventController::TriggerEvent(UserEvents::OnPositionBuyEnd(101));
    EXPECT_TRUE(Waiting().has_value()) << "another position's payment leaves the record";
    EventController::TriggerEvent(UserEvents::OnPositionBuyEnd(102));
    // The first matching event used up the record, so the repeated one finds nothing to pay out:
    // the mill gains 2 slots, not 4.
    EventController::TriggerEvent(UserEvents::OnPositionBuyEnd(102));
    EXPECT_EQ(Mill->Slots.size(), slots + 2);
    EXPECT_FALSE(Waiting().has_value());
    // The event carries the id of the building, 6, and not the bank position 102.
    EXPECT_EQ(Ended, std::vector<int>{FIRST});
}

TEST_F(UserOfferBuyProductionSlotsTest, ARefusedSelectionNeverReachesTheStore)
{
    GiveOffer(R"({"data": {"6": {"p": 102, "s": 2}}})");
    bool called = false;
    // The refusal comes with status 200, so the warning in the body, not the status, is what stops
    // the purchase.
    Server.Push({200, R"({"warn": "offer_ended"})"});
    // Both callbacks set the same flag, because a refused selection calls neither of them, not
    // even the one for errors.
    Offer->BuyBankItem(*Offer->GetPosition(FIRST), Mill.get(), [&called] { called = true; }, [&called] { called = true; });
    // These frames give a purchase that should not happen enough time to show up before the store
    // is checked.
    Frames(20);
    EXPECT_EQ(Sent("actionset"), 1);
    EXPECT_TRUE(Store->Purchases.empty());
    EXPECT_FALSE(called);
    EXPECT_FALSE(Waiting().has_value());
    EXPECT_NE(Offer->GetPosition(FIRST), nullptr);
}

// The store's "payment" answer is applied before the store reports its end, so
// its paid positions reach the offer before the purchase's success or failure.
TEST_F(UserOfferBuyProductionSlotsTest, ThePurchasesEndMeetsTheRecordItsPaymentAnswerFound)
{
    // paidInAnswer is the bank position whose payment event comes before the store's reply, if
    // there is one. recordLeft and positionLeft tell whether the settings record and the pack are
    // still there afterwards.
    struct Case {
        const char* name;
        std::optional<int> paidInAnswer;
        test::ScriptedStore::Answer end;
        std::size_t slotsAdded;
        bool recordLeft;
        bool positionLeft;
    };
    // In the first case the payment for 102 already adds the 2 slots and uses up the record, and
    // the success that follows must not write it again. A failure removes the record and keeps the
    // pack on sale. In the last case 101 does not match, so the record goes on waiting although
    // the pack is gone.
    const Case cases[] = {
        {"paid in the same answer", 102, test::ScriptedStore::Answer::Success, 2, false, false},
        {"failed purchase", std::nullopt, test::ScriptedStore::Answer::Failure, 0, false, true},
        {"another bank position paid", 101, test::ScriptedStore::Answer::Success, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings and the list of ended purchases are shared by all the cases, so what an
        // earlier one left behind is cleared first.
        UserOfferBuyProductionSlotsWaiting::Store(*Game::User->Settings, std::nullopt);
        Ended.clear();
        GiveOffer(R"({"data": {"6": {"p": 102, "s": 2}}})");
        const std::size_t purchases = Store->Purchases.size();
        int errors = 0;
        Server.Push({200, "{}"});
        Offer->BuyBankItem(*Offer->GetPosition(FIRST), Mill.get(), nullptr, [&errors] { ++errors; });
        // Purchases grows from case to case, so the wait is for one more entry than before, not
        // for a list that is not empty.
        ASSERT_TRUE(RunUntil([&] { return Store->Purchases.size() > purchases; }));
        const std::size_t slots = Mill->Slots.size();
        if (c.paidInAnswer) {
            // Raised before Reply on purpose: the record must already exist when the store has
            // been asked but has not yet reported its end.
            EventController::TriggerEvent(UserEvents::OnPositionBuyEnd(*c.paidInAnswer));
        }
        Store->Reply(c.end);
        EXPECT_EQ(Mill->Slots.size(), slots + c.slotsAdded);
        EXPECT_EQ(Waiting().has_value(), c.recordLeft);
        EXPECT_EQ(Offer->BuyInProgress(), c.recordLeft);
        EXPECT_EQ(Offer->GetPosition(FIRST) != nullptr, c.positionLeft);
        EXPECT_EQ(errors, c.end == test::ScriptedStore::Answer::Failure ? 1 : 0);
        EXPECT_EQ(Ended, c.slotsAdded > 0 ? std::vector<int>{FIRST} : std::vector<int>{});
    }
}

} // namespace
