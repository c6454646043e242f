// The fifth meta event's offer against a scripted server, where it differs
// from the sixth: its reward pictures, the ordered list, the building list by
// model id (an empty one counts as none), the tutorial test and a task end
// that sends the command alone.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reads records of the fifth meta event into the player's offer list and checks the parsed tasks,
// then follows a task end and the offer end to the scripted server. Read fills in the id, type and
// running time, so each test writes only the part it is about. A repeated Read updates the same
// offer, which the tests use to play the server's next state after a command. Each command needs
// its answer pushed beforehand.
class UserStoryOfferMeta5Test : public QueryManagerFixture {
protected:
    static constexpr int OFFER_ID = 65;

    UserStoryOfferMeta5Test() { Game::User->Init(); }

    std::shared_ptr<UserStoryOfferMeta5> Read(const std::string& record)
    {
        auto offer = nlohmann::ordered_json::parse(record);
        offer["id"] = OFFER_ID;
        offer["type"] = "elephant";
        offer["tm"] = GameTime::Now() + 600;
        nlohmann::ordered_json section = {{std::to_string(OFFER_ID), offer}};
        Game::User->Offers->Update(&section, true);
        return std::dynamic_pointer_cast<UserStoryOfferMeta5>(Game::User->Offers->GetById(OFFER_ID, true));
    }
};

TEST_F(UserStoryOfferMeta5Test, WhereItDiffersFromTheSixthEvent)
{
    // The tasks arrive as 3, 1, 2 with three different statuses, so that sorting, the current task
    // and the pictures can each be told apart from the plain list order.
    const auto offer = Read(R"({"task": {
        "3": {"status": "", "data": {}},
        "1": {"status": "end", "data": {"barn_2": {"eid": 7, "cnt": 1}, "mill_1": {"id": 4}}},
        "2": {"status": "active"}}})");
    ASSERT_NE(offer, nullptr);

    struct Case {
        int task;
        std::string icon;
        bool hasActions;
    };
    // Ended and active tasks share the plain picture, and the one with an empty status gets the
    // "b" variant. Task 3 has an empty data object and task 2 has none at all; both end up without
    // an action list.
    for (const Case& c : std::vector<Case>{
             {1, "img/meta5/rewards/reward_1", true},
             {2, "img/meta5/rewards/reward_2", false},
             {3, "img/meta5/rewards/reward_3b", false},
         }) {
        const UserStoryOfferMeta5Task* task = offer->GetTaskById(c.task);
        ASSERT_NE(task, nullptr) << c.task;
        EXPECT_EQ(task->RewardIcon(), c.icon) << c.task;
        EXPECT_EQ(task->ActionList.has_value(), c.hasActions) << "task " << c.task << ": an empty list is none";
    }
    const auto& actions = *offer->GetTaskById(1)->ActionList;
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_EQ(actions.begin()->first, "barn_2") << "the first building pointed at is the server's first key";
    EXPECT_EQ(actions.begin()->second.EntityId, 7);

    std::vector<int> ordered;
    // A separate sorted view of the tasks: asking for it must not reorder Tasks, which is checked
    // right after.
    for (const auto* task : offer->OrderedTasks()) {
        ordered.push_back(task->Id);
    }
    EXPECT_EQ(ordered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(offer->Tasks.front()->Id, 3) << "the list itself keeps the server's order";
    EXPECT_EQ(offer->CurTask()->Id, 2);
    EXPECT_EQ(offer->progressCount(), 2);

    EXPECT_TRUE(offer->NeedTutor());
    // The tutorial depends on a saved setting: it is needed while nothing is stored and no longer
    // once the value is 2.
    Game::User->Settings->SetInt("meta5_tutor", 2);
    EXPECT_FALSE(offer->NeedTutor());
}

TEST_F(UserStoryOfferMeta5Test, TheTaskEndSendsTheCommandAndTheLastOpeningEndsTheOffer)
{
    const auto offer = Read(R"({"task": {"1": {"status": "active"}}})");
    ASSERT_NE(offer, nullptr);
    _server.Push({200, R"({})"});
    auto ended = offer->EndTask(*offer->GetTaskById(1));
    ASSERT_TRUE(RunUntil([&] { return !ended.IsPending(); }, "the task's end"));
    ASSERT_EQ(_server.Requests().size(), 1U);
    const auto sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "story_action_task_end");
    // A task end carries the offer's id under "aid" and the task's number under "task".
    EXPECT_EQ(sent["aid"], OFFER_ID);
    EXPECT_EQ(sent["task"], 1);

    // The answer to the command was an empty object, so the ended status has to arrive as a new
    // record before the offer can count as finished.
    Read(R"({"task": {"1": {"status": "end"}}})");
    EXPECT_EQ(offer->CurTask(), nullptr);
    EXPECT_FALSE(offer->GetTaskById(1)->IsEnabled()) << "nothing is enabled without a current task";
    _server.Push({200, R"({})"});
    // A static call without an offer argument: it works on the offer that Read put in the player's
    // list. The request count of 2 below includes the earlier task end.
    auto final = UserStoryOfferMeta5::TryToShowPlayersWindow();
    ASSERT_TRUE(RunUntil([&] { return !final.IsPending(); }, "the offer's end"));
    ASSERT_EQ(_server.Requests().size(), 2U);
    EXPECT_EQ(SentJson(_server.Requests()[1])["action"], "story_action_end");
}

} // namespace
