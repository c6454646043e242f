#include "UI/Floating/FloatingCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void FloatingCanvas::SetParent(engine::GameObject* parent)
{
    if (parent == nullptr) {
        return;
    }
    GetGameObject().SetParent(parent);
    GetTransform().SetLocalPosition({});
}
