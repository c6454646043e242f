/*
 * Answers whether the map is free for an automatic tap and waits until it is, without any state of
 * its own. The checks look at the object's model, the map's components and the game's window
 * controller and return at once; the waits return promises for callers to chain. For the waits, a
 * missing window controller or deferreds component counts as not in the way.
 */
#include "Map/Components/StoryAutoTriggers.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/IRemoveObjectTask.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityStory.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/scene/Handle.h"

#include <string>

const EntityStory* StoryAutoTriggers::EntityOf(const MapObject& mapObject)
{
    const auto* story = dynamic_cast<const UserMapStoryObject*>(mapObject.UserMapObject.get());
    return story != nullptr ? story->StoryEntity() : nullptr;
}

bool StoryAutoTriggers::HasItemsOf(const MapObject& mapObject)
{
    const EntityStory* entity = EntityOf(mapObject);
    // An object that is not a story object, or asks for nothing, counts as having its items; with
    // no checks object to ask, the answer for a real list is no.
    if (entity == nullptr || entity->InItems().empty()) {
        return true;
    }
    return Game::Checks != nullptr && Game::Checks->EnoughItems(entity->InItems(), 1, mapObject.MapId(), false);
}

bool StoryAutoTriggers::IsTaskOpen(const MapObjectRemoveTaskComponent* removeTask)
{
    const IRemoveObjectTask* task = removeTask != nullptr ? removeTask->RemoveObjectTask.get() : nullptr;
    // A null component and a component without a task end up the same here: nothing holds the
    // object back.
    return task == nullptr || task->IsCompleted() || task->IsQuestAvailable();
}

UserQuestsLocation* StoryAutoTriggers::QuestsOf(const MapObjectRemoveTaskComponent* removeTask)
{
    const IRemoveObjectTask* task = removeTask != nullptr ? removeTask->RemoveObjectTask.get() : nullptr;
    return task != nullptr ? task->Quests() : nullptr;
}

bool StoryAutoTriggers::IsCutScene(const MapBase* map)
{
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr && (deferreds->IsCutScene() || deferreds->IsBalloon());
}

// The same test as WhenAllClosed's, so that a wait never resolves while this still sees a window.
bool StoryAutoTriggers::IsWindowOpen()
{
    const WindowsController* windows = Game::Windows();
    return windows != nullptr && windows->CurrentScreen.Value();
}

engine::Promise<void> StoryAutoTriggers::WhenWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

engine::Promise<void> StoryAutoTriggers::WhenMapFree(MapBase* map)
{
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    const engine::Promise<void> cutScene = deferreds != nullptr ? deferreds->WaitCutSceneEndPromise() : engine::Promise<void>::Resolved();
    const engine::Promise<void> balloon = deferreds != nullptr ? deferreds->WaitBalloonOutPromise() : engine::Promise<void>::Resolved();
    // Finding nothing pending at this moment is the only way out with success; the wait below
    // leads back here for a fresh look.
    if (!cutScene.IsPending() && !balloon.IsPending() && !IsWindowOpen()) {
        return engine::Promise<void>::Resolved();
    }
    // Each may start again while another ends: look at all three once more.
    engine::Handle<MapBase> alive(map);
    return engine::Promise<void>::All({cutScene, balloon, WhenWindowsClosed()}).Then([alive] {
        // The map may go while the promises are pending, so only a handle to it is kept; the
        // rejection carries no error, which LogFailure passes over in silence.
        MapBase* current = alive.Get();
        return current != nullptr ? WhenMapFree(current) : engine::Promise<void>::Rejected();
    });
}

void StoryAutoTriggers::LogFailure(const char* what, const std::exception_ptr& error)
{
    if (error) {
        GameLogger::warning(std::string(what) + " failed: " + engine::DescribeException(error));
    }
}

engine::Promise<void> StoryAutoTriggers::MoveCameraTo(MapObject& mapObject)
{
    MapBase* map = mapObject.Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(&mapObject, {}, CAMERA_SECONDS) : engine::Promise<void>::Resolved();
}
