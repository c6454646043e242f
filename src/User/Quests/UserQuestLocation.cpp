/*
 * Takes one location quest from start to reward. TryRun passes its guards, runs the tasks
 * together, then the post-actions, and ends in CollectReward, which chooses a flow by quest type
 * and map; the flows that go on end in CompleteQuest, which tells the parent set, adds the items
 * and drops them. The end flag sits in the static record, while the running and reward-started
 * flags live in this object. Waits capture `this` raw, so each continuation that uses it first
 * checks a weak pointer to the parent set, which holds the quests.
 */
#include "User/Quests/UserQuestLocation.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapEstate2.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/DropController.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/Estate/EstateQuestsScreen.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Waits.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view QUEST_DIALOGUE_WINDOW = "DialogueWindow";
constexpr std::string_view QUEST_REWARD_SCREEN = "QuestRewardScreen";
constexpr std::string_view QUEST_ESTATE_SCREEN = "EstateQuestsScreen";
constexpr std::string_view QUEST_LIST_SCREEN = "QuestsScreen";
// The estate quests screen comes back a moment after the estate's scene is over.
constexpr float ESTATE_QUESTS_SCREEN_DELAY = 1.0f;

bool QuestMapIsEstate()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsEstate();
}

AbstractWindow* QuestCurrentScreen()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
}

bool QuestCurrentScreenIs(std::string_view className)
{
    const AbstractWindow* current = QuestCurrentScreen();
    return current != nullptr && current->ClassName() == className;
}

// Resolved when the current map's cut scenes have ended, at once without them.
engine::Promise<void> QuestCutScenesEnded()
{
    const MapBase* map = Game::Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr ? deferreds->WaitCutSceneEndPromise() : engine::Promise<void>::Resolved();
}

engine::Promise<void> QuestCutScenesAndWindowsEnded()
{
    // The windows are asked for only after the scenes have ended, so a window opened during a
    // scene is waited for too.
    return QuestCutScenesEnded().Then([] {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    });
}

// Resolved once the dialogue window is no longer the current screen.
engine::Promise<void> QuestDialogueClosed()
{
    // Any screen other than the dialogue counts as closed and holds nothing up.
    AbstractWindow* current = QuestCurrentScreen();
    return current != nullptr && current->ClassName() == QUEST_DIALOGUE_WINDOW ? current->ClosePromise()
                                                                                : engine::Promise<void>::Resolved();
}

void QuestOpenInfo(const UserQuestLocation& quest)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenQuestInfo(*windows, quest);
    }
}

} // namespace

// The set builds its quests in its own constructor, so the parent is only stored here:
// `weak_from_this()` on it would still be empty at this point.
UserQuestLocation::UserQuestLocation(std::shared_ptr<LocationQuest> questStatic, UserQuestsLocation& parent)
    : QuestStatic(std::move(questStatic)), Parent(&parent)
{
    Order = QuestStatic->SortedId;
    for (const auto& task : QuestStatic->Tasks) {
        // Null catalogue tasks are skipped, so an index in AllTasks need not match one in the
        // static list.
        if (task != nullptr) {
            AllTasks.push_back(std::make_shared<UserTaskLocation>(task, *this));
        }
    }
}

int UserQuestLocation::Id() const { return QuestStatic->Id; }

// May be called again and again: the set calls it for each of its quests whenever one completes,
// and the guards let a quest through once.
void UserQuestLocation::TryRun(bool needShowWindow)
{
    const MapBase* map = Game::Map();
    const bool collectItems = QuestStatic->Type == LocationQuest::TasksCollectItems;
    // On a farm or a zoo only TasksCollectItems quests go on. Without a map this check holds
    // nothing back.
    if (isRunning || End() || (map != nullptr && (map->IsFarm() || map->IsZoo()) && !collectItems)) {
        return;
    }
    // This comes before the prerequisite check, so OnStart also runs for a quest that still waits,
    // and again on each later try until the quest is running or ended.
    if (QuestStatic->isCollectItemsReward()) {
        Parent->UserStoryCollectItemsQuest()->OnStart();
    }
    // The quest is not marked as running here, so a later pass can start it once its prerequisites
    // have given their rewards.
    if (HasPrevQuests()) {
        return;
    }
    // Set before the events and the tasks, so that a listener that leads back into TryRun stops at
    // the guard. Nothing resets it, so the tasks start once for each quest object.
    isRunning = true;
    Parent->EventsUpdated.Invoke();
    // A quest that is not default, or that starts while the map loader is visible, runs without
    // being announced or shown.
    if (QuestStatic->isDefault() && !MapLoaderView::IsVisible().Value()) {
        Parent->EventsNew.Invoke();
        if (needShowWindow) {
            ShowQuest();
        }
    }
    // Tasks can finish long after this call. The weak pointer tells the continuation whether the
    // set, and with it this quest, is still there.
    const std::weak_ptr<UserQuestsAbstract> quests = Parent->weak_from_this();
    RunTasks()
        .Then([this, quests] {
            if (!quests.expired()) {
                // Reached only after all tasks and post-actions have resolved; a rejection skips
                // it and ends in the empty Catch.
                CollectReward(nullptr);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// Waits for the cut scenes first, then looks at the map and the current screen, as both may have
// changed in the meantime.
void UserQuestLocation::ShowQuest() const
{
    const std::weak_ptr<UserQuestsAbstract> quests = Parent->weak_from_this();
    QuestCutScenesEnded()
        .Then([this, quests] {
            if (quests.expired()) {
                return;
            }
            // An estate shows its quests on one shared screen instead of a details window, and
            // that screen is not opened again while it is current.
            if (QuestMapIsEstate()) {
                if (!QuestCurrentScreenIs(QUEST_ESTATE_SCREEN)) {
                    EstateQuestsScreen::Of();
                }
                return;
            }
            // The list is already in front of the player, so no details window is put over it.
            if (QuestCurrentScreenIs(QUEST_LIST_SCREEN)) {
                return;
            }
            // A reward or dialogue window is left to finish: the details open on its close. The
            // set is checked again then, as this is a second wait.
            AbstractWindow* current = QuestCurrentScreen();
            if (current != nullptr
                && (current->ClassName() == QUEST_REWARD_SCREEN || current->ClassName() == QUEST_DIALOGUE_WINDOW)) {
                current->ClosePromise()
                    .Then([this, quests] {
                        if (!quests.expired()) {
                            QuestOpenInfo(*this);
                        }
                    })
                    .Catch([](const std::exception_ptr&) {});
                return;
            }
            QuestOpenInfo(*this);
        })
        .Catch([](const std::exception_ptr&) {});
}

// Resolves when every task that is not removed has finished and then the post-actions have run, so
// no post-action starts while a task is still open.
engine::Promise<void> UserQuestLocation::RunTasks()
{
    std::vector<engine::Promise<void>> runs;
    for (const auto& task : AllTasks) {
        if (!task->IsRemoved) {
            runs.push_back(task->Run());
        }
    }
    const std::weak_ptr<UserQuestsAbstract> quests = Parent->weak_from_this();
    return engine::Promise<void>::All(runs).Then([this, quests] {
        // Rejecting when the set is gone sends the chain in TryRun past its reward step, and the
        // quest's static record is not touched through a dead `this`.
        return quests.expired() ? engine::Promise<void>::Rejected() : QuestStatic->RunPostActions();
    });
}

// Three endings follow the early return: on an estate the quest completes at once, a quest that is
// not default completes without a screen, and a default quest completes through the reward screen.
void UserQuestLocation::CollectReward(const AdOptions* /*adOptions*/)
{
    // Returns before `_endSequenceStarted` is set, so for this type GotReward() keeps following
    // the end flag alone.
    if (QuestStatic->Type == LocationQuest::TasksCollectItems) {
        return;
    }
    if (dynamic_cast<const MapEstate2*>(Game::Map()) != nullptr && Game::User != nullptr
        && Game::User->UserEstate2Data != nullptr) {
        const std::shared_ptr<UserEstate2Battlepass> pass = Game::User->UserEstate2Data->UserEstate2Battlepass;
        // The treasury check runs beside the completion below and does not delay it. The lambda
        // holds the pass by shared pointer, so the pass outlives the wait.
        QuestCutScenesAndWindowsEnded()
            .Then([pass] {
                if (pass != nullptr) {
                    pass->CheckTreasury();
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }
    // From here GotReward() is true though the end flag may still be unset: CanGetReward() turns
    // false, the quest leaves QuestsToShow(), and quests that wait for it may start.
    _endSequenceStarted = true;
    if (QuestMapIsEstate()) {
        CompleteQuest();
        QuestCutScenesAndWindowsEnded()
            .Then([] { return engine::Waits::Seconds(ESTATE_QUESTS_SCREEN_DELAY); })
            .Then([] {
                // The player may have left the estate during the waits, so the map is checked
                // again before its screen opens.
                if (QuestMapIsEstate()) {
                    EstateQuestsScreen::Of();
                }
            })
            .Catch([](const std::exception_ptr&) {});
        return;
    }
    if (!QuestStatic->isDefault()) {
        CompleteQuest();
        return;
    }
    const std::weak_ptr<UserQuestsAbstract> quests = Parent->weak_from_this();
    // The reward screen must not open over a dialogue that is still showing, so its close comes
    // first.
    QuestDialogueClosed()
        .Then([this, quests] {
            WindowsController* windows = Game::Windows();
            if (quests.expired()) {
                return;
            }
            // Without a windows controller no callback could come, so the quest completes directly
            // and the items are still given.
            if (windows == nullptr) {
                CompleteQuest();
                return;
            }
            // Completion waits for the screen's callback. Until then the reward counts as taken,
            // but its items have not been added.
            WindowsControllerExtension::OpenQuestRewardScreen(*windows, *this, [this, quests] {
                if (!quests.expired()) {
                    CompleteQuest();
                }
            });
        })
        .Catch([](const std::exception_ptr&) {});
}

// The set is told first, so its listeners and the next quests' start come before the items are
// added.
void UserQuestLocation::CompleteQuest()
{
    Parent->CompleteQuest(*this);
    const std::vector<ItemCount> items = RewardItems();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items);
    }
    // These quests give their items but show no drop.
    if (QuestStatic->isTutor()) {
        return;
    }
    // Only an estate with a deferreds component delays the drop until its scenes end; elsewhere it
    // follows at once. The items are captured by value, so the drop does not need the quest to be
    // alive.
    const MapBase* map = Game::Map();
    const bool waitScenes = map != nullptr && map->IsEstate() && map->GetMapComponent<MapDeferredsComponent>() != nullptr;
    (waitScenes ? QuestCutScenesEnded() : engine::Promise<void>::Resolved())
        .Then([items] {
            if (DropController* drop = DropController::Instance()) {
                drop->DropItems(items);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

bool UserQuestLocation::End() const { return QuestStatic->EndFlag; }

void UserQuestLocation::SetEnd(bool end) { QuestStatic->EndFlag = end; }

// With two tasks done and post-actions still open, the result is false until the end flag is set.
// Without tasks the flag alone decides, since `all_of` on an empty list would call the quest done
// from the start.
bool UserQuestLocation::IsCompleted() const
{
    const bool tasksDone = AllTasks.empty()
        ? End()
        : std::all_of(AllTasks.begin(), AllTasks.end(), [](const auto& task) { return task->IsCompleted(); });
    return tasksDone && (End() || QuestStatic->PostActionsComplete());
}

bool UserQuestLocation::HasPrevQuests() const { return Parent->HasOpenPrevQuest(*QuestStatic); }

std::vector<SubjectCount> UserQuestLocation::Rewards() const
{
    // A reward set by the server replaces the catalogue's whole list, even when it is empty; the
    // two are not merged.
    if (QuestStatic->DynamicReward) {
        return *QuestStatic->DynamicReward;
    }
    std::vector<SubjectCount> rewards;
    for (const auto& subject : QuestStatic->Reward()) {
        if (subject) {
            rewards.push_back(*subject);
        }
    }
    return rewards;
}

// Keeps order and does not merge duplicates. Subjects without an item id are left out, so the
// result can be shorter than Rewards().
std::vector<ItemCount> UserQuestLocation::RewardItems() const
{
    std::vector<ItemCount> items;
    for (const SubjectCount& subject : Rewards()) {
        if (subject.ItemId) {
            items.emplace_back(*subject.ItemId, subject.Count, subject.ReplaceIconPath);
        }
    }
    return items;
}

UserTaskLocation* UserQuestLocation::GetTask(int taskId) const
{
    for (const auto& task : AllTasks) {
        if (task->Id() == taskId) {
            return task.get();
        }
    }
    return nullptr;
}

// Searches in catalogue order; null means that every task is complete or that there are none.
const UserTaskLocation* UserQuestLocation::getFirstNotCompletedTask() const
{
    const auto open = std::find_if(AllTasks.begin(), AllTasks.end(), [](const auto& task) { return !task->IsCompleted(); });
    return open != AllTasks.end() ? open->get() : nullptr;
}

std::string UserQuestLocation::Pers() const
{
    if (!QuestStatic->Head.empty()) {
        return QuestStatic->Head;
    }
    // Without a user or a character the answer falls back to "girl".
    const bool male = Game::User != nullptr && Game::User->Character != nullptr && Game::User->Character->IsMale();
    return male ? "guy" : "girl";
}

std::string UserQuestLocation::GetPersIconName() const { return "img/quests/newpers/pers_" + Pers(); }

std::string UserQuestLocation::Title() const
{
    return QuestStatic->isTutor() ? std::string() : QuestStatic->LocaliseName();
}

std::string UserQuestLocation::Description() const
{
    return QuestStatic->isTutor() ? std::string() : Game::Localize(QuestStatic->Desc);
}

// The pointers are borrowed: AllTasks owns the tasks, so they last no longer than the quest holds
// them.
std::vector<UserTaskAbstract*> UserQuestLocation::Tasks() const
{
    std::vector<UserTaskAbstract*> tasks;
    for (const auto& task : AllTasks) {
        tasks.push_back(task.get());
    }
    return tasks;
}

void UserQuestLocation::OpenQuestInfo() { QuestOpenInfo(*this); }

// Tasks go first, then post-actions. The quest's own flags stay as they are.
void UserQuestLocation::Dispose()
{
    for (const auto& task : AllTasks) {
        task->Dispose();
    }
    for (AbstractAction* action : QuestStatic->GetAllPostActions()) {
        action->Dispose();
    }
}
