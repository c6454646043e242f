/*
 * Builds the worker on a fake entity with id -1 and passes a tap on to AfterClick once the base
 * has handled it.
 */
#include "Map/MapObjects/Worker1.h"

#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>

void Worker1::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    GetGameObject().SetName("Worker1");
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(), &map->UserMap());
    }
    CreateContent(ASSET);
    // The content may load after the worker is gone, so the callback goes through a handle.
    engine::Handle<Worker1> self(this);
    LoadContentPromise.Then([self] {
        if (Worker1* worker = self.Get()) {
            worker->SetIsRepresentInMatrix(false);
        }
    });
}

void Worker1::OnClick()
{
    MapObject::OnClick();
    AfterClick.Invoke();
}
