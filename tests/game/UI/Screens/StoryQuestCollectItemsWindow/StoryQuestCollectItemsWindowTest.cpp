// The collect-items window: a row per task quest up to four, the completed
// task quests paid one row after the other when it opens, every other one
// paid too, and the main prize once all are done.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsItem.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a group of task quests from generated JSON, opens the collect-items window on it and
// checks which quests are paid, in what order and how much. Group has to run before Open, because
// it creates the quests and the subscription that the checks rely on. That subscription answers
// for the server: it notes each completed quest in Ended and marks it removed. The tests then let
// time pass and compare Ended with the item counters.
class StoryQuestCollectItemsWindowTest : public test::RewardWindowFixture {
protected:
    // Ends the subscription while the members its callback writes to still exist.
    ~StoryQuestCollectItemsWindowTest() override { _ended.Dispose(); }

    // `count` task quests paying 10 + i coins each, done as `done` says, and the reward quest 9 paying 5 crystals.
    UserStoryCollectItemsQuest& Group(int count, const std::vector<bool>& done)
    {
        std::string file;
        std::string prev;
        for (int i = 1; i <= count; ++i) {
            const std::string id = std::to_string(i);
            // Quest 1 pays 11 coins and its task id is the quest id with a 1 appended, so 11;
            // quest 3 pays 13 and has task 31. The trailing comma is fine because quest 9 follows.
            file += "\"" + id + "\": {\"id\": " + id + R"(, "type": 4, "rwrd": [{"i": 1, "cnt": )" + std::to_string(10 + i)
                + R"(}], "tasks": [{"type": "unknown", "id": )" + id + "1}]},";
            prev += (prev.empty() ? "" : ",") + id;
        }
        // The reward quest names every task quest in "prev", [1,2,3] for a count of 3. The last
        // brace closes the one put in front at parsing.
        file += R"("9": {"id": 9, "type": 4, "prev": [)" + prev + R"(], "rwrd": [{"i": 2, "cnt": 5}]}})";
        _quests = std::make_shared<UserQuestsLocation>(
            std::make_shared<LocationQuests>(nullptr, engine::json::Value::parse("{" + file)), nullptr);
        _ended = _quests->OnQuestComplete.Subscribe([this](UserQuestLocation& quest) {
            Ended.push_back(quest.Id());
            quest.SetRemovedFromServer();
        });
        for (int i = 0; i < count; ++i) {
            // `done` needs at least `count` entries, since the index is not checked; entry 0
            // belongs to quest 1.
            if (done[static_cast<std::size_t>(i)]) {
                (*_quests)[i + 1]->AllTasks[0]->SetRemovedFromServer();
            }
        }
        // The reference stays good only while _quests holds this group, so a second call to Group
        // replaces it.
        return *_quests->UserStoryCollectItemsQuest();
    }

    engine::Handle<StoryQuestCollectItemsWindow> Open(UserStoryCollectItemsQuest& group)
    {
        // A handle, because the window can close itself and be gone while the test still asks
        // about it.
        engine::Handle<StoryQuestCollectItemsWindow> window(
            StoryQuestCollectItemsWindow::Of(*Windows, group.shared_from_this()));
        // One frame only, so a test can see the first row paid before the second.
        Frame();
        return window;
    }

    // Counted with what is still flying to the counters.
    static int Coins() { return Items().GetCount(COINS, true, 1); }
    static int Crystals() { return Items().GetCount(CRYSTALS, true, 1); }

    std::vector<int> Ended;

private:
    std::shared_ptr<UserQuestsLocation> _quests;
    engine::Disposable _ended;
};

TEST_F(StoryQuestCollectItemsWindowTest, TwoCompletedRowsArePaidInOrderOneAfterTheOther)
{
    UserStoryCollectItemsQuest& group = Group(3, {true, false, true});
    const auto window = Open(group);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->itemClips.size(), 3U);
    EXPECT_EQ(Ended, std::vector<int>{1}) << "the second paid row waits for the first one's animation";
    EXPECT_EQ(Coins(), 11);
    Seconds(2);
    EXPECT_EQ(Ended, (std::vector<int>{1, 3}));
    EXPECT_EQ(Coins(), 11 + 13) << "each reward once";
    EXPECT_TRUE(window->itemClips[2]->CheckIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->itemClips[1]->CheckIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->itemClips[1]->ProgressText->GetText(), "0/1");
    Seconds(2);
    EXPECT_TRUE(window.IsAlive() && !window->WasClose()) << "an open task keeps the window and the main prize";
    // Quest 2 is still open, so quest 9 and its 5 crystals have to wait.
    EXPECT_EQ(Crystals(), 0);
}

TEST_F(StoryQuestCollectItemsWindowTest, FiveTaskQuestsShowFourRowsAndAllArePaidBeforeTheMainPrize)
{
    UserStoryCollectItemsQuest& group = Group(5, {true, true, true, true, true});
    const auto window = Open(group);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->itemClips.size(), 4U);
    Seconds(8);
    EXPECT_EQ(Ended, (std::vector<int>{1, 2, 3, 4, 5, 9})) << "the fifth, without a row, is paid too";
    EXPECT_EQ(Coins(), 11 + 12 + 13 + 14 + 15);
    EXPECT_EQ(Crystals(), 5);
    // A closed window may already be destroyed or still be on its way out; both count.
    EXPECT_TRUE(!window.IsAlive() || window->WasClose());
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr) << "the won items show";
}

} // namespace
