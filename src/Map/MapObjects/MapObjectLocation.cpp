/*
 * Ties the object's visibility to its model: each model update drops the old subscription and
 * makes a new one on the model just stored.
 */
#include "Map/MapObjects/MapObjectLocation.h"

#include "User/Map/UserMapLocationObject.h"

#include "engine/scene/Handle.h"

void MapObjectLocation::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // Dropped before the model changes, so the former model can no longer show or hide this
    // object.
    _isShowedSubscribe.Dispose();
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // Read from the field, as the parameter was moved into the base call. A model of another type
    // gets no subscription.
    auto* location = dynamic_cast<UserMapLocationObject*>(UserMapObject.get());
    if (location == nullptr) {
        return;
    }
    engine::Handle<MapObjectLocation> self(this);
    _isShowedSubscribe = location->IsShowed.Subscribe([self](bool value) {
        if (MapObjectLocation* object = self.Get()) {
            object->SetIsShowed(value);
        }
    });
}

void MapObjectLocation::OnDestroy()
{
    _isShowedSubscribe.Dispose();
    MapObject::OnDestroy();
}
