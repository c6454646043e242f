/*
 * Builds quest tasks and story actions from JSON nodes, writes them back and drives their runs.
 * Create reads a node and, through OfAction, its children, which inherit the quest; the quest must
 * therefore be set first. Run waits for two quest screens, checks for disposal, starts the kind's
 * Execute or SkipExecute, then resolves ExecutePromise and disposes the node. The skipped quest
 * and the largest id are static and shared by all nodes. Items and map objects are looked up in
 * the current map at each call, so the answers can change with the map.
 */
#include "Static/Story/Quests/AbstractAction.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Items/ItemGroupModel.h"
#include "Static/Story/Quests/ActionType.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/LocationTask.h"
#include "Static/Story/Quests/StoryNodeReading.h"
#include "Static/Story/Quests/StoryParams.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/StaticComponents/UserMapItemGroupsStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"

#include "engine/core/Waits.h"
#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <memory>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

// False without a window controller or a current screen, so a wait started then is over at once.
bool IsCurrentScreen(std::string_view screenClass)
{
    WindowsController* windows = Game::Windows();
    AbstractWindow* current = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    return current != nullptr && current->ClassName() == screenClass;
}

// A run waits while one of these is the current screen, and one frame after
// the screen stack moves on.
engine::Promise<void> WaitScreenClosed(std::string_view screenClass)
{
    // `screenClass` is captured as a view, so its text must outlive the wait; the callers here
    // pass literals.
    if (!IsCurrentScreen(screenClass)) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> moved;
    // Shared so that the continuation below can dispose the subscription, which does not exist yet
    // when the callback is made.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = Game::Windows()->CurrentScreen.Subscribe([moved, screenClass](const engine::Handle<AbstractWindow>&) mutable {
        // The screen can change again before the subscription is disposed; the pending check keeps
        // the promise from being resolved twice.
        if (!IsCurrentScreen(screenClass) && moved.IsPending()) {
            moved.Resolve();
        }
    });
    return moved.Then([subscription] {
        subscription->Dispose();
        return engine::Waits::NextFrame();
    });
}

// The shortest invariant text of a number rounded to 2 decimals, halves to even.
std::string RoundedFloatText(float value)
{
    // Ties go to the even hundredth in the default rounding mode: 0.125 becomes 12.5, then 12, and
    // gives 0.12, while 0.375 gives 0.38.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    char buffer[32];
    // A small negative such as -0.001 rounds to negative zero, which compares equal to 0.0 and is
    // replaced, so the text is "0" and not "-0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

engine::ReactiveProperty<const LocationQuest*>& AbstractAction::Skip()
{
    static engine::ReactiveProperty<const LocationQuest*> skip{nullptr};
    return skip;
}

void AbstractAction::ResetStatics()
{
    _maxId = 0;
    // Watching nodes are notified of this change too, but their callback ignores null.
    Skip().SetValue(nullptr);
}

std::shared_ptr<AbstractAction> AbstractAction::OfAction(const engine::json::Node& data, const LocationQuest* quest)
{
    std::shared_ptr<AbstractAction> action = LocationQuests::GetActionType(StoryNodeReading::TypeKey(data)).CreateAction();
    // Set before Create, which hands Quest on to the children it reads.
    action->Quest = quest;
    action->Create(data);
    return action;
}

std::shared_ptr<LocationTask> AbstractAction::OfTask(const engine::json::Node& data, const LocationQuest* quest)
{
    // The cast is unchecked: every entry of the task registry has to create a LocationTask.
    auto task = std::static_pointer_cast<LocationTask>(
        LocationQuests::GetTaskType(StoryNodeReading::TypeKey(data)).CreateAction());
    task->Quest = quest;
    task->Create(data);
    return task;
}

// The skip callback holds a plain `this`, so the subscription must end with the node, even if
// Dispose was not called.
AbstractAction::~AbstractAction() { _skipObserver.Dispose(); }

void AbstractAction::SetId(int id)
{
    _id = id;
    // Only rises: with a largest id of 40, setting 12 leaves 40, so ids made above it do not meet
    // one already used.
    _maxId = std::max(_maxId, id);
}

std::string AbstractAction::Name() const { return _name.empty() ? GeneratedName() : _name; }

std::string AbstractAction::GeneratedName() const
{
    return std::string(Type().EditorName) + " " + std::to_string(_id);
}

// Each member is taken only when present and of the expected kind; otherwise the field keeps its
// value.
void AbstractAction::Create(const engine::json::Node& data)
{
    using StoryNodeReading::IntOf;
    if (auto id = data.Find("id"); id && IntOf(*id)) {
        SetId(*IntOf(*id));
    }
    if (auto name = data.Find("name"); name && name->IsString()) {
        _name = std::string(name->GetString());
    }
    if (auto children = data.Find("act"); children && children->IsArray()) {
        // Cleared first, so reading into a node a second time replaces its children instead of
        // adding to them.
        Actions.clear();
        Actions.reserve(children->Size());
        children->ForEachElement(
            [this](std::size_t, const engine::json::Node& child) { Actions.push_back(OfAction(child, Quest)); });
    }
    if (auto params = data.Find("params"); params && params->IsArray()) {
        _params = StoryParams::Read(*params);
    }
    if (auto object = data.Find("obj"); object && IntOf(*object)) {
        ObjectId = *IntOf(*object);
    }
    if (auto group = data.Find("new_it"); group && IntOf(*group)) {
        SetItemsGroupId(*IntOf(*group));
    }
    // Read after the item group, so the node's own list overwrites the copy SetItemsGroupId made.
    // Subjects still prefers the group's list while the group can be found.
    if (auto subjects = data.Find("it"); subjects && subjects->IsArray()) {
        _subjects = StoryNodeReading::SubjectsOf(*subjects);
    }
}

engine::json::Value AbstractAction::Serialize()
{
    engine::json::Value node = engine::json::Value::object();
    node["type"] = Type().Type;
    // A name equal to the generated one is left out, so after reading it back the name goes on
    // following the id.
    if (!IsDefaultName()) {
        node["name"] = Name();
    }
    node["id"] = _id;
    const MapBase* map = Game::Map();
    const ::MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    // The id of the current map's player is not written, so the output depends on the map loaded
    // at the time.
    if (ObjectId != 0 && (player == nullptr || player->Id() != ObjectId)) {
        node["obj"] = ObjectId;
    }
    if (_itemsGroupId != 0) {
        node["new_it"] = _itemsGroupId;
    }
    if (!Actions.empty()) {
        // The reference is used up before the next member is added to `node`, since an insert into
        // an ordered object can move its members.
        engine::json::Value& children = node["act"] = engine::json::Value::array();
        for (const auto& child : Actions) {
            children.push_back(child->Serialize());
        }
    }
    // Changes the node itself, which is why Serialize is not const. It comes before the test so
    // that defaults are written even for a node read without parameters.
    SetParamsDefValues();
    if (_params && !_params->empty()) {
        engine::json::Value& params = node["params"] = engine::json::Value::array();
        for (const auto& param : *_params) {
            // A missing entry is written as null, because parameters are found by position and
            // dropping one would shift the rest.
            params.push_back(param ? engine::json::Value(*param) : engine::json::Value());
        }
    }
    if (_subjects && !_subjects->empty()) {
        node["it"] = StoryNodeReading::SubjectsValue(*_subjects);
    }
    return node;
}

// Parents come before their children: a node A with children B and D, where B holds C, gives A, B,
// C, D. The pointers do not own the nodes and last as long as the tree does.
std::vector<AbstractAction*> AbstractAction::GetAllActions()
{
    std::vector<AbstractAction*> all{this};
    for (const auto& child : Actions) {
        const std::vector<AbstractAction*> subtree = child->GetAllActions();
        all.insert(all.end(), subtree.begin(), subtree.end());
    }
    return all;
}

engine::Promise<void> AbstractAction::Run()
{
    // The continuations end up in the node's own pending promises, so they hold
    // the node weakly: a node dropped while its run is pending is freed, and the
    // run stops there. A node nobody shares is kept alive by its caller.
    const std::weak_ptr<AbstractAction> weak = weak_from_this();
    // Tells a node that no shared_ptr owns, whose weak pointer is empty from the start, from one
    // that was freed during the wait. Both fail to lock later, but only the second must stop the
    // run.
    const bool shared = !weak.expired();
    return WaitScreenClosed("QuestsScreen")
        .Then([] { return WaitScreenClosed("QuestRewardScreen"); })
        .Then([this, weak, shared] {
            // Locked before any member is touched, since `this` may be gone by now. The disposed
            // check comes after the waits, so a node disposed meanwhile does not run.
            const auto self = weak.lock();
            return shared && self == nullptr ? engine::Promise<void>::Rejected() : CheckDispose();
        })
        .Then([this, weak, shared] {
            // Keeps the node alive for this call, not for the promise that Execute returns.
            const auto self = weak.lock();
            if (shared && self == nullptr) {
                return engine::Promise<void>::Rejected();
            }
            WatchSkip();
            LogRun();
            // A skip of any quest selects SkipExecute; the value is not compared with this node's
            // Quest.
            return Skip().Value() != nullptr ? SkipExecute() : Execute();
        })
        .Then(
            [this, weak, shared] {
                if (const auto self = weak.lock(); !shared || self != nullptr) {
                    // Resolved before Dispose and on success alone: after a failure the run does
                    // not settle this promise.
                    ExecutePromise.Resolve();
                    Dispose();
                }
            },
            [this, weak, shared](const std::exception_ptr& error) {
                if (const auto self = weak.lock(); !shared || self != nullptr) {
                    Dispose();
                }
                // Rejected again with the same error, so that the cleanup here does not turn a
                // failure into a success for the caller.
                return engine::Promise<void>::Rejected(error);
            });
}

// Neither resolves ExecutePromise nor disposes the node, so it can be called again on the same
// node until something else disposes it.
engine::Promise<void> AbstractAction::RunMany()
{
    if (IsDisposed) {
        return CheckDispose();
    }
    GameLogger::debug("execute " + std::string(Type().Type) + " : " + Name() + " from "
        + (Quest != nullptr ? Quest->Name() : std::string("n/a")));
    return ExecuteMany();
}

void AbstractAction::Dispose()
{
    _skipObserver.Dispose();
    // From here on Run and RunMany end in a rejection through CheckDispose.
    IsDisposed = true;
}

engine::Promise<void> AbstractAction::CheckDispose() const
{
    return IsDisposed ? engine::Promise<void>::Rejected() : engine::Promise<void>::Resolved();
}

void AbstractAction::WatchSkip()
{
    // Drops the subscription of an earlier run, so a skip calls OnSkip once.
    _skipObserver.Dispose();
    _skipObserver = Skip().Subscribe([this](const LocationQuest* quest) {
        if (quest != nullptr) {
            OnSkip();
        }
    });
}

void AbstractAction::LogRun() const
{
    const ActionType& type = Type();
    std::string line = "run action " + std::string(type.Type.empty() ? "n/a" : type.Type) + " (" + std::string(type.ClassName)
        + ") : " + Name() + " from " + (Quest != nullptr ? Quest->Name() : std::string("n/a"));
    if (ObjectId != 0) {
        line += ", objectId = " + std::to_string(ObjectId);
    }
    GameLogger::debug(line);
}

std::string AbstractAction::StringParam(int i) const { return StoryParams::StringParam(_params, ParamValues(), i); }

int AbstractAction::IntParam(int i) const { return StoryParams::StrictInt(StringParam(i), i); }

// Empty text is tested first, as IntParam would throw for it. "1" is true, "0" and "2" are false,
// and text that is no integer throws.
bool AbstractAction::BoolParam(int i) const { return !StringParam(i).empty() && IntParam(i) == 1; }

float AbstractAction::FloatParam(int i) const { return StoryParams::Float(StringParam(i)).value_or(0.0f); }

void AbstractAction::SetParam(int i, std::string text) { StoryParams::SetParam(_params, i, std::move(text)); }

void AbstractAction::SetParam(int i, int j, IsoCell cell) { StoryParams::SetParam(_params, i, j, cell); }

void AbstractAction::SetParamsDefValues()
{
    const std::vector<ParamValue>* descriptors = ParamValues();
    StoryParams::SetParamsDefValues(_params, descriptors);
    if (descriptors == nullptr) {
        return;
    }
    for (const ParamValue& descriptor : *descriptors) {
        // Float entries are rewritten in normal form: "1.239" becomes "1.24", and text that is no
        // number becomes "0". The finer digits are lost.
        if (descriptor.Type == ParamValue::ValueType::Float) {
            SetParam(descriptor.Index, RoundedFloatText(FloatParam(descriptor.Index)));
        }
    }
}

// Points into the map's group or into this node, so it should not be kept across a change of map
// or subjects.
const AbstractAction::SubjectList* AbstractAction::Subjects() const
{
    const ItemGroupModel* group = ItemGroup();
    if (group != nullptr) {
        return &group->Subjects;
    }
    return _subjects ? &*_subjects : nullptr;
}

void AbstractAction::SetItemsGroupId(int id)
{
    _itemsGroupId = id;
    if (const ItemGroupModel* group = ItemGroup()) {
        // A copy, which serves when the group can no longer be found. If it cannot be found now,
        // the earlier list stays.
        _subjects = group->Subjects;
    }
}

const ItemGroupModel* AbstractAction::ItemGroup() const
{
    // Without a group id the map is not consulted at all.
    const MapBase* map = _itemsGroupId != 0 ? Game::Map() : nullptr;
    const auto* groups = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapItemGroupsStatic>() : nullptr;
    if (groups == nullptr) {
        return nullptr;
    }
    const auto found = groups->ItemGroups.find(_itemsGroupId);
    return found != groups->ItemGroups.end() ? &found->second : nullptr;
}

std::optional<std::vector<ItemCount>> AbstractAction::Items() const
{
    const SubjectList* subjects = Subjects();
    if (subjects == nullptr) {
        return std::nullopt;
    }
    std::vector<ItemCount> items;
    for (const auto& subject : *subjects) {
        // Empty entries and subjects without an item are left out, so positions here need not
        // match those in Subjects. An empty result means a list without items; no value means no
        // list.
        if (subject && subject->ItemId) {
            items.emplace_back(*subject->ItemId, subject->Count, subject->ReplaceIconPath);
        }
    }
    return items;
}

::MapObject* AbstractAction::MapObject() const
{
    const MapBase* map = Game::Map();
    return map != nullptr && ObjectId != 0 ? map->GetById(ObjectId) : nullptr;
}

std::shared_ptr<UserMapLocationObject> AbstractAction::UserMapObject() const
{
    const MapBase* map = Game::Map();
    // The cast gives null for an entry of another class.
    return map != nullptr ? std::dynamic_pointer_cast<UserMapLocationObject>(map->UserMap()[ObjectId]) : nullptr;
}
