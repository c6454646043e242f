/*
 * Keeps one group per bubble object, keyed by the object's id, and binds each skin to the group
 * that its user model names. Filling throws away the groups that exist, so Create fills before it
 * listens. Whether a bubble can be bought is worked out apart from the groups: the level-wait
 * tasks are collected once, sorted, and walked until one leads to a bubble whose next level the
 * puzzle pieces cover. Puzzle item updates, the start of a level update and the map's
 * initialisation each repeat that walk, and a changed result is announced through the estate's
 * events.
 */
#include "Estate/BubbleGroupControllerComponent.h"

#include "Game.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/IUserMapLevelsComponent.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <exception>

namespace {

// A task without a quest counts as 0, so it sorts ahead of quests with a positive SortedId.
int SortedIdOfTask(const WaitLevelTask& task) { return task.Quest != nullptr ? task.Quest->SortedId : 0; }

// The highest bought level, else the entity's first.
int LastBoughtLevelOf(const IUserMapLevelsComponent& levels, const UserMapObject& object, const EntityEstate& entity)
{
    const std::vector<int> bought = levels.GetBoughtLevels(object.Id);
    // The list is not taken to be sorted: bought levels 1, 3, 2 give 3. The empty case has to be
    // answered first, because max_element would then return end, which must not be dereferenced.
    return bought.empty() ? entity.MinEntityLevel : *std::max_element(bought.begin(), bought.end());
}

// The price is covered only when its item is a puzzle and the user's items hold, for that area,
// what the puzzle itself asks for through NeedItemCount. The count carried by the input is not
// consulted, and an item of another kind gives false.
bool HoldsWholePuzzle(const ItemCount& input, int areaId)
{
    // The shared pointer keeps the item alive while the raw puzzle pointer is used.
    const std::shared_ptr<Item> item = input.GetItem();
    const auto* puzzle = dynamic_cast<const PuzzleItem*>(item.get());
    return puzzle != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->HaveItems(puzzle->NeedItemCount(), areaId, false);
}

} // namespace

// The subscribed callbacks capture this, so they are also dropped when the component goes without
// a Destroy. After a Destroy the list is already empty and the call does nothing.
BubbleGroupControllerComponent::~BubbleGroupControllerComponent() { RemoveListeners(); }

void BubbleGroupControllerComponent::Create()
{
    MapAbstractComponent::Create();
    FillBubbles();
    AddListeners();
}

void BubbleGroupControllerComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    // Listeners go before the groups: a bubbleAdded event arriving later would otherwise make a
    // group anew through GetGroupBubble.
    RemoveListeners();
    Dispose();
}

void BubbleGroupControllerComponent::Dispose() { KillGroups(); }

UserMapEstateEventsComponent* BubbleGroupControllerComponent::EventController()
{
    // Looked up on first use and then kept. A miss is not remembered, so later calls ask the user
    // map again until the component is there.
    if (_eventsComponent == nullptr) {
        _eventsComponent = UserMap().GetUserMapComponent<UserMapEstateEventsComponent>();
    }
    return _eventsComponent;
}

void BubbleGroupControllerComponent::FillBubbles()
{
    KillGroups();
    // Skins are only collected in the first loop and bound in the second, when every bubble has
    // its group. A skin bound earlier could have its group made by GetGroupBubble, and the
    // bubble's own turn in the loop would then replace that group through insert_or_assign and
    // lose the member.
    std::vector<MapEstateSkinComponent*> skins;
    for (MapObject* object : Map->MapObjects()) {
        if (auto* bubble = object->GetMapComponent<MapObjectEstateBubbleComponent>()) {
            _bubbleGroups.insert_or_assign(object->Id(), std::make_unique<EstateGroupBubble>(*bubble, *this));
        }
        if (auto* skin = object->GetMapComponent<MapEstateSkinComponent>()) {
            skins.push_back(skin);
        }
    }
    for (MapEstateSkinComponent* skin : skins) {
        const UserEstateSkinComponent* model = skin->UserSkin();
        if (model == nullptr || model->GroupBubbleId() == UserEstateSkinComponent::NO_GROUP) {
            continue;
        }
        // A skin whose id leads to no bubble object gets null here and stays unbound.
        if (EstateGroupBubble* group = GetGroupBubble(model->GroupBubbleId())) {
            group->AddBoundedObject(skin);
        }
    }
}

void BubbleGroupControllerComponent::KillGroups()
{
    // The groups go first: a member unbound now would lose its bubble id, which the skins keep.
    std::map<int, std::unique_ptr<EstateGroupBubble>> groups;
    // After the swap the member map is empty, so a RemoveGroup arriving while a group is being
    // disposed finds nothing, and the map walked below is not changed under the loop. The groups
    // themselves are destroyed when the local map goes out of scope.
    groups.swap(_bubbleGroups);
    for (auto& [id, group] : groups) {
        group->Dispose();
    }
}

EstateGroupBubble* BubbleGroupControllerComponent::GetGroupBubble(int id)
{
    if (const auto found = _bubbleGroups.find(id); found != _bubbleGroups.end()) {
        return found->second.get();
    }
    // No group yet: the id is also the map object's id, so the object is looked up and its bubble
    // component decides whether a group can exist. A null Map or a null object ends in null.
    MapObject* object = Map != nullptr ? Map->GetById(id) : nullptr;
    auto* bubble = object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
    if (bubble == nullptr) {
        return nullptr;
    }
    // The returned pointer is borrowed. It stays valid when other groups are added, and ends when
    // this group is removed or the groups are refilled.
    return _bubbleGroups.emplace(id, std::make_unique<EstateGroupBubble>(*bubble, *this)).first->second.get();
}

void BubbleGroupControllerComponent::RemoveGroup(int bubbleId)
{
    const auto found = _bubbleGroups.find(bubbleId);
    if (found == _bubbleGroups.end()) {
        return;
    }
    // Ownership is taken out and the entry erased before Dispose, so a second RemoveGroup for the
    // same id during Dispose returns early. The group is destroyed on leaving the function.
    std::unique_ptr<EstateGroupBubble> group = std::move(found->second);
    _bubbleGroups.erase(found);
    group->Dispose();
}

void BubbleGroupControllerComponent::UpdateLockRegions(int lastOpenedRegion)
{
    const auto* regions = UserMap().GetUserMapComponent<UserMapEstateRegionsComponent>();
    for (const auto& [id, group] : _bubbleGroups) {
        MapObjectEstateBubbleComponent* bubble = group->Bubble();
        const UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
        // A group without a bubble model keeps the lock state it had.
        if (model == nullptr) {
            continue;
        }
        const UserMapEstateRegionComponent* region = regions != nullptr ? regions->GetRegion(model->Region) : nullptr;
        // With 2 as the last opened region, a group in region 3 is locked if that region shows its
        // shadow, and one in region 2 is not. SetLock is called in both cases, so an earlier lock
        // is lifted; a region that is not found also unlocks.
        group->SetLock(region != nullptr && region->ShowShadow && model->Region > lastOpenedRegion);
    }
}

// The pointers come in ascending order of bubble id, the order of the map, and must not be kept
// past a refill or removal of the groups.
std::vector<EstateGroupBubble*> BubbleGroupControllerComponent::GetAllByRegion(int region) const
{
    std::vector<EstateGroupBubble*> found;
    for (const auto& [id, group] : _bubbleGroups) {
        MapObjectEstateBubbleComponent* bubble = group->Bubble();
        const UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
        if (model != nullptr && model->Region == region) {
            found.push_back(group.get());
        }
    }
    return found;
}

void BubbleGroupControllerComponent::AddListeners()
{
    // Dropping the old subscriptions first keeps a repeated call from running each callback twice.
    RemoveListeners();
    UserMapEstateEventsComponent* events = EventController();
    // Without the events component nothing is subscribed, neither the item updates nor the map's
    // initialisation.
    if (events == nullptr) {
        return;
    }
    _listeners.push_back(events->bubbleAdded.Subscribe([this](UserEstateSkinComponent& skin) { OnBubbleAdded(skin); }));
    // A skin leaving its bubble was already unbound by its group.
    _listeners.push_back(events->bubbleRemoved.Subscribe([](UserEstateSkinComponent&) {}));
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _listeners.push_back(Game::User->Items->UpdateItem.Subscribe([this](const ItemCount& item) { OnItemsChanged(item); }));
    }
    // The InitPromise callback further down is not stored in _listeners, so RemoveListeners does
    // not reach it; it is wrapped by _alive instead.
    _listeners.push_back(events->estateLevelUpdateStart.Subscribe([this](UserMapEstateBubbleComponent&) { Check(); }));
    // A failed initialisation is the map loader's to report.
    Map->InitPromise.Done(_alive.Wrap([this] { Check(); }), [](const std::exception_ptr&) {});
}

void BubbleGroupControllerComponent::RemoveListeners()
{
    for (engine::Disposable& listener : _listeners) {
        listener.Dispose();
    }
    _listeners.clear();
}

// The event carries the user's model, so the map object showing it is looked up first and its skin
// component then joins the group. The group is made on the spot if the bubble has none yet;
// without a group, a model or a map object nothing happens.
void BubbleGroupControllerComponent::OnBubbleAdded(UserEstateSkinComponent& skin)
{
    EstateGroupBubble* group = GetGroupBubble(skin.GroupBubbleId());
    const ::UserMapObject* model = skin.UserMapObject();
    MapObject* shown = group != nullptr && model != nullptr ? Map->GetByUserMapObject(*model) : nullptr;
    if (shown != nullptr) {
        group->AddBoundedObject(shown->GetMapComponent<MapEstateSkinComponent>());
    }
}

void BubbleGroupControllerComponent::OnItemsChanged(const ItemCount& itemCount)
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    // A change of any other kind of item skips the walk over the tasks.
    if (dynamic_cast<const PuzzleItem*>(item.get()) != nullptr) {
        Check();
    }
}

const std::vector<std::shared_ptr<WaitLevelTask>>& BubbleGroupControllerComponent::Tasks()
{
    // The optional tells "not collected yet" from "collected and empty", so a map without such
    // tasks is not searched on every Check.
    if (!_tasks) {
        TasksCalculate();
    }
    return *_tasks;
}

void BubbleGroupControllerComponent::TasksCalculate()
{
    // Emplacing first leaves an empty list, not an unset optional, when the function returns
    // early; Tasks dereferences the optional right after this call.
    _tasks.emplace();
    const auto* quests = UserMap().GetUserMapComponent<UserMapQuestComponent>();
    if (quests == nullptr || quests->UserQuests == nullptr) {
        return;
    }
    for (const auto& quest : quests->UserQuests->AllQuests) {
        for (const auto& task : quest->AllTasks) {
            auto level = std::dynamic_pointer_cast<WaitLevelTask>(task->LocationTask);
            if (level != nullptr && level->Bubble() != nullptr) {
                _tasks->push_back(std::move(level));
            }
        }
    }
    // The sort is not stable, so tasks with equal SortedId may come in any order among themselves.
    std::sort(_tasks->begin(), _tasks->end(), [](const auto& a, const auto& b) { return SortedIdOfTask(*a) < SortedIdOfTask(*b); });
}

// The first match in task order wins: if the tasks lead to bubbles A, B and C, and both B and C
// can be bought, B is stored. When none can, null replaces the earlier bubble.
void BubbleGroupControllerComponent::Check()
{
    for (const std::shared_ptr<WaitLevelTask>& task : Tasks()) {
        MapObjectEstateBubbleComponent* bubble = task->Bubble();
        if (GetBubbleCanBuyLevel(bubble) != nullptr) {
            SetFirstCanBuyBubble(bubble);
            return;
        }
    }
    SetFirstCanBuyBubble(nullptr);
}

std::shared_ptr<EntityEstateLevel> BubbleGroupControllerComponent::GetBubbleCanBuyLevel(MapObjectEstateBubbleComponent* bubble) const
{
    // A null bubble becomes a null object and so yields no level, which lets Check pass on what a
    // task returns without testing it.
    const ::UserMapObject* object = bubble != nullptr && bubble->MapObject != nullptr ? bubble->UserMapObject() : nullptr;
    const auto* levels = UserMap().GetUserMapComponent<IUserMapLevelsComponent>();
    const auto* entity = object != nullptr ? dynamic_cast<const EntityEstate*>(object->Entity.get()) : nullptr;
    if (levels == nullptr || entity == nullptr) {
        return nullptr;
    }
    const int bought = LastBoughtLevelOf(*levels, *object, *entity);
    const auto current = entity->Levels.find(bought);
    if (current == entity->Levels.end() || current->second == nullptr) {
        return nullptr;
    }
    const auto& available = current->second->AvailableEstateLevels();
    // Takes the first listed level above the highest bought one. With level 2 bought and 2, 3, 4
    // available the result is 3; the list's own order decides, as nothing is sorted here.
    const auto next = std::find_if(available.begin(), available.end(),
        [bought](const std::shared_ptr<EntityEstateLevel>& level) { return level != nullptr && level->Id > bought; });
    // A next level without any price items is not reported as buyable.
    if (next == available.end() || !(*next)->InItems || (*next)->InItems->empty()) {
        return nullptr;
    }
    // The first price entry alone decides the result.
    return HoldsWholePuzzle((*next)->InItems->front(), UserMap().Area().Id) ? *next : nullptr;
}

void BubbleGroupControllerComponent::SetFirstCanBuyBubble(MapObjectEstateBubbleComponent* bubble)
{
    if (bubble == _firstCanBuyBubble) {
        return;
    }
    // Both fields are stored before the event is raised, so a listener that reads them sees the
    // new bubble together with its level.
    _firstCanBuyBubble = bubble;
    _firstCanBuyBubbleLevel = bubble != nullptr ? GetBubbleCanBuyLevel(bubble) : nullptr;
    if (UserMapEstateEventsComponent* events = EventController()) {
        events->EstateNewAvailableBubble();
    }
}
