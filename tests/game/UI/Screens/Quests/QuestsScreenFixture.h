/*
 * Puts quests and tasks with settable state where the game looks for the player's main quests. The
 * fixture and Game::User share one FakeQuests, so what AddQuest adds or a test changes is there
 * for the screen when it next reads the list. Collecting marks a quest as taken, and a taken quest
 * drops out of QuestsToShow. None of the fakes announces a change, so a test has to let the screen
 * refresh or rebuild it itself.
 */
#pragma once
// The quests screen over the player's main quests: quests and tasks whose
// state a test sets, opened on a window controller the game knows.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Game.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserTaskAbstract.h"
#include "User/SessionData.h"
#include "User/UserData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

class FakeTask : public UserTaskAbstract {
public:
    FakeTask(int need, int progress, bool canHelp = true) : NeedCount(need), ProgressCount(progress), CanHelp(canHelp) {}
    int Need() const override { return NeedCount; }
    int Progress() const override { return ProgressCount; }
    bool CanGetHelp() const override { return CanHelp; }
    // Just counts the requests; progress stays as it is, so a test can tell one request from two.
    void GetHelp() override { ++HelpAsked; }
    std::string Description() const override { return "Gather wood"; }

    int NeedCount;
    int ProgressCount;
    bool CanHelp;
    int HelpAsked = 0;
};

class FakeQuest : public UserQuestAbstract {
public:
    FakeQuest(std::string title, int order, bool completed, std::vector<ItemCount> reward = {{1, 10}})
        : Name(std::move(title)), Completed(completed), Reward(std::move(reward))
    {
        // Order belongs to the base class and cannot be set in the initializer list.
        Order = order;
    }
    std::vector<ItemCount> RewardItems() const override { return Reward; }
    bool GotReward() const override { return Taken; }
    bool IsCompleted() const override { return Completed; }
    // Ignores the options. The flag takes the quest off the list, while the counter would show a
    // second collection, which the flag alone could not.
    void CollectReward(const AdOptions*) override
    {
        Taken = true;
        ++Collected;
    }
    std::string Title() const override { return Name; }
    std::string GetPersIconName() const override { return PersIcon; }
    // The pointers are borrowed from OwnTasks and stay valid as long as the quest keeps those
    // tasks.
    std::vector<UserTaskAbstract*> Tasks() const override
    {
        std::vector<UserTaskAbstract*> tasks;
        for (const auto& task : OwnTasks) {
            tasks.push_back(task.get());
        }
        return tasks;
    }

    std::string Name;
    bool Completed;
    bool Taken = false;
    int Collected = 0;
    std::vector<ItemCount> Reward;
    std::string PersIcon = "img/quests/newpers/pers_farmer";
    std::vector<std::shared_ptr<FakeTask>> OwnTasks;
};

class FakeQuests : public UserQuestsAbstract {
public:
    bool HasQuestsToShow() const override { return !QuestsToShow().empty(); }
    bool HasQuestsDone() const override { return false; }
    // Lists the quests in the order they were added, whatever their Order, so the sorting is left
    // to the screen. All keeps the ownership.
    std::vector<UserQuestAbstract*> QuestsToShow() const override
    {
        std::vector<UserQuestAbstract*> shown;
        for (const auto& quest : All) {
            if (!quest->GotReward()) {
                shown.push_back(quest.get());
            }
        }
        return shown;
    }

    std::vector<std::shared_ptr<FakeQuest>> All;
};

class QuestsScreenFixture : public RewardWindowFixture {
protected:
    QuestsScreenFixture()
    {
        Game::Session = std::make_shared<SessionData>();
        // Shares the list with the fixture instead of copying it; the destructor takes it back out
        // of the game.
        Game::User->Quests = Quests;
    }
    ~QuestsScreenFixture() override
    {
        Game::Session.reset();
        Game::User->Quests.reset();
    }

    // The reference survives later additions, because a growing vector moves the shared pointers
    // and not the quests. Clearing All can end it.
    FakeQuest& AddQuest(std::string title, int order, bool completed, std::vector<ItemCount> reward = {{1, 10}})
    {
        Quests->All.push_back(std::make_shared<FakeQuest>(std::move(title), order, completed, std::move(reward)));
        return *Quests->All.back();
    }
    static std::vector<std::string> Titles(const QuestsScreen::QuestsList& list)
    {
        std::vector<std::string> titles;
        for (const auto& quest : list) {
            titles.push_back(quest->Title());
        }
        return titles;
    }

    // Created by its initializer, before the constructor body hands it to Game::User.
    std::shared_ptr<FakeQuests> Quests = std::make_shared<FakeQuests>();
};

} // namespace test
