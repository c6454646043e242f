/*
 * Loads the arrow through the map's asset manager, hangs it on the object with a collider and
 * destroys it along with the component. Without a map no arrow is requested.
 */
#include "Map/Components/MapObjectNoContentContentComponent.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

void MapObjectNoContentContentComponent::Create()
{
    MapObjectAbstractComponent::Create();
    MapBase* map = Map();
    if (map == nullptr) {
        return;
    }
    engine::Handle<::MapObject> owner(MapObject);
    std::weak_ptr<const bool> alive = _alive.Token();
    MapObjectNoContentContentComponent* self = this;
    map->AssetManagerLocal.Create(ARROW).Then([owner, alive, self](const engine::Handle<engine::GameObject>& arrow) {
        if (!arrow) {
            return;
        }
        // The token is tested first because self may already dangle; an arrow that comes too late
        // has no owner and is destroyed here.
        if (alive.expired() || self->IsDestroyed() || !owner) {
            engine::Object::Destroy(arrow.Get());
            return;
        }
        self->OnArrowArrived(*arrow.Get());
    });
}

void MapObjectNoContentContentComponent::Destroy()
{
    MapObjectAbstractComponent::Destroy();
    // Empty while the arrow is still loading; the load callback deals with that case.
    if (engine::GameObject* arrow = _arrow.Get()) {
        engine::Object::Destroy(arrow);
    }
}

void MapObjectNoContentContentComponent::OnArrowArrived(engine::GameObject& arrow)
{
    _arrow = &arrow;
    arrow.SetParent(&MapObject->GetGameObject(), false);
    arrow.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    arrow.AddComponent<engine::BoxCollider2D>();
}
