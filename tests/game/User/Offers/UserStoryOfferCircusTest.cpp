// The circus story offer against a scripted server: its tasks in the order the
// server first sent them, the current task staying on the last, the task texts,
// and the opening that ends the offer once every task is done.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds task records to a circus offer and checks its view of them, then checks what opening it
// sends to the scripted server. Read passes each record through the player's offer list, and later
// records change the same offer object, so a pointer from the first Read shows the later state.
// Tasks missing from a record keep their status. Answers must be pushed before the call that sends
// the request.
class UserStoryOfferCircusTest : public QueryManagerFixture {
protected:
    static constexpr int OFFER_ID = 57;

    UserStoryOfferCircusTest() { Game::User->Init(); }

    std::shared_ptr<UserStoryOfferCircus> Read(const std::string& tasks)
    {
        // Parsing into ordered_json keeps the tasks in the order written; plain json would sort
        // the keys and put "1" before "2".
        nlohmann::ordered_json section = {{std::to_string(OFFER_ID),
            {{"id", OFFER_ID}, {"type", "circus"}, {"tm", GameTime::Now() + 600}, {"task", nlohmann::ordered_json::parse(tasks)}}}};
        Game::User->Offers->Update(&section, true);
        return std::dynamic_pointer_cast<UserStoryOfferCircus>(Game::User->Offers->GetById(OFFER_ID, true));
    }

    static std::vector<int> Ids(const UserStoryOffer& offer)
    {
        std::vector<int> ids;
        for (const auto& task : offer.Tasks) {
            ids.push_back(task->Id);
        }
        return ids;
    }

    // A request without an action adds an empty string, so an unexpected request still makes the
    // list differ.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& request : _server.Requests()) {
            actions.push_back(SentJson(request).value("action", ""));
        }
        return actions;
    }
};

TEST_F(UserStoryOfferCircusTest, TasksKeepTheServersOrderAndTheCurrentOneStaysOnTheLast)
{
    const auto offer = Read(R"({"2": {"status": "active", "island": 5}, "1": {"status": "active", "island": 4}})");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Ids(*offer), (std::vector<int>{2, 1}));
    ASSERT_NE(offer->CurTask(), nullptr);
    // Both tasks are active and 2 is listed first, yet the current one is 1: the list order does
    // not decide it.
    EXPECT_EQ(offer->CurTask()->Id, 1);
    EXPECT_TRUE(offer->GetTaskById(1)->IsEnabled());
    EXPECT_FALSE(offer->GetTaskById(2)->IsEnabled()) << "past the current task";
    EXPECT_TRUE(offer->HaveAnyRewardToTake());
    EXPECT_TRUE(offer->IsMetaIsland(5));
    EXPECT_FALSE(offer->IsMetaIsland(6));
    EXPECT_EQ(offer->GetTaskById(2)->Title(), "circus_task_title_57_2");
    EXPECT_EQ(offer->GetTaskById(2)->Desc(), "circus_task_desc_57_2");
    EXPECT_TRUE(offer->GetTaskById(2)->IsLast());
    EXPECT_EQ(offer->GetTaskById(3), nullptr);

    // With both tasks ended the current one is 2, the highest id, although it came first in the
    // original list. It is never null here, unlike in the fifth and sixth meta events.
    Read(R"({"1": {"status": "end"}, "2": {"status": "end"}})");
    EXPECT_EQ(offer->CurTask()->Id, 2);
    EXPECT_TRUE(offer->GetTaskById(2)->IsCurrent());
    EXPECT_TRUE(offer->GetTaskById(1)->IsEnabled()) << "a current task is still there once all are done";
    EXPECT_FALSE(offer->HaveAnyRewardToTake());
}

TEST_F(UserStoryOfferCircusTest, OpeningWithEveryTaskDoneEndsTheOfferInsteadOfTheWindow)
{
    const auto left = Read(R"({"1": {"status": "end"}, "2": {"status": "active"}})");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->TryToShowWindow(false).IsResolved()) << "no window here to wait for";
    // Lets queued work run first; otherwise an empty list could just mean that a request had not
    // gone out yet.
    Settle();
    EXPECT_TRUE(Actions().empty()) << "tasks are left";

    _server.Push({200, "{}"});
    // Only task 2 is sent. Task 1 ended in the earlier record and keeps that status, so now every
    // task is done.
    const auto done = Read(R"({"2": {"status": "end"}})");
    auto opened = done->TryToShowWindow(false);
    ASSERT_TRUE(RunUntil([&] { return !opened.IsPending(); }, "the end's answer"));
    EXPECT_EQ(Actions(), std::vector<std::string>{"story_action_end"});
    EXPECT_EQ(SentJson(_server.Requests().back())["id"], OFFER_ID);
}

} // namespace
