/*
 * Shows or hides a mark with its toggle, and can build that mark as a child node in code.
 */
#include "UI/ControlElements/ToggleSpriteSwapHide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ToggleSpriteSwapHide& ToggleSpriteSwapHide::MakeOn(engine::GameObject& node, float size, engine::Color color)
{
    engine::GameObject& mark = engine::GameObject::Create("on", &node);
    engine::RectTransform::Ensure(mark).SetSizeDelta({size, size});
    auto& picture = mark.AddComponent<engine::Image>();
    picture.SetColor(color);
    // The mark lies over the toggle's node, so it must not take the pointer events meant for it.
    picture.SetRaycastTarget(false);
    auto& look = node.AddComponent<ToggleSpriteSwapHide>();
    look.dot = &picture;
    return look;
}

void ToggleSpriteSwapHide::Apply(bool isOn)
{
    if (dot) {
        dot->GetGameObject().SetActive(isOn);
    }
}
