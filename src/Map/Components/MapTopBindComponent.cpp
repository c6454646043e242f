/*
 * Gives story objects with a TopClip a second map object and ties the two together in _topObjects,
 * keyed by the address of the story record. Create fills the map before it starts listening; a
 * removal event then looks up the record, detaches the clip and drops the entry.
 */
#include "Map/Components/MapTopBindComponent.h"

#include "Events/EventController.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapStoryObject.h"

#include <climits>

void MapTopBindComponent::Create()
{
    MapAbstractComponent::Create();
    FillObjects();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapTopBindComponent::OnUserMapObjectUpdated));
    }
}

void MapTopBindComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    // The controller may already be gone when the map closes. The delegate names the same object
    // and method as in Create, so that the listener can be matched.
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(this, &MapTopBindComponent::OnUserMapObjectUpdated));
    }
}

void MapTopBindComponent::FillObjects()
{
    const auto* island = dynamic_cast<const MapIsland*>(Map);
    if (island == nullptr) {
        return;
    }
    for (MapObjectStory* story : island->StoryObjects()) {
        const EntityStory* entity = story->StoryEntity();
        if (entity != nullptr && !entity->TopClip.empty()) {
            CreateTopObject(*story);
        }
    }
}

void MapTopBindComponent::CreateTopObject(MapObjectStory& mapObjectStory)
{
    const std::shared_ptr<::UserMapObject>& record = mapObjectStory.UserMapObject;
    const EntityStory* entity = mapObjectStory.StoryEntity();
    // The lookup makes a repeated FillObjects harmless: a record that has its clip gets no second
    // one.
    if (record == nullptr || entity == nullptr || _topObjects.contains(record.get())) {
        return;
    }
    auto& top = Map->CreateIsoObject<MapObject>({1, 1});
    Map->AddChild(top);
    auto model = std::make_shared<::UserMapObject>(INT_MAX, Entity::GetFake(entity->TopClip), &Map->UserMap());
    top.UpdateByUserMapObject(std::move(model), true, true);
    top.SetIsRepresentInMatrix(false);
    // This key differs from the road search's "static", so the clip is not taken for a static
    // obstacle.
    top.AddMapComponent<MapObjectLockKeysComponent>().AddKey(TOP_CLIP_LOCK_KEY);
    top.SetPosition({record->Position().x, record->Position().y}, true, true);
    top.SetSortingOrder(TOP_SORTING_ORDER);
    // Holding the record keeps its address from being reused while it serves as the key. The clip
    // is held by a handle only.
    _topObjects[record.get()] = {record, &top};
}

void MapTopBindComponent::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event)
{
    const std::shared_ptr<::UserMapObject>& record = event.UserMapObject;
    // Other updates arrive here too; only a story record now marked removed goes on.
    if (record == nullptr || !record->IsRemoved || dynamic_cast<const UserMapStoryObject*>(record.get()) == nullptr) {
        return;
    }
    const auto found = _topObjects.find(record.get());
    if (found == _topObjects.end()) {
        return;
    }
    // The clip may have gone already or have no container; the entry is erased even then, which
    // releases the record.
    if (MapObject* top = found->second.second.Get(); top != nullptr && top->Container() != nullptr) {
        top->Container()->RemoveChild(*top);
    }
    _topObjects.erase(found);
}

MapObject* MapTopBindComponent::TopObjectOf(const ::UserMapObject& record) const
{
    const auto found = _topObjects.find(&record);
    return found != _topObjects.end() ? found->second.second.Get() : nullptr;
}
