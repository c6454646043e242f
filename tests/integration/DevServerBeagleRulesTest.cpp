// The development server's rule for the story island beagle's chest over the
// wire: it opens by its time, its price or its advert, once.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace devserver_wire;

// Island 101's chest lies at [4, 7], gives 3 of item 4 and opens in an hour,
// at once for 5 crystals (item 2) or for advert point 7.
class DevServerBeagleTest : public DevServerMapTest {
protected:
    // Derived fixtures add their own edits first and then call up the chain, so the edits of
    // player.json are done by the time DevServerMapTest::SetUp runs.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            // The opening time is counted from the wall clock, so the chest stays closed for the
            // whole test and can open only by price or advert. In these brace lists a pair that
            // starts with a string becomes an object member, while {4, 7} becomes the array [4,
            // 7]; the explicit Json::array keeps the single reward a list of one object.
            player["maps"]["101"]["beagle"] = {{"pet", 100}, {"chest", 101}, {"pet_xy", {3, 4}}, {"xy", {4, 7}},
                {"open_time", WallSecondsNow() + 3600}, {"open_it", {{"id", 2}, {"cnt", 5}}},
                {"open_adp_id", 7}, {"rits", Json::array({{{"id", 4}, {"cnt", 3}}})}};
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerBeagleTest, TheChestOpensForItsPriceOnceAndGivesItsItems)
{
    // The balance is read first, so the price is checked as a difference and the test does not
    // depend on how many crystals the sample player has.
    const int crystals = Record()["items"]["2"].get<int>();
    const Json opened = Command("story_beagle", {{"id", 101}, {"open_it", true}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(opened["drop"][0]["drop"], Json::parse(R"([{"id": 4, "cnt": 3}])"));
    // An answer carries the new total of an item, not the amount taken: with 25 crystals held it
    // would be 20.
    EXPECT_EQ(Changed(opened)["items"]["2"], crystals - 5);
    // An opened chest is told by its empty cell list, so the beagle entry itself stays in the map.
    EXPECT_EQ(Changed(opened)["maps"]["101"]["beagle"]["xy"], Json::array());

    // The second request is the same as the first; the unchanged balance below shows that a
    // refused opening does not take the price again.
    EXPECT_TRUE(Command("story_beagle", {{"id", 101}, {"open_it", true}}).contains("error")) << "opened already";
    EXPECT_EQ(Record()["items"]["2"], crystals - 5);
}

TEST_F(DevServerBeagleTest, AClosedChestIsRefusedUnlessItsAdvertWasWatched)
{
    // Each row fails for one reason: no price or advert while the hour still runs, point 8 instead
    // of the stored 7, the right point on an island with no beagle, and no island id at all.
    const std::vector<std::pair<const char*, Json>> refused = {
        {"still closed", {{"id", 101}}},
        {"another advert point", {{"id", 101}, {"adp_id", 8}}},
        {"an island without a beagle", {{"id", 102}, {"adp_id", 7}}},
        {"no island", Json::object()},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("story_beagle", request).contains("error"));
    }
    // The cell must still be [4, 7] after the four refusals, or the accepted advert below would
    // have no closed chest to open.
    EXPECT_EQ(Record()["maps"]["101"]["beagle"]["xy"], Json::array({4, 7}));

    // No open_it is sent here: the matching advert point is enough, although the hour has not
    // passed.
    const Json opened = Command("story_beagle", {{"id", 101}, {"adp_id", 7}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    // Read from the stored record and not from the answer, so the opening is shown to be kept.
    EXPECT_EQ(Record()["maps"]["101"]["beagle"]["xy"], Json::array());
}

} // namespace

namespace {

// The sample player's farm beagle, offer 502, made not yet bought: sold for
// 10 of item 2; its chest opens for 5 of item 2 or advert point 7 and holds
// 100 of item 1 and 2 of item 10.
class DevServerBeagleOfferTest : public DevServerMapTest {
protected:
    // The record keys its offers by text, so the number goes through std::to_string wherever it is
    // used as a key, while requests send it as a plain number.
    static constexpr int OFFER = 502;

    void SetUp() override
    {
        // The state s is 0 before the purchase and 1 after it; only this field is changed, and the
        // price, the chest and its reward stay as the sample has them.
        Edit(Server.DataFolder() / "player.json",
            [](Json& player) { player["action"][std::to_string(OFFER)]["s"] = 0; });
        DevServerMapTest::SetUp();
    }

    // Asks for the record anew on each call, so it shows the state after the last command.
    Json Offer() { return Record()["action"][std::to_string(OFFER)]; }
};

TEST_F(DevServerBeagleOfferTest, ABoughtBeagleGetsItsChestCellAndTheOpenedChestItsReward)
{
    // Both balances are taken before the purchase. The price is in item 2 only, so the coins can
    // still be compared with this first value after the chest has opened.
    const int crystals = Record()["items"]["2"].get<int>();
    const int coins = Record()["items"]["1"].get<int>();
    const Json bought = Command("actionrwrs", {{"aid", OFFER}, {"buy", 1}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    const Json offer = Changed(bought)["action"][std::to_string(OFFER)];
    EXPECT_EQ(offer["s"], 1);
    // A bought beagle has a chest cell that is not empty, even at [0, 0]; an empty list would mean
    // an opened chest, as the end of this test checks.
    EXPECT_EQ(offer["xy"], Json::array({0, 0})) << "the client digs seven or more cells from the dog";
    EXPECT_GT(offer["open_time"].get<std::int64_t>(), WallSecondsNow());
    EXPECT_EQ(Changed(bought)["items"]["2"], crystals - 10);
    EXPECT_TRUE(Command("actionrwrs", {{"aid", OFFER}, {"buy", 1}}).contains("error")) << "bought already";

    // The same command buys the beagle and opens its chest: with buy it is a purchase, without it
    // a claim of the chest, which needs the time to have passed or advert point 7.
    EXPECT_TRUE(Command("actionrwrs", {{"aid", OFFER}}).contains("error")) << "the chest is still closed";
    EXPECT_TRUE(Command("actionrwrs", {{"aid", OFFER}, {"adp_id", 8}}).contains("error")) << "another advert";
    const Json opened = Command("actionrwrs", {{"aid", OFFER}, {"adp_id", 7}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(opened["drop"][0]["drop"], Json::parse(R"([{"id": 1, "cnt": 100}, {"id": 10, "cnt": 2}])"));
    EXPECT_EQ(opened["drop"][0]["show"], true);
    // The answer already counts the reward in the item totals, and show is set on the drop beside
    // it.
    EXPECT_EQ(Changed(opened)["items"]["1"], coins + 100);
    EXPECT_EQ(Offer()["xy"], Json::array());
    EXPECT_TRUE(Command("actionrwrs", {{"aid", OFFER}, {"adp_id", 7}}).contains("error")) << "opened already";
}

// The same player with only 3 of item 2.
class DevServerPoorBeagleOfferTest : public DevServerBeagleOfferTest {
protected:
    // Three levels of set-up run here: this edit, the parent's reset of s to 0, then the base. The
    // two edits touch different keys, so neither undoes the other.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"]["2"] = 3; });
        DevServerBeagleOfferTest::SetUp();
    }
};

TEST_F(DevServerPoorBeagleOfferTest, APurchaseWithoutThePriceOrAChestBeforeThePurchaseIsRefused)
{
    // 3 of item 2 are held and the price is 10, so the purchase fails; the second row names the
    // right advert but fails because s is still 0.
    const std::vector<std::pair<const char*, Json>> refused = {
        {"too little of the price", {{"aid", OFFER}, {"buy", 1}}},
        {"no chest before the purchase", {{"aid", OFFER}, {"adp_id", 7}}},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Command("actionrwrs", request).contains("error"));
    }
    EXPECT_EQ(Offer()["s"], 0);
    EXPECT_EQ(Record()["items"]["2"], 3);
}

// The same beagle given for free, its chest holding a decoration (entity 880).
class DevServerFreeBeagleOfferTest : public DevServerBeagleOfferTest {
protected:
    void SetUp() override
    {
        // The two keys are added to the same offer before the parent sets s to 0, so the beagle is
        // both free and not yet taken.
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"][std::to_string(OFFER)]["free"] = true;
            player["action"][std::to_string(OFFER)]["rentity"] = Json::array({{{"ent_id", 880}, {"cnt", 1}}});
        });
        DevServerBeagleOfferTest::SetUp();
    }
};

TEST_F(DevServerFreeBeagleOfferTest, TheFreeBeagleIsGivenOnceAndItsChestGivesItsEntities)
{
    // A free beagle has its own command, but it leaves the offer in the same state as a purchase:
    // s is 1 and the cell is [0, 0]. That is why the chest then opens by the usual claim.
    const Json taken = Command("beagle_free", {{"aid", OFFER}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    EXPECT_EQ(Changed(taken)["action"][std::to_string(OFFER)]["s"], 1);
    EXPECT_EQ(Offer()["xy"], Json::array({0, 0}));
    EXPECT_TRUE(Command("beagle_free", {{"aid", OFFER}}).contains("error")) << "bought already";

    const Json opened = Command("actionrwrs", {{"aid", OFFER}, {"adp_id", 7}});
    ASSERT_FALSE(opened.contains("error")) << opened.dump();
    EXPECT_EQ(opened["drop"][0]["entity"], Json::parse(R"([{"ent_id": 880, "cnt": 1}])"));
    // Entities go to the store under their id and not among the items; one was in the chest, so
    // the count is 1.
    EXPECT_EQ(Record()["store"]["880"], 1);
}

// Runs on the parent fixture, which does not set free, so the same command that succeeds above has
// to be refused here.
TEST_F(DevServerBeagleOfferTest, ABeagleThatIsNotFreeIsNotGiven)
{
    EXPECT_TRUE(Command("beagle_free", {{"aid", OFFER}}).contains("error"));
    EXPECT_EQ(Offer()["s"], 0);
}

} // namespace
