// The development server's store purchase ("payment") on the sample player's
// bank (position 101: 50 crystals for "ga_101"; 201 with a universal position
// for the Huawei form): a receipt signed with the store's test key for the
// position's product is credited once, under "payment" and "payment_pos"; an
// unknown position, a bad signature, another product or a transaction already
// credited is refused and changes nothing. Offers selling a position change
// with it: a piggy bank, a VIP subscription, and a slots offer whose selected
// building ("actionset") gets the paid slots.

#include "integration/DevServerFixture.h"

#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <string>
#include <vector>

namespace {

constexpr int CRYSTALS = 2;
constexpr const char* STORE_KEY = "farmstoretestkey";

class DevServerPaymentTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["bank"]["201"]["uni_pos"] = "chicken_pack"; });
        DevServerMapTest::SetUp();
    }

    static int Crystals(const Json& record) { return record["items"].value(std::to_string(CRYSTALS), 0); }
    // The Google Play form of a purchase of that product in that order.
    static Json Google(int pos, const std::string& productId, const std::string& order, const std::string& key = STORE_KEY)
    {
        const std::string data = Json{{"orderId", order}, {"productId", productId}}.dump();
        return {{"pos", pos}, {"sign", engine::Md5Hex(data + key)}, {"data", data}, {"product_info", "{}"},
            {"transaction_id", order}, {"userId", ""}};
    }
    static Json Huawei(int pos, const std::string& productId, const std::string& universal, const std::string& order)
    {
        return {{"pos", pos}, {"orderId", order}, {"purchase_token", "token-" + order}, {"productId", productId},
            {"uni_pos", universal}};
    }
};

TEST_F(DevServerPaymentTest, ASignedPurchaseOfThePositionsProductIsCreditedOnce)
{
    const int before = Crystals(Record());

    const Json answer = Command("payment", Google(101, "ga_101", "GPA.1"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["payment"], Json::parse(R"([{"id": 2, "cnt": 50}])"));
    EXPECT_EQ(answer["payment_pos"], Json::array({101}));
    EXPECT_EQ(Crystals(Record()), before + 50);

    EXPECT_TRUE(Command("payment", Google(101, "ga_101", "GPA.1")).contains("error")) << "the same transaction again";
    EXPECT_EQ(Crystals(Record()), before + 50);
}

TEST_F(DevServerPaymentTest, PurchasesThatAreNotThePositionsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* Name;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"an unknown position", Google(999, "ga_999", "GPA.2")},
        {"another key's signature", Google(101, "ga_101", "GPA.3", "otherkey")},
        {"another position's product", Google(101, "ga_201", "GPA.4")},
        {"Huawei: an unknown position", Huawei(999, "ga_chicken_pack", "chicken_pack", "H.1")},
        {"Huawei: another product", Huawei(201, "ga_101", "chicken_pack", "H.2")},
        {"Huawei: another universal position", Huawei(201, "ga_chicken_pack", "other", "H.3")},
    };
    for (const Case& c : cases) {
        const Json before = Record();
        const Json answer = Command("payment", c.Request);
        EXPECT_TRUE(answer.contains("error")) << c.Name << ": " << answer.dump();
        EXPECT_EQ(Record()["items"], before["items"]) << c.Name;
    }
}

TEST_F(DevServerPaymentTest, AHuaweiOrderIsCreditedOnce)
{
    const Json first = Command("payment", Huawei(201, "ga_chicken_pack", "chicken_pack", "H.9"));
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(first["payment_pos"], Json::array({201}));

    EXPECT_TRUE(Command("payment", Huawei(201, "ga_chicken_pack", "chicken_pack", "H.9")).contains("error"));
}

// Position 101 is also the piggy bank's (offer 71, saving item 90, first
// threshold 100, 100 saved), position 201 the first of the VIP subscription's (offer 72).
class DevServerOfferPaymentTest : public DevServerPaymentTest {
protected:
    static constexpr int SAVING = 90;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [saved = StartSaved](Json& player) {
            const std::int64_t end = WallSecondsNow() + 3600;
            player["items"][std::to_string(SAVING)] = saved;
            player["action"]["71"] = {{"id", 71}, {"type", "pb"}, {"tm", end}, {"pos", 101}, {"item", SAVING},
                {"th", {{"1", 100}, {"2", 300}}}};
            player["action"]["72"] = {{"id", 72}, {"type", "vipsn"}, {"tm", end}, {"s", 0}, {"pos", {{"1", 201}}}};
        });
        DevServerPaymentTest::SetUp();
    }

    static int Saved(const Json& record) { return record["items"].value(std::to_string(SAVING), 0); }

    int StartSaved = 100;
};

class DevServerShortPiggyTest : public DevServerOfferPaymentTest {
protected:
    DevServerShortPiggyTest() { StartSaved = 99; }
};

TEST_F(DevServerOfferPaymentTest, APiggyBankFilledToItsFirstThresholdSellsAndStartsANewCycle)
{
    const int before = Crystals(Record());
    const Json answer = Command("payment", Google(101, "ga_101", "GPA.7"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(SAVING)], 0) << "the client learns the new cycle";
    EXPECT_EQ(Saved(Record()), 0);
    EXPECT_EQ(Crystals(Record()), before + 50);
}

TEST_F(DevServerShortPiggyTest, APiggyBankBelowItsFirstThresholdIsNotSold)
{
    const int before = Crystals(Record());
    EXPECT_TRUE(Command("payment", Google(101, "ga_101", "GPA.7")).contains("error")) << "99 saved of 100";
    EXPECT_EQ(Crystals(Record()), before);
    EXPECT_EQ(Saved(Record()), 99);
}

TEST_F(DevServerOfferPaymentTest, AVipSubscriptionIsBoughtWithItsPosition)
{
    const Json answer = Command("payment", Google(201, "ga_chicken_pack", "GPA.8"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["action"]["72"]["s"], 1);
    EXPECT_EQ(Record()["action"]["72"]["s"], 1);
    EXPECT_FALSE(Changed(answer)["action"].contains("71")) << "only the bought offer is sent";
}

// Pack offers selling the sample positions: the demolition pack 81 sells 101
// once more, the gift pack 83 sells 201 through its "data".
class DevServerPackPaymentTest : public DevServerPaymentTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            const std::int64_t end = WallSecondsNow() + 3600;
            player["action"]["81"] = {{"id", 81}, {"type", "di"}, {"tm", end}, {"pos", {{"1", 101}}},
                {"buy_limit", {{"1", 1}}}};
            player["action"]["83"] = {{"id", 83}, {"type", "dog"}, {"tm", end},
                {"data", {{"1", {{"pos", "201"}, {"buy", ""}}}}}};
        });
        DevServerPaymentTest::SetUp();
    }
};

TEST_F(DevServerPackPaymentTest, EachPositionIsMarkedBoughtAndTheDemolitionLimitRunsOut)
{
    const int before = Crystals(Record());
    const Json first = Command("payment", Google(101, "ga_101", "GPA.81"));
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["action"]["81"]["buy_limit"]["1"], 0);
    EXPECT_TRUE(Command("payment", Google(101, "ga_101", "GPA.82")).contains("error")) << "no purchase left";
    EXPECT_EQ(Crystals(Record()), before + 50) << "the refusal credits nothing";

    const Json gift = Command("payment", Google(201, "ga_chicken_pack", "GPA.83"));
    ASSERT_FALSE(gift.contains("error")) << gift.dump();
    EXPECT_EQ(Record()["action"]["83"]["data"]["1"]["buy"], "1");
    EXPECT_EQ(gift["payment_pos"], Json::array({201}));
}

} // namespace

namespace {

// The farm beagle (offer 502, not bought) and a production task (offer 505)
// whose pack gives two of entity 880 sell position 101 and 102 for real money.
class DevServerMapOfferPaymentTest : public DevServerPaymentTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"]["502"]["s"] = 0;
            player["action"]["502"]["pos"] = 101;
            player["bank"]["102"] = player["bank"]["101"];
            player["bank"]["102"]["id"] = 102;
            player["action"]["505"] = {{"id", 505}, {"type", "prod"}, {"tm", WallSecondsNow() + 3600}, {"pos", 102},
                {"pos_entity", Json::array({{{"id", 880}, {"cnt", 2}}})}};
        });
        DevServerPaymentTest::SetUp();
    }
};

TEST_F(DevServerMapOfferPaymentTest, TheBeaglesPositionBuysTheDogAndTheTasksPackStoresItsEntity)
{
    const Json beagle = Command("payment", Google(101, "ga_101", "GPA.7"));
    ASSERT_FALSE(beagle.contains("error")) << beagle.dump();
    const Json offer = Changed(beagle)["action"]["502"];
    EXPECT_EQ(offer["s"], 1);
    EXPECT_EQ(offer["xy"], Json::array({0, 0}));
    EXPECT_GT(offer["open_time"].get<std::int64_t>(), WallSecondsNow());

    const Json pack = Command("payment", Google(102, "ga_102", "GPA.8"));
    ASSERT_FALSE(pack.contains("error")) << pack.dump();
    EXPECT_EQ(Changed(pack)["store"]["880"], 2);
    EXPECT_EQ(Record()["store"]["880"], 2);
}

// A slots offer selling the mill (object 2) two slots for position 101 and the
// chicken coop (object 3) one for position 201.
class DevServerSlotsOfferTest : public DevServerPaymentTest {
protected:
    static constexpr int MILL = 2;

    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [left = TimeLeft](Json& player) {
            player["action"]["73"] = {{"id", 73}, {"type", "prod_slots"}, {"tm", WallSecondsNow() + left}, {"dur", 600},
                {"data", {{"2", {{"p", 101}, {"s", 2}}}, {"3", {{"p", 201}, {"s", 1}}}}}};
        });
        DevServerPaymentTest::SetUp();
    }

    Json Select(int pos, int id, bool remove = false)
    {
        Json request{{"aid", 73}, {"pos", pos}, {"id", id}};
        if (remove) {
            request["delete"] = true;
        }
        return Command("actionset", request);
    }
    Json Mill() { return Record()["maps"]["1"]["objects"][std::to_string(MILL)]; }

    std::int64_t TimeLeft = 3600;
};

class DevServerEndedSlotsOfferTest : public DevServerSlotsOfferTest {
protected:
    DevServerEndedSlotsOfferTest() { TimeLeft = -10; }
};

TEST_F(DevServerSlotsOfferTest, ASelectionOfAPositionTheOfferDoesNotSellForThatBuildingIsAWarning)
{
    for (const auto& [pos, id] : {std::pair{201, MILL}, std::pair{101, 9}}) {
        const Json before = Record();
        const Json answer = Select(pos, id);
        EXPECT_TRUE(answer.contains("warn")) << pos << " for " << id << ": " << answer.dump();
        EXPECT_EQ(Record()["action"]["73"], before["action"]["73"]);
    }
}

TEST_F(DevServerSlotsOfferTest, ThePaymentOfTheSelectedBuildingsPositionAddsItsSlotsThereOnly)
{
    const int slots = Mill().value("c", 0);
    ASSERT_FALSE(Select(101, MILL).contains("warn"));
    const Json answer = Command("payment", Google(101, "ga_101", "GPA.9"));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["payment_pos"], Json::array({101}));
    EXPECT_FALSE(answer.contains("users") && Changed(answer).contains("maps")) << "the client adds the slots itself";
    EXPECT_EQ(Mill().value("c", 0), slots + 2);
    EXPECT_FALSE(Record()["action"]["73"]["data"].contains("2")) << "the paid pack is gone";

    Command("payment", Google(101, "ga_101", "GPA.10"));
    EXPECT_EQ(Mill().value("c", 0), slots + 2) << "no building selected: a plain position";
}

TEST_F(DevServerSlotsOfferTest, ADeletedSelectionDropsThatBuildingsPackAndTellsTheClient)
{
    const Json answer = Select(201, 3, true);
    ASSERT_FALSE(answer.contains("warn")) << answer.dump();
    EXPECT_TRUE(Changed(answer)["action"]["73"]["data"]["3"].is_null());
    EXPECT_FALSE(Record()["action"]["73"]["data"].contains("3"));
    EXPECT_TRUE(Record()["action"]["73"]["data"].contains("2"));
}

TEST_F(DevServerSlotsOfferTest, ARunningOfferIsNotStartedAgain)
{
    const Json before = Record();
    EXPECT_TRUE(Command("actioninit", {{"aid", 73}}).contains("error"));
    EXPECT_EQ(Record()["action"]["73"], before["action"]["73"]);
}

TEST_F(DevServerEndedSlotsOfferTest, AnEndedOfferStartsAgainForItsDurationWithItsPacks)
{
    const Json answer = Command("actioninit", {{"aid", 73}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    const Json offer = Record()["action"]["73"];
    EXPECT_GE(offer["tm"].get<std::int64_t>(), WallSecondsNow() + 590);
    EXPECT_EQ(Changed(answer)["action"]["73"]["tm"], offer["tm"]) << "the client learns the new end";
    EXPECT_TRUE(offer["data"].contains("2"));
}

// A storage pack of two silo levels (ticket 820 upgrades the silo) sells
// position 102; the sample silo stands at level 2 of 3.
class DevServerStoragePackPaymentTest : public DevServerPaymentTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["bank"]["102"] = player["bank"]["101"];
            player["bank"]["102"]["id"] = 102;
            player["action"]["76"] = {{"id", 76}, {"type", "storage"}, {"tm", WallSecondsNow() + 3600}, {"pos", 102},
                {"cnt", 2}, {"item", 820}};
        });
        DevServerPaymentTest::SetUp();
    }
};

TEST_F(DevServerStoragePackPaymentTest, ThePackRaisesTheSiloUpToItsLastLevelWithThatLevelsSlots)
{
    const Json plain = Command("payment", Google(101, "ga_101", "GPA.9"));
    ASSERT_FALSE(plain.contains("error")) << plain.dump();
    EXPECT_EQ(Record()["maps"]["1"]["objects"]["4"]["l"], 2) << "a plain position leaves the silo";

    const Json pack = Command("payment", Google(102, "ga_102", "GPA.10"));
    ASSERT_FALSE(pack.contains("error")) << pack.dump();
    const Json silo = Changed(pack)["maps"]["1"]["objects"]["4"];
    EXPECT_EQ(silo["l"], 3) << "two levels asked, one left";
    EXPECT_EQ(silo["c"], 75);
    EXPECT_EQ(Record()["maps"]["1"]["objects"]["4"], silo);
}

} // namespace
