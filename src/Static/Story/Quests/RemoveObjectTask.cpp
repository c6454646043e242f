/*
 * Waits for a map object to disappear and then runs the child actions. Execute subscribes to map
 * object updates and checks once by itself; both ways lead to Check, which resolves removePromise,
 * and that promise releases the sequence. The subscription holds a raw pointer to the task, so
 * StopListening runs on completion, in Dispose and in the destructor.
 */
#include "Static/Story/Quests/RemoveObjectTask.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/ActionWithActions.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryTaskHelp.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"

namespace {

// The bus keys a listener by its owner; a task listens for itself.
EventController::EventDelegate<MapEvents::UserMapObjectUpdate> RemoveTaskListener(
    RemoveObjectTask* task, std::function<void(const MapEvents::UserMapObjectUpdate&)> callback)
{
    return EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(task, std::move(callback));
}

} // namespace

RemoveObjectTask::~RemoveObjectTask() { StopListening(); }

const ActionType& RemoveObjectTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> RemoveObjectTask::Execute()
{
    EventController::AddListener(RemoveTaskListener(this, [this](const MapEvents::UserMapObjectUpdate& e) {
        const MapBase* map = Game::Map();
        if (e.UserMapObject != nullptr && map != nullptr && e.UserMapObject->Id == ObjectId) {
            Check();
        }
    }));
    // Set before Check, because a promise resolved there leads to StopListening, which removes the
    // listener only when this flag is true.
    _listening = true;
    if (::MapObject* object = MapObject()) {
        object->AddMapComponent<MapObjectBuildPanelComponent>().ShowIcon("quest");
    }
    // The object may be gone before the task starts, and then no later update need come for it.
    Check();
    return removePromise.Then([this] {
        StopListening();
        return ActionWithActions::RunSequence(Actions);
    });
}

void RemoveObjectTask::Check()
{
    const auto object = UserMapObject();
    // Updates can keep coming after the removal, so the pending test keeps the promise from being
    // resolved twice.
    if ((object == nullptr || object->IsRemoved) && removePromise.IsPending()) {
        removePromise.Resolve();
    }
}

void RemoveObjectTask::GetHelp()
{
    LocationTask::GetHelp();
    if (::MapObject* object = MapObject()) {
        StoryTaskHelp::ShowPathTo(*object);
    }
}

void RemoveObjectTask::StopListening()
{
    // At quit the event bus may be gone before the quests, its listeners with it.
    if (_listening && EventController::Instance() != nullptr) {
        // The owner alone identifies the listener, so an empty callback is enough here.
        EventController::RemoveListener(RemoveTaskListener(this, nullptr));
    }
    _listening = false;
}

void RemoveObjectTask::Dispose()
{
    if (::MapObject* object = MapObject()) {
        // Looks the panel up instead of adding it, so disposing a task that never ran creates
        // none.
        if (auto* panel = object->GetMapComponent<MapObjectBuildPanelComponent>()) {
            panel->RemoveIcon("quest");
        }
    }
    StopListening();
    LocationTask::Dispose();
}
