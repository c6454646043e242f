#pragma once
// An estate bubble: the clickable marker of a group of furniture that carries
// the group's level. It answers whether the player may buy a level now, is
// locked out, should be alarmed, and where the camera zooms to; the first
// read after the stored level changed announces the new level.

#include "Static/Items/ItemCount.h"
#include "User/Estate/UserMapEstateCameraComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EntityEstate;
class EntityEstateLevel;
class IUserMapLevelsComponent;
class IUserMapViewedSkins;
class UserMapObjectEstate;
class WaitLevelTask;

class UserMapEstateBubbleComponent : public UserMapEstateCameraComponent {
public:
    // Takes the first open wait-level task of the map's quests for this bubble.
    void Create() override;

    // The owner as an estate object; none for another kind.
    UserMapObjectEstate* UserMapObject() const;
    const EntityEstate* BubbleEntity() const;
    // None while the map lacks them.
    IUserMapLevelsComponent* ProgressComponent() const;
    IUserMapViewedSkins* ViewedComponent() const;

    std::shared_ptr<EntityEstateLevel> GetEstateLevel();
    // Caches that level of the bubble's entity and announces it; an id the
    // entity lacks caches none and announces nothing.
    void SetEstateLevelById(int levelId);
    // The levels that can be chosen from the current one.
    std::vector<std::shared_ptr<EntityEstateLevel>> GetAvailableEstateLevels() const;
    bool IsBuilding() const;
    // Seconds; -1 without a build.
    std::int64_t GetBuildTimeLeft() const;
    // None without the map's levels.
    std::optional<ItemCount> GetSpeedUpMoney();

    // The first open wait-level task for this bubble among the quests shown.
    std::shared_ptr<WaitLevelTask> GetActiveTask() const;
    const std::shared_ptr<WaitLevelTask>& FirstBuyTask() const { return _firstBuyTask; }
    // The lowest first level wins, a tie replaces; none changes nothing.
    void SetFirstBuyTask(std::shared_ptr<WaitLevelTask> task);

    bool IsAvailable() const;
    bool IsLocked() const;
    bool IsRegionOpened() const;
    bool IsNeedAlarm() const;

private:
    bool IsSecondEstate() const;
    int LastOpenedRegion() const;
    std::vector<int> GetBoughtLevels() const;
    // The quest of the first-buy task still waits for previous quests.
    bool FirstBuyQuestWaits() const;

    std::shared_ptr<EntityEstateLevel> _estateLevel;
    std::shared_ptr<WaitLevelTask> _firstBuyTask;
};
