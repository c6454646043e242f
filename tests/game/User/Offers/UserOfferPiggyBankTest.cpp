/*
 * Builds piggy bank offers from server records and checks how the count of one inventory item
 * drives their state, fill level, texts and purchases. MakePiggy sends each record through the
 * offer factory, and the offer then reads the item's count and compares it with its two
 * thresholds. Within a cycle the state can rise but not fall; an update that carries "th" again
 * clears the saved item, the tasks and the sale and starts over. The inventory is shared through
 * the fixture, so a test sets the count before it makes the offer or asks it to sync.
 */
#include "game/Static/Bank/BankFixture.h"
#include "game/UI/HUD/HudFixture.h"

#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOffers.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace test {
namespace {

// The item the bank saves up: records name it under "item", and the offer's Count follows its
// number in the inventory.
constexpr int PIGGY_ITEM = 4;

class UserOfferPiggyBankTest : public HudFixture {
protected:
    // Game::Mobile is static and outlives a test, so it is emptied here to keep anything set on it
    // from reaching the next one.
    ~UserOfferPiggyBankTest() override { Game::Mobile.reset(); }

    // Takes the record by value because it writes the type into it. The cast gives null if the
    // factory makes another class for "pb". The default id matters little; the purchase test
    // passes its own.
    static std::shared_ptr<UserOfferPiggyBank> MakePiggy(nlohmann::ordered_json record, int id = 9)
    {
        record["type"] = "pb";
        return std::dynamic_pointer_cast<UserOfferPiggyBank>(UserOffers::CreateOffer(id, record));
    }

    static std::vector<int> TaskTypes(const UserOfferPiggyBank& offer)
    {
        std::vector<int> types;
        for (const UserOfferPiggyBankTask& task : offer.Tasks) {
            types.push_back(task.TaskType);
        }
        return types;
    }
};

TEST_F(UserOfferPiggyBankTest, TheWindowVariantPicksTheKind)
{
    struct Case {
        nlohmann::ordered_json Record;
        int NumType;
        bool Crystal, Energy;
    };
    // A record without "win_type" is the crystal kind, number 0. A name that is not known gives -1
    // and is neither crystal nor energy, so it does not fall back to the default.
    const Case cases[]{
        {nlohmann::ordered_json::object(), 0, true, false},
        {{{"win_type", "money"}}, 1, false, false},
        {{{"win_type", "energy"}}, 2, false, true},
        {{{"win_type", "gold"}}, -1, false, false},
    };
    for (const Case& c : cases) {
        auto offer = MakePiggy(c.Record);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->NumType(), c.NumType) << c.Record.dump();
        EXPECT_EQ(offer->IsCrystal(), c.Crystal) << c.Record.dump();
        EXPECT_EQ(offer->IsEnergy(), c.Energy) << c.Record.dump();
        EXPECT_EQ(offer->ContentPath(), "img/offers/content/pb/");
        EXPECT_EQ(offer->PrefabName(), "Offers/OfferIconPiggyBank");
    }
}

TEST_F(UserOfferPiggyBankTest, TheStateClimbsWithTheSavedItemAndOnlyANewCycleLowersIt)
{
    // Set before the offer is made, which reads it at once: 120 lies between 100 and 300, so the
    // state is 1.
    SetCount(PIGGY_ITEM, 120);
    auto offer = MakePiggy({{"item", PIGGY_ITEM}, {"th", {{"1", 100}, {"2", 300}, {"3", 900}}}});
    ASSERT_EQ(offer->Thresholds.size(), 2u) << "only the first two thresholds count";
    EXPECT_EQ(offer->MinCount(), 100);
    EXPECT_EQ(offer->Count, 120);
    EXPECT_EQ(offer->State, 1);

    SetCount(PIGGY_ITEM, 300);
    // The inventory now holds the earlier 120 plus the drop of 180. Exactly 300 meets the second
    // threshold, so reaching a need is enough and it need not be passed.
    Items().OnDropFinishEvent.Invoke(ItemCount(PIGGY_ITEM, 180));
    EXPECT_EQ(offer->Count, 300) << "a finished drop reads the inventory again";
    EXPECT_EQ(offer->State, 2);

    // 50 is below even the first threshold, so a state worked out afresh would be 0.
    SetCount(PIGGY_ITEM, 50);
    offer->SyncCount();
    EXPECT_EQ(offer->State, 2) << "a lower count keeps the state";

    // The new cycle also takes the 50 saved items out of the inventory. Otherwise the next sync
    // would bring them back into the count.
    offer->Update({{"th", {{"1", 120}, {"2", 400}}}});
    EXPECT_EQ(offer->State, 0) << "thresholds sent again start a new cycle";
    EXPECT_EQ(offer->Count, 0);
    EXPECT_EQ(Items().GetCount(PIGGY_ITEM, false, 1), 0);
    EXPECT_EQ(offer->Thresholds[0].Need, 120);
    EXPECT_EQ(offer->Thresholds[1].Need, 400);
    EXPECT_EQ(offer->MinCount(), 120);
}

TEST_F(UserOfferPiggyBankTest, AFirstRecordSetsItsPartsAndOnlyThresholdsSentAgainStartANewCycle)
{
    SetCount(PIGGY_ITEM, 150);
    auto tasks = nlohmann::ordered_json::object();
    for (int id = 1; id <= 8; ++id) {
        // Task ids 1 to 8 get types 11 to 18, so the type alone tells which tasks were kept: 17
        // and 18 are the ones cut off.
        tasks[std::to_string(id)] = {{"type", 10 + id}, {"cnt", id}};
    }
    auto offer = MakePiggy({{"item", PIGGY_ITEM}, {"th", {{"1", 100}, {"2", 300}}}, {"tsk", tasks}, {"sale", 30},
        {"sale_key", "pb_sale"}, {"tutor", "first"}});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Count, 150) << "the first thresholds start no new cycle";
    EXPECT_EQ(offer->State, 1);
    EXPECT_EQ(TaskTypes(*offer), (std::vector<int>{11, 12, 13, 14, 15, 16})) << "only tasks 1 to 6";
    EXPECT_EQ(offer->Tasks.front().Desc(), "piggy_bank_task_desc_11");
    EXPECT_EQ(offer->Tasks.front().UserOffer, offer.get());
    EXPECT_EQ(offer->Sale, 30);
    EXPECT_EQ(offer->SaleKey, "pb_sale");
    EXPECT_TRUE(offer->HaveTutor());
    EXPECT_EQ(offer->Tutor(), "piggy_bank_first");

    offer->Update({{"tsk", {{"1", {{"type", 99}, {"cnt", 5}}}}}});
    EXPECT_EQ(offer->Tasks.front().TaskType, 11) << "a known task id changes nothing";
    EXPECT_EQ(offer->Count, 150) << "a record without thresholds keeps the cycle";

    // Given a value other than zero, so the reset by the new cycle can be seen.
    offer->LastViewCount = 150;
    offer->Update({{"th", {{"1", 120}, {"2", 400}}}});
    EXPECT_TRUE(offer->Tasks.empty()) << "the new cycle forgets the tasks";
    EXPECT_EQ(offer->Sale, 0);
    EXPECT_EQ(offer->SaleKey, std::nullopt);
    EXPECT_EQ(offer->LastViewCount, 0);
}

TEST_F(UserOfferPiggyBankTest, TheFlaskFillsHalfAtTheFirstThresholdAndNinetyPercentAtTheSecond)
{
    struct Case {
        int Count;
        int State;
        float Percent;
        float EnergyPercent;
    };
    // Up to the first need the fill is count / 100 * 0.5, so 50 gives 0.25. Beyond it the crystal
    // flask adds 0.4 for each stretch of 200 and the energy one 0.5: at 600 that is 0.5 + 2.5 *
    // 0.4 = 1.5 against 0.5 + 2.5 * 0.5 = 1.75. The fill is not capped at 1.
    const Case cases[]{
        {50, 0, 0.25f, 0.25f},
        {100, 1, 0.5f, 0.5f},
        {300, 2, 0.9f, 1.0f},
        {600, 2, 1.5f, 1.75f},
    };
    for (const Case& c : cases) {
        SetCount(PIGGY_ITEM, c.Count);
        auto crystal = MakePiggy({{"item", PIGGY_ITEM}, {"th", {{"1", 100}, {"2", 300}}}});
        auto energy = MakePiggy({{"item", PIGGY_ITEM}, {"th", {{"1", 100}, {"2", 300}}}, {"win_type", "energy"}});
        EXPECT_EQ(crystal->State, c.State) << c.Count;
        EXPECT_FLOAT_EQ(crystal->GetPercent(c.Count), c.Percent) << c.Count;
        EXPECT_FLOAT_EQ(energy->GetPercent(c.Count), c.EnergyPercent) << c.Count;
    }
    EXPECT_EQ(MakePiggy({{"th", {{"1", 100}}}})->GetPercent(50), 0.0f) << "one threshold gives no fill";
    // With equal needs the stretch between them is 0 wide and cannot be divided by, so the answer
    // is 0 and not an infinite fill.
    EXPECT_EQ(MakePiggy({{"th", {{"1", 100}, {"2", 100}}}})->GetPercent(150), 0.0f) << "nor needs that do not climb";
}

TEST_F(UserOfferPiggyBankTest, TextsAndFilesFollowTheKind)
{
    using testing::HasSubstr;
    struct Case {
        nlohmann::ordered_json Record;
        std::string HelpKey, FullKey, File;
    };
    const Case cases[]{
        {nlohmann::ordered_json::object(), "piggy_bank_crystal_help_desc_1", "piggy_bank_full_desc",
            "img/offers/content/pb/flask"},
        {{{"win_type", "money"}}, "piggy_bank_money_help_desc_1", "piggy_bank_money_full_desc", "img/offers/content/pb/flask"},
        {{{"win_type", "energy"}}, "piggy_bank_energy_help_desc_1", "piggy_bank_energy_full_desc",
            "img/offers/content/pb/energy/flask"},
    };
    for (const Case& c : cases) {
        auto offer = MakePiggy(c.Record);
        EXPECT_THAT(offer->GetHelpDesc(1), HasSubstr(c.HelpKey)) << c.Record.dump();
        EXPECT_EQ(offer->GetFilePath("flask"), c.File) << c.Record.dump();
        // The description follows the last state the player saw, not the current one: state 2
        // picks the "full" text, while a fresh offer still gives the general "offer_desc_" one.
        offer->LastViewState = 2;
        EXPECT_THAT(offer->Desc(), HasSubstr(c.FullKey)) << c.Record.dump();
    }
    EXPECT_THAT(MakePiggy({{"win_type", "money"}})->Desc(), HasSubstr("offer_desc_")) << "nothing seen yet";
}

TEST_F(UserOfferPiggyBankTest, APurchaseIsReferredByTheOffersOwnId)
{
    // Two positions, so that one purchase can use the offer's own and the other a different one.
    // The store is installed first because the offer looks up "pos" 3 as its BankItem.
    auto store = test::InstallScriptedStore(R"({"3": {"id": 3, "item": 2, "val": 10, "soc_val": 0.99},
        "4": {"id": 4, "item": 2, "val": 30, "soc_val": 1.99}})");
    auto offer = MakePiggy({{"pos", 3}}, 57);
    ASSERT_NE(offer->BankItem, nullptr);
    EXPECT_EQ(offer->BankItem->Id, 3);

    // Without a position argument the offer buys its own BankItem; the next call names position 4
    // outright.
    offer->BuyBankItem(nullptr, nullptr);
    offer->BuyBankItem(Game::User->Bank->GetById(4).get(), nullptr, nullptr);
    ASSERT_EQ(store->Purchases.size(), 2u);
    EXPECT_EQ(store->Purchases[0].Referer, "piggy_offer_57");
    EXPECT_EQ(store->Purchases[1].Referer, "piggy_offer_57") << "whichever position is bought";

    bool failed = false;
    // The first null is the position here, and the last argument is the failure callback. It runs
    // inside the call, which is why no frames pass before the check.
    offer->BuyBankItem(nullptr, nullptr, [&failed] { failed = true; });
    EXPECT_TRUE(failed) << "no position fails at once";
}

} // namespace
} // namespace test
