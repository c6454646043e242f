/*
 * Listens for map object updates between Create and Destroy and keeps the latest one that reports
 * a removal.
 */
#include "Map/Components/MapLastRemovedComponent.h"

#include "Events/EventController.h"
#include "User/Map/UserMapObject.h"

void MapLastRemovedComponent::Create()
{
    MapAbstractComponent::Create();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapLastRemovedComponent::OnUserMapObjectUpdated));
    }
}

void MapLastRemovedComponent::Destroy()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapLastRemovedComponent::OnUserMapObjectUpdated));
    }
    MapAbstractComponent::Destroy();
}

void MapLastRemovedComponent::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event)
{
    // An update without an object, or with one still standing, leaves the earlier removal in
    // place; a later removal replaces it.
    if (event.UserMapObject && event.UserMapObject->IsRemoved) {
        LastRemovedObject = event.UserMapObject;
    }
}
