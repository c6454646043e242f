/*
 * Brings the map's objects in line with the state of its quests. Create attaches trackers to the
 * objects that removal tasks name, then sets visibility from show and hide actions, then moves
 * objects to where the scripts of completed actions end. The last two steps both start from
 * CollectActions, which splits actions into completed and processing in quest order, and use a set
 * of ids so that one action decides for each object. The steps do nothing without quest data.
 * Destroy disposes the quests remembered by Create and closes a quest screen that is still
 * current.
 */
#include "Map/Components/MapQuestComponent.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "Static/Story/Quests/RunCommandAction.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "Static/Story/Quests/SetHideAction.h"
#include "Static/Story/Quests/SetShowAction.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Compared with the current window's ClassName, so a name changed there has to change here too, or
// that screen stays open when the map goes.
constexpr std::array<std::string_view, 3> QuestScreens{"QuestRewardScreen", "EstateQuestsScreen", "QuestsScreen"};

std::string QuestName(const AbstractAction& action)
{
    return action.Quest != nullptr ? action.Quest->Name() : std::string();
}

std::string ModelIdOf(const UserMapObject& object) { return object.Entity != nullptr ? object.Entity->ModelId : std::string(); }

void Append(std::vector<AbstractAction*>& to, const std::vector<AbstractAction*>& actions)
{
    to.insert(to.end(), actions.begin(), actions.end());
}

std::shared_ptr<NPCScript> ScriptOf(AbstractAction& action)
{
    if (auto* run = dynamic_cast<RunScriptAction*>(&action)) {
        return run->GetScript();
    }
    if (auto* run = dynamic_cast<RunCommandAction*>(&action)) {
        return run->Script;
    }
    return nullptr;
}

const IEndPointCommandAction* LastEndPoint(const NPCScript& script)
{
    // Read from the back, since the last command with an end point tells where the object
    // finished. For commands going to A, going to B and then one without an end point, the result
    // is B's command.
    for (auto command = script.ScriptCommands.rbegin(); command != script.ScriptCommands.rend(); ++command) {
        if (const auto* endPoint = dynamic_cast<const IEndPointCommandAction*>((*command)->CommandAction.get())) {
            return endPoint;
        }
    }
    return nullptr;
}

} // namespace

void MapQuestComponent::Create()
{
    MapAbstractComponent::Create();
    if (const UserMapQuestComponent* quests = QuestComponent()) {
        _quests = quests->UserQuests;
    }
    AddRemoveTaskComponents();
    HideQuestsObjects();
    SetPositionQuestsObjects();
}

void MapQuestComponent::Destroy()
{
    // Their tasks stop listening and their icons leave the HUD.
    if (const std::shared_ptr<UserQuestsLocation> quests = _quests.lock()) {
        quests->Dispose();
    }
    CloseQuestScreens();
    MapAbstractComponent::Destroy();
}

void MapQuestComponent::AddRemoveTaskComponents()
{
    if (QuestComponent() == nullptr) {
        return;
    }
    for (UserQuestLocation* quest : QuestsByOrder()) {
        for (const auto& task : quest->AllTasks) {
            const auto* removeTask = dynamic_cast<const RemoveObjectTask*>(task->LocationTask.get());
            // The cast gives null for a task without a LocationTask as well as for one of another
            // kind, so both are passed over.
            MapObject* mapObject = removeTask != nullptr ? Map->GetById(removeTask->ObjectId) : nullptr;
            if (mapObject != nullptr) {
                mapObject->AddMapComponent<MapObjectRemoveTaskComponent>().Init(task);
            }
        }
    }
}

void MapQuestComponent::HideQuestsObjects()
{
    if (QuestComponent() == nullptr) {
        return;
    }
    ActionLists lists = CollectActions();
    // Reversed so that the last completed action on an object comes first and claims its id. If
    // quest 1 hid object 7 and quest 2 later showed it, the show is met first, 7 enters the set
    // and the older hide is ignored.
    std::reverse(lists.Completed.begin(), lists.Completed.end());
    std::unordered_set<int> set;
    ApplyCompleted(lists.Completed, set);
    // Runs second with the same set, so a completed action outranks a pending one. This list stays
    // in quest order because the earliest pending action tells the present state: a pending show
    // followed by a pending hide leaves the object hidden.
    ApplyProcessing(lists.Processing, set);
}

void MapQuestComponent::SetPositionQuestsObjects()
{
    const ::Settings* settings = Game::Settings();
    // Missing settings leave the step on; it takes a loaded setting of false to turn it off.
    if ((settings != nullptr && !settings->NEED_TP_NPC_ON_QUEST_START) || QuestComponent() == nullptr) {
        return;
    }
    std::vector<AbstractAction*> completed = CollectActions().Completed;
    std::reverse(completed.begin(), completed.end());
    std::unordered_set<int> handled;
    for (AbstractAction* action : completed) {
        const std::shared_ptr<NPCScript> script = ScriptOf(*action);
        MapObject* mapObject = Map->GetById(action->ObjectId);
        if (script == nullptr || mapObject == nullptr || script->IsInfinity() || handled.contains(action->ObjectId)) {
            continue;
        }
        if (const IEndPointCommandAction* endPoint = LastEndPoint(*script)) {
            // The id is claimed only once an end point is found, so a later script without one
            // leaves the object to an earlier script that has one.
            handled.insert(action->ObjectId);
            mapObject->SetPosition(endPoint->EndPoint(), true, true);
        }
    }
}

UserMapQuestComponent* MapQuestComponent::QuestComponent() const
{
    UserMapQuestComponent* quests = Map != nullptr ? UserMap().GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    return quests != nullptr && quests->UserQuests != nullptr ? quests : nullptr;
}

std::vector<UserQuestLocation*> MapQuestComponent::QuestsByOrder() const
{
    std::vector<UserQuestLocation*> quests;
    // QuestComponent is not tested here, so callers must have checked it for null first.
    for (const auto& quest : QuestComponent()->UserQuests->AllQuests) {
        quests.push_back(quest.get());
    }
    std::sort(quests.begin(), quests.end(), [](const UserQuestLocation* a, const UserQuestLocation* b) { return a->Order < b->Order; });
    return quests;
}

MapQuestComponent::ActionLists MapQuestComponent::CollectActions() const
{
    ActionLists lists;
    for (UserQuestLocation* quest : QuestsByOrder()) {
        for (const auto& task : quest->AllTasks) {
            if (task->LocationTask != nullptr) {
                Append(task->IsCompleted() ? lists.Completed : lists.Processing, task->LocationTask->GetAllActions());
            }
        }
        if (quest->QuestStatic != nullptr) {
            // Post actions wait for the reward, so they can still be processing when all tasks are
            // completed. They are added after the task actions, so in the reversed completed list
            // they come first and win over them.
            Append(quest->GotReward() ? lists.Completed : lists.Processing, quest->QuestStatic->GetAllPostActions());
        }
    }
    return lists;
}

bool MapQuestComponent::SetShowed(const AbstractAction& action, bool show, std::unordered_set<int>& set) const
{
    auto object = std::dynamic_pointer_cast<UserMapLocationObject>(UserMap()[action.ObjectId]);
    if (object == nullptr || set.contains(action.ObjectId)) {
        return false;
    }
    object->SetShow(show);
    set.insert(action.ObjectId);
    // True also vouches that the object exists, which the callers rely on when they dereference it
    // for their log lines.
    return true;
}

void MapQuestComponent::ApplyCompleted(const std::vector<AbstractAction*>& actions, std::unordered_set<int>& set) const
{
    for (AbstractAction* action : actions) {
        const bool show = dynamic_cast<SetShowAction*>(action) != nullptr;
        // The kind is tested before SetShowed is called, so an action that neither shows nor hides
        // cannot claim the id.
        if ((show || dynamic_cast<SetHideAction*>(action) != nullptr) && SetShowed(*action, show, set)) {
            GameLogger::debug(std::string(show ? "show" : "hide") + " by completed quest " + ModelIdOf(*UserMap()[action->ObjectId])
                + " - " + QuestName(*action));
        }
    }
}

void MapQuestComponent::ApplyProcessing(const std::vector<AbstractAction*>& actions, std::unordered_set<int>& set) const
{
    // A pending action has not run yet: its object stands as it was before it.
    for (AbstractAction* action : actions) {
        const bool pendingShow = dynamic_cast<SetShowAction*>(action) != nullptr;
        if ((pendingShow || dynamic_cast<SetHideAction*>(action) != nullptr) && SetShowed(*action, !pendingShow, set)) {
            GameLogger::debug(std::string(pendingShow ? "hide" : "show") + " by processing quest "
                + ModelIdOf(*UserMap()[action->ObjectId]) + " (" + std::to_string(action->ObjectId) + ") - " + QuestName(*action));
        }
    }
}

void MapQuestComponent::CloseQuestScreens() const
{
    WindowsController* windows = Game::Windows();
    AbstractWindow* current = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    if (current != nullptr && std::find(QuestScreens.begin(), QuestScreens.end(), current->ClassName()) != QuestScreens.end()) {
        current->Close();
    }
}
