/*
 * Checks the story energy counter, whose value is worked out from the moment the energy was last
 * empty, the seconds per unit and the cap, with a bonus kept apart from these. The device clock is
 * frozen, so a test picks a state by moving the empty moment and then reads back what adding,
 * spending or a server record made of it. A derived fixture adds an item catalogue, a shop and the
 * purchase checks for the refill prices. Both work on static Game and GameTime state.
 */
#include "game/User/PlayerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOffers.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr std::int64_t ENERGY_NOW = 1'700'000'000;

class UserStoryEnergyTest : public test::PlayerFixture {
protected:
    UserStoryEnergyTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return ENERGY_NOW; });
        GameTime::SetDirty();
        Game::User->StoryEnergy = std::make_shared<UserStoryEnergy>(Game::User.get());
        // Ten units of 60 s each: going from empty to full takes 600 s, the figure behind the
        // waiting times expected below.
        Energy().MaxEnergy = 10;
        Energy().EnergyTime = 60;
        _removals = Energy().OnRemove.Subscribe([this] { ++Removals; });
    }

    ~UserStoryEnergyTest() override
    {
        // The clock is static and outlives the test, so the fixed reading is taken out here;
        // otherwise later tests would go on reading it.
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }

    static UserStoryEnergy& Energy() { return *Game::User->StoryEnergy; }
    // The regenerated units, set by the empty moment.
    static void Regenerated(int units) { Energy().EnergyTimeWhenEmpty = ENERGY_NOW - units * Energy().EnergyTime; }

    int Removals = 0;

private:
    engine::Disposable _removals;
};

TEST_F(UserStoryEnergyTest, TheCountFollowsFromTheEmptyMoment)
{
    // 150 s at 60 s a unit give 2 whole units and 30 s towards the third. A full counter needs 600
    // s, so 450 s remain.
    Energy().EnergyTimeWhenEmpty = ENERGY_NOW - 150;
    EXPECT_EQ(Energy().UnderEnergy(), 2);
    EXPECT_EQ(Energy().TimeLeftForEnergy(), 30) << "half a unit has regenerated";
    EXPECT_EQ(Energy().TimeLeftForFullEnergy(), 450);

    Energy().EnergyTimeWhenEmpty = ENERGY_NOW - 100'000;
    EXPECT_EQ(Energy().UnderEnergy(), 10) << "capped";
    EXPECT_EQ(Energy().TimeLeftForFullEnergy(), 0);
    EXPECT_EQ(Energy().TimeLeftForEnergy(), 0);

    Energy().BonusEnergy = 3;
    EXPECT_EQ(Energy().Energy(), 13) << "bonus energy sits above the cap";

    // The empty moment still lies far back, yet without a unit time the count is 0 and not the
    // cap.
    Energy().EnergyTime = 0;
    EXPECT_EQ(Energy().UnderEnergy(), 0);
    EXPECT_EQ(Energy().TimeLeftForEnergy(), 0) << "no unit time: nothing to wait for, and no division by zero";
}

TEST_F(UserStoryEnergyTest, TheServerSetsOnlyTheValuesItSends)
{
    // 120 s make 2 units and the bonus adds 4, hence 6. The cap and the unit time must stay as the
    // fixture set them, because the record leaves both out.
    ServerUserInfo info;
    info.EnergyTimeWhenEmpty = ENERGY_NOW - 120;
    info.BonusEnergy = 4;
    Energy().Update(info);
    EXPECT_EQ(Energy().Energy(), 6);
    EXPECT_EQ(Energy().MaxEnergy, 10) << "\"maxenrg\" absent";
    EXPECT_EQ(Energy().EnergyTime, 60) << "\"tmenrg\" absent";
}

TEST_F(UserStoryEnergyTest, AddingFillsToTheCapAndKeepsTheRestOnlyWithOveradd)
{
    struct Case {
        const char* Name;
        bool Overadd;
        int Bonus;
    };
    for (const Case& c : {Case{"overadd", true, 3}, Case{"refill", false, 0}}) {
        SCOPED_TRACE(c.Name);
        // The first case leaves a bonus of 3 behind, so the state is set anew. Adding 5 to 8 of 10
        // fills 2 places; the other 3 become bonus or are dropped.
        Energy().BonusEnergy = 0;
        Regenerated(8);
        Energy().AddEnergy(5, c.Overadd);
        EXPECT_EQ(Energy().UnderEnergy(), 10) << "2 fit";
        EXPECT_EQ(Energy().BonusEnergy, c.Bonus);
    }
}

TEST_F(UserStoryEnergyTest, SpendingTakesBonusFirstAndNeverGoesBelowZero)
{
    // 6000 s still count as 10 units. Taking 4 uses up the 3 bonus units and 1 regenerated one, so
    // the empty moment must land 9 units before now; moving it on by just 60 s would leave 99
    // units, which still read as 10.
    Regenerated(100);
    Energy().BonusEnergy = 3;
    Energy().Remove(4);
    EXPECT_EQ(Energy().BonusEnergy, 0);
    EXPECT_EQ(Energy().UnderEnergy(), 9) << "regenerated units above the cap are not counted";
    EXPECT_EQ(Removals, 1);

    // 9 units are left. Charging all 50 to the empty moment would put it 41 units, or 2460 s,
    // ahead of the clock and hold up regeneration for that long.
    Energy().Remove(50);
    EXPECT_EQ(Energy().Energy(), 0);
    EXPECT_EQ(Energy().EnergyTimeWhenEmpty, ENERGY_NOW) << "empty now, not in the future";

    Energy().Remove(0);
    EXPECT_EQ(Removals, 2) << "spending nothing raises nothing";
}

TEST_F(UserStoryEnergyTest, SpendingEnergyFeedsTheEnergyMoneyBoxButSpendingItemsOrNothingDoesNot)
{
    Game::User->Offers = std::make_shared<UserOffers>();
    auto box = std::make_shared<UserOfferMoneyBox>(7);
    box->Type = "pb2";
    box->BoxType = MoneyBoxType::Energy;
    box->Threshold = UserOfferMoneyBox::CountData{};
    box->Threshold->MaxCount = 10.0f;
    Game::User->Offers->All.push_back(box);
    Regenerated(10);
    // The box is given no trigger, so the error it logs when looking for one is the sign that the
    // spending reached it.
    const auto triggers = [](const LogRecord& log) {
        const auto lines = log.Texts(engine::LogLevel::Error);
        return std::count_if(lines.begin(), lines.end(),
            [](const std::string& line) { return line == "[Offers] Money box Energy trigger not found: RemoveEnergy"; });
    };

    LogRecord log;
    Energy().RemoveEnergy(2);
    EXPECT_EQ(triggers(log), 1);
    // 8 units remain here, so the silence of the item removal is not due to an empty counter.
    Energy().RemoveEnergy(0);
    Energy().RemoveEnergyFromItems(2);
    EXPECT_EQ(triggers(log), 1) << "nothing spent, or spent as items";
    Game::User->Offers.reset();
}

TEST_F(UserStoryEnergyTest, EnergyItemsGoToTheCounterNotTheInventory)
{
    // 1 unit plus 4 makes 5, and minus 2 makes 3: the inventory calls pass this item's amounts on
    // to the counter.
    Regenerated(1);
    const auto energyItem = Game::Static->Items->Get(ENERGY);
    Items().AddItems(*energyItem, 4, 1);
    EXPECT_EQ(Energy().Energy(), 5);
    Items().RemoveItems(*energyItem, 2, 1);
    EXPECT_EQ(Energy().Energy(), 3);
    EXPECT_EQ(Items().Get(ENERGY, 1), 0) << "never stored as a count";
}

class UserStoryEnergyRefillTest : public UserStoryEnergyTest {
protected:
    UserStoryEnergyRefillTest()
    {
        // Items 60 and 61 differ in type: the refill type has to stop at the cap, while the add
        // type may spill over into the bonus.
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"}, "6": {"id": 6, "#id": "Energy"},
            "60": {"id": 60, "#id": "EnergyRefill", "type": "island_refill_energy"},
            "61": {"id": 61, "#id": "EnergyPack", "type": "island_add_energy"}}})"}});
        Game::User->Shop = std::make_shared<UserShop>();
        // A purchase is paid only after the resource check.
        Game::Checks = std::make_shared<GameChecks>();
    }
    ~UserStoryEnergyRefillTest() override { Game::Checks.reset(); }

    static void Sell(const std::string& section)
    {
        // The fatal assertion leaves this helper only. After a section that does not parse the
        // test is marked failed, but its body runs on without the shop entry.
        auto shop = engine::json::FromText<UserShop::Section>(section);
        ASSERT_TRUE(shop.has_value());
        Game::User->Shop->Update(&*shop);
    }
};

TEST_F(UserStoryEnergyRefillTest, TheRefillPriceCoversTheMissingEnergy)
{
    Sell(R"({"830": {"id": 830, "item": 60, "cnt": 5, "it_in": [{"id": 2, "cnt": 2}]}})");
    Regenerated(7);
    EXPECT_EQ(Energy().GetNeedEnergyBuyCount(), 2) << "3 missing of 5 a unit at 2 crystals: 1.2 rounded up";
    EXPECT_EQ(Energy().GetNeedEnergyBuyItemCount(), ItemCount(CRYSTALS, 2));

    Regenerated(10);
    EXPECT_EQ(Energy().GetNeedEnergyBuyCount(), 0) << "nothing missing";
    // The total of 12 is 2 above the cap, so the missing amount has to stop at 0 or the price
    // would turn negative.
    Energy().BonusEnergy = 2;
    EXPECT_EQ(Energy().GetNeedEnergyBuyCount(), 0) << "bonus above the cap costs nothing back";
}

TEST_F(UserStoryEnergyRefillTest, TheRefillBuysTheUnitsThatCoverTheMissingEnergy)
{
    Sell(R"({"830": {"id": 830, "item": 60, "cnt": 5, "it_in": [{"id": 2, "cnt": 2}]}})");
    Items().AddItems(*Game::Static->Items->Get(CRYSTALS), 10, 1);
    // 7 missing need two units of 5, which cost 4 of the 10 crystals. The 10 energy bought
    // overshoot by 3, and these are dropped.
    Regenerated(3);

    Energy().BuyRefill();

    EXPECT_EQ(Items().Money2(), 6) << "7 missing of 5 a unit: 2 units at 2 crystals";
    EXPECT_EQ(Energy().UnderEnergy(), 10);
    EXPECT_EQ(Energy().BonusEnergy, 0) << "a refill never tops up above the cap";

    Energy().BuyRefill();
    EXPECT_EQ(Items().Money2(), 6) << "nothing missing, nothing bought";
}

TEST_F(UserStoryEnergyRefillTest, SettingAnEnergyItemAddsItAndOnlyARefillStopsAtTheCap)
{
    struct Case {
        int ItemId;
        int Bonus;
    };
    for (const Case& c : {Case{61, 3}, Case{60, 0}}) {
        SCOPED_TRACE(c.ItemId);
        Energy().BonusEnergy = 0;
        Regenerated(8);
        // The amount is the last argument here, 5, while AddItems takes it second. From 8 of 10
        // both items fill 2 places; item 61 keeps the other 3 as bonus.
        Items().Set(*Game::Static->Items->Get(c.ItemId), 1, 5);
        EXPECT_EQ(Energy().UnderEnergy(), 10);
        EXPECT_EQ(Energy().BonusEnergy, c.Bonus);
        EXPECT_EQ(Items().Get(c.ItemId, 1), 0) << "never stored as a count";
    }
}

TEST_F(UserStoryEnergyRefillTest, AnEntryWithoutEnergyOrWithoutAnEntrySellsNothing)
{
    // All 10 units are missing, so the zero price comes from the absent shop entry and not from a
    // full counter.
    Regenerated(0);
    EXPECT_EQ(UserStoryEnergy::GetRefillShopItem(), nullptr);
    EXPECT_EQ(Energy().GetNeedEnergyBuyCount(), 0);
    EXPECT_EQ(Energy().GetNeedEnergyBuyItemCount(), std::nullopt);

    Sell(R"({"830": {"id": 830, "item": 60, "cnt": 0, "it_in": [{"id": 2, "cnt": 2}]}})");
    EXPECT_EQ(Energy().GetNeedEnergyBuyCount(), 0) << "a count below 1 refills nothing, and divides by nothing";
    // With 10 crystals in hand the purchase cannot fail for lack of money; the entry itself has to
    // stop it.
    Items().AddItems(*Game::Static->Items->Get(CRYSTALS), 10, 1);
    Energy().BuyRefill();
    EXPECT_EQ(Items().Money2(), 10) << "nothing bought";
}

TEST_F(UserStoryEnergyRefillTest, TheAdvertEntryIsTheFirstAddEnergyEntryWithAnAdvert)
{
    // All three entries sell item 61. 831 comes first but has no advert, and 833 has one but comes
    // after 832.
    Sell(R"({"831": {"id": 831, "item": 61, "cnt": 3, "it_in": [{"id": 2, "cnt": 5}]},
        "832": {"id": 832, "item": 61, "cnt": 1, "advert_id": 40},
        "833": {"id": 833, "item": 61, "cnt": 2, "advert_id": 41}})");
    EXPECT_EQ(UserStoryEnergy::GetAddEnergyShopItems().size(), 3U);
    ASSERT_NE(UserStoryEnergy::GetAddEnergyAdvertShopItem(), nullptr);
    EXPECT_EQ(UserStoryEnergy::GetAddEnergyAdvertShopItem()->Id, 832);
}

} // namespace
