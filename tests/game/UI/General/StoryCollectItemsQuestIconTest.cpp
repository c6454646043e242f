// The collect-items quest icon: shown while the quest is available, the done
// mark once every task is complete, the alarm while a reward waits; it redraws
// after a finished item drop and stops listening when destroyed.

#include "game/User/PlayerFixture.h"

#include "UI/General/StoryCollectItemsQuestIcon.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "Static/Items/ItemCount.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds collect-items quests from a short JSON text and checks which parts of the icon are active
// for them. A test lists its task quests as QuestState flags; CollectQuest writes and loads the
// JSON, applies the flags to the user's quests and starts the group, which then reaches an icon
// through SetData. Changing a quest afterwards does not touch the icon until DropFinished raises
// the event it listens to.
struct QuestState {
    bool Completed = false;
    bool Rewarded = false;
};

// The fixture owns the quest sets, while the tests own their icons and destroy them by hand where
// the moment matters.
class StoryCollectItemsQuestIconTest : public test::PlayerFixture {
protected:
    // Task quests 1.. with one task each, and the reward quest 10 after them (or after a missing quest).
    std::shared_ptr<UserStoryCollectItemsQuest> CollectQuest(const std::vector<QuestState>& tasks, bool withReward)
    {
        std::string file;
        std::string prev;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::string id = std::to_string(i + 1);
            // A task's id is its quest's id with a 1 written after it: quest 2 gets task 21. The
            // entry ends in a comma whether or not another follows.
            file += "\"" + id + "\": {\"id\": " + id + R"(, "type": 4, "tasks": [{"type": "tutor", "id": )"
                + id + "1}]},";
            prev += (prev.empty() ? "" : ",") + id;
        }
        if (withReward) {
            // Two task quests give the list 1,2. With no task quests the reward quest waits on
            // quest 99, which the text does not define, so it cannot become available.
            file += R"("10": {"id": 10, "type": 4, "prev": [)" + (prev.empty() ? std::string("99") : prev) + "]},";
        }
        // Cuts the last entry's comma, which JSON does not allow. With no entries at all the
        // result is a plain pair of braces.
        file = "{" + file.substr(0, file.empty() ? 0 : file.size() - 1) + "}";
        auto statics = std::make_shared<LocationQuests>(nullptr, engine::json::Value::parse(file));
        // Kept for the whole test, because the caller receives only the group and not the set it
        // came from.
        _sets.push_back(std::make_shared<UserQuestsLocation>(statics, nullptr));
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // The quest at position i has to be the one with id i + 1. This holds for numeric
            // order or the order of the text; sorted as strings, "10" would come between "1" and
            // "2" and the flags would land on the reward quest.
            UserQuestLocation& quest = *_sets.back()->AllQuests[i];
            if (tasks[i].Completed) {
                // Removing the task on the server's side is what makes it count as complete. The
                // quest's end flag is set apart from it, so a quest can be complete with its
                // reward still waiting.
                quest.AllTasks[0]->SetRemovedFromServer();
            }
            quest.SetEnd(tasks[i].Rewarded);
        }
        const auto& group = _sets.back()->UserStoryCollectItemsQuest();
        group->OnStart();
        return group;
    }
    // Wires by hand the two parts that the icon switches, so these tests do not depend on a
    // layout.
    StoryCollectItemsQuestIcon& MakeIcon()
    {
        auto& node = engine::GameObject::Create("QuestsCollectIcon");
        auto& icon = node.AddComponent<StoryCollectItemsQuestIcon>();
        icon.questsHasDone = &engine::GameObject::Create("questsHasDone", &node).AddComponent<engine::Image>();
        icon.alarmPanel = &engine::GameObject::Create("alarmPanel", &node);
        return icon;
    }
    static bool Shown(const StoryCollectItemsQuestIcon& icon) { return icon.GetGameObject().ActiveSelf(); }
    static bool Done(const StoryCollectItemsQuestIcon& icon) { return icon.questsHasDone->GetGameObject().ActiveSelf(); }
    static bool Alarm(const StoryCollectItemsQuestIcon& icon) { return icon.alarmPanel->ActiveSelf(); }
    static void DropFinished() { Game::User->Items->OnDropFinishEvent(ItemCount{}); }

private:
    std::vector<std::shared_ptr<UserQuestsLocation>> _sets;
};

TEST_F(StoryCollectItemsQuestIconTest, TheIconShowsTheQuestsAvailabilityDoneMarkAndAlarm)
{
    struct Case {
        const char* Name;
        std::vector<QuestState> Tasks;
        bool WithReward;
        bool Shown, Done, Alarm;
    };
    // The three results vary independently. Done asks that no task quest is open, so an empty list
    // counts as done. Alarm needs a complete task quest without its reward: {true}, {false} lights
    // it, {true, true}, {false} does not. Shown follows the reward quest, so the last case stays
    // hidden although its mark and alarm are both on.
    for (const Case& c : {Case{"all tasks complete", {{true}, {true, true}}, true, true, true, true},
             Case{"one task's reward waits", {{true}, {false}}, true, true, false, true},
             Case{"completed tasks rewarded", {{true, true}, {false}}, true, true, false, false},
             Case{"no task quests", {}, true, false, true, false},
             Case{"no reward quest, one task's reward waits", {{true}}, false, false, true, true}}) {
        StoryCollectItemsQuestIcon& icon = MakeIcon();
        icon.SetData(std::make_shared<UserStoryCollectItemsQuestIcon>(CollectQuest(c.Tasks, c.WithReward)));
        EXPECT_EQ(Shown(icon), c.Shown) << c.Name;
        EXPECT_EQ(Done(icon), c.Done) << c.Name;
        EXPECT_EQ(Alarm(icon), c.Alarm) << c.Name;
        engine::Object::DestroyImmediate(&icon.GetGameObject());
    }
}

TEST_F(StoryCollectItemsQuestIconTest, AFinishedDropRedrawsTheIconUntilItIsDestroyed)
{
    auto quest = CollectQuest({{true}, {false}}, true);
    StoryCollectItemsQuestIcon& icon = MakeIcon();
    icon.SetData(std::make_shared<UserStoryCollectItemsQuestIcon>(quest));
    EXPECT_FALSE(Done(icon));

    // Changes only the quest data; the icon still shows what it read in SetData.
    quest->TaskQuests[1]->AllTasks[0]->SetRemovedFromServer();
    EXPECT_FALSE(Done(icon)) << "nothing redraws before the drop ends";
    DropFinished();
    EXPECT_TRUE(Done(icon));
    EXPECT_TRUE(Alarm(icon));

    // Setting new data keeps one subscription: the old quest no longer counts.
    icon.SetData(std::make_shared<UserStoryCollectItemsQuestIcon>(CollectQuest({}, true)));
    // This quest has no tasks, so its reward quest waits on the missing 99 and the icon hides at
    // once. The old quest would show it, so a subscription left over from the first SetData could
    // bring it back on the next drop.
    EXPECT_FALSE(Shown(icon));
    DropFinished();
    EXPECT_FALSE(Shown(icon));

    engine::Object::DestroyImmediate(&icon.GetGameObject());
    // Nothing is left to compare: the check is that the event runs through without calling into
    // the destroyed icon.
    DropFinished();
}

// The icon as the HUD makes it, from its layout: a waiting reward lights its alarm.
TEST_F(StoryCollectItemsQuestIconTest, TheIconsLayoutCarriesTheAlarmOfAWaitingReward)
{
    // The template name comes from the icon's own user data class, so the test loads the layout
    // that belongs to this icon, with its parts already wired.
    auto* icon = OfferIconTemplate::Instantiate<StoryCollectItemsQuestIcon>(
        std::string(UserStoryCollectItemsQuestIcon::ICON_TEMPLATE));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->alarmPanel) << "the layout has the alarm the icon lights";
    icon->SetData(std::make_shared<UserStoryCollectItemsQuestIcon>(CollectQuest({{true}, {false}}, true)));
    EXPECT_TRUE(icon->alarmPanel->ActiveSelf());
    EXPECT_FALSE(icon->questsHasDone->GetGameObject().ActiveSelf()) << "one task is still open";
}

} // namespace
