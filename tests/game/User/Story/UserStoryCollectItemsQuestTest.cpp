// The collect-items group of a location: its task and reward quests, when it
// is available and complete, its icon data made on the first start (and the
// icon it makes), and the main prize taken through the quest set.

#include "game/User/PlayerFixture.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "UI/General/StoryCollectItemsQuestIcon.h"
#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the quests straight from JSON text in the form of a location's quest file. The caller has
// to hold the result while it uses the group, which is reached through it.
std::shared_ptr<UserQuestsLocation> QuestsOf(const std::string& file)
{
    auto statics = std::make_shared<LocationQuests>(nullptr, engine::json::Value::parse(file));
    return std::make_shared<UserQuestsLocation>(statics, nullptr);
}

// Keeps the order of the group, so a comparison also checks how the quests are sorted.
std::vector<int> IdsOf(const UserStoryCollectItemsQuest::Quests& quests)
{
    std::vector<int> ids;
    for (const UserQuestLocation* quest : quests) {
        ids.push_back(quest->Id());
    }
    return ids;
}

class UserStoryCollectItemsQuestTest : public test::PlayerFixture {};

TEST_F(UserStoryCollectItemsQuestTest, TheGroupIsAvailableWithTaskQuestsAndAReward)
{
    // Tasks are the expected task quest ids in order; a Reward of 0 means that no reward quest is
    // expected.
    struct Case {
        const char* Name;
        std::string File;
        std::vector<int> Tasks;
        int Reward;
    };
    // Quests of type 4 belong to the group: those without "prev" are tasks, those with it are
    // rewards. In the last case the tasks come as 3, 1, the order in the file and not by id.
    // Quests 5 and 6 are both rewards and the later 6 is kept; quest 2 has no type and is left
    // out.
    for (const Case& c : {
             Case{"no collect-items quests", R"({"1": {"id": 1}})", {}, 0},
             Case{"tasks without a reward", R"({"1": {"id": 1, "type": 4}, "2": {"id": 2, "type": 4}})", {1, 2}, 0},
             Case{"tasks in set order, the last reward wins",
                 R"({"3": {"id": 3, "type": 4}, "1": {"id": 1, "type": 4}, "5": {"id": 5, "type": 4, "prev": [3]},
                     "2": {"id": 2}, "6": {"id": 6, "type": 4, "prev": [1]}})",
                 {3, 1}, 6},
         }) {
        auto quests = QuestsOf(c.File);
        const UserStoryCollectItemsQuest& group = *quests->UserStoryCollectItemsQuest();
        EXPECT_EQ(IdsOf(group.TaskQuests), c.Tasks) << c.Name;
        EXPECT_EQ(group.RewardQuest != nullptr ? group.RewardQuest->Id() : 0, c.Reward) << c.Name;
        EXPECT_EQ(group.IsAvailable(), !c.Tasks.empty() && c.Reward != 0) << c.Name;
        EXPECT_EQ(group.userCollectItemsQuestIcon, nullptr) << c.Name << ": no icon before the start";
    }
    // With no tasks there is nothing unfinished, so this is true even for a group that is not
    // available. It cannot stand in for IsAvailable.
    EXPECT_TRUE(QuestsOf(R"({"1": {"id": 1}})")->UserStoryCollectItemsQuest()->IsAllTasksCompleted());
}

TEST_F(UserStoryCollectItemsQuestTest, ThePrizeEndsTheRewardQuestAndTheIconShowsOnlyWhileTheGroupRuns)
{
    // Quest 1 has a task of an unknown type that stays open, which keeps the group running. Quest
    // 2 follows it and carries the prize, 9 of item 1.
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 4, "tasks": [{"type": "unknown", "id": 11}]},
        "2": {"id": 2, "type": 4, "prev": [1], "rwrd": [{"i": 1, "cnt": 9}]}})");
    std::vector<int> ended;
    // The listener marks the ended quest as removed, and the group is found complete after that.
    // It writes to the local vector, so it is disposed before the test returns.
    engine::Disposable listening = quests->OnQuestComplete.Subscribe([&ended](UserQuestLocation& quest) {
        ended.push_back(quest.Id());
        quest.SetRemovedFromServer();
    });
    UserStoryCollectItemsQuest& group = *quests->UserStoryCollectItemsQuest();
    group.OnStart();
    const auto icon = group.userCollectItemsQuestIcon;
    ASSERT_NE(icon, nullptr);
    // A second start must keep the icon data, since holders of the first pointer would otherwise
    // watch an object the group no longer uses.
    group.OnStart();
    EXPECT_EQ(group.userCollectItemsQuestIcon, icon) << "made once";
    EXPECT_TRUE(icon->IsAvailable());
    EXPECT_FALSE(group.IsAllTasksCompleted());

    std::vector<ItemCount> prize;
    group.GetPrize().Then([&prize](const std::vector<ItemCount>& items) { prize = items; });
    // The handlers have already run when GetPrize().Then returns. Only the reward quest is
    // reported as ended; task quest 1 is not, although its task is still open.
    EXPECT_EQ(ended, std::vector<int>{2});
    EXPECT_EQ(prize, (std::vector<ItemCount>{{1, 9}}));
    // GetPrize hands back the list without adding it to the player's items, so a caller that
    // ignores the list loses the prize.
    EXPECT_EQ(Items().Get(1, 1), 0) << "the window gives the items";
    EXPECT_TRUE(group.IsComplete());
    EXPECT_FALSE(icon->IsAvailable());
    listening.Dispose();
}

TEST_F(UserStoryCollectItemsQuestTest, APrizeWithoutARewardQuestIsEmptyAndEndsNothing)
{
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 4}})");
    std::vector<int> ended;
    engine::Disposable listening =
        quests->OnQuestComplete.Subscribe([&ended](UserQuestLocation& quest) { ended.push_back(quest.Id()); });
    // Starts out filled, so an empty vector afterwards proves that the callback ran and delivered
    // an empty prize.
    std::vector<ItemCount> prize{{1, 1}};
    quests->UserStoryCollectItemsQuest()->GetPrize().Then([&prize](const std::vector<ItemCount>& items) { prize = items; });
    EXPECT_TRUE(prize.empty());
    EXPECT_TRUE(ended.empty());
    listening.Dispose();
}

TEST_F(UserStoryCollectItemsQuestTest, TheIconDataMakesTheCollectItemsIconBoundToItOnTheStoryPanel)
{
    auto quests = QuestsOf(R"({"1": {"id": 1, "type": 4, "tasks": [{"type": "unknown", "id": 11}]},
        "2": {"id": 2, "type": 4, "prev": [1]}})");
    UserStoryCollectItemsQuest& group = *quests->UserStoryCollectItemsQuest();
    // The icon data does not exist until the group has started, so this has to come before it is
    // read.
    group.OnStart();
    const auto data = group.userCollectItemsQuestIcon;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->PanelTypes(), std::vector<OffersPanelType>{OffersPanelType::StoryLeft});
    EXPECT_EQ(data->SortIndex(), 1);

    // Null at first: if the callback did not run at once, the cast below would give null and the
    // test would stop there.
    OfferIcon* made = nullptr;
    data->GetIcon().Then([&made](OfferIcon* icon) { made = icon; });
    auto* icon = dynamic_cast<StoryCollectItemsQuestIcon*>(made);
    ASSERT_NE(icon, nullptr) << "the icon's template is the HUD's own";
    // Compares addresses, since the icon has to be bound to this very data object and not to an
    // equal one.
    EXPECT_EQ(icon->Data(), data.get());
    // No panel takes the icon in this test, so its game object is destroyed by hand and does not
    // linger for later tests.
    engine::Object::Destroy(&icon->GetGameObject());
}

} // namespace
