// The party forest's state: the commands its moves queue and what each takes
// and gives at once, the guards against a second request, the chests and
// packs its records create, and the flags the informers read.

#include "game/User/Offers/Party/PartyForestFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecksWindows.h"
#include "User/Offers/Party/PartyForestChest.h"
#include "User/Offers/Party/PartyForestPack.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Drives the party forest through server records and the player's moves, checking items, flags and
// queued commands after each step. A move takes its price and gives its goods at once, then queues
// a command, without waiting for the server. For chests and packs QuerySent marks that wait and
// makes the availability checks answer no; for a chest, the next record with its end time clears
// it. Items are set with Hold and read with Held, both for the farm.
class UserPartyForestTest : public test::PartyForestFixture {
protected:
    static int Held(int id) { return Items().Get(id, Areas::FARM); }
    static std::shared_ptr<Item> Tool(int id) { return Game::Static->Items->Get(id); }

    // The keys of the queued command with the given action, without the common request keys.
    engine::json::Value Sent(const std::string& action) const
    {
        // The first command with the action wins, so a test that sends the same action twice
        // clears the queue in between. Null comes back when there is none, which equals no
        // expected object.
        for (const auto& command : Queued) {
            if (command.value("action", "") == action) {
                engine::json::Value keys = engine::json::Value::object();
                for (const char* key : {"id", "c", "r", "tool", "chest", "pack", "adp_id", "stm", "tp"}) {
                    if (command.contains(key)) {
                        keys[key] = command[key];
                    }
                }
                return keys;
            }
        }
        return nullptr;
    }
};

TEST_F(UserPartyForestTest, TheToolsAreTheFirstThreeOfTheFileAndAMissingOneIsNone)
{
    EXPECT_EQ(Forest().Boost1Item()->Id, SAW);
    EXPECT_EQ(Forest().Boost2Item()->Id, AXE);
    EXPECT_EQ(Forest().Boost3Item()->Id, BOMB);
    EXPECT_EQ(Forest().AllBoosts().size(), 3u);

    // One tool in the file fills the first slot; the other two must be null and not an error.
    UserStoryOfferPartyHawaii bare(1552);
    bare.Static = std::make_shared<PartyStaticData>();
    bare.Static->LoadWithCrc(*test::AnswerPart({{"party_forest_tools.json", R"({"1": {"item": 1850}})"}}));
    EXPECT_EQ(bare.Forest->Boost1Item()->Id, SAW);
    EXPECT_EQ(bare.Forest->Boost2Item(), nullptr) << "a short file gives fewer tools";
    EXPECT_EQ(bare.Forest->Boost3Item(), nullptr);
    UserStoryOfferPartyHawaii unloaded(1553);
    EXPECT_EQ(unloaded.Forest->Boost1Item(), nullptr) << "before the party's files";
}

TEST_F(UserPartyForestTest, AToolOnABalkIsSentWithItsMastersPosition)
{
    Apply(Map(24, R"("4": [1, 7, 7, 1, 1])", R"("4": [0, 2, 2, 0, 0])"));
    Hold({{AXE, 2}});
    // The cell is the balk's lower half: column 3 and row 2 counted from 0. The command names the
    // column from 1, so 4, and the master's row from 0, so 1. Tool 2 is the axe's place among the
    // tools, not its item id.
    Forest().BoostUse(Tool(AXE), Cell(3, 2), true);
    EXPECT_EQ(Sent("party_forest_map_clean"), (engine::json::Value{{"id", 1551}, {"c", 4}, {"r", 1}, {"tool", 2}}))
        << "the upper cell (server row 2) is the master; the command's row counts from 0";
    EXPECT_EQ(Held(AXE), 1);
}

TEST_F(UserPartyForestTest, ARewardIsPaidOnceAndSentWithItsServerRow)
{
    Apply(Map(24, R"("2": [1, 1, 1, 1, 1])", {},
        R"({"2": {"5": {"type": 2, "in_items": [{"id": 1853, "cnt": 1}], "out_items": [{"id": 1855, "cnt": 2}]}}})"));
    Hold({{BLUE_CANDY, 3}});
    PartyForestFieldCell& troll = Cell(1, 4);
    std::vector<bool> updates;
    // Collects the shift flag of each update, so the check below shows both that one update came
    // and that nothing shifted.
    auto listening = Field().OnCellsUpdated.Subscribe([&updates](bool wasShift) { updates.push_back(wasShift); });
    Forest().GetRewardFromCell(troll, false, false, {});
    // The second call finds RewardType already 0 and must pay nothing: candy goes from 3 to 2 and
    // keys from 0 to 2, once each.
    Forest().GetRewardFromCell(troll, false, false, {});
    EXPECT_EQ(Held(BLUE_CANDY), 2) << "the troll's wish is taken once";
    EXPECT_EQ(Held(BLUE_KEY), 2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"party_forest_map_reward"});
    // Unlike the tool command, the row here counts from 1 as the column does: cell (1, 4) is sent
    // as 2 and 5.
    EXPECT_EQ(Sent("party_forest_map_reward"), (engine::json::Value{{"id", 1551}, {"c", 2}, {"r", 5}}));
    EXPECT_EQ(troll.RewardType, 0);
    EXPECT_EQ(updates, std::vector<bool>{false});
    listening.Dispose();
}

TEST_F(UserPartyForestTest, NoMapIsAskedForWhileTheFieldHasRoom)
{
    Apply(Map(24, R"("1": [2, 2, 2, 2, 2])", R"("1": [1, 1, 1, 1, 1])"));
    bool resolved = false;
    // The callback has to run within this call, as nothing afterwards waits for it.
    Forest().TryGenerateMap(nullptr).Then([&resolved] { resolved = true; });
    EXPECT_TRUE(resolved);
    EXPECT_FALSE(Forest().IsMapRequestSent());
    EXPECT_TRUE(Actions().empty());
}

TEST_F(UserPartyForestTest, ChestsAreMadeInOrderAndALaterRecordUpdatesTheOneItNames)
{
    Apply(R"({"chests": {"1": {"in_items": [{"id": 1855, "cnt": 2}]}, "2": {"in_items": []},
        "3": {"in_items": [{"id": 2, "cnt": 5}]}}})");
    ASSERT_EQ(Forest().Chests.size(), 3u);
    EXPECT_EQ(Forest().Chests[1]->Id, 2);
    int raised = 0;
    auto listening = Forest().Chests[1]->OnUpdated.Subscribe([&raised] { ++raised; });
    // The record carries just an end time, so it must find chest 2 by its key and raise that
    // chest's event, without adding a fourth chest.
    Apply(R"({"chests": {"2": {"tm": 1800000100}}})");
    EXPECT_EQ(Forest().GetChestById(2)->EndTime, 1800000100);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Forest().Chests.size(), 3u);
    Apply(R"({"chests": {"2": {}}})");
    EXPECT_EQ(raised, 1) << "a record with nothing in it changes nothing";

    // Chest 1 costs keys, so it is not a crystal chest; chest 3 is priced in crystals and is one.
    EXPECT_FALSE(Forest().Chests[0]->IsCrystal());
    EXPECT_TRUE(Forest().Chests[1]->IsCrystal()) << "an empty price";
    EXPECT_TRUE(Forest().Chests[2]->IsCrystal());
    listening.Dispose();
}

TEST_F(UserPartyForestTest, AnOpenChestWaitsForItsAnswerBeforeAnotherOpening)
{
    Apply(R"({"chests": {"1": {"in_items": [{"id": 1855, "cnt": 2}], "out_items": [{"id": 1850, "cnt": 3}],
        "spedup": [{"id": 2, "cnt": 4}]}}})");
    Hold({{BLUE_KEY, 4}, {CRYSTALS, 1}});
    PartyForestChest& chest = *Forest().Chests[0];
    EXPECT_TRUE(Forest().CanGetChest());
    ASSERT_TRUE(chest.CanRun());
    // Opening takes two of the four keys and gives the three saws right away. The two keys left
    // would pay for another opening, so it is QuerySent that refuses it.
    Forest().OpenChest(chest);
    EXPECT_TRUE(chest.QuerySent);
    EXPECT_FALSE(chest.CanRun()) << "the player still holds two keys, but the command is under way";
    EXPECT_FALSE(Forest().CanGetChest());
    EXPECT_EQ(Held(BLUE_KEY), 2);
    EXPECT_EQ(Held(SAW), 3);
    EXPECT_EQ(Sent("party_forest_chest"), (engine::json::Value{{"id", 1551}, {"chest", 1}}));

    // The server's answer ends the wait and starts the timer: the end time is 600 seconds after
    // the test's now.
    Apply(R"({"chests": {"1": {"tm": 1800000600}}})");
    EXPECT_FALSE(chest.QuerySent);
    EXPECT_EQ(chest.TimeLeft(), 600);
    EXPECT_FALSE(chest.CanSpeedUp()) << "one crystal of four";
    // The speed-up costs four crystals, so all of them go.
    Hold({{CRYSTALS, 4}});
    ASSERT_TRUE(chest.CanSpeedUp());
    Forest().SpeedupChest(chest);
    EXPECT_EQ(Held(CRYSTALS), 0);
    EXPECT_EQ(Sent("party_forest_chest_speedup"), (engine::json::Value{{"id", 1551}, {"chest", 1}}));
}

TEST_F(UserPartyForestTest, TheChestBadgeLeavesTheBankShutAndOnlyAnOpeningOffersIt)
{
    Apply(R"({"chests": {"1": {"in_items": [{"id": 1, "cnt": 50}]}}})");

    EXPECT_FALSE(Forest().CanGetChest());
    EXPECT_TRUE(BankWindows->Banks.empty()) << "the HUD's badge asks on every redraw";

    // CanRun has a side effect: when coins are short it opens the bank on the money page. Code
    // that merely shows a state should ask CanGetChest.
    EXPECT_FALSE(Forest().Chests[0]->CanRun());
    EXPECT_EQ(BankWindows->Banks, std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Money});
}

TEST_F(UserPartyForestTest, PacksAreSortedByKind)
{
    Apply(R"({"packs": {"1": {"out_items": [{"id": 1850, "cnt": 2}], "adp_id": 31},
        "2": {"in_items": [{"id": 1857, "cnt": 10}], "out_items": [{"id": 1852, "cnt": 1}]},
        "3": {"in_items": [{"id": 2, "cnt": 20}], "out_items": [{"id": 1851, "cnt": 5}], "pos": 77}}})");
    // Pack 1 has an advert id and no price, so it is the free one. Pack 2 has only a price and
    // goes to the shop list, and pack 3 stays out of that list despite its price because it has a
    // bank position.
    ASSERT_EQ(Forest().Packs.size(), 3u);
    EXPECT_EQ(Forest().FreePack()->Id, 1);
    EXPECT_EQ(Forest().RealPack()->Id, 3) << "a bank position makes it the real-money pack, price or not";
    ASSERT_EQ(Forest().ShopPacks().size(), 1u);
    EXPECT_EQ(Forest().ShopPacks()[0]->Id, 2);
    EXPECT_EQ(Forest().GetPackById(3)->BankPos, 77);

    EXPECT_TRUE(Forest().CanGetFreePack());
    // The flower pack costs 10, so 9 is one short and exactly 10 is enough.
    Hold({{FLOWER, 9}});
    EXPECT_FALSE(Forest().CanGetForFlower());
    Hold({{FLOWER, 10}});
    EXPECT_TRUE(Forest().CanGetForFlower());
    Apply(R"({"packs": {"1": {"tm": 1800000300}}})");
    EXPECT_FALSE(Forest().CanGetFreePack()) << "the free pack waits";
}

TEST_F(UserPartyForestTest, AnAdvertDoublesTheFreePackAndRidesWithItsCommand)
{
    Apply(R"({"packs": {"1": {"out_items": [{"id": 1850, "cnt": 2}, {"id": 1851, "cnt": 1}], "adp_id": 31}}})");
    AdOptions advert;
    advert.Adp_id = 31;
    advert.Stm = 1800000000;
    PartyForestPack& pack = *Forest().FreePack();
    // The advert doubles each item given: 2 saws become 4 and 1 axe becomes 2. Its id and time go
    // into the command.
    Forest().GetPack(pack, &advert, false, {});
    EXPECT_EQ(Held(SAW), 4);
    EXPECT_EQ(Held(AXE), 2);
    EXPECT_TRUE(pack.QuerySent);
    EXPECT_FALSE(Forest().CanGetFreePack());
    EXPECT_EQ(Sent("party_forest_pack"),
        (engine::json::Value{{"id", 1551}, {"pack", 1}, {"adp_id", 31}, {"stm", 1800000000}, {"tp", 1}}));

    // Sent returns the first match, so without this the check below would read the advert's
    // command again.
    Queued.clear();
    Forest().GetPack(pack, nullptr, false, {});
    // The 4 saws held plus a plain 2 make 6, and the advert's keys are absent from the command.
    EXPECT_EQ(Held(SAW), 6) << "without an advert, once";
    EXPECT_EQ(Sent("party_forest_pack"), (engine::json::Value{{"id", 1551}, {"pack", 1}}));
}

TEST_F(UserPartyForestTest, AShopPackTakesItsPrice)
{
    Apply(R"({"packs": {"1": {"in_items": [{"id": 1857, "cnt": 10}], "out_items": [{"id": 1852, "cnt": 1}]}}})");
    Hold({{FLOWER, 12}});
    // The price of 10 leaves 2 of the 12 flowers, and the bomb arrives in the same call.
    Forest().GetPack(*Forest().Packs[0], nullptr, false, {});
    EXPECT_EQ(Held(FLOWER), 2);
    EXPECT_EQ(Held(BOMB), 1);
}

} // namespace
