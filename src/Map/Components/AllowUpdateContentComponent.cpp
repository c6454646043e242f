/*
 * Gates the owner's content rebuild: switching the gate on rebuilds at once, switching it off only
 * records the state, and removal rebuilds on the next frame.
 */
#include "Map/Components/AllowUpdateContentComponent.h"

#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

void AllowUpdateContentComponent::SetAllow(bool allow)
{
    if (allow == _allow) {
        return;
    }
    _allow = allow;
    if (_allow && MapObject != nullptr) {
        MapObject->UpdateContent();
    }
}

void AllowUpdateContentComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    // A handle, because the object itself may be gone by then.
    engine::Handle<::MapObject> owner(MapObject);
    Utils::NextFrame().Then([owner] {
        if (::MapObject* object = owner.Get()) {
            object->UpdateContent();
        }
    });
}
