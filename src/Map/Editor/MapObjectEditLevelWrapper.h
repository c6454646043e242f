#pragma once
// The estate editor's edit of a building's level: it previews levels on the
// building's group, tells whether the chosen one can be applied (bought
// before, or paid now) and applies it: pays, starts the level's build timer or
// its build animation, and sends the level through the map's levels
// component. A cancel shows the level the building had. No placement grid.

#include "Map/Editor/MapObjectEditorWrapper.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class EntityEstateLevel;
class EstateGroupBubble;
class MapObjectEstate;
class MapObjectEstateBubbleComponent;
class UserMapEstateBubbleComponent;
class UserMapLevelsComponent;
class UserMapViewedComponent;
class WaitLevelTask;
struct ItemCount;

class MapObjectEditLevelWrapper : public MapObjectEditorWrapper {
public:
    // The camera's move to the chosen bubble.
    static constexpr float CHOOSE_ZOOM_SECONDS = 1.0f;

    explicit MapObjectEditLevelWrapper(::MapObject& mapObject);

    // The level chosen now.
    std::shared_ptr<EntityEstateLevel> CurrentLevel;
    // Send the level to the server on apply.
    bool NeedQuery = true;

    UserMapLevelsComponent* MapLevelsComponent();
    ::MapObjectEstate* MapObjectEstate() const;
    MapObjectEstateBubbleComponent* Bubble();
    UserMapViewedComponent* ViewedComponent();
    // The wait-level task of the bubble; none without one.
    std::shared_ptr<WaitLevelTask> ActiveTask();
    bool WasLevelChanged() const { return _wasLevel != CurrentLevel; }
    std::vector<std::shared_ptr<EntityEstateLevel>> Levels();
    // The active task's items when it has some, else the chosen level's.
    std::vector<ItemCount> InItems();

    void SetLevelFromTo(int fromLevel, int toLevel);
    void SetLevelTo(int toLevel);
    // The animated switch of the preview.
    engine::Promise<void> ChangeLevelTo(int toLevel);
    void SetForceBuild() { _forceBuild = true; }
    // The level the model holds becomes both the one had and the one chosen.
    void UpdateWasState();
    bool NeedBuild();
    // Bought before, or enough items now (the bank opens when one currency is short).
    bool CanApplyCurrentLevel();
    void sendQuery(int toLevel);

    void CreateGrid() override {}
    void UpdateActiveGrid() override {}
    bool CanSell() const override { return false; }
    void PutInStorage() override {}
    void Rotate() override {}
    void Cancel() override;
    void Commit() override;
    void End() override;
    // False while a level build runs.
    bool CanCommit() const override;

private:
    UserMapEstateBubbleComponent* UserBubble();
    EstateGroupBubble* GroupBubble();
    int ObjectId() const;
    bool IsBought(const EntityEstateLevel& level);
    std::shared_ptr<EntityEstateLevel> LevelOf(int levelId) const;
    // The at-once apply of a level not waiting for a timer; false when the base commit must not run.
    bool ApplyBought(int from, int to, bool build);

    UserMapLevelsComponent* _mapLevelsComponent = nullptr;
    std::shared_ptr<EntityEstateLevel> _wasLevel;
    MapObjectEstateBubbleComponent* _bubble = nullptr;
    UserMapViewedComponent* _viewedComponent = nullptr;
    bool _forceBuild = false;
};
