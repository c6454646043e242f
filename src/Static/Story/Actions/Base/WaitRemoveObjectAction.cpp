/*
 * Listens to map object updates and resolves its promise once the object is gone or flagged as
 * removed. Execute starts listening and then checks the present state. Dispose and the destructor
 * both stop listening, and _listening makes the second call do nothing.
 */
#include "Static/Story/Actions/Base/WaitRemoveObjectAction.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Utils.h"

#include <functional>
#include <utility>

const ActionType& WaitRemoveObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

namespace {

// The bus keys a listener by its owner; the action listens for itself.
EventController::EventDelegate<MapEvents::UserMapObjectUpdate> CrushListener(
    WaitRemoveObjectAction* action, std::function<void(const MapEvents::UserMapObjectUpdate&)> callback)
{
    return EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(action, std::move(callback));
}

} // namespace

WaitRemoveObjectAction::~WaitRemoveObjectAction() { StopListening(); }

engine::Promise<void> WaitRemoveObjectAction::Execute()
{
    EventController::AddListener(CrushListener(this, [this](const MapEvents::UserMapObjectUpdate& e) {
        // The event also reports other objects; those are passed over.
        if (e.UserMapObject != nullptr && e.UserMapObject->Id == ObjectId) {
            Check();
        }
    }));
    _listening = true;
    // The object may be gone already, with no update left to come.
    Check();
    // This promise is not renewed, so once resolved it completes later runs at once.
    return _removed;
}

void WaitRemoveObjectAction::Check()
{
    const auto object = UserMapObject();
    if (object == nullptr || object->IsRemoved) {
        Utils::ResolveOnce(_removed);
    }
}

void WaitRemoveObjectAction::StopListening()
{
    if (_listening) {
        // The owner alone identifies the listener, so an empty callback is enough here.
        EventController::RemoveListener(CrushListener(this, nullptr));
        _listening = false;
    }
}

void WaitRemoveObjectAction::Dispose()
{
    StopListening();
    AbstractAction::Dispose();
}
