// The development server's upgrade of a map object to its next level on the
// sample player: the silo (object 4, level 2) takes level 3 for its ticket,
// with the level's places, and the change is saved; a level not paid for, an
// object at its last level, an unknown object and the payments this server
// does not serve are refused and change nothing. The unbought mine is built
// for its coins and then digs. The mill's construction ends for the crystals
// the client counted.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int SILO_OBJECT = 4;
constexpr int SILO_TICKET = 820;

class DevServerObjectUpgradeTest : public DevServerMapTest {
protected:
    static Json Upgrade(int id) { return {{"id", id}}; }
    static Json SiloEntry(const Json& record) { return record["maps"]["1"]["objects"][std::to_string(SILO_OBJECT)]; }
};

TEST_F(DevServerObjectUpgradeTest, TheSiloTakesItsNextLevelForItsTicket)
{
    const Json answer = Command("objupgr", Upgrade(SILO_OBJECT));
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"].value(std::to_string(SILO_TICKET), -1), 0);
    EXPECT_EQ(SiloEntry(Changed(answer)).value("l", 0), 3);
    EXPECT_EQ(SiloEntry(Changed(answer)).value("c", 0), 75) << "the level's places";
    const Json record = Record();
    EXPECT_EQ(SiloEntry(record).value("l", 0), 3) << "the change is saved";
    EXPECT_EQ(record["items"].value(std::to_string(SILO_TICKET), -1), 0);

    const Json again = Command("objupgr", Upgrade(SILO_OBJECT));
    EXPECT_TRUE(again.contains("error")) << "the silo is at its last level";
    EXPECT_EQ(SiloEntry(Record()).value("l", 0), 3);
}

TEST_F(DevServerObjectUpgradeTest, AnUpgradeThatCannotBeMadeIsRefused)
{
    ExpectRefused({
        {"an unknown object", "objupgr", Upgrade(99999)},
        {"by a watering can", "objupgr", {{"id", SILO_OBJECT}, {"watering_can", 1}}},
        {"by a ticket", "objupgr", {{"id", SILO_OBJECT}, {"ticket", 1}}},
    });
    const Json record = Record();
    EXPECT_EQ(SiloEntry(record).value("l", 0), 2);
    EXPECT_EQ(record["items"].value(std::to_string(SILO_TICKET), 0), 1);
}

// The mine (object 1080) stands unbought at level 1: its level 2 costs 300
// coins and gives it the one slot its runs dig in.
TEST_F(DevServerObjectUpgradeTest, TheSampleMineIsBuiltForItsCoinsAndDigsStoneInItsOneSlot)
{
    constexpr int MINE = 1080;
    const auto mine = [](const Json& user) { return user["maps"]["1"]["objects"][std::to_string(MINE)]; };
    const Json stone = {{"id", MINE}, {"sid", 1}, {"cid", 1010}};
    EXPECT_TRUE(Command("contrstrt", {{"obj", stone}}).contains("error")) << "an unbought mine has no slot";

    const Json built = Command("objupgr", Upgrade(MINE));
    ASSERT_FALSE(built.contains("error")) << built.dump();
    EXPECT_EQ(Changed(built)["items"].value("1", 0), 1200);
    EXPECT_EQ(mine(Changed(built)).value("l", 0), 2);
    EXPECT_EQ(mine(Changed(built)).value("c", 0), 1);

    ASSERT_FALSE(Command("contrstrt", {{"obj", stone}}).contains("error"));
    EXPECT_TRUE(Command("contrstrt", {{"obj", {{"id", MINE}, {"sid", 2}, {"cid", 1011}}}}).contains("error"))
        << "one slot only";
    ASSERT_FALSE(Command("contrendforce", {{"id", MINE}, {"sid", 1}, {"c", 1}}).contains("error"));
    const Json collected = Command("contrend", {{"obj", {{"id", MINE}, {"sid", 1}}}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    EXPECT_EQ(Changed(collected)["items"].value("1015", 0), 2) << "two stones";
    const Json record = Record();
    EXPECT_EQ(record["items"].value("1", 0), 1180) << "the build and the run are paid";
    EXPECT_EQ(mine(record).value("l", 0), 2) << "the mine's level is saved";
}

// The mill (object 2, entity 300) has a crystal speed-up price on its first
// level; the sample player holds 25 crystals (item 2).
class DevServerBuildSpeedUpTest : public DevServerObjectUpgradeTest {
protected:
    static constexpr int MILL = 2;
    static Json MillEntry(const Json& record) { return record["maps"]["1"]["objects"][std::to_string(MILL)]; }
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["objects"][std::to_string(MILL)]["t"] = 4102444800; // far ahead
        });
        DevServerObjectUpgradeTest::SetUp();
    }
};

TEST_F(DevServerBuildSpeedUpTest, TheConstructionEndsForTheCrystalsCounted)
{
    const Json answer = Command("objbuild", {{"id", MILL}, {"c", 3}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"].value("2", 0), 22);
    EXPECT_EQ(MillEntry(Changed(answer)).value("t", 0), 1) << "the answer carries the ended construction";
    const Json record = Record();
    EXPECT_EQ(record["items"].value("2", 0), 22) << "the crystals are saved";
    EXPECT_EQ(MillEntry(record).value("t", 0), 1);
    EXPECT_EQ(MillEntry(record).value("c", 0), 2) << "the mill keeps its slots";
}

TEST_F(DevServerBuildSpeedUpTest, ASpeedUpThatCannotBePaidIsRefused)
{
    ExpectRefused({
        {"an unknown object", "objbuild", {{"id", 99999}, {"c", 1}}},
        {"more crystals than held", "objbuild", {{"id", MILL}, {"c", 26}}},
        {"negative crystals", "objbuild", {{"id", MILL}, {"c", -5}}},
        {"free on a level without a free speed-up", "objbuild", {{"id", MILL}, {"c", 0}, {"free", true}}},
    });
    const Json record = Record();
    EXPECT_EQ(record["items"].value("2", 0), 25);
    EXPECT_GT(MillEntry(record).value("t", std::int64_t{0}), 1) << "still under construction";
}

class DevServerObjectUpgradeWithoutTicketTest : public DevServerObjectUpgradeTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) { player["items"].erase(std::to_string(SILO_TICKET)); });
        DevServerObjectUpgradeTest::SetUp();
    }
};

TEST_F(DevServerObjectUpgradeWithoutTicketTest, ALevelNotPaidForIsRefused)
{
    ExpectRefused({{"without the ticket", "objupgr", Upgrade(SILO_OBJECT)}});
    EXPECT_EQ(SiloEntry(Record()).value("l", 0), 2);
}

} // namespace
