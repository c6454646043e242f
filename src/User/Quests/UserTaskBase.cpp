/*
 * Builds a farm quest's tasks from server records and keeps them up to date. CreateTask picks the
 * class from the record's type through the family lists and the table of makers, then hands the
 * same record to Update, which later records also go through. Update overwrites only what a record
 * carries, so need, parameters and progress persist between partial records. The rest serves the
 * kinds: parsing the first parameter, catalogue lookup, icon and text keys, and a help panel that
 * opens only after the other screens have closed.
 */
#include "User/Quests/UserTaskBase.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Network/Queries/ServerObjects/Quests/ServerTask.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PanelType.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Quests/TasksOnEntity/UserTaskBuildEntityEnd.h"
#include "User/Quests/TasksOnEntity/UserTaskBuyExpansion.h"
#include "User/Quests/TasksOnEntity/UserTaskBuySlot.h"
#include "User/Quests/TasksOnEntity/UserTaskCarOrder.h"
#include "User/Quests/TasksOnEntity/UserTaskEndContract.h"
#include "User/Quests/TasksOnEntity/UserTaskEnterCommunity.h"
#include "User/Quests/TasksOnEntity/UserTaskGetHelpTrain.h"
#include "User/Quests/TasksOnEntity/UserTaskGetHelpTree.h"
#include "User/Quests/TasksOnEntity/UserTaskRemoveObject.h"
#include "User/Quests/TasksOnEntity/UserTaskRssAdd.h"
#include "User/Quests/TasksOnEntity/UserTaskRssBuy.h"
#include "User/Quests/TasksOnEntity/UserTaskSendTrain.h"
#include "User/Quests/TasksOnEntity/UserTaskStartContract.h"
#include "User/Quests/TasksOnEntity/UserTaskUpgradeObject.h"
#include "User/Quests/TasksOnEntity/UserTaskUseSearchCar.h"
#include "User/Quests/TasksOnHud/UserTaskBuildEntityStart.h"
#include "User/Quests/TasksOnHud/UserTaskBuildEntityType.h"
#include "User/Quests/TasksOnHud/UserTaskGetRacingTask.h"
#include "User/Quests/TasksOnHud/UserTaskHelpFriend.h"
#include "User/Quests/TasksOnHud/UserTaskPutEntityFromStore.h"
#include "User/Quests/TasksOnHud/UserTaskPvpOrder.h"
#include "User/Quests/TasksOnPers/UserTaskFakeRssBuy.h"
#include "User/Quests/TasksOnPers/UserTaskLottery.h"
#include "User/Quests/TasksOnPers/UserTaskOrderPers.h"
#include "User/Quests/TasksOnPers/UserTaskUseMole.h"
#include "User/Quests/UserQuest.h"
#include "User/Quests/UserQuests.h"

#include "engine/scene/Handle.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace {

using TaskMaker = std::function<std::shared_ptr<UserTaskBase>()>;

// Wraps a class as a maker, so that the table can hold kinds without creating any task.
template <class Task>
TaskMaker QuestTaskMaker()
{
    // A new task on each call. It has to be made under a shared pointer, because kinds take
    // weak_from_this for callbacks that may outlive them.
    return [] { return std::make_shared<Task>(); };
}

// The class of every listed kind; a listed kind missing here gets its family's base.
const std::map<int, TaskMaker>& QuestTaskKinds()
{
    // Built once, on the first call, and shared afterwards. An entry here is not enough for a new
    // kind: its number must also stand in one of the three family lists, or QuestTaskOfType gives
    // a plain task without looking here.
    static const std::map<int, TaskMaker> kinds{
        {UserQuests::BUILD_ENTITY_START, QuestTaskMaker<UserTaskBuildEntityStart>()},
        {UserQuests::BUY_SLOT, QuestTaskMaker<UserTaskBuySlot>()},
        {UserQuests::START_CONTRACT, QuestTaskMaker<UserTaskStartContract>()},
        {UserQuests::END_CONTRACT, QuestTaskMaker<UserTaskEndContract>()},
        {UserQuests::CAR_ORDER, QuestTaskMaker<UserTaskCarOrder>()},
        {UserQuests::FAKE_RSS_BUY, QuestTaskMaker<UserTaskFakeRssBuy>()},
        {UserQuests::RSS_BUY, QuestTaskMaker<UserTaskRssBuy>()},
        {UserQuests::LOTTERY, QuestTaskMaker<UserTaskLottery>()},
        {UserQuests::REMOVE_OBJECT, QuestTaskMaker<UserTaskRemoveObject>()},
        {UserQuests::UPGRADE_OBJECT, QuestTaskMaker<UserTaskUpgradeObject>()},
        {UserQuests::RSS_ADD, QuestTaskMaker<UserTaskRssAdd>()},
        {UserQuests::ORDER_PERS, QuestTaskMaker<UserTaskOrderPers>()},
        {UserQuests::BUILD_ENTITY_TYPE, QuestTaskMaker<UserTaskBuildEntityType>()},
        {UserQuests::USE_SEARCH_CAR, QuestTaskMaker<UserTaskUseSearchCar>()},
        {UserQuests::USE_MOLE, QuestTaskMaker<UserTaskUseMole>()},
        {UserQuests::PVP_ORDER, QuestTaskMaker<UserTaskPvpOrder>()},
        {UserQuests::SEND_TRAIN, QuestTaskMaker<UserTaskSendTrain>()},
        {UserQuests::BUILD_ENTITY_END, QuestTaskMaker<UserTaskBuildEntityEnd>()},
        {UserQuests::ENTER_COMMUNITY, QuestTaskMaker<UserTaskEnterCommunity>()},
        {UserQuests::GET_RACING_TASK, QuestTaskMaker<UserTaskGetRacingTask>()},
        {UserQuests::GET_HELP_TRAIN, QuestTaskMaker<UserTaskGetHelpTrain>()},
        {UserQuests::GET_HELP_TREE, QuestTaskMaker<UserTaskGetHelpTree>()},
        {UserQuests::HELP_FRIEND, QuestTaskMaker<UserTaskHelpFriend>()},
        {UserQuests::BUY_EXPANSION, QuestTaskMaker<UserTaskBuyExpansion>()},
        {UserQuests::PUT_FROM_STORE, QuestTaskMaker<UserTaskPutEntityFromStore>()},
    };
    return kinds;
}

// A linear search; N is deduced, so family lists of different lengths share this one function.
template <std::size_t N>
bool QuestTaskListed(const std::array<int, N>& family, int type)
{
    return std::find(family.begin(), family.end(), type) != family.end();
}

// The fallback maker is called only when the table lacks the type, so no spare task is ever made.
std::shared_ptr<UserTaskBase> QuestTaskOfFamily(int type, const TaskMaker& fallback)
{
    const auto& kinds = QuestTaskKinds();
    const auto kind = kinds.find(type);
    return kind != kinds.end() ? kind->second() : fallback();
}

// The families are tried in the order entity, HUD, character, and the first list that has the type
// decides which base an unmapped kind falls back to. A missing type and a type in no list both end
// as a plain UserTaskBase, which still counts progress but offers no help.
std::shared_ptr<UserTaskBase> QuestTaskOfType(const std::optional<int>& type)
{
    if (!type) {
        return std::make_shared<UserTaskBase>();
    }
    if (QuestTaskListed(UserQuests::TASKS_ON_ENTITY, *type)) {
        return QuestTaskOfFamily(*type, QuestTaskMaker<UserTaskOnEntity>());
    }
    if (QuestTaskListed(UserQuests::TASKS_ON_HUD, *type)) {
        return QuestTaskOfFamily(*type, QuestTaskMaker<UserTaskOnHud>());
    }
    if (QuestTaskListed(UserQuests::TASKS_ON_PERS, *type)) {
        return QuestTaskOfFamily(*type, QuestTaskMaker<UserTaskOnPers>());
    }
    return std::make_shared<UserTaskBase>();
}

// Accepts the text only if the whole of it is one decimal integer that fits an int. "12" gives 12
// and "-3" gives -3, while "12a" stops before the end, "+5" and " 7" do not start with a digit or
// minus, and a number too large reports an error; these give none.
std::optional<int> QuestTaskNumber(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty() ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The id and the quest are set before Update, since Update and the setters it calls are virtual
// and a kind's override may ask for either. The task keeps a plain pointer to the quest, so the
// quest must outlive it.
std::shared_ptr<UserTaskBase> UserTaskBase::CreateTask(UserQuest& quest, int id, const ServerTask& record)
{
    std::shared_ptr<UserTaskBase> task = QuestTaskOfType(record.Type);
    task->_id = id;
    task->_quest = &quest;
    task->Update(record);
    return task;
}

// A key the record lacks leaves its value alone: with need 5 and progress 2, a record holding only
// progress 5 makes the task complete, as 5 >= 5. Need and progress go through their virtual
// setters so that a kind can react to them.
UserTaskBase& UserTaskBase::Update(const ServerTask& record)
{
    if (record.Need) {
        SetNeed(*record.Need);
    }
    // Data and DataInt are replaced together and keep the same length and indexes. Text that is no
    // number becomes 0 rather than being dropped, so {"7", "x", "9"} gives {7, 0, 9} and the later
    // parameters keep their places.
    if (record.Data) {
        Data = *record.Data;
        std::vector<int> numbers;
        numbers.reserve(Data->size());
        for (const std::string& text : *Data) {
            numbers.push_back(QuestTaskNumber(text).value_or(0));
        }
        DataInt = std::move(numbers);
    }
    if (record.Progress) {
        SetProgress(*record.Progress);
    }
    return *this;
}

// Parses the text again instead of reading DataInt, where a sent "0" and text that is no number
// look the same. Here the first gives 0 and the second none.
std::optional<int> UserTaskBase::FirstDataNumber() const
{
    return Data && !Data->empty() ? QuestTaskNumber(Data->front()) : std::nullopt;
}

// Covers the time before the static data or its entity catalogue is loaded by answering none, so
// callers need only one null test.
std::shared_ptr<::Entity> UserTaskBase::CatalogueEntity(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

// Made of the quest's id and then the task's, since the task id alone does not name the picture:
// task 3 of quest 12 gives "img/quests/tasks/image_12_3".
std::string UserTaskBase::IconAddressableName() const
{
    return "img/quests/tasks/image_" + std::to_string(Quest().Id) + "_" + std::to_string(Id());
}

std::string UserTaskBase::Description() const
{
    return Game::Localize("quest_task_desc_" + std::to_string(Quest().Id) + "_" + std::to_string(Id()));
}

// Both controllers are looked up before anything closes. If either is missing, the player's
// screens stay open instead of closing for a panel that cannot appear.
void UserTaskBase::ShowHelpPanelAt(MapObject& target, std::string_view closeTag)
{
    WindowsController* windows = Game::Windows();
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (windows != nullptr && panels != nullptr) {
        HelpPanelWhenClosed(windows->CloseAllScreensPromise(closeTag, false), target, *panels);
    }
}

// The callback holds handles, not the references, because closing takes time and either object may
// be destroyed meanwhile. Both are resolved again when it runs, and the panel is skipped if one
// has gone.
void UserTaskBase::HelpPanelWhenClosed(engine::Promise<void> closed, MapObject& target, FloatingPanelsManager& panels)
{
    const engine::Handle<MapObject> heldTarget(&target);
    const engine::Handle<FloatingPanelsManager> heldPanels(&panels);
    closed.Done([heldTarget, heldPanels] {
        MapObject* object = heldTarget.Get();
        FloatingPanelsManager* open = heldPanels.Get();
        if (object != nullptr && open != nullptr) {
            open->OpenVariablePanel(PanelType::TaskHelp, *object, true);
        }
    });
}
