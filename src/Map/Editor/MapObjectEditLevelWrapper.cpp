/*
 * Previews an estate building's levels and applies the chosen one. The edit keeps two levels: the
 * one the building had and CurrentLevel, which the preview calls change. Commit compares them and,
 * when they differ, ApplyBought charges for a level not yet bought, then starts a timer, switches
 * at once or plays the build animation. UpdateWasState makes the two equal again from the model,
 * so the same change is not applied or reverted twice. The animation chain can outlast the wrapper
 * and works from a map handle and an id.
 */
#include "Map/Editor/MapObjectEditLevelWrapper.h"

#include "Core/GameTime.h"
#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "engine/scene/Handle.h"

namespace {

int CurrentMapId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : 0;
}

UserMapEstateEventsComponent* CurrentEstateEvents()
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr;
}

// Without a deferreds component nothing holds the build back.
engine::Promise<void> BuildSkinUnlocked()
{
    const MapBase* map = Game::Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr ? deferreds->WaitUnlockBuildSkinPromise() : engine::Promise<void>::Resolved();
}

// The editor's map while it is still the one shown; null once it has gone or another map shows.
MapBase* LevelEditMapStillShown(const engine::Handle<MapBase>& map)
{
    // The handle covers a destroyed map; the comparison covers one that is still alive but no
    // longer current.
    MapBase* shown = map.Get();
    return shown != nullptr && shown == Game::Map() ? shown : nullptr;
}

// The bubble component on the editor's map; null once that map or object has gone.
MapObjectEstateBubbleComponent* ShownBubble(const engine::Handle<MapBase>& map, int bubbleId)
{
    MapBase* shown = LevelEditMapStillShown(map);
    MapObject* object = shown != nullptr ? shown->GetById(bubbleId) : nullptr;
    return object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
}

} // namespace

MapObjectEditLevelWrapper::MapObjectEditLevelWrapper(::MapObject& mapObject) : MapObjectEditorWrapper(mapObject)
{
    // Begin opens the edit first; the level pair is then read from the model, so the edit starts
    // with nothing changed. The blinking set here lasts until End.
    Begin();
    UpdateWasState();
    if (EstateGroupBubble* group = GroupBubble()) {
        group->ZoomAndMove(CHOOSE_ZOOM_SECONDS);
        group->SetIsBlinking(true);
    }
}

UserMapLevelsComponent* MapObjectEditLevelWrapper::MapLevelsComponent()
{
    // Looked up on first use and then kept. A failed lookup is not remembered, so a later call
    // tries again.
    if (_mapLevelsComponent == nullptr && MapObject && MapObject->UserMapObject != nullptr && MapObject->UserMapObject->UserMap != nullptr) {
        _mapLevelsComponent = MapObject->UserMapObject->UserMap->GetUserMapComponent<UserMapLevelsComponent>();
    }
    return _mapLevelsComponent;
}

::MapObjectEstate* MapObjectEditLevelWrapper::MapObjectEstate() const { return dynamic_cast<::MapObjectEstate*>(MapObject.Get()); }

MapObjectEstateBubbleComponent* MapObjectEditLevelWrapper::Bubble()
{
    if (_bubble == nullptr && MapObject) {
        _bubble = MapObject->GetMapComponent<MapObjectEstateBubbleComponent>();
    }
    return _bubble;
}

UserMapViewedComponent* MapObjectEditLevelWrapper::ViewedComponent()
{
    if (_viewedComponent == nullptr && MapObject && MapObject->UserMapObject != nullptr && MapObject->UserMapObject->UserMap != nullptr) {
        _viewedComponent = MapObject->UserMapObject->UserMap->GetUserMapComponent<UserMapViewedComponent>();
    }
    return _viewedComponent;
}

UserMapEstateBubbleComponent* MapObjectEditLevelWrapper::UserBubble()
{
    MapObjectEstateBubbleComponent* bubble = Bubble();
    return bubble != nullptr ? bubble->UserBubble() : nullptr;
}

EstateGroupBubble* MapObjectEditLevelWrapper::GroupBubble()
{
    MapObjectEstateBubbleComponent* bubble = Bubble();
    return bubble != nullptr ? bubble->GroupBubble() : nullptr;
}

// Zero stands for an object without a user object, or one that has gone.
int MapObjectEditLevelWrapper::ObjectId() const { return MapObject && MapObject->UserMapObject != nullptr ? MapObject->UserMapObject->Id : 0; }

std::shared_ptr<WaitLevelTask> MapObjectEditLevelWrapper::ActiveTask()
{
    UserMapEstateBubbleComponent* bubble = UserBubble();
    return bubble != nullptr ? bubble->GetActiveTask() : nullptr;
}

std::vector<std::shared_ptr<EntityEstateLevel>> MapObjectEditLevelWrapper::Levels()
{
    UserMapEstateBubbleComponent* bubble = UserBubble();
    return bubble != nullptr ? bubble->GetAvailableEstateLevels() : std::vector<std::shared_ptr<EntityEstateLevel>>{};
}

std::vector<ItemCount> MapObjectEditLevelWrapper::InItems()
{
    // A task with an empty list does not count, and the chosen level's own items are used; with
    // neither, the list is empty, which means nothing to pay.
    if (const auto task = ActiveTask(); task != nullptr && !task->Items.empty()) {
        return task->Items;
    }
    return CurrentLevel != nullptr && CurrentLevel->InItems ? *CurrentLevel->InItems : std::vector<ItemCount>{};
}

std::shared_ptr<EntityEstateLevel> MapObjectEditLevelWrapper::LevelOf(int levelId) const
{
    const auto* entity = MapObject && MapObject->UserMapObject != nullptr
        ? dynamic_cast<const EntityEstate*>(MapObject->UserMapObject->Entity.get())
        : nullptr;
    if (entity == nullptr) {
        return nullptr;
    }
    const auto found = entity->Levels.find(levelId);
    return found != entity->Levels.end() ? found->second : nullptr;
}

void MapObjectEditLevelWrapper::SetLevelFromTo(int fromLevel, int toLevel)
{
    // Moves the baseline as well as the choice: Commit then applies the step from this level, and
    // Cancel shows this one again.
    _wasLevel = LevelOf(fromLevel);
    SetLevelTo(toLevel);
}

void MapObjectEditLevelWrapper::SetLevelTo(int toLevel)
{
    // An unknown id leaves no chosen level, and Commit then applies no level change.
    CurrentLevel = LevelOf(toLevel);
    if (EstateGroupBubble* group = GroupBubble()) {
        group->SetLevelTo(toLevel);
    }
}

engine::Promise<void> MapObjectEditLevelWrapper::ChangeLevelTo(int toLevel)
{
    // Taken before CurrentLevel is replaced, because the animation needs the level it starts from;
    // 0 is passed when there was none.
    const int from = CurrentLevel != nullptr ? CurrentLevel->Id : 0;
    CurrentLevel = LevelOf(toLevel);
    EstateGroupBubble* group = GroupBubble();
    if (group == nullptr || CurrentLevel == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The animation's target is what PreShowLevel gives for the new level, not the requested id
    // itself.
    return group->ChangeLevelTo(from, CurrentLevel->PreShowLevel());
}

void MapObjectEditLevelWrapper::UpdateWasState()
{
    UserMapEstateBubbleComponent* bubble = UserBubble();
    // Both pointers come from one read. Changes are detected by comparing these pointers, not the
    // levels' contents, so sharing one object is what marks the edit as unchanged.
    _wasLevel = CurrentLevel = bubble != nullptr ? bubble->GetEstateLevel() : nullptr;
}

bool MapObjectEditLevelWrapper::IsBought(const EntityEstateLevel& level)
{
    UserMapLevelsComponent* levels = MapLevelsComponent();
    return levels != nullptr && levels->IsBoughtLevel(ObjectId(), level.Id);
}

bool MapObjectEditLevelWrapper::NeedBuild()
{
    if (_forceBuild) {
        return true;
    }
    // The effect flag is read from the level being left, not the chosen one. Going from 2 to 3
    // builds when level 2 has the flag and 3 is not bought; going back to a bought 1 does not.
    return _wasLevel != nullptr && _wasLevel->NeedWowEffect && CurrentLevel != nullptr && !IsBought(*CurrentLevel);
}

bool MapObjectEditLevelWrapper::CanApplyCurrentLevel()
{
    // A bought level is accepted before any items are counted, so switching back to it needs no
    // stock.
    if (CurrentLevel != nullptr && IsBought(*CurrentLevel)) {
        return true;
    }
    return Game::Checks != nullptr && Game::Checks->EnoughItems(InItems(), 1, CurrentMapId(), true, false);
}

bool MapObjectEditLevelWrapper::CanCommit() const
{
    // The checks find their components on first use, as the skin selector's reads do.
    auto& self = const_cast<MapObjectEditLevelWrapper&>(*this);
    const UserMapEstateBubbleComponent* bubble = self.UserBubble();
    // A running build refuses first, even for a level already bought. Without a bubble this test
    // is skipped and the items decide.
    if (bubble != nullptr && bubble->IsBuilding()) {
        return false;
    }
    return self.CanApplyCurrentLevel();
}

void MapObjectEditLevelWrapper::sendQuery(int toLevel)
{
    UserMapLevelsComponent* levels = MapLevelsComponent();
    UserMapEstateBubbleComponent* bubble = UserBubble();
    if (levels != nullptr && bubble != nullptr && bubble->UserMapObject() != nullptr) {
        levels->SetLevel(toLevel, NeedQuery, *bubble->UserMapObject());
    }
}

void MapObjectEditLevelWrapper::Commit()
{
    if (!CanCommit()) {
        return;
    }
    // ApplyBought dereferences both levels, so the null tests must come before it. NeedBuild is
    // worked out here, before UpdateWasState inside the call replaces the level it reads. An
    // unchanged level skips all this and just closes the edit.
    if (_wasLevel != CurrentLevel && _wasLevel != nullptr && CurrentLevel != nullptr && !ApplyBought(_wasLevel->Id, CurrentLevel->Id, NeedBuild())) {
        return;
    }
    MapObjectEditorWrapper::Commit();
}

bool MapObjectEditLevelWrapper::ApplyBought(int from, int to, bool build)
{
    EstateGroupBubble* group = GroupBubble();
    UserMapEstateBubbleComponent* bubble = UserBubble();
    if (!IsBought(*CurrentLevel)) {
        // The duration belongs to the level being left. It is copied now because UpdateWasState
        // replaces _wasLevel further down.
        const int buildTime = _wasLevel->BuildTime;
        const ::UserMap* map = MapObject->UserMapObject != nullptr ? MapObject->UserMapObject->UserMap : nullptr;
        // Items are removed on estate areas alone; elsewhere the level is applied without a charge
        // here.
        if (map != nullptr && map->Area().IsEstate() && Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->RemoveItems(InItems(), CurrentMapId());
        }
        if (buildTime > 0) {
            if (UserMapLevelsComponent* levels = MapLevelsComponent()) {
                // If the level left is 2 with a build time of 300, the timer ends at now plus 300
                // and is stored with level 2, while the query below names the target.
                levels->SetTimer(ObjectId(), GameTime::Now() + buildTime, from);
            }
            if (group != nullptr) {
                // The preview was showing the target; while the timer runs the building must look
                // as it did.
                group->SetLevelTo(from);
            }
            sendQuery(to);
            // Drops the chosen level in favour of the model's, so a later Cancel finds no
            // difference to undo.
            UpdateWasState();
            // The building stays in edit mode until the selector closes.
            return false;
        }
    }
    // Reached by a bought level, whatever its build time, and by a new one whose build time is not
    // positive.
    sendQuery(to);
    if (bubble != nullptr) {
        // The model must hold the new level before UpdateWasState reads it back, or the edit would
        // still count as changed.
        bubble->SetEstateLevelById(to);
    }
    UpdateWasState();
    if (!build) {
        if (group != nullptr) {
            group->SetLevelTo(to);
        }
        if (UserMapEstateEventsComponent* events = CurrentEstateEvents(); events != nullptr && bubble != nullptr) {
            events->EstateLevelUpdateEnd(*bubble);
        }
        // True lets Commit go on to the base commit, which ends the edit.
        return true;
    }
    if (group != nullptr) {
        // Goes back to the old look so that the animation, which may have to wait, starts from it.
        group->SetLevelTo(from);
    }
    // The map may change while the chain waits: each step finds the bubble again, on this map only.
    const engine::Handle<MapBase> map(MapObject->Container());
    const int bubbleId = ObjectId();
    // Returning true below ends the edit while this chain may still be pending, so its steps
    // capture values and not the wrapper.
    BuildSkinUnlocked()
        .Then([map, bubbleId, from, to] {
            MapObjectEstateBubbleComponent* shown = ShownBubble(map, bubbleId);
            EstateGroupBubble* building = shown != nullptr ? shown->GroupBubble() : nullptr;
            // With the building gone there is nothing to animate, but the resolved promise still
            // leads to the next step, which checks again for itself.
            return building != nullptr ? building->BuildLevelFromTo(from, to) : engine::Promise<void>::Resolved();
        })
        .Then([map, bubbleId] {
            MapObjectEstateBubbleComponent* shown = ShownBubble(map, bubbleId);
            UserMapEstateBubbleComponent* model = shown != nullptr ? shown->UserBubble() : nullptr;
            // A model found here means the editor's map is the current one, so the events
            // component, taken from the current map, belongs to the same map.
            if (UserMapEstateEventsComponent* events = CurrentEstateEvents(); events != nullptr && model != nullptr) {
                events->EstateLevelUpdateEnd(*model);
            }
        })
        .Catch([](const std::exception_ptr&) {});
    return true;
}

void MapObjectEditLevelWrapper::Cancel()
{
    // Only the preview needs undoing, since choosing a level does not write it to the model.
    if (_wasLevel != CurrentLevel && _wasLevel != nullptr) {
        SetLevelTo(_wasLevel->Id);
    }
    End();
}

void MapObjectEditLevelWrapper::End()
{
    // Switched off on commit and cancel alike, as both end here.
    if (EstateGroupBubble* group = GroupBubble()) {
        group->SetIsBlinking(false);
    }
    MapObjectEditorWrapper::End();
}
