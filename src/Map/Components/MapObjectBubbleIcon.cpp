/*
 * Spawns an icon bubble over a map object, sets its scale and jump, and turns a tap on it into a
 * simulated touch on the object through the map's touch controller.
 */
#include "Map/Components/MapObjectBubbleIcon.h"

#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/UiPanelCloserWhenOutsideClickComponent.h"
#include "UI/Floating/ScaleComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

BubbleIcon* MapObjectBubbleIcon::Spawn(::MapObject& owner)
{
    auto* bubble = dynamic_cast<BubbleIcon*>(
        MapObjectPanels::Instance().SpawnConcretePanel(owner, ConcretePanelType::BubbleIcon, HEIGHT));
    if (bubble == nullptr) {
        return nullptr;
    }
    // The bubble stays until its object goes, whatever is tapped around it.
    if (auto* closer = bubble->GetComponent<UiPanelCloserWhenOutsideClickComponent>()) {
        closer->SetEnabled(false);
    }
    engine::GameObject& node = bubble->GetGameObject();
    // A fresh scale part takes the bubble's own small scale as its start.
    if (auto* scale = node.GetComponent<ScaleComponent>()) {
        engine::Object::DestroyImmediate(scale);
    }
    // Set between removing the old scale part and adding the new one, which must find this scale
    // already in place.
    node.GetTransform().SetLocalScale({SCALE, SCALE, SCALE});
    node.AddComponent<ScaleComponent>();
    bubble->SetJumpingAnimation(JUMP_HALF_TIME, JUMP_HEIGHT);
    // The callback can outlive the object, so it holds a handle and not the reference; a tap does
    // nothing once the object, its map or the touch controller is gone.
    engine::Handle<::MapObject> object(&owner);
    bubble->SetCallbackAction([object] {
        ::MapObject* tapped = object.Get();
        MapBase* map = tapped != nullptr ? tapped->Container() : nullptr;
        if (map != nullptr && map->TouchController) {
            map->TouchController->SimulateTouch(tapped);
        }
    });
    return bubble;
}
