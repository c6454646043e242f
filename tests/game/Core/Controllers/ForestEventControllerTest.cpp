// The forest event's controller: the variant's music, the moves on the field
// it queues, and a cell's reward paid once.

#include "game/User/MiniGames/ForestRoomFixture.h"

#include "Core/Controllers/ForestEventController.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Plays the controller in a room built from JSON and keeps the forest commands it queues, so a
// test can compare what the player holds with what the server would be told.
class ForestEventControllerTest : public test::ForestRoomFixture {
protected:
    ForestEventControllerTest()
    {
        // Each operation is written out as it is added, so the commands can be checked without any
        // of them being sent.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            const auto command = op->RequestObject()->Write();
            const std::string name = command.value("action", "");
            // Other commands are passed over, which lets the tests count on exact sizes of Queued.
            if (name.rfind("forest_", 0) == 0) {
                Queued.push_back(command);
            }
        });
    }

    // The player in an active room, holding 10 coins and 3 crystals, with a chest at
    // server column 0, row 1 that costs 4 coins and gives 2 eggs.
    ForestFieldCell& RoomWithAChest()
    {
        Variant("forest");
        Apply(R"("1": )" + Player("me", R"("last_coll": 23, "cell": {"0": {"1": {"type": 1,
            "reward": {"type": 5, "in_items": [{"id": 1, "cnt": 4}], "out_items": [{"id": 4, "cnt": 2}]}}}})"));
        std::map<int, int> counts{{COINS, 10}, {CRYSTALS, 3}, {EGG, 0}};
        Items().Update(&counts, Areas::FARM);
        // The server counts rows from 1 and the field from 0, while columns agree: the chest at
        // server row 1 is field row 0. Commands turn it back, so the tests expect "r" to be 1 and
        // "c" to be 0.
        return *Room().Field()->GetCellByColRow(0, 0);
    }

    static int Held(int id) { return Items().Get(id, Areas::FARM); }

    std::vector<engine::json::Value> Queued;

private:
    // Declared after Queued and so destroyed before it, as the handler writes into that list.
    engine::Disposable _queued;
};

TEST_F(ForestEventControllerTest, TheHalloweenVariantHasItsOwnMusic)
{
    struct Case {
        const char* GameType;
        bool Halloween;
        const char* Music;
    };
    const Case cases[] = {{"hforest", true, "quent_haven_halloween_forest"}, {"forest", false, "quent_haven_dino_island"},
        {"forest2", false, "quent_haven_dino_island"}};
    for (const Case& c : cases) {
        // Drops the room of the previous case, so that each game type starts from a new one.
        Forest->Free();
        Apply(R"("1": )" + Player("me"), 100, 200, c.GameType);
        EXPECT_EQ(ForestEventController::IsHalloween(), c.Halloween) << c.GameType;
        EXPECT_EQ(ForestEventController::Music(), c.Music) << c.GameType;
    }
}

TEST_F(ForestEventControllerTest, ACellsRewardIsPaidAndSentOnce)
{
    ForestFieldCell& chest = RoomWithAChest();
    ASSERT_TRUE(chest.CanGetReward());
    Events.clear();

    // The second call must do nothing. Paid once, the coins go from 10 to 6 and the eggs from 0 to
    // 2; paid twice they would stand at 2 and 4.
    Room().GetRewardFromCell(chest, false, false, {});
    Room().GetRewardFromCell(chest, false, false, {});

    EXPECT_EQ(Held(COINS), 6);
    EXPECT_EQ(Held(EGG), 2);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "forest_map_reward");
    // The fallback of -1 keeps a missing column from passing as column 0.
    EXPECT_EQ(Queued[0].value("c", -1), 0);
    EXPECT_EQ(Queued[0].value("r", -1), 1);
    // The key is sent only for a reward that is given up, as the next test shows.
    EXPECT_FALSE(Queued[0].contains("del"));
    EXPECT_FALSE(chest.HaveReward());
}

TEST_F(ForestEventControllerTest, AGivenUpRewardTakesAndGivesNothing)
{
    ForestFieldCell& chest = RoomWithAChest();

    // The first flag gives the reward up: the cell loses it and the server is told with "del", but
    // neither the price of 4 coins nor the 2 eggs change hands.
    Room().GetRewardFromCell(chest, true, false, {});

    EXPECT_EQ(Held(COINS), 10);
    EXPECT_EQ(Held(EGG), 0);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("del", 0), 1);
    EXPECT_FALSE(chest.HaveReward());
}

TEST_F(ForestEventControllerTest, ABoostIsQueuedForTheCellAndTakenFromThePlayer)
{
    ForestFieldCell& cell = RoomWithAChest();

    Room().BoostUse(Room().Boost2Item(), cell, true);

    // One crystal of the three is spent, and the same item id goes out in the command.
    EXPECT_EQ(Held(CRYSTALS), 2);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "forest_map_clean");
    EXPECT_EQ(Queued[0].value("item_id", 0), CRYSTALS);
    EXPECT_EQ(Queued[0].value("c", -1), 0);
    EXPECT_EQ(Queued[0].value("r", -1), 1);
}

TEST_F(ForestEventControllerTest, NoFieldIsAskedForOutsidePlayOrWhenTheFieldNeedsNone)
{
    // Rock across column 1: nothing past it is in reach.
    const std::string walled = R"("last_coll": 23, "cell": {"1": {"1": {"type": 2}, "2": {"type": 2}, "3": {"type": 2},
        "4": {"type": 2}, "5": {"type": 2}}})";
    bool before = false;
    Apply(R"("1": )" + Player("me", walled));
    // Makes sure the wall really leaves the field with nothing to ask for; otherwise the check
    // below would not test that case.
    ASSERT_FALSE(Room().Field()->NeedGenerateMap());
    ForestEventController::TryGenerateMap([&before] { before = true; });
    EXPECT_FALSE(before) << "the field needs nothing";

    Forest->Free();
    // This field does need a map, so only the play time of 0 can hold the request back.
    Apply(R"("1": )" + Player("me"), 0, 200);
    ASSERT_TRUE(Room().Field()->NeedGenerateMap());
    ForestEventController::TryGenerateMap([&before] { before = true; });
    EXPECT_FALSE(before) << "counting, not playing";
    // Covers both calls: neither may queue a command.
    EXPECT_TRUE(Queued.empty());
}

TEST_F(ForestEventControllerTest, AFieldRequestThatCannotBeSentFailsItsPromise)
{
    Apply(R"("1": )" + Player("me"));
    ASSERT_TRUE(Room().Field()->NeedGenerateMap());
    bool before = false;
    bool failed = false;
    // The fixture's request layer has no server to send to.
    ForestEventController::TryGenerateMap([&before] { before = true; })
        .Done([] {}, [&failed](const std::exception_ptr&) { failed = true; });
    // No frame is run before this, so the promise must already have failed when Done returns. The
    // callback passed to TryGenerateMap must not have run either.
    EXPECT_TRUE(failed);
    EXPECT_FALSE(before);
}

} // namespace
