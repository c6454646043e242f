// The development server's blasts of story obstacles on an island of the
// sample player: a placed island bomb, the island's own dynamite with its
// price or its advert, and a bomb of the island's balloon.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Island 101 holds two bushes (objects 7 and 10, entity 900: 10 clicks, drops
// 2 shovels, a story item; 7 with 4 clicks spent), a ruin that stays once
// cleared (object 8, entity 901: 3 clicks), a rock that cannot be cleared (object 9) and a
// dynamite for 5 crystals or advert point 9 (object 20, entity 903) and one
// for 30 crystals or, as its second list, 3 (object 21, entity 904). The player holds one island bomb
// (item 80) and 25 crystals. The island's balloon has arrived with bombs 1
// (free), 2 (for 7 crystals), 3 (advert point 12) and 6 (for 40 crystals),
// each a group of its own, and group 8 of bombs 4 (free) and 5 (1 crystal).
// The test partner 120 offers point 12's advert, partner 90 point 9's.
class DevServerStoryBombTest : public DevServerMapTest {
protected:
    // Both data files are rewritten first and the base set-up runs last, so whatever it starts
    // from the data folder finds the island and the player prepared here.
    void SetUp() override
    {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the next step. Truncation replaces the former content of the
        // island's file instead of adding to it.
        std::ofstream(Server.DataFolder() / "static" / "island_101.json", std::ios::binary | std::ios::trunc)
            << R"({"entity": {"900": {"id": 900, "energy": 10, "out_items": [{"id": 70, "cnt": 2}]},
                 "901": {"id": 901, "energy": 3, "not_remove_after": 1}, "902": {"id": 902, "energy": -1},
                 "903": {"id": 903, "type": "dynamite", "energy": 12, "advert_id": 9,
                         "in_items": [{"id": 2, "cnt": 5}]},
                 "904": {"id": 904, "type": "dynamite", "energy": 12, "in_items": [{"id": 2, "cnt": 30}],
                         "in_items2": [{"id": 2, "cnt": 3}]}}})";
        // The arrival is copied from the member when SetUp runs. A derived fixture must therefore
        // change BalloonArrival before that, as the late balloon's constructor does.
        Edit(Server.DataFolder() / "player.json", [arrival = BalloonArrival](Json& player) {
            player["items"]["80"] = 1;
            player["items"]["2"] = 25;
            // A row starts with the object's id and its entity's id. The six rows are the base of
            // the later size checks: 6 after refusals, 5 once one bush is cleared.
            player["maps"]["101"]["map"] = Json::parse(
                "[[7, 900, 3, 4, 0], [8, 901, 6, 6, 0], [9, 902, 1, 1, 0], [10, 900, 3, 5, 0], [20, 903, 4, 4, 0],"
                "[21, 904, 5, 4, 0]]");
            // Only bush 7 has spent clicks. The others have no entry at all, and the tests count
            // them from zero: bush 10 hit with 2 ends at 2.
            player["maps"]["101"]["objects"] = Json::parse(R"({"7": {"enrg": 4}})");
            player["story_times"] = Json::parse(R"([{"id": 101, "stm": 1}])");
            // Bombs 4 and 5 share the "merge" value 8, which makes them one group, while a bomb
            // without "merge" stands alone.
            player["maps"]["101"]["balloon"] = Json::parse(R"({"bombs": {"1": {"free": true, "force": 5},
                "2": {"its": [{"id": 2, "cnt": 7}]}, "3": {"ad": 12}, "4": {"merge": 8, "free": true},
                "5": {"merge": 8, "its": [{"id": 2, "cnt": 1}]}, "6": {"its": [{"id": 2, "cnt": 40}]}}})");
            player["maps"]["101"]["balloon"]["tm"] = arrival;
            // The keys are advert points and the ids inside are partners: point 12 has partner
            // 120, point 9 has partner 90. The tests send either kind of id as "adp_id".
            player["adverts"] = Json::parse(R"({
                "12": {"type": "reward", "cnt": 3, "partners": [{"id": 120, "partner": "admob", "available": true,
                    "reward": {"items": [{"id": 1, "cnt": 1}]}}]},
                "9": {"type": "reward", "cnt": 3, "partners": [{"id": 90, "partner": "admob", "available": true,
                    "reward": {"items": [{"id": 1, "cnt": 1}]}}]}})");
        });
        DevServerMapTest::SetUp();
    }

    // Object 0 asks for the placed island bomb, and another id names a dynamite on the map. Fields
    // in extra overwrite the defaults, so {"it_p", 2} replaces the 0 set here.
    Json Bomb(int objectId, const Json& objects, Json extra = Json::object())
    {
        Json request = {{"id", 101}, {"objs", objects}, {"x", 3}, {"y", 4}, {"object_id", objectId}, {"it_p", 0}};
        // A case that gives {} for its extra fields holds a null Json, not an empty object, and
        // update accepts only an object.
        if (extra.is_object()) {
            request.update(extra);
        }
        return Command("story_bomb", std::move(request));
    }

    // The firework command of the balloon's bomb, as the client writes it.
    Json BalloonBomb(int bombId, const Json& objects, Json extra = Json::object())
    {
        // The bomb is named by "air_balloon", and neither "object_id" nor "it_p" is sent. Extra is
        // merged without a check here, so callers must pass an object, if need be an empty one.
        Json request = {{"id", 101}, {"x", 3}, {"y", 4}, {"air_balloon", bombId}, {"objs", objects}};
        request.update(extra);
        return Command("story_bomb", std::move(request));
    }

    // A bomb without "end" counts as unused. The id itself must be present, because indexing a
    // const Json does not create a missing key.
    static bool Used(const Json& bombs, const char* id) { return bombs[id].value("end", false); }

    // The default lies far in the past, so the balloon has arrived. It is a member and not a
    // constant so that a derived fixture can move it.
    std::int64_t BalloonArrival = 1000;
};

// The blast covers three outcomes: bush 7 goes from 4 to 4 + 6 = 10 and is full, ruin 8 gets its 3
// of 3, and bush 10 reaches only 2 of 10.
TEST_F(DevServerStoryBombTest, AnIslandBombGivesEachObjectItsEnergyAndClearsTheFullOnes)
{
    const Json answer = Bomb(0, Json::parse(R"({"7": {"energy": 6}, "8": {"energy": 3}, "10": {"energy": 2}})"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json changed = Changed(answer);
    EXPECT_EQ(changed["items"]["80"], 0) << "the bomb is spent";
    // A finished object is marked with -1 in place of its click count, whether its row leaves the
    // map or, like the ruin's, stays.
    EXPECT_EQ(changed["maps"]["101"]["objects"]["7"]["enrg"], -1);
    EXPECT_EQ(changed["maps"]["101"]["objects"]["8"]["enrg"], -1);
    EXPECT_EQ(changed["maps"]["101"]["objects"]["10"]["enrg"], 2);
    // A negated id in the answer's map reports a removed row; rows that stay are not listed.
    EXPECT_EQ(changed["maps"]["101"]["map"], Json::parse("[[-7, 900]]")) << "the ruin stays, the other bush is short";
    // The shovels are credited under the island's own story items, not among the player's general
    // items.
    EXPECT_EQ(changed["story_items"]["101"]["70"], 2);

    const Json record = Record();
    EXPECT_EQ(record["maps"]["101"]["map"].size(), 5u);
    EXPECT_EQ(record["maps"]["101"]["objects"]["10"]["enrg"], 2);
    EXPECT_EQ(record["story_items"]["101"]["70"], 2);
    EXPECT_TRUE(Bomb(0, Json::parse(R"({"10": {"energy": 1}})")).contains("error")) << "no island bomb is left";
}

TEST_F(DevServerStoryBombTest, TheIslandsDynamiteIsPaidByItsPriceOrItsAdvertAndLeavesTheMap)
{
    // The price of 5 takes the crystals from 25 to 20, and 10 energy fills the untouched bush 10
    // in one blast. Two rows therefore go, and the comparison expects the dynamite's before the
    // bush's.
    Json answer = Bomb(20, Json::parse(R"({"10": {"energy": 10}})"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["2"], 20);
    EXPECT_EQ(Changed(answer)["items"]["80"], 1) << "the island bomb is kept";
    EXPECT_EQ(Changed(answer)["maps"]["101"]["map"], Json::parse("[[-20, 903], [-10, 900]]"));

    EXPECT_TRUE(Bomb(20, Json::object()).contains("error")) << "the dynamite is gone";
}

TEST_F(DevServerStoryBombTest, AnAdvertOfTheDynamitesPointPaysForIt)
{
    // Entity 903 carries advert point 9, which matches "adp_id", so the crystals stay at 25. The
    // bush goes from 4 to 6 clicks and remains.
    const Json answer = Bomb(20, Json::parse(R"({"7": {"energy": 2}})"), {{"adp_id", 9}, {"tp", 1}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["2"], 25);
    EXPECT_EQ(Record()["maps"]["101"]["objects"]["7"]["enrg"], 6);
}

TEST_F(DevServerStoryBombTest, TheDynamitesSecondListIsPaidWhenTheRequestNamesIt)
{
    // The first list asks for 30 crystals and the player has 25, so success already shows that the
    // second list was used: 25 - 3 = 22.
    const Json answer = Bomb(21, Json::parse(R"({"10": {"energy": 1}})"), {{"it_p", 2}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["2"], 22);
}

TEST_F(DevServerStoryBombTest, RefusalsChangeNothing)
{
    struct Refused {
        const char* Name;
        int ObjectId;
        Json Objects;
        Json Extra;
    };
    // The first case mixes a valid bush with an unknown object, so the blast must be refused as a
    // whole and not applied in part. In the last one entity 904 has no advert point, and its 30
    // crystals exceed the 25 held.
    const std::vector<Refused> cases = {
        {"an object that is not on the island", 0, Json::parse(R"({"7": {"energy": 1}, "55": {"energy": 1}})"), {}},
        {"an object that cannot be cleared", 0, Json::parse(R"({"9": {"energy": 1}})"), {}},
        {"a negative energy", 0, Json::parse(R"({"7": {"energy": -1}})"), {}},
        {"an energy that is no number", 0, Json::parse(R"({"7": {"energy": "1"}})"), {}},
        {"an object that is no dynamite", 7, Json::parse(R"({"10": {"energy": 1}})"), {}},
        {"a price that is not held, with an advert of another point", 21, Json::parse(R"({"10": {"energy": 1}})"),
            {{"adp_id", 9}}},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Bomb(item.ObjectId, item.Objects, item.Extra).contains("error"));
    }
    // One look at the record after the loop is enough, since a change left by one of the cases
    // would still show here.
    const Json record = Record();
    EXPECT_EQ(record["items"]["80"], 1);
    EXPECT_EQ(record["items"]["2"], 25);
    EXPECT_EQ(record["maps"]["101"]["objects"]["7"]["enrg"], 4);
    EXPECT_EQ(record["maps"]["101"]["map"].size(), 6u);
}

TEST_F(DevServerStoryBombTest, ABalloonBombIsFreePaidByItsPriceOrByItsAdvertAndIsMarkedUsed)
{
    struct Paid {
        const char* Name;
        int BombId;
        Json Extra;
        int CrystalsLeft;
    };
    // The cases run in order on one player and build on each other: crystals go 25, 18, 18,
    // because the third bomb is paid by its advert. Reordering them changes the expected numbers.
    const std::vector<Paid> cases = {
        {"the free bomb", 1, Json::object(), 25},
        {"the bomb for crystals", 2, Json::object(), 18},
        // The client names the advert by its partner.
        {"the advert bomb with its partner's advert", 3, {{"adp_id", 120}, {"tp", 1}}, 18},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Paid& item = cases[i];
        SCOPED_TRACE(item.Name);
        const Json answer = BalloonBomb(item.BombId, Json::parse(R"({"10": {"energy": 1}})"), item.Extra);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        const Json changed = Changed(answer);
        EXPECT_EQ(changed["items"]["2"], item.CrystalsLeft);
        // Each bomb adds 1 click to the same bush, so the total equals the number of bombs used so
        // far.
        EXPECT_EQ(changed["maps"]["101"]["objects"]["10"]["enrg"], static_cast<int>(i) + 1);
        const Json& bombs = changed["maps"]["101"]["balloon"]["bombs"];
        ASSERT_EQ(bombs.size(), 6u) << "the whole balloon, as the client replaces it";
        EXPECT_TRUE(Used(bombs, std::to_string(item.BombId).c_str()));
        EXPECT_EQ(Record()["maps"]["101"]["balloon"]["bombs"], bombs);
    }
}

TEST_F(DevServerStoryBombTest, ABalloonBombClearsWhatItsForceReachesAndSpendsItsWholeGroup)
{
    const Json answer = BalloonBomb(4, Json::parse(R"({"7": {"energy": 6}, "8": {"energy": 3}})"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json changed = Changed(answer);
    EXPECT_EQ(changed["maps"]["101"]["map"], Json::parse("[[-7, 900]]"));
    EXPECT_EQ(changed["story_items"]["101"]["70"], 2);
    // Bomb 5 costs 1 crystal and the player holds 25, so its price cannot be the cause of the
    // refusal.
    EXPECT_TRUE(BalloonBomb(5, Json::parse(R"({"10": {"energy": 1}})")).contains("error")) << "its group is spent";
    EXPECT_TRUE(BalloonBomb(4, Json::parse(R"({"10": {"energy": 1}})")).contains("error")) << "used already";
    EXPECT_EQ(Record()["items"]["2"], 25);
}

TEST_F(DevServerStoryBombTest, ABalloonBombRefusalChangesNothing)
{
    struct Refused {
        const char* Name;
        int BombId;
        Json Extra;
    };
    // Bomb 3 wants point 12, so both point 9 and its partner 90 must fail, while bomb 6 asks 40
    // crystals of a player with 25.
    const std::vector<Refused> cases = {
        {"a bomb the balloon does not carry", 9, Json::object()},
        {"a price that is not held", 6, Json::object()},
        {"an advert bomb without its advert", 3, Json::object()},
        {"an advert bomb with another point's advert", 3, {{"adp_id", 9}}},
        {"an advert bomb with another point's partner", 3, {{"adp_id", 90}}},
    };
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        // Energy 6 would fill bush 7 (4 + 6 = 10), so a bomb that went off by mistake would show
        // in the record.
        EXPECT_TRUE(BalloonBomb(item.BombId, Json::parse(R"({"7": {"energy": 6}})"), item.Extra).contains("error"));
    }
    const Json record = Record();
    EXPECT_EQ(record["items"]["2"], 25);
    EXPECT_EQ(record["maps"]["101"]["objects"]["7"]["enrg"], 4);
    for (const char* id : {"1", "2", "3", "4", "5", "6"}) {
        EXPECT_FALSE(Used(record["maps"]["101"]["balloon"]["bombs"], id)) << id;
    }
}

// The same island while its balloon is still on its way.
class DevServerStoryBombLateBalloonTest : public DevServerStoryBombTest {
protected:
    // The assignment sits in the body because a base class member cannot be set in this
    // initializer list. It still precedes SetUp, which writes the value to the player's file.
    DevServerStoryBombLateBalloonTest() { BalloonArrival = 99999999999; }
};

TEST_F(DevServerStoryBombLateBalloonTest, ABalloonThatHasNotArrivedSpendsNoBomb)
{
    // Bomb 1 is free and unused, which leaves the arrival time as the reason for the refusal.
    EXPECT_TRUE(BalloonBomb(1, Json::parse(R"({"10": {"energy": 1}})")).contains("error"));
    // Bush 10 has no entry until it is hit, so the chained defaults read a missing entry as 0
    // clicks.
    EXPECT_EQ(Record()["maps"]["101"]["objects"].value("10", Json::object()).value("enrg", 0), 0);
}

} // namespace
