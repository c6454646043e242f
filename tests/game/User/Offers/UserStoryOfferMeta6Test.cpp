// The sixth meta event's offer against a scripted server: tasks in the server's
// order with the current one the lowest open, none once all are taken, the
// counters, reward pictures, the extra reward without its incomplete entries,
// and the task end and offer end on the wire.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks how the sixth meta event turns task records into a current task, counters and rewards,
// and which commands it sends. Read completes a partial record and stores it through the player's
// offer list, where later records are merged into the same offer. The current task becomes null
// once nothing is open, and the enabled state follows from it. The last test plays both sides: it
// pushes an answer, sends a command, then reads the record that a server would send next.
class UserStoryOfferMeta6Test : public QueryManagerFixture {
protected:
    static constexpr int OFFER_ID = 64;

    UserStoryOfferMeta6Test() { Game::User->Init(); }

    std::shared_ptr<UserStoryOfferMeta6> Read(const std::string& record)
    {
        auto offer = nlohmann::ordered_json::parse(record);
        offer["id"] = OFFER_ID;
        offer["type"] = "tiger";
        offer["tm"] = GameTime::Now() + 600;
        nlohmann::ordered_json section = {{std::to_string(OFFER_ID), offer}};
        Game::User->Offers->Update(&section, true);
        return std::dynamic_pointer_cast<UserStoryOfferMeta6>(Game::User->Offers->GetById(OFFER_ID, true));
    }

    // The list is rebuilt from all requests since the test began, so index 1 is the second request
    // of the whole test and not the first since the last call.
    std::vector<engine::json::Value> Sent() const
    {
        std::vector<engine::json::Value> sent;
        for (const auto& request : _server.Requests()) {
            sent.push_back(SentJson(request));
        }
        return sent;
    }
};

TEST_F(UserStoryOfferMeta6Test, TasksKeepTheServersOrderAndTheCurrentIsTheLowestOpen)
{
    const auto offer
        = Read(R"({"task": {"3": {"status": "active"}, "1": {"status": "end"}, "2": {"status": "active"}}})");
    ASSERT_NE(offer, nullptr);
    std::vector<int> ids;
    for (const auto& task : offer->Tasks) {
        ids.push_back(task->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    ASSERT_NE(offer->CurTask(), nullptr);
    EXPECT_EQ(offer->CurTask()->Id, 2);
    // Being last goes by the id and not by the place in the list: task 3 was sent first and is
    // still the last one.
    EXPECT_TRUE(offer->GetTaskById(3)->IsLast());
    EXPECT_FALSE(offer->GetTaskById(2)->IsLast());
    EXPECT_EQ(offer->DoneTasks.Value(), 1);
    // The ended task is counted along with the two open ones, 1 + 2 = 3, so this is not the number
    // of tasks still to do.
    EXPECT_EQ(offer->ActiveTasks.Value(), 3);
    EXPECT_TRUE(offer->GetTaskById(2)->IsEnabled());
    EXPECT_FALSE(offer->GetTaskById(3)->IsEnabled()) << "past the current task";
    EXPECT_TRUE(offer->HasAnyRewardToTake());

    // Task 1 is left out and keeps its ended status, which is why the done counter reaches 3 and
    // not 2.
    Read(R"({"task": {"2": {"status": "end"}, "3": {"status": "end"}}})");
    EXPECT_EQ(offer->CurTask(), nullptr) << "every task taken";
    EXPECT_FALSE(offer->GetTaskById(3)->IsEnabled()) << "nothing is enabled without a current task";
    EXPECT_TRUE(offer->IsAllComplete());
    EXPECT_EQ(offer->DoneTasks.Value(), 3);
}

TEST_F(UserStoryOfferMeta6Test, AnOfferWithoutTasksHasNoCurrentTaskAndNothingToTake)
{
    const auto offer = Read(R"({"reward": {"id": 5, "cnt": 1}})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->CurTask(), nullptr);
    // With no tasks at all the offer counts as complete, so this answer alone does not prove that
    // anything was done.
    EXPECT_TRUE(offer->IsAllComplete());
    EXPECT_FALSE(offer->HasAnyRewardToTake());
    EXPECT_EQ(offer->ActiveTasks.Value(), 0);
    ASSERT_TRUE(offer->Reward.has_value());
    EXPECT_EQ(offer->Reward->Count, 1);
}

TEST_F(UserStoryOfferMeta6Test, RewardPicturesAndTheExtraRewardWithoutIncompleteEntries)
{
    // Two of the four items are incomplete: one has no count and one has no id. The remaining ids,
    // 3 and 5, close up in their original order, so index 1 is item 5. The status "x" is neither
    // active nor ended, and the task is treated as locked.
    const auto offer = Read(R"({"task": {"1": {"status": "active"}, "2": {"status": "x", "data": {
        "its": [{"id": 3, "cnt": 2}, {"id": 4}, {"cnt": 9}, {"id": 5, "cnt": 1}], "entity": [{"id": 77}]}}}})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetTaskById(1)->RewardIcon(), "img/meta6/rewards/reward_1");
    EXPECT_EQ(offer->GetTaskById(2)->RewardIcon(), "img/meta6/rewards/reward_2b") << "locked";
    const auto& data = offer->GetTaskById(2)->RewardData;
    ASSERT_EQ(data.Items.size(), 2U);
    EXPECT_EQ(data.Items[0].ItemId, 3);
    EXPECT_EQ(data.Items[1].ItemId, 5);
    EXPECT_TRUE(data.Entities.empty()) << "an entity without a count is no reward";
}

TEST_F(UserStoryOfferMeta6Test, TakingTheLastTaskAndOpeningTheEventEndItOnTheServer)
{
    const auto offer = Read(R"({"task": {"1": {"status": "end"}, "2": {"status": "active"}}})");
    ASSERT_NE(offer, nullptr);
    _server.Push({200, R"({})"});
    auto ended = offer->EndTask(*offer->GetTaskById(2));
    ASSERT_TRUE(RunUntil([&] { return !ended.IsPending(); }, "the task's end"));
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_EQ(Sent()[0]["action"], "story_action_task_end");
    EXPECT_EQ(Sent()[0]["aid"], OFFER_ID);
    EXPECT_EQ(Sent()[0]["task"], 2);

    // Marks task 2 as ended the way the server would. Task 1 had already ended, so both are done
    // and opening the event sends the offer's end instead of leaving it running.
    Read(R"({"task": {"2": {"status": "end"}}})");
    EXPECT_EQ(offer->DoneTasks.Value(), 2);
    _server.Push({200, R"({})"});
    auto final = UserStoryOfferMeta6::TryToShowPlayersWindow();
    ASSERT_TRUE(RunUntil([&] { return !final.IsPending(); }, "the offer's end"));
    ASSERT_EQ(Sent().size(), 2U);
    EXPECT_EQ(Sent()[1]["action"], "story_action_end");
    // The offer's end names the offer under "id", whereas the task's end above uses "aid".
    EXPECT_EQ(Sent()[1]["id"], OFFER_ID);
}

} // namespace
