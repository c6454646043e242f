/*
 * Keeps the tint in _color and pushes it to the owner's animation controller. A colour set while
 * there is no controller is only stored, and UpdateColor applies it once the content is there.
 */
#include "Map/Components/MapObjectColorComponent.h"

#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

void MapObjectColorComponent::SetColor(engine::Color color)
{
    if (color == _color) {
        return;
    }
    _color = color;
    UpdateColor();
}

void MapObjectColorComponent::UpdateColor()
{
    if (AbstractAnimationController* controller = MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr) {
        controller->SetColor(_color);
    }
}

void MapObjectColorComponent::Destroy()
{
    // Done before the base class's Destroy, while the owner is still used to reach the controller.
    if (AbstractAnimationController* controller = MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr) {
        controller->SetColor(engine::Color::White());
    }
    MapObjectAbstractComponent::Destroy();
}
