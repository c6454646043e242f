/*
 * Loads and saves a quest record, answers questions about the prerequisite graph, and runs the
 * post-actions for the game or as an editor preview. Prerequisites are held twice, as ids for
 * saving and as pointers resolved through Parent on first use, and both lists must stay aligned
 * index by index. The game path waits for the balloon before each action, while the preview races
 * each action against a shared stop promise.
 */
#include "Static/Story/Quests/LocationQuest.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Items/ItemGroupModel.h"
#include "Static/Story/Actions/IBase/IExecutable.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/LocationTask.h"
#include "Static/Story/Quests/StoryNodeReading.h"
#include "User/Map/Components/StaticComponents/UserMapItemGroupsStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/json/Node.h"

#include <algorithm>

namespace {

// Resolved when the current map's advert balloon has arrived, or at once without one.
engine::Promise<void> BalloonGate()
{
    const MapBase* map = Game::Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr ? deferreds->WaitBalloonOutPromise() : engine::Promise<void>::Resolved();
}

std::string StringOf(const engine::json::Node& record, std::string_view key)
{
    const auto member = record.Find(key);
    return member && member->IsString() ? std::string(member->GetString()) : std::string();
}

// Gives 0 both for a missing member and for one that cannot be read as an integer.
int IntOf(const engine::json::Node& record, std::string_view key)
{
    const auto member = record.Find(key);
    return member ? StoryNodeReading::IntOf(*member).value_or(0) : 0;
}

template <class Build>
void ForEachOf(const engine::json::Node& record, std::string_view key, Build build)
{
    if (const auto list = record.Find(key); list && list->IsArray()) {
        list->ForEachElement([&build](std::size_t, const engine::json::Node& element) { build(element); });
    }
}

engine::json::Value NodesValue(const std::vector<std::shared_ptr<AbstractAction>>& nodes)
{
    engine::json::Value list = engine::json::Value::array();
    for (const auto& node : nodes) {
        list.push_back(node->Serialize());
    }
    return list;
}

// The collected pointers do not own their nodes; they are valid only while the node lists keep
// those nodes alive.
void AppendSubtrees(std::vector<AbstractAction*>& to, const std::vector<std::shared_ptr<AbstractAction>>& nodes)
{
    for (const auto& node : nodes) {
        if (node != nullptr) {
            const std::vector<AbstractAction*> subtree = node->GetAllActions();
            to.insert(to.end(), subtree.begin(), subtree.end());
        }
    }
}

// A preview may have moved, turned or hidden the object.
void PutBackAsModelled(MapObject& object)
{
    const std::shared_ptr<UserMapObject> model = object.UserMapObject;
    if (model == nullptr) {
        return;
    }
    object.SetPosition({model->Position().x, model->Position().y});
    object.SetIsRotated(model->IsRotated);
    ObjectAnimHelper::ShowAnim(object, 0.0f).Done();
}

} // namespace

void LocationQuest::Read(const engine::json::Node& record)
{
    // A record without an id leaves the current Id in place, unlike the numeric fields below,
    // which fall back to 0.
    if (record.Find("id")) {
        Id = IntOf(record, "id");
    }
    Type = IntOf(record, "type");
    _prevQuestsIds.clear();
    ForEachOf(record, "prev", [this](const engine::json::Node& id) {
        if (const auto value = StoryNodeReading::IntOf(id)) {
            _prevQuestsIds.push_back(*value);
        }
    });
    // Drops pointers resolved from the earlier ids, so the next PrevQuests call looks up the new
    // ones.
    _prevQuests.reset();
    _rewardGroupId = IntOf(record, "rwrd_grp");
    _name = StringOf(record, "name");
    Desc = StringOf(record, "desc");
    Head = StringOf(record, "head");
    SortedId = IntOf(record, "id2");
    OrderId = IntOf(record, "order_id");
    const auto end = record.Find("test_end");
    // The stored flag counts only in the farm editor; elsewhere the quest starts with EndFlag
    // false even if the record says true.
    EndFlag = BuildSettings::IsFarmEditor() && end && end->Kind() == engine::json::NodeKind::Boolean && end->GetBool();
    if (const auto bookmark = record.Find("bm")) {
        Bookmark = bookmark->ToValue();
    }
    if (const auto data = record.Find("additional_data")) {
        AdditionalData = data->ToValue();
    }
    ForEachOf(record, "tasks", [this](const engine::json::Node& task) { Tasks.push_back(AbstractAction::OfTask(task, this)); });
    if (const auto reward = record.Find("rwrd"); reward && reward->IsArray()) {
        _reward = StoryNodeReading::SubjectsOf(*reward);
    }
    ForEachOf(record, "post", [this](const engine::json::Node& post) { PostActions.push_back(AbstractAction::OfAction(post, this)); });
}

engine::json::Value LocationQuest::Serialize() const
{
    engine::json::Value record = engine::json::Value::object();
    record["id"] = Id;
    record["type"] = Type;
    record["tasks"] = NodesValue(Tasks);
    record["prev"] = _prevQuestsIds;
    // Writes the stored list and not Reward(), which is why SetRewardGroupId copies a group's list
    // into it.
    record["rwrd"] = StoryNodeReading::SubjectsValue(_reward);
    // Members left out here read back as 0 or empty, so omitting them loses nothing.
    if (_rewardGroupId != 0) {
        record["rwrd_grp"] = _rewardGroupId;
    }
    if (!_name.empty()) {
        record["name"] = _name;
    }
    if (!Desc.empty()) {
        record["desc"] = Desc;
    }
    if (!Head.empty()) {
        record["head"] = Head;
    }
    record["post"] = NodesValue(PostActions);
    record["id2"] = SortedId;
    if (Bookmark) {
        record["bm"] = *Bookmark;
    }
    record["order_id"] = OrderId;
    if (EndFlag) {
        record["test_end"] = true;
    }
    if (AdditionalData) {
        record["additional_data"] = *AdditionalData;
    }
    return record;
}

// Parent must be set before the first call: without it each id resolves to null, and those nulls
// stay cached until Read or SetPrevQuests replaces them.
const std::vector<LocationQuest*>& LocationQuest::PrevQuests() const
{
    if (!_prevQuests) {
        _prevQuests.emplace();
        _prevQuests->reserve(_prevQuestsIds.size());
        for (const int id : _prevQuestsIds) {
            _prevQuests->push_back(Parent != nullptr ? (*Parent)[id] : nullptr);
        }
    }
    return *_prevQuests;
}

void LocationQuest::SetPrevQuests(std::vector<LocationQuest*> quests)
{
    _prevQuestsIds.clear();
    for (const LocationQuest* quest : quests) {
        // A null quest is stored as id 0 to keep the two lists the same length.
        _prevQuestsIds.push_back(quest != nullptr ? quest->Id : 0);
    }
    _prevQuests = std::move(quests);
}

void LocationQuest::RemovePrevQuest(const LocationQuest* quest)
{
    // Called for its side effect: it fills the cache, which the loop then dereferences.
    PrevQuests();
    // Walking backwards keeps the indexes still to be visited correct after an erase, so
    // duplicates of the quest are removed too.
    for (std::size_t i = _prevQuests->size(); i-- > 0;) {
        if ((*_prevQuests)[i] == quest) {
            _prevQuests->erase(_prevQuests->begin() + static_cast<std::ptrdiff_t>(i));
            _prevQuestsIds.erase(_prevQuestsIds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Group id 0 means no group. The result points into the current map's component, so it should be
// used at once and not stored.
const ItemGroupModel* LocationQuest::ItemGroup() const
{
    const MapBase* map = _rewardGroupId != 0 ? Game::Map() : nullptr;
    const auto* groups = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapItemGroupsStatic>() : nullptr;
    if (groups == nullptr) {
        return nullptr;
    }
    const auto found = groups->ItemGroups.find(_rewardGroupId);
    return found != groups->ItemGroups.end() ? &found->second : nullptr;
}

void LocationQuest::SetRewardGroupId(int id)
{
    _rewardGroupId = id;
    // Reward() already sees the new id here. In the farm editor a known group's list replaces the
    // stored one; otherwise the stored list is assigned back to itself.
    _reward = Reward();
}

AbstractAction::SubjectList LocationQuest::Reward() const
{
    const ItemGroupModel* group = BuildSettings::IsFarmEditor() ? ItemGroup() : nullptr;
    return group != nullptr ? group->Subjects : _reward;
}

std::string LocationQuest::Name() const { return _name.empty() ? GeneratedName() : _name; }

// Built from the current type and id on each call, so it follows changes to either. Type 1 with id
// 7 gives "Новый тутор 7", and a type without a prefix gives just "7".
std::string LocationQuest::GeneratedName() const
{
    switch (Type) {
    case Default: return "Новый квест " + std::to_string(Id);
    case Tutor: return "Новый тутор " + std::to_string(Id);
    case TasksCollectItems: return "Новое призовое задание " + std::to_string(Id);
    default: return std::to_string(Id);
    }
}

std::string LocationQuest::LocaliseName() const
{
    const std::string name = Name();
    // A name that is not a localisation key is returned as written.
    return Game::Localization != nullptr && Game::Localization->ContainsKey(name) ? Game::Localization->Localize(name) : name;
}

bool LocationQuest::PostActionsComplete() const
{
    return std::all_of(PostActions.begin(), PostActions.end(), [](const auto& action) { return action->IsDisposed; });
}

engine::Promise<void> LocationQuest::RunPostActions() const
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const auto& action : PostActions) {
        // The gate is asked for when the chain reaches it, not when the chain is built, so each
        // action waits on the balloon state of that moment. The action is captured by shared
        // pointer and stays alive until its turn.
        chain = chain.Then([] { return BalloonGate(); }).Then([action] { return action->Run(); });
    }
    return chain;
}

std::vector<AbstractAction*> LocationQuest::GetAllActions() const
{
    std::vector<AbstractAction*> all;
    AppendSubtrees(all, Tasks);
    AppendSubtrees(all, PostActions);
    return all;
}

std::vector<AbstractAction*> LocationQuest::GetAllPostActions() const
{
    std::vector<AbstractAction*> all;
    AppendSubtrees(all, PostActions);
    return all;
}

bool LocationQuest::IsPrev(const LocationQuest& quest) const
{
    // The list is both the queue and the record of visited quests, so a cycle cannot loop forever.
    // If A and B require each other, it stops at two entries.
    std::vector<const LocationQuest*> seen{this};
    for (std::size_t next = 0; next < seen.size(); ++next) {
        if (seen[next] == &quest) {
            return true;
        }
        for (const LocationQuest* prev : seen[next]->PrevQuests()) {
            if (prev != nullptr && std::find(seen.begin(), seen.end(), prev) == seen.end()) {
                seen.push_back(prev);
            }
        }
    }
    return false;
}

// With A free, B after A, and C after both A and B, the depths are 0, 1 and max(0 + 1, 1 + 1) = 2.
int LocationQuest::GetOrderId() const
{
    std::unordered_map<const LocationQuest*, int> depths;
    return OrderDepth(depths);
}

// Each quest's depth is walked once per call, so shared prerequisites cost
// nothing more; a quest still being walked (-1) closes a cycle and adds no depth.
int LocationQuest::OrderDepth(std::unordered_map<const LocationQuest*, int>& depths) const
{
    // Marked before the recursion, so a prerequisite that leads back here finds the -1 and does
    // not recurse again.
    depths[this] = -1;
    int depth = 0;
    for (const LocationQuest* prev : PrevQuests()) {
        if (prev == nullptr) {
            continue;
        }
        const auto known = depths.find(prev);
        if (known == depths.end()) {
            depth = std::max(depth, prev->OrderDepth(depths) + 1);
        } else if (known->second >= 0) {
            depth = std::max(depth, known->second + 1);
        }
    }
    depths[this] = depth;
    return depth;
}

std::shared_ptr<AbstractAction> LocationQuest::CreateAction(std::string_view type) const
{
    // The record carries only a type and an id, so the node goes through the same factory as
    // loaded ones.
    const engine::json::Value data{{"type", type}, {"id", AbstractAction::MaxId() + 1}};
    return AbstractAction::OfAction(engine::json::Node(data), this);
}

std::shared_ptr<LocationTask> LocationQuest::AddTask(std::string_view type) const
{
    // Task ids are numbered from the location's highest task id; without a Parent the new task
    // gets id 1.
    const engine::json::Value data{{"type", type}, {"id", (Parent != nullptr ? Parent->MaxTaskId() : 0) + 1}};
    return AbstractAction::OfTask(engine::json::Node(data), this);
}

void LocationQuest::EditorStartPostActions()
{
    // A new preview ends the one still running.
    if (_editorEndPostActionPromise) {
        Utils::ResolveOnce(*_editorEndPostActionPromise);
    }
    // Copies of the promise share one state. The steps hold this copy, so they still see their own
    // preview's stop after the member has been replaced or reset.
    const engine::Promise<void> stop;
    _editorEndPostActionPromise = stop;
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const auto& action : PostActions) {
        // Once stopped, no further action starts.
        chain = chain.Then([action, stop] {
            // The race lets the chain move on as soon as the preview is stopped, even if the
            // action never ends. Stopped during the second of three actions, the third step just
            // returns the resolved promise and starts nothing.
            return stop.IsPending() ? engine::Promise<void>::Race({action->RunMany(), stop}) : stop;
        });
    }
    // A preview stopped by hand, or ended by a new one, is not stopped again.
    const auto ended = [this, stop] {
        if (stop.IsPending()) {
            EditorStopPostActions();
        }
    };
    // A failing action takes the same way out as a normal end, so the objects are put back in both
    // cases.
    chain.Done(ended, [ended](const std::exception_ptr&) { ended(); });
}

void LocationQuest::EditorStopPostActions()
{
    for (const auto& action : PostActions) {
        // Only executable actions have a preview to stop, but any action with a map object gets
        // that object put back below.
        if (auto* executable = dynamic_cast<IExecutable*>(action.get())) {
            executable->EditorStopExecute();
        }
        if (MapObject* object = action->MapObject()) {
            PutBackAsModelled(*object);
        }
    }
    if (_editorEndPostActionPromise) {
        // Resolving makes the running chain skip its remaining actions, and its end handler then
        // finds the promise settled and does not call this method again.
        Utils::ResolveOnce(*_editorEndPostActionPromise);
    }
    _editorEndPostActionPromise.reset();
}
