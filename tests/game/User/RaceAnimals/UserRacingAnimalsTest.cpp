// The player's racing animals: merging "ranim" (the upgrading property, levels
// and properties the catalogue lacks), whether an animal is in use, the
// commands and their guards, and the clothes the bonus tutorial points out.

#include "game/User/GlobalRacing/RacingFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "Static/Items/Items.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/StaticData.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Merges small JSON records into the player's animals, then reads back levels, upgrade state and
// the commands sent. ApplyAnimals changes the state that Horse() and Pony() read, and within one
// test the records build on each other, so their order matters. Times are absolute seconds against
// a fixture clock at 1700000000. Command tests first wait with AwaitSent and then read the
// request's fields, while tests for an unsent command call Settle before checking that nothing
// left.
class UserRacingAnimalsTest : public test::RacingFixture {
protected:
    static UserRacingAnimals& Animals() { return *Game::User->Animals; }
    // Looks the animal up afresh on each call and dereferences the result unchecked, so the
    // fixture's catalogue must hold id 1.
    static UserRacingAnimal& Horse() { return *Animals().GetById(1); }
    static UserRacingAnimal& Pony() { return *Animals().GetById(2); }

    // The assertion returns from this helper alone when the text does not parse; the calling test
    // goes on with the animals unchanged.
    static void ApplyAnimals(const std::string& record)
    {
        const auto animals = engine::json::FromText<engine::json::OrderedMap<int, ServerUserAnimal>>(record);
        ASSERT_TRUE(animals.has_value()) << record;
        Animals().Update(&*animals);
    }

    // Commands do not leave within the call that asks for them, so a test has to wait here before
    // it takes front() of the sent list.
    void AwaitSent(const std::string& action)
    {
        ASSERT_TRUE(RunUntil([&] { return !SentCommands(action).empty(); }, action));
    }
};

TEST_F(UserRacingAnimalsTest, TheListFollowsTheCatalogueWithEveryPropertyAtLevelOne)
{
    ASSERT_EQ(Animals().All.size(), 2U);
    EXPECT_EQ(Animals().All[0]->Id(), 1);
    // Holds one level per property. Property 3 is worth 5 at level 1 and 15 at level 2, which is
    // also its top level.
    EXPECT_EQ(Horse().Properties, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Horse().GetProperty(3)->Value, 5);
    EXPECT_EQ(Horse().GetPropertyNextLevel(3)->Value, 15);
    EXPECT_EQ(Horse().GetPropertyMaxLevel(3)->Value, 15);
    EXPECT_EQ(Animals().GetByItem(*Game::Static->Items->Get(50)), Animals().GetById(1));
}

TEST_F(UserRacingAnimalsTest, TheLatestUpgradeEndWinsAndTheUpgradingPropertyIsAlwaysRefreshed)
{
    // Both upgrades end in the future; property 3 ends later, 900 s from now against 500 s, so it
    // becomes the upgrading one.
    ApplyAnimals(R"({"1": {"type": {"2": {"tm": 1700000500}, "3": {"tm": 1700000900}}}})");
    EXPECT_EQ(Horse().UpgradingPropertyId, 3);
    EXPECT_EQ(Horse().UpgradeTimeLeft(), 900);
    EXPECT_TRUE(Horse().IsUpgrading());
    EXPECT_EQ(Animals().GetCurrentUpgradingAnimal(), Animals().GetById(1));

    // A cancel answer brings the running upgrade's end back to now.
    ApplyAnimals(R"({"1": {"type": {"3": {"tm": 1700000000}}}})");
    // The end now equals the clock, so the upgrade is over, yet the property id stays. Property
    // 2's earlier end, still 500 s ahead, does not take over.
    EXPECT_EQ(Horse().UpgradingPropertyId, 3);
    EXPECT_FALSE(Horse().IsUpgrading());
    EXPECT_EQ(Animals().GetCurrentUpgradingAnimal(), nullptr);
}

TEST_F(UserRacingAnimalsTest, LevelsAndPropertiesTheCatalogueLacksReadAsNone)
{
    // Level 7 is past the catalogue's top, property 9 is unknown although its end is far ahead,
    // and animal 77 is not in the list. Property 1 in the same record must still read normally.
    ApplyAnimals(R"({"1": {"type": {"3": {"lvl": 7}, "9": {"lvl": 1, "tm": 1700009999}, "1": {"lvl": 1}}},
        "77": {"b": true}})");
    EXPECT_EQ(Horse().GetProperty(3), nullptr);
    EXPECT_EQ(Horse().GetPropertyNextLevel(3), nullptr);
    EXPECT_EQ(Horse().UpgradingPropertyId, 0) << "an unknown property is skipped whole";
    EXPECT_EQ(Horse().GetProperty(1)->Value, 1);
    EXPECT_EQ(Horse().Properties.size(), 3U);

    // Level 2 is the top, so there is a current value but no next one, and AnimalUpgrade rejects
    // within the call, before any waiting.
    ApplyAnimals(R"({"1": {"type": {"3": {"lvl": 2}}}})");
    EXPECT_EQ(Horse().GetProperty(3)->Value, 15);
    EXPECT_EQ(Horse().GetPropertyNextLevel(3), nullptr);
    bool rejected = false;
    Animals().AnimalUpgrade(Horse(), 3).Catch([&](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected);
    Settle();
    EXPECT_TRUE(SentCommands("raceanimupgr").empty());
}

TEST_F(UserRacingAnimalsTest, HiddenBusyAndInUse)
{
    EXPECT_TRUE(Pony().IsHidden());
    // The purchase reveals the animal, and the time 60 s ahead makes it busy, which also rules out
    // an upgrade.
    ApplyAnimals(R"({"2": {"b": true, "rtm": 1700000060}})");
    EXPECT_FALSE(Pony().IsHidden()) << "a bought hidden animal shows";
    EXPECT_TRUE(Pony().IsUsing());
    EXPECT_FALSE(Pony().CanUpgrade());

    // The player's participant races with animal 1 ("ra" of u42).
    StartRace();
    EXPECT_TRUE(Horse().IsUsing());
}

TEST_F(UserRacingAnimalsTest, AnAnimalOfARaceThatEndedIsNotInUse)
{
    // The same player and animal as in a running race, but the end lies 1000 s before the clock.
    ApplyRaces(R"({"typeid": 3, "etm": 1699999000, "cmmnt": {"7": {"nm": "Ours", "res": 40, "ru": ["u42"],
        "au": ["u42"], "ra": [["u42", "1", "2"]]}}})");
    EXPECT_FALSE(Horse().IsUsing());
}

TEST_F(UserRacingAnimalsTest, CommandsSendTheirKeysAndStopWhereNothingIsToDo)
{
    bool cancelled = false;
    // No upgrade runs yet, so both promises resolve at once, before any frame passes. The checks
    // below take the first command of each kind.
    Animals().AnimalCancelUpgrade(Horse()).Then([&] { cancelled = true; });
    bool forced = false;
    Animals().AnimalForceUpgrade(Horse()).Then([&] { forced = true; });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(forced);

    Animals().AnimalInit(Pony()).Done();
    AwaitSent("raceaniminit");
    EXPECT_EQ(SentCommands("raceaniminit").front()["id"], 2);

    ApplyAnimals(R"({"1": {"type": {"3": {"lvl": 1, "tm": 1700000900}}}})");
    // The caller names just the animal; the property sent as "type" is the one recorded as
    // upgrading.
    Animals().AnimalCancelUpgrade(Horse()).Done();
    AwaitSent("raceanimupgrcalcel");
    EXPECT_EQ(SentCommands("raceanimupgrcalcel").front()["type"], 3);

    // Level 2 trains for an hour, forced for 12 crystals: the last 900 s cost 3.
    ApplyAnimals(R"({"1": {"type": {"3": {"lvl": 2, "tm": 1700000900}}}})");
    Animals().AnimalForceUpgrade(Horse()).Done();
    AwaitSent("raceanimforce");
    const auto sent = SentCommands("raceanimforce").front();
    EXPECT_EQ(sent["id"], 1);
    EXPECT_EQ(sent["type"], 3);
    EXPECT_EQ(sent["c"], 3);
}

TEST_F(UserRacingAnimalsTest, AForceUpgradeBeyondTheCrystalsIsRejectedUnsent)
{
    // A full hour is left, so the price is the whole 12 crystals against the 2 held.
    std::map<int, int> counts{{CRYSTALS, 2}};
    Game::User->Items->Update(&counts, 1);
    ApplyAnimals(R"({"1": {"type": {"3": {"lvl": 2, "tm": 1700003600}}}})");
    bool rejected = false;
    Animals().AnimalForceUpgrade(Horse()).Catch([&](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected);
    Settle();
    EXPECT_TRUE(SentCommands("raceanimforce").empty());
}

TEST_F(UserRacingAnimalsTest, TheBonusTutorPointsOutHeldClothesItHasNotShown)
{
    // Holding clothes is not enough: the list stays empty until an animal is bought, and later
    // covers animal 2 alone, as animal 1 is never bought here.
    std::map<int, int> counts{{40, 1}, {41, 1}, {42, 1}};
    Game::User->Items->Update(&counts, 1);
    EXPECT_TRUE(Animals().GetNeedAnimalUpgraderBonusTutorInfo().empty()) << "no animal is bought";

    ApplyAnimals(R"({"2": {"b": true}})");
    // With 5 stored under this key, its entry is left with slot 1 and item 41. The key counts from
    // 1 but the indexes from 0: "rc_2_1" gives animal index 1 and sport index 0.
    Game::User->Settings->Set("rc_2_1", 5, false);
    const auto info = Animals().GetNeedAnimalUpgraderBonusTutorInfo();
    ASSERT_EQ(info.size(), 2U);
    EXPECT_EQ(info[0].SettingsKey, "rc_2_1");
    EXPECT_EQ(info[0].AnimalIndex, 1);
    EXPECT_EQ(info[0].SportIndex, 0);
    EXPECT_EQ(info[0].Slots, (std::vector<int>{1}));
    EXPECT_EQ(info[0].ItemIds, (std::vector<int>{41}));
    EXPECT_EQ(info[1].SettingsKey, "rc_2_2");
    EXPECT_EQ(info[1].Slots, (std::vector<int>{0}));
}

} // namespace
