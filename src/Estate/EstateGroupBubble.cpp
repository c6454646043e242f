#include "Estate/EstateGroupBubble.h"

#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectColorComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Estate/UserEstateSkinComponent.h"

void EstateGroupBubble::SetLock(bool isLocked)
{
    for (MapObject* object : _map.MapObjects()) {
        const auto* skin = object->GetMapComponent<MapEstateSkinComponent>();
        const UserEstateSkinComponent* model = skin != nullptr ? skin->UserSkin() : nullptr;
        if (model == nullptr || model->GroupBubbleId() != BubbleId || !object->AnimationController.IsAlive()) {
            continue;
        }
        object->AddMapComponent<MapObjectColorComponent>().SetColor(skin->GetColor(isLocked));
    }
}
