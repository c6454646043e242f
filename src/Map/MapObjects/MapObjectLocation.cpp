#include "Map/MapObjects/MapObjectLocation.h"

#include "User/Map/UserMapObject.h"

#include "engine/scene/Handle.h"

void MapObjectLocation::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    _isShowedSubscribe.Dispose();
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    engine::ReactiveProperty<bool>* showed = UserMapObject != nullptr ? UserMapObject->ShowedValue() : nullptr;
    if (showed == nullptr) {
        return;
    }
    engine::Handle<MapObjectLocation> self(this);
    _isShowedSubscribe = showed->Subscribe([self](bool value) {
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
