#pragma once
// The estate map's groups: for every estate bubble the skinned objects bound
// to it, so that a level change shows on all of them together. It tints the
// groups of regions still locked, keeps the estate's level tasks in quest
// order, and finds the first bubble whose next level the collected puzzle
// pieces buy, which the skin alarm, the puzzle book and the second estate's
// book check show; a change of it is announced on the estate's events.

#include "Estate/EstateGroupBubble.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class EntityEstateLevel;
class MapObjectEstateBubbleComponent;
class UserEstateSkinComponent;
class UserMapEstateBubbleComponent;
class UserMapEstateEventsComponent;
class WaitLevelTask;
struct ItemCount;

class BubbleGroupControllerComponent : public MapAbstractComponent {
public:
    ~BubbleGroupControllerComponent() override;

    // Fills the groups from the map's objects and starts listening.
    void Create() override;
    void Destroy() override;
    // Detaches and drops every group.
    void Dispose();

    const std::map<int, std::unique_ptr<EstateGroupBubble>>& BubbleGroups() const { return _bubbleGroups; }
    // The group of that bubble object, made on first ask; none for an object that is no estate bubble.
    EstateGroupBubble* GetGroupBubble(int id);
    void RemoveGroup(int bubbleId);
    // A group is locked while its region shows its shadow and lies after the last opened one.
    void UpdateLockRegions(int lastOpenedRegion);
    std::vector<EstateGroupBubble*> GetAllByRegion(int region) const;

    // The level-wait tasks on estate bubbles of the map's quests, by the quests' SortedId; built once.
    const std::vector<std::shared_ptr<WaitLevelTask>>& Tasks();
    // Recomputes the first buyable bubble along the tasks.
    void Check();
    // The bubble's next level that its puzzle pieces buy now; none otherwise.
    std::shared_ptr<EntityEstateLevel> GetBubbleCanBuyLevel(MapObjectEstateBubbleComponent* bubble) const;

    // Null while the player can buy none.
    MapObjectEstateBubbleComponent* FirstCanBuyBubble() const { return _firstCanBuyBubble; }
    const std::shared_ptr<EntityEstateLevel>& FirstCanBuyBubbleLevel() const { return _firstCanBuyBubbleLevel; }
    // A change stores the bubble and its level and raises the estate's estateNewAvailableBubble.
    void SetFirstCanBuyBubble(MapObjectEstateBubbleComponent* bubble);

private:
    UserMapEstateEventsComponent* EventController();
    void FillBubbles();
    void KillGroups();
    void AddListeners();
    void RemoveListeners();
    void OnBubbleAdded(UserEstateSkinComponent& skin);
    void OnItemsChanged(const ItemCount& itemCount);
    void TasksCalculate();

    std::map<int, std::unique_ptr<EstateGroupBubble>> _bubbleGroups;
    UserMapEstateEventsComponent* _eventsComponent = nullptr;
    std::optional<std::vector<std::shared_ptr<WaitLevelTask>>> _tasks;
    MapObjectEstateBubbleComponent* _firstCanBuyBubble = nullptr;
    std::shared_ptr<EntityEstateLevel> _firstCanBuyBubbleLevel;
    std::vector<engine::Disposable> _listeners;
    AliveGuard _alive;
};
