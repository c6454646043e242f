// The museum: collections listed from "available_colls" and "colls", their
// progress and texts, the turning in of one, and the order of a bookmark.

#include "game/Network/Queries/SentCommandsFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Map/UserMaps.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// These ids are the keys of "colls.json" in the fixture below, so the two have to change together.
constexpr int FARM_SET = 1;
constexpr int PLAIN_SET = 2;
constexpr int CAROUSEL_SET = 3;
constexpr int BIG_SET = 4;

// Bookmark 1 holds the farm set (parts 61, 62, a coin reward, renewable), the
// plain set (part 63, no reward) and the carousel set (part 64, rewarding the
// ticket that builds the zoo's carousel); bookmark 2 holds the big set (61-63).
class UserMuseumTest : public SentCommandsFixture {
protected:
    UserMuseumTest()
    {
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        // Set 3 is tied to a building through several files: its drop 2 gives item 92, which level
        // 2 of entity 600 in area 999 takes to build. The order test rests on this whole chain.
        // Drop 1 gives coins, so sets 1 and 4 have a reward but no building.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "61": {"id": 61, "#id": "part_a", "type": "collection", "coll": 1},
                "62": {"id": 62, "#id": "part_b", "type": "collection", "coll": 1},
                "63": {"id": 63, "#id": "part_c", "type": "collection", "coll": 2},
                "64": {"id": 64, "#id": "part_d", "type": "collection", "coll": 3},
                "92": {"id": 92, "#id": "carousel_ticket"}}})"},
            {"drops.json", R"({"1": {"it": {"1": "items:1"}, "cnt": {"1": 50}}, "2": {"it": {"1": "items:92"}, "cnt": {"1": 1}}})"},
            {"areasdata.json", R"({"1": {"id": 1}, "999": {"id": 999}})"},
            {"entity.json", R"({"production": {"600": {"id": 600, "#id": "carousel", "areas": {"999": 1},
                "lvls": {"1": {}, "2": {"it_bld": [{"id": 92, "cnt": 1}]}}}}})"},
            {"colls.json", R"({
                "1": {"id": 1, "#id": "farm", "grp": 1, "rwrd_drop": "1", "renewable": 1, "parts": {"1": 61, "2": 62}},
                "2": {"id": 2, "#id": "plain", "grp": 1, "parts": {"1": 63}},
                "3": {"id": 3, "#id": "carousel", "grp": 1, "rwrd_drop": "2", "parts": {"1": 64}},
                "4": {"id": 4, "#id": "big", "grp": 2, "rwrd_drop": "1", "parts": {"1": 61, "2": 62, "3": 63}}})"}}));
        Game::User->Init();
        // Replaces the items after Init, so the parts a test holds are those it passes to Hold.
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
    }

    // The catalogue is static, so it is let go here and these collections do not show up in other
    // tests.
    ~UserMuseumTest() override { Game::Static.reset(); }

    static UserMuseum& Museum() { return *Game::User->UserMuseum; }
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<UserCollection>>& collections)
    {
        std::vector<int> ids;
        for (const auto& collection : collections) {
            ids.push_back(collection->ID);
        }
        return ids;
    }
    // Sets the flag through Update, as a server answer would, on a collection that is not in the
    // museum. A test can thus compare a turned-in set with an open one of the same id.
    static UserCollection Finished(int id)
    {
        UserCollection collection(id);
        collection.Update(Value{{"end", true}});
        return collection;
    }
    // The pair [7, 600] places object 7 as entity 600, and the record under "7" gives its level.
    static void BuildCarousel(int level)
    {
        const auto zoo = engine::json::FromText<ServerUserMap>(
            R"({"map": [[7, 600]], "objects": {"7": {"l": )" + std::to_string(level) + "}}}");
        // A failed assertion leaves this helper only and the test goes on, but the empty result is
        // not dereferenced below.
        ASSERT_TRUE(zoo.has_value());
        Game::User->Maps->Zoo()->Update(&*zoo);
    }
};

TEST_F(UserMuseumTest, CollectionsAreListedOnceFromEitherPart)
{
    const std::vector<int> available{FARM_SET, PLAIN_SET};
    // An empty value for "colls" is accepted: the sets are listed from the available ids alone.
    Museum().Update(Value(), &available);
    // "x" is not an id and is skipped, and 1 is already listed, so just 4 is added. "end" may come
    // as 1 or as true.
    Museum().Update(Value::parse(R"({"4": {"end": 1}, "1": {"end": true}, "x": {"end": true}})"), &available);
    EXPECT_EQ(Ids(Museum().UserCollections()), (std::vector<int>{FARM_SET, PLAIN_SET, BIG_SET}))
        << "every answer repeats the list; a new \"colls\" id joins the end";
    EXPECT_TRUE(Museum().GetUserCollectionByID(BIG_SET)->IsFinished);
    // Set 4 has no "renewable" in the catalogue, so finishing it leaves this mark down, while set
    // 1 has the key and gets it.
    EXPECT_FALSE(Museum().GetUserCollectionByID(BIG_SET)->IsRenewableFinished);
    EXPECT_TRUE(Museum().GetUserCollectionByID(FARM_SET)->IsRenewableFinished);
    Museum().GetUserCollectionByID(FARM_SET)->ResetRenewableFinished();
    EXPECT_FALSE(Museum().GetUserCollectionByID(FARM_SET)->IsRenewableFinished);
    EXPECT_TRUE(Museum().GetUserCollectionByID(FARM_SET)->IsFinished);

    // Adding an id that is already listed hands back the existing collection, so pointers to it
    // stay good and the list does not grow.
    EXPECT_EQ(Museum().AddCollection(PLAIN_SET), Museum().GetUserCollectionByID(PLAIN_SET));
    EXPECT_EQ(Ids(Museum().GetCollectionsByBookmarkID(1)), (std::vector<int>{FARM_SET, PLAIN_SET}));
    // With neither part present nothing is removed: an answer without them is not an empty museum.
    Museum().Update(Value(), nullptr);
    EXPECT_EQ(Museum().UserCollections().size(), 3U);
}

TEST_F(UserMuseumTest, ProgressCountsPartsHeldAndAFinishedSetShowsItsFullCount)
{
    // Three pieces of part 61 are one part of the set, so the progress is 1 of 2 and not 3.
    Hold({{61, 3}});
    UserCollection farm(FARM_SET);
    EXPECT_EQ(farm.GetProgress(false), 1);
    EXPECT_FALSE(farm.IsComplete());
    EXPECT_EQ(farm.ProgressCountText(), "collection_count1/2");
    // The museum looks through its own list, and the local farm object is not in it until
    // AddCollection adds the set.
    EXPECT_EQ(Museum().GetProgressByItem(*Game::Static->Items->Get(61)), 0) << "not listed yet";
    Museum().AddCollection(FARM_SET);
    EXPECT_EQ(Museum().GetProgressByItem(*Game::Static->Items->Get(61)), 1);

    // With part 61 back at 0 the finished set still reads 2/2, so its text follows the finished
    // flag and not the parts held.
    Hold({{61, 0}});
    EXPECT_EQ(Finished(FARM_SET).ProgressCountText(), "collection_count2/2");
    EXPECT_EQ(farm.getResultIcon(), "img/museum/coll_1/6");
}

TEST_F(UserMuseumTest, TurningInSendsTheIdAndAppliesTheAnswer)
{
    Museum().AddCollection(FARM_SET);
    // Queued before the request goes out, so that the server has a reply ready for it.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "colls": {"1": {"end": true}}}}})"});
    const auto done = Museum().GetReward(FARM_SET);
    // GetReward does not set the flag itself. It comes from the "colls" part of the answer, so a
    // request without an answer leaves the set open.
    EXPECT_FALSE(Museum().GetUserCollectionByID(FARM_SET)->IsFinished) << "nothing changes before the answer";
    ASSERT_TRUE(RunUntil([&] { return done.IsResolved(); }, "the reward answer"));
    // Has to stop the test on failure, because the next lines read the first command. It also
    // shows that one call sends one command.
    ASSERT_EQ(SentCommands().size(), 1U);
    EXPECT_EQ(SentCommands()[0]["action"], "collrwrd");
    EXPECT_EQ(Keys(SentCommands()[0]), (Value{{"id", FARM_SET}}));
    EXPECT_TRUE(Museum().GetUserCollectionByID(FARM_SET)->IsFinished);
}

TEST_F(UserMuseumTest, TheOrderIsTheSameBothWaysAndNeverContradictsItself)
{
    // Held: both farm parts (two of the big set's) and the carousel's part.
    Hold({{61, 1}, {62, 1}, {64, 1}});
    // Written in the expected order, so each entry must come before those after it. The loop
    // compares both ways, which catches a rule that puts two sets before each other.
    std::vector<UserCollection> sets;
    sets.push_back(Finished(CAROUSEL_SET));     // turned in, the carousel not built: waits to be built
    sets.emplace_back(CAROUSEL_SET);            // complete attraction
    sets.emplace_back(FARM_SET);                // complete, with a reward
    sets.emplace_back(BIG_SET);                 // 2 of 3, with a reward
    sets.push_back(Finished(BIG_SET));          // turned in, 2 of 3 held
    sets.emplace_back(PLAIN_SET);               // 0 of 1, no reward
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].CompareTo(sets[i]), 0) << i;
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            EXPECT_LT(sets[i].CompareTo(sets[j]), 0) << i << " before " << j;
            EXPECT_GT(sets[j].CompareTo(sets[i]), 0) << j << " after " << i;
        }
    }

    // std::sort has undefined behaviour when its comparison contradicts itself, so CompareTo must
    // stay a strict order whenever a rule is added to it.
    std::vector<UserCollection> shuffled{sets[3], sets[5], sets[1], sets[0], sets[4], sets[2]};
    std::sort(shuffled.begin(), shuffled.end(),
        [](const UserCollection& a, const UserCollection& b) { return a.CompareTo(b) < 0; });
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(shuffled[i].ID, sets[i].ID) << i;
        // Sets 3 and 4 are each in the list twice, once turned in and once open, so the id alone
        // would not show a swap.
        EXPECT_EQ(shuffled[i].IsFinished, sets[i].IsFinished) << i;
    }

    // The same two objects now compare the other way round, so CompareTo reads the map at the time
    // of the call. A list sorted earlier can be out of order once something is built.
    BuildCarousel(2);
    EXPECT_GT(sets[0].CompareTo(sets[1]), 0) << "once built, a turned-in attraction follows the one still to turn in";
    EXPECT_LT(sets[0].CompareTo(sets[2]), 0) << "a complete attraction still leads a complete set";
}

} // namespace
