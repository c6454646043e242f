// The development server's upgrade of a map object to its next level on the
// sample player: the silo (object 4, level 2) takes level 3 for its ticket,
// with the level's places, and the change is saved; a level not paid for, an
// object at its last level, an unknown object and the payments this server
// does not serve are refused and change nothing.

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
