// The development server's estate progress on the sample player's two
// estates: levels bought and built, builds sped up, locked skins unlocked,
// states, viewed skins and regions and the story's text keys stored;
// refusals change nothing.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Sends estate commands to the development server and checks both its answers and the player
// record it keeps. DevServerEstateTest::SetUp writes one sample estate into the player's data
// under both area ids and only then calls the base set-up. Derived fixtures therefore edit
// player.json, or set SofaBuildLeft and StartEstateExp, before they call it. EstateCommand
// addresses one estate by name prefix and area_id, and ObjectOf picks an object out of the answer.
// Both estates draw on the same items, so a balance carries on from the first estate's pass of a
// loop into the second's.
struct Estate {
    const char* Name;
    int AreaId;
    std::string Prefix;
};

// The prefix goes straight before a command's name, so "estate2_" and "set_state" make
// "estate2_set_state". Tests also pick entries by position, [0] for area 2000 and [1] for area
// 4000, so the order must stay.
const std::vector<Estate> BOTH_ESTATES = {{"first", 2000, "estate_"}, {"second", 4000, "estate2_"}};

// The sample estate record as the player's first estate (2000) and as the second (4000): a
// hall (object 1, entity 700) at level 2, which leads to level 3 (200 coins,
// built in 3600 s, 10 crystals for a whole build) and the locked level 4; a
// sofa (object 2, entity 701) whose level-2 build (7200 s, 12 crystals) has
// 3600 s left; a lamp (object 3) in state 1. The player holds 1500 coins and
// 25 crystals.
class DevServerEstateTest : public DevServerMapTest {
protected:
    static constexpr int HALL = 1;
    static constexpr int SOFA = 2;
    static constexpr int LAMP = 3;

    // Seconds; below 0 for a build whose time is up.
    std::int64_t SofaBuildLeft = 3600;
    // The estate experience (item 1700) the player starts with, at estate level 1 of need 50.
    std::int64_t StartEstateExp = 0;

    // Reads SofaBuildLeft and StartEstateExp, so a derived fixture has to set them before it calls
    // this method; a later change has no effect on the files.
    void SetUp() override
    {
        const std::filesystem::path statics = Server.DataFolder() / "static";
        // Area 4000 gets the same static island as area 2000, so the same objects and levels fit
        // both. Without overwrite_existing the copy would throw when the target file is already
        // there.
        std::filesystem::copy_file(
            statics / "island_2000.json", statics / "island_4000.json", std::filesystem::copy_options::overwrite_existing);
        std::ifstream file(Server.DataFolder() / "estate_2000.json", std::ios::binary);
        Json estate = Json::parse(file);
        // "tm" is the absolute second at which the build ends, so it has to be worked out at run
        // time. 3600 puts the end an hour ahead, -60 puts it a minute in the past.
        estate["objects"]["2"]["tm"] = WallSecondsNow() + SofaBuildLeft;
        // The sofa's time is set before this edit, so both areas receive equal copies with the
        // same build end.
        Edit(Server.DataFolder() / "player.json", [this, &estate](Json& player) {
            player["maps"]["2000"] = estate;
            player["maps"]["4000"] = estate;
            // With the default 0 the sample's own item 1700 and estate level are left as they are.
            if (StartEstateExp > 0) {
                player["items"]["1700"] = StartEstateExp;
                player["estate"] = Json{{"level", 1}, {"need_exp", 50}};
            }
        });
        // Comes last, after the static and player files have their final content.
        DevServerMapTest::SetUp();
    }

    // Takes the request by value, so it can add the area and move the result on. An area_id given
    // by the caller is overwritten; a test that wants a mismatched area has to call Command
    // itself.
    Json EstateCommand(const Estate& estate, const std::string& name, Json request)
    {
        request["area_id"] = estate.AreaId;
        return Command(estate.Prefix + name, std::move(request));
    }
    // Looks in the changes the answer reports, not in the stored record. Area and object ids are
    // string keys there: the first estate's hall is maps, "2000", objects, "1".
    Json ObjectOf(const Json& answer, const Estate& estate, int objectId)
    {
        return Changed(answer)["maps"][std::to_string(estate.AreaId)]["objects"][std::to_string(objectId)];
    }
};

// The refusals run before the purchase on each estate, so coins taken by a refused command would
// show up in the balance checked after it.
TEST_F(DevServerEstateTest, ALevelIsBoughtFromTheCurrentOnesNextLevelsAndStartsItsBuild)
{
    // Runs on across both estates: 1500, then 1300 after the first hall and 1100 after the second.
    std::int64_t coins = 1500;
    for (const Estate& estate : BOTH_ESTATES) {
        SCOPED_TRACE(estate.Name);
        struct Refused {
            const char* Name;
            int ObjectId;
            int Level;
        };
        // The hall stands at level 2 with 3 and 4 as its next levels, so 4 fails only for its
        // lock, while 1 and 9 are not on offer at all. The sofa is refused because its build has
        // time left.
        const std::vector<Refused> refused = {
            {"a locked skin", HALL, 4},
            {"not among the next levels", HALL, 1},
            {"a level the entity lacks", HALL, 9},
            {"an object the estate lacks", 9, 2},
            {"while a build runs", SOFA, 2},
        };
        for (const Refused& item : refused) {
            SCOPED_TRACE(item.Name);
            EXPECT_TRUE(EstateCommand(estate, "object_set_level", {{"object_id", item.ObjectId}, {"object_level", item.Level}})
                            .contains("error"));
        }
        // Read before the command, so the build cannot have started earlier and before + 3600 is a
        // firm lower bound for its end.
        const std::int64_t before = WallSecondsNow();
        const Json answer = EstateCommand(estate, "object_set_level", {{"object_id", HALL}, {"object_level", 3}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        coins -= 200;
        const Json hall = ObjectOf(answer, estate, HALL);
        EXPECT_EQ(hall["lvl"], 3);
        // The list of owned levels keeps 2 and gains 3 as soon as the build starts.
        EXPECT_EQ(hall["lvls"], Json::parse("[2, 3]"));
        EXPECT_EQ(hall["tmlvl"], 2) << "the old level shows while the build runs";
        EXPECT_GE(hall["tm"].get<std::int64_t>(), before + 3600);
        EXPECT_EQ(Changed(answer)["items"]["1"], coins);
    }
    // Uses Command directly, because EstateCommand would replace area_id 2000 with the area that
    // belongs to the prefix.
    const Json other = Command("estate2_object_set_level", {{"object_id", HALL}, {"object_level", 3}, {"area_id", 2000}});
    EXPECT_TRUE(other.contains("error")) << "the second estate's name on the first estate";
    // Read after the mismatched command, so it also shows that this refusal took no coins: 1100
    // remain.
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], coins);
    EXPECT_EQ(record["maps"]["2000"]["objects"]["1"]["lvl"], 3);
}

// An unlock names the entity and level ("e", "lvl") and not an object, yet it is stored on the
// estate's object of that entity: entity 700 is the hall, object 1.
TEST_F(DevServerEstateTest, AnUnlockedSkinCanBeBoughtOnItsEstateOnly)
{
    const Estate& first = BOTH_ESTATES[0];
    EXPECT_TRUE(EstateCommand(first, "unlock_level", {{"e", 700}, {"lvl", 3}}).contains("error")) << "not locked";
    EXPECT_TRUE(EstateCommand(first, "unlock_level", {{"e", 799}, {"lvl", 4}}).contains("error")) << "unknown entity";
    const Json answer = EstateCommand(first, "unlock_level", {{"e", 700}, {"lvl", 4}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(ObjectOf(answer, first, HALL)["unlk"], Json::parse("[4]"));
    // Repeating an unlock succeeds, and the record read next still holds a single 4 and not [4,
    // 4].
    EXPECT_FALSE(EstateCommand(first, "unlock_level", {{"e", 700}, {"lvl", 4}}).contains("error")) << "again: no change";
    EXPECT_EQ(Record()["maps"]["2000"]["objects"]["1"]["unlk"], Json::parse("[4]"));

    // The hall is still at level 2 here; once unlocked, level 4 can be bought from it without
    // buying level 3 first.
    EXPECT_FALSE(EstateCommand(first, "object_set_level", {{"object_id", HALL}, {"object_level", 4}}).contains("error"));
    // Both halls are entity 700, so this refusal shows that an unlock belongs to one estate and
    // not to the entity in general.
    EXPECT_TRUE(EstateCommand(BOTH_ESTATES[1], "object_set_level", {{"object_id", HALL}, {"object_level", 4}})
                    .contains("error"))
        << "still locked on the second estate";
}

// The speed-ups name an object but no area. The sofa builds on both estates, and the answers show
// the first estate's build ended by the first command and the second's by the next.
TEST_F(DevServerEstateTest, ASpeedUpPaysTheShareOfTheBuildLeftOrIsFreeForAnAdvert)
{
    const Json answer = Command("estate_speed_up", {{"object_id", SOFA}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    // 12 * 3600 / 7200 = 6, which leaves 19. A second may pass between set-up and command, and
    // 3599 s would give 5.998, so the price has to come out as whole crystals.
    EXPECT_EQ(Changed(answer)["items"]["2"], 25 - 6) << "3600 s of 7200 s: half of 12 crystals";
    // A "tm" of 0 means that no build runs. "tmlvl", the level shown during a build, goes away
    // with it.
    EXPECT_EQ(ObjectOf(answer, BOTH_ESTATES[0], SOFA)["tm"], 0);
    EXPECT_FALSE(ObjectOf(answer, BOTH_ESTATES[0], SOFA).contains("tmlvl"));
    EXPECT_TRUE(Command("estate_speed_up", {{"object_id", HALL}}).contains("error")) << "no build runs";
    EXPECT_TRUE(Command("estate_speed_up", {{"object_id", 9}}).contains("error")) << "no such object";

    // The second estate's sofa is the one still building.
    const Json advert = Command("estate_speed_up", {{"object_id", SOFA}, {"adp_id", 3}});
    ASSERT_FALSE(advert.contains("error")) << advert.dump();
    // Still 19, the balance after the paid speed-up: with "adp_id" the same half-finished build
    // costs nothing.
    EXPECT_EQ(Changed(advert)["items"]["2"], 25 - 6);
    EXPECT_EQ(ObjectOf(advert, BOTH_ESTATES[1], SOFA)["tm"], 0);
}

// The same player with 5 crystals, one short of the sofa's speed-up.
class DevServerEstatePoorTest : public DevServerEstateTest {
protected:
    // The crystals can be set first because the base set-up changes other parts of the player: the
    // two maps and, if asked, the estate experience.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["2"] = 5; });
        DevServerEstateTest::SetUp();
    }
};

// The advert comes after the refusal on the same player, so its success shows that the 5 crystals
// were the only obstacle.
TEST_F(DevServerEstatePoorTest, ASpeedUpThePlayerCannotPayIsRefusedButAnAdvertOneIsNot)
{
    EXPECT_TRUE(Command("estate_speed_up", {{"object_id", SOFA}}).contains("error"));
    const Json record = Record();
    EXPECT_EQ(record["items"]["2"], 5);
    EXPECT_GT(record["maps"]["2000"]["objects"]["2"]["tm"].get<std::int64_t>(), 0) << "the build still runs";
    EXPECT_FALSE(Command("estate_speed_up", {{"object_id", SOFA}, {"adp_id", 3}}).contains("error"));
}

// The same player without crystals; the sofa's build ended a minute ago.
class DevServerEstateDueTest : public DevServerEstateTest {
protected:
    // SofaBuildLeft must be set before the base set-up, which turns it into the stored end time.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["2"] = 0; });
        SofaBuildLeft = -60;
        DevServerEstateTest::SetUp();
    }
};

// With 0 crystals held, even a price of 1 could not be paid, so success means the finished build
// was closed free of charge.
TEST_F(DevServerEstateDueTest, ABuildWhoseTimeIsUpEndsForNothing)
{
    const Json answer = Command("estate_speed_up", {{"object_id", SOFA}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(ObjectOf(answer, BOTH_ESTATES[0], SOFA)["tm"], 0);
    EXPECT_EQ(Record()["items"]["2"], 0);
}

// On each estate the malformed requests follow the valid ones. The record read at the end
// therefore shows both that the valid values were stored and that the refusals did not replace
// them.
TEST_F(DevServerEstateTest, StatesAndViewedSkinsAndRegionsAreStoredOnBothEstates)
{
    for (const Estate& estate : BOTH_ESTATES) {
        SCOPED_TRACE(estate.Name);
        const Json state = EstateCommand(estate, "set_state", {{"object_id", LAMP}, {"state", 2}});
        ASSERT_FALSE(state.contains("error")) << state.dump();
        EXPECT_EQ(ObjectOf(state, estate, LAMP)["st"], 2);

        const Json skins = EstateCommand(estate, "view_obj", {{"object_id", LAMP}, {"skins", Json::array({1, 2})}});
        ASSERT_FALSE(skins.contains("error")) << skins.dump();
        EXPECT_EQ(ObjectOf(skins, estate, LAMP)["view_skin"], Json::parse("[1, 2]")) << "each skin once";

        const Json regions = EstateCommand(estate, "view_reg", {{"regions", Json::array({0, 1})}});
        ASSERT_FALSE(regions.contains("error")) << regions.dump();
        EXPECT_EQ(Changed(regions)["maps"][std::to_string(estate.AreaId)]["view_reg"], Json::parse("[0, 1]"));

        EXPECT_TRUE(EstateCommand(estate, "set_state", {{"object_id", 9}, {"state", 1}}).contains("error"));
        // The skins are an array but hold a string; the regions below are a plain number where an
        // array is expected. Either is refused.
        EXPECT_TRUE(EstateCommand(estate, "view_obj", {{"object_id", LAMP}, {"skins", Json::array({"a"})}}).contains("error"));
        EXPECT_TRUE(EstateCommand(estate, "view_reg", {{"regions", 1}}).contains("error"));
    }
    EXPECT_TRUE(Command("estate_set_state", {{"object_id", LAMP}, {"state", 1}, {"area_id", 1}}).contains("error"))
        << "the farm is no estate";
    const Json record = Record();
    EXPECT_EQ(record["maps"]["4000"]["objects"]["3"]["st"], 2);
    EXPECT_EQ(record["maps"]["2000"]["view_reg"], Json::parse("[0, 1]"));
}

// Each estate stores its own name as the value, so a key written to the wrong estate would be
// noticed.
TEST_F(DevServerEstateTest, AStoryKeyIsKeptOnItsEstateAndACommandWithoutKeyIsRefused)
{
    for (const Estate& estate : BOTH_ESTATES) {
        SCOPED_TRACE(estate.Name);
        // No area_id is sent: for this command the prefix alone decides the estate.
        const Json answer = Command(estate.Prefix + "set_key", {{"key", "name"}, {"value", estate.Name}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(Changed(answer)["maps"][std::to_string(estate.AreaId)]["key"]["name"], estate.Name);
        EXPECT_TRUE(Command(estate.Prefix + "set_key", {{"value", "x"}}).contains("error"));
    }
    const Json record = Record();
    // Compares the whole "key" object, so an entry left behind by the refused command without a
    // key would fail here too.
    EXPECT_EQ(record["maps"]["2000"]["key"], Json::parse(R"({"name": "first"})"));
    EXPECT_EQ(record["maps"]["4000"]["key"], Json::parse(R"({"name": "second"})"));
}

// The hall's level 3 gives 30 estate experience; the player holds 40 of level 1's need of 50.
class DevServerEstateLevelTest : public DevServerEstateTest {
protected:
    // 40 is chosen so that the hall's 30 crosses the need of 50 with something left: 70 - 50 = 20.
    void SetUp() override
    {
        StartEstateExp = 40;
        DevServerEstateTest::SetUp();
    }
};

// Follows one reward through its life: refused while none waits, created by the level-up, paid on
// request and then refused again.
TEST_F(DevServerEstateLevelTest, ReachingTheNeedRaisesTheLevelCarriesTheRestOverAndItsRewardIsTakenOnce)
{
    EXPECT_TRUE(Command("estate_levelup_reward", Json::object()).contains("error")) << "no reward waits yet";

    // The experience counts when the level is bought, not when its 3600 s build ends, so the
    // estate level rises in this same answer.
    const Json answer = EstateCommand(BOTH_ESTATES[0], "object_set_level", {{"object_id", HALL}, {"object_level", 3}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json estate = Changed(answer)["estate"];
    EXPECT_EQ(estate["level"], 2);
    EXPECT_EQ(estate["last_need_exp"], 50);
    EXPECT_EQ(estate["need_exp"], 80) << "level 2's need";
    EXPECT_EQ(estate["levelup_reward"]["items"], Json::parse(R"([{"id": 1, "cnt": 100}, {"id": 2, "cnt": 5}])"));
    EXPECT_EQ(Changed(answer)["items"]["1700"], 20) << "40 + 30 - 50 carried over";
    EXPECT_EQ(Record()["estate"], estate);

    const Json taken = Command("estate_levelup_reward", Json::object());
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    // The level-up only puts the reward aside; its 100 coins and 5 crystals arrive with this
    // command. Coins go 1500, 1300, 1400.
    EXPECT_EQ(Changed(taken)["items"]["1"], 1500 - 200 + 100);
    EXPECT_EQ(Changed(taken)["items"]["2"], 25 + 5);
    EXPECT_TRUE(Command("estate_levelup_reward", Json::object()).contains("error")) << "granted once";
    const Json record = Record();
    EXPECT_FALSE(record["estate"].contains("levelup_reward"));
    EXPECT_EQ(record["items"]["1"], 1400);
    EXPECT_EQ(record["items"]["2"], 30);
    EXPECT_EQ(record["items"]["1700"], 20);
}

} // namespace
