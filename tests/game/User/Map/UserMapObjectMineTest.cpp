// The mine sends its run alone and lets the server's answer set the slot; a
// refused or failed run leaves the player's items as they were.

#include "game/User/Map/AnsweringMapFixture.h"

#include "Static/Contracts/Contracts.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectMine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class UserMapObjectMineTest : public test::AnsweringMapFixture {
protected:
    static constexpr int MINE = 220;
    static constexpr int ORE = 70; // four eggs, 300 s

    // The contract and the entity are loaded first, as the building is made from them. The
    // record's count of 1 gives the mine its single slot. A wrong class leaves Mine null, which
    // each test asserts against, since a constructor cannot use ASSERT.
    UserMapObjectMineTest()
    {
        Load({{"contr.json", R"({"70": {"id": 70, "in_it": [{"id": 4, "cnt": 4}], "time": 300}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "Mine", "lvls": {"1": {"slots": 1}}}}})"}});
        Mine = std::dynamic_pointer_cast<UserMapObjectMine>(Building(7, MINE, R"({"c":1})"));
        Give(EGG, 10);
    }

    static std::shared_ptr<Contract> Ore() { return Game::Static->Contracts->Get(ORE); }

    std::shared_ptr<UserMapObjectMine> Mine;
};

TEST_F(UserMapObjectMineTest, ARunWaitsForTheAnswerWhichSetsTheSlotAndTheStock)
{
    ASSERT_NE(Mine, nullptr);
    // The answer is prepared before the run is sent. It repeats what the run should lead to: 10 -
    // 4 = 6 eggs, and contract 70 in slot 1 until NOW + 300.
    AnswerWithPlayer(R"("items":{"4":6},"maps":{"1":{"objects":{"7":{"slot":[{"id":1,"cid":70,"tm":)"
        + std::to_string(NOW + 300) + "}]}}}}");

    auto run = Mine->RunContract(Ore());
    EXPECT_EQ(Held(EGG), 6) << "the inputs are taken at once";
    EXPECT_FALSE(Mine->Slots[0]->HasContract()) << "the slot waits for the server";
    ASSERT_TRUE(RunUntil([&] { return !run.IsPending(); }));

    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Held(EGG), 6);
    ASSERT_NE(Mine->Slots[0]->Contract.Value(), nullptr);
    EXPECT_EQ(Mine->Slots[0]->Contract.Value()->Id, ORE);
    EXPECT_EQ(Mine->Slots[0]->Time, NOW + 300);
    ASSERT_EQ(Server.Requests().size(), 1U);
    const std::string body = Server.Requests()[0].Body;
    EXPECT_NE(body.find(R"("action":"contrstrt")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("cid":70)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("sid":1)"), std::string::npos) << body;
}

TEST_F(UserMapObjectMineTest, ARefusedRunIsRejectedAtOnceAndAFailedOneGivesTheInputsBack)
{
    ASSERT_NE(Mine, nullptr);
    // The only slot is filled, so the refusal comes without waiting and no eggs are taken.
    Mine->Slots[0]->Update(Ore(), NOW + 100);
    auto busy = Mine->RunContract(Ore());
    EXPECT_TRUE(busy.IsRejected()) << "no free slot";
    EXPECT_EQ(Held(EGG), 10);

    Mine->Slots[0]->Update(nullptr, 0);
    // The slot is free again, so this run gets past the check above. With the queue locked it ends
    // rejected, and the four eggs return to make 10.
    Game::Network->QueryManager->LockNewRequestsQueue();
    auto failed = Mine->RunContract(Ore());
    ASSERT_TRUE(RunUntil([&] { return !failed.IsPending(); }));
    EXPECT_TRUE(failed.IsRejected());
    EXPECT_EQ(Held(EGG), 10) << "the eggs were given back";
    EXPECT_FALSE(Mine->Slots[0]->HasContract());
}

} // namespace
