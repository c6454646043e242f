// The party submarine's state: the "submarine" section applied in its order,
// the element levels behind the four upgrade roles, the store's additions,
// free fuel with and without an advert, the upgrade with its command, and the
// checks for an affordable upgrade and for fuel bought with party coins.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives a party submarine through sections written as JSON text and checks what it reports, holds
// and sends. The fixture loads a small catalogue of two elements and one map, and the tests feed
// it sections through Apply. Held shows the items the player has, while Actions and Queued show
// the commands the submarine queued. Upgrades counts its element event and Banks the bank openings
// of the checks, so a test can tell a silent refusal from one that reached a window. The static
// data has to be loaded before the submarine is asked for levels, prices or maps.
constexpr int SUB_FUEL = 1860;
constexpr int SUB_COIN = 1861;
constexpr int SUB_PART = 1862;
constexpr int SUB_HULL = 1;
constexpr int SUB_STARTER = 4;

// Counts the banks a check opens and declines every offer to buy what is missing.
class CountedBanks : public GameChecksWindows {
public:
    void OpenBank(BankPage /*page*/) override { ++*Banks; }
    void OpenResourcesAlert(const std::vector<ItemCount>& /*missing*/, std::function<void()> /*onBuy*/,
        std::function<void()> onCancel, bool /*closeAllOthers*/, bool /*needCloseWindow*/) override
    {
        // The answer comes inside the call itself, so a check that finds something missing is over
        // when it returns and onBuy never runs.
        onCancel();
    }
    // The counter is shared, so the fixture can read it after this object has been handed over to
    // the checks.
    std::shared_ptr<int> Banks = std::make_shared<int>(0);
};

class UserPartySubmarineTest : public test::PartyFixture {
protected:
    UserPartySubmarineTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "1860": {"id": 1860},
            "1861": {"id": 1861}, "1862": {"id": 1862}, "1863": {"id": 1863}, "1864": {"id": 1864}}})"}});
        // Kept under its concrete type for one line more, because the counter has to be copied out
        // before GameChecks takes the object.
        auto banks = std::make_shared<CountedBanks>();
        Banks = banks->Banks;
        Game::Checks = std::make_shared<GameChecks>(banks);
        Hawaii->Static = std::make_shared<PartyStaticData>();
        // The only party map has id 1 and takes 1 fuel, so every other map id is unknown to these
        // tests.
        Hawaii->Static->LoadWithCrc(*test::AnswerPart({{"party_submarine_settings.json", SETTINGS},
            {"party_submarine.json", ELEMENTS}, {"party_submarine_maps.json", R"({"1": {"id": 1, "fuel": 1}})"}}));
        // The handler captures the fixture itself, so the subscription must not outlive it; the
        // destructor disposes of it.
        Events = Submarine().OnElementUpgrade.Subscribe([this] { ++Upgrades; });
    }
    ~UserPartySubmarineTest() override
    {
        Events.Dispose();
        // The checks are a global, and left in place they would carry this test's window counter
        // into the next one.
        Game::Checks.reset();
    }

    UserPartySubmarine& Submarine() { return *Hawaii->Submarine; }
    static int Held(int item) { return Items().Get(item, 1); }
    void Apply(const std::string& section) { Submarine().Update(Record<PartySubmarineData>(section)); }

    // Ties the roles to items: the coin is 1861, the first part 1862 and the fuel 1860, which are
    // the ids the tests hold and count.
    static constexpr const char* SETTINGS = R"({"link_items": {"data": {"coin": {"item": 1861},
        "part_1": {"item": 1862}, "part_2": {"item": 1863}, "part_3": {"item": 1864}}},
        "fuel_item": {"data": {"1": {"item": 1860}}}})";
    // The price in "in_its" belongs to the level it leads to: the hull's level 2 costs 20 coins
    // and 2 parts, the starter's 5 coins. Both elements end at level 2, and level 1 has no price.
    static constexpr const char* ELEMENTS = R"({
        "1": {"id": 1, "#id": "Hull", "levels": {"1": {"sub": [0]}, "2": {"sub": [10, 20],
            "in_its": {"0": {"id": 1861, "cnt": 20}, "1": {"id": 1862, "cnt": 2}}}}},
        "4": {"id": 4, "#id": "Starter", "levels": {"1": {"sub": [5]}, "2": {"sub": [30],
            "in_its": {"0": {"id": 1861, "cnt": 5}}}}}})";

    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(OFFER);
    std::shared_ptr<int> Banks;
    int Upgrades = 0;
    engine::Disposable Events;
};

TEST_F(UserPartySubmarineTest, ElementLevelsStartAtOneAndChangeOncePerChangedElement)
{
    // An element no section has named has the stored level 0, yet its element level below is that
    // of level 1.
    EXPECT_EQ(Submarine().GetUpgradeLevelByElementId(SUB_HULL), 0);
    const auto first = Submarine().GetUpgradeElementLevel(SUB_HULL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LevelId, 1);
    EXPECT_EQ(Submarine().GetUpgradeBody(), first);
    // The catapult role is filled by element 4, whose level 1 has the single number 5.
    EXPECT_EQ(Submarine().GetUpgradeCatapult()->Value(), 5);
    EXPECT_EQ(Submarine().GetUpgradeScrew(), nullptr) << "no engine room in this catalogue";

    // Level 0 is what the hull already reports, so naming it in a section is no change and raises
    // no event.
    Apply(R"({"upgrd": {"1": 0}})");
    EXPECT_EQ(Upgrades, 0) << "unchanged";
    // Two elements change in one section, and the event comes once for each, not once for the
    // section.
    Apply(R"({"upgrd": {"1": 2, "4": 2}})");
    EXPECT_EQ(Upgrades, 2);
    // The two numbers 10 and 20 give their middle: (10 + 20) / 2 = 15.
    EXPECT_EQ(Submarine().GetUpgradeBody()->Value(), 15);
    // The percent counts from a hundred: 100 + 30 = 130.
    EXPECT_EQ(Submarine().GetUpgradeElementLevelByModelId("Starter")->Percent(), 130);
    Apply(R"({"upgrd": {"1": 2, "4": 2}})");
    EXPECT_EQ(Upgrades, 2);
}

TEST_F(UserPartySubmarineTest, TheStoreAddsWhatEachSectionBrings)
{
    EXPECT_TRUE(Submarine().Store.IsEmpty());
    Apply(R"({"store": {"items": {"3094": 3}}})");
    // Counts of a known item add up, 3 + 2 = 5, and an item that arrives with 0 still gets an
    // entry, which makes two entries below.
    Apply(R"({"store": {"items": {"3094": 2, "3098": 0}}})");
    const auto items = Submarine().Store.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemId, 3094);
    EXPECT_EQ(items[0].Count, 5);
    EXPECT_FALSE(Submarine().Store.IsEmpty());

    // A store is empty when all its counts are zero, even though it has entries; Clear further
    // down removes the entries themselves.
    UserPartySubmarine::UserSubmarineStore zeros;
    zeros.Update(Record<PartySubmarineStore>(R"({"items": {"1": 0, "2": 0}})"));
    EXPECT_TRUE(zeros.IsEmpty());
    Submarine().Store.Clear();
    EXPECT_TRUE(Submarine().Store.Items().empty());
}

TEST_F(UserPartySubmarineTest, AnAdvertDoublesTheFreeFuelAndTheNextTakeWaitsForTheNextTime)
{
    // The free time is set to the moment the test starts at, so the fuel can be taken at once.
    Apply(R"({"free_cnt": 3, "free": )" + std::to_string(START) + "}");
    EXPECT_TRUE(Submarine().CanGetFreeFuel());
    AdOptions advert;
    advert.Adp_id = 77;
    // The advert doubles the count of 3 to 6, and its id travels in the command as "adp_id".
    Submarine().GetFreeFuel(&advert, false);
    EXPECT_EQ(Held(SUB_FUEL), 6);
    ASSERT_EQ(Actions(), (std::vector<std::string>{"party_submarine_free"}));
    EXPECT_EQ(Queued[0].value("id", 0), OFFER);
    EXPECT_EQ(Queued[0].value("adp_id", 0), 77);
    EXPECT_FALSE(Submarine().CanGetFreeFuel()) << "the take is pending";

    SetNow(START + 10);
    // The section repeats the count but brings no "free", so the pending take goes on blocking the
    // next one.
    Apply(R"({"free_cnt": 3})");
    EXPECT_FALSE(Submarine().CanGetFreeFuel()) << "still pending without a new time";
    // The new time ends the pending state. The clock is at START + 10, so 90 seconds are left
    // until START + 100.
    Apply(R"({"free": )" + std::to_string(START + 100) + "}");
    EXPECT_EQ(Submarine().FreeFuelTimeLeft(), 90);
    EXPECT_FALSE(Submarine().CanGetFreeFuel());
    // The exact moment already counts as reached.
    SetNow(START + 100);
    EXPECT_TRUE(Submarine().CanGetFreeFuel());
    // Without an advert the 3 are added as they are: 6 + 3 = 9.
    Submarine().GetFreeFuel(nullptr, false);
    EXPECT_EQ(Held(SUB_FUEL), 9) << "no advert, the plain count";
}

TEST_F(UserPartySubmarineTest, AnUpgradeTakesItsPriceSendsTheElementAndRaisesTheLevel)
{
    const auto next = Submarine().GetUpgradeElementLevel(SUB_HULL)->NextLevel();
    ASSERT_NE(next, nullptr);
    // Nothing is held yet, so the price check fails, and with it the command, the new level and
    // the event.
    Submarine().UpgradeElement(next);
    EXPECT_TRUE(Actions().empty()) << "the price is not held";
    EXPECT_EQ(Upgrades, 0);

    // Five coins more than the price and exactly the parts it needs: 25 - 20 = 5 and 2 - 2 = 0.
    Hold({{SUB_COIN, 25}, {SUB_PART, 2}});
    Submarine().UpgradeElement(next);
    EXPECT_EQ(Held(SUB_COIN), 5);
    EXPECT_EQ(Held(SUB_PART), 0);
    ASSERT_EQ(Actions(), (std::vector<std::string>{"party_submarine_upgrade"}));
    // "p" names the element and "id" the offer, which are easy to mix up.
    EXPECT_EQ(Queued[0].value("p", 0), SUB_HULL);
    EXPECT_EQ(Queued[0].value("id", 0), OFFER);
    // The level rises without any section being applied, so it does not wait for the server's next
    // record.
    EXPECT_EQ(Submarine().GetUpgradeLevelByElementId(SUB_HULL), 2);
    EXPECT_EQ(Upgrades, 1);
}

TEST_F(UserPartySubmarineTest, TheAffordableUpgradeIsOnlyCheckedAndOpensNoBank)
{
    EXPECT_EQ(Submarine().CanUpgradeAnyElement(), nullptr);
    EXPECT_EQ(*Banks, 0) << "a price of coins alone that is short opens no bank";
    // Exactly the starter's price, while the hull would need 20 coins.
    Hold({{SUB_COIN, 5}});
    const auto level = Submarine().CanUpgradeAnyElement();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Element()->Id, SUB_STARTER) << "the hull also needs parts";
    EXPECT_EQ(level->LevelId, 1) << "the current level, not the next";
    // The check has spent nothing, so the 5 coins are still held; the starter has no level above
    // 2, and they do not pay for the hull.
    Apply(R"({"upgrd": {"4": 2}})");
    EXPECT_EQ(Submarine().CanUpgradeAnyElement(), nullptr) << "the starter is at its top";
}

TEST_F(UserPartySubmarineTest, TheMapIsThePartyMapOfTheMapId)
{
    EXPECT_EQ(Submarine().Map(), nullptr);
    Apply(R"({"map_id": 1})");
    ASSERT_NE(Submarine().Map(), nullptr);
    EXPECT_EQ(Submarine().Map()->FuelNeed, 1);
    // The section is accepted, but the catalogue has no map 9, so the lookup turns from a map back
    // to null.
    Apply(R"({"map_id": 9})");
    EXPECT_EQ(Submarine().Map(), nullptr);
    bool failed = false;
    // The promise is already rejected when StartGame returns, so the flag can be read without
    // running any frames.
    Submarine().StartGame().Catch([&failed](const std::exception_ptr&) { failed = true; });
    EXPECT_TRUE(failed) << "no run without a party map";
    EXPECT_EQ(Submarine().SpineAssetName(), "submarine2");
}

} // namespace
