#include "Estate/EstateGroupBubble.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectColorComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapTouchController.h"
#include "User/Estate/UserEstateSkinComponent.h"

MapObject* EstateGroupBubble::BubbleObject() const { return _map.GetById(BubbleId); }

MapObjectEstateBubbleComponent* EstateGroupBubble::Bubble() const
{
    MapObject* object = BubbleObject();
    return object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
}

void EstateGroupBubble::ForEachSkin(const std::function<void(MapEstateSkinComponent&)>& action, bool animatedOnly) const
{
    for (MapObject* object : _map.MapObjects()) {
        auto* skin = object->GetMapComponent<MapEstateSkinComponent>();
        const UserEstateSkinComponent* model = skin != nullptr ? skin->UserSkin() : nullptr;
        if (model == nullptr || model->GroupBubbleId() != BubbleId || (animatedOnly && !object->AnimationController.IsAlive())) {
            continue;
        }
        action(*skin);
    }
}

void EstateGroupBubble::SetLock(bool isLocked)
{
    ForEachSkin(
        [isLocked](MapEstateSkinComponent& skin) {
            skin.MapObject->AddMapComponent<MapObjectColorComponent>().SetColor(skin.GetColor(isLocked));
        },
        true);
}

void EstateGroupBubble::ZoomAndMove(bool animated) const
{
    MapObject* object = BubbleObject();
    IsoViewPort* viewPort = _map.ViewPort.Get();
    if (object == nullptr || viewPort == nullptr) {
        return;
    }
    viewPort->ZoomAndMoveTo(object, {}, animated ? MapTouchController::TIME_TO_MOVE_AND_ZOOM : 0.0f)
        .Catch([](const std::exception_ptr&) {});
}

void EstateGroupBubble::SetIsBlinking(bool blinking)
{
    if (blinking == _isBlinking) {
        return;
    }
    _isBlinking = blinking;
    ForEachSkin(
        [blinking](MapEstateSkinComponent& skin) {
            if (blinking) {
                skin.StartBlinkingLight();
            } else {
                skin.StopBlinkingLight();
            }
        },
        false);
}

void EstateGroupBubble::SetLevelTo(int level) const
{
    ForEachSkin([level](MapEstateSkinComponent& skin) { skin.SetContentToLevel(level); }, false);
}

engine::Promise<void> EstateGroupBubble::ChangeLevelTo(int, int toLevel) const
{
    SetLevelTo(toLevel);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> EstateGroupBubble::BuildLevelFromTo(int, int toLevel) const
{
    SetLevelTo(toLevel);
    return engine::Promise<void>::Resolved();
}
