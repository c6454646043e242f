/*
 * Finds a clip's picture and buy button by node name and tells where a bought decoration's flight
 * begins.
 */
#include "UI/Screens/Story/StoryCompleteWithDecorItemClipView.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

StoryCompleteWithDecorItemClipView& StoryCompleteWithDecorItemClipView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<StoryCompleteWithDecorItemClipView>();
    // A template without this node leaves the handle empty, and DropPoint then falls back to the
    // clip's own position.
    if (engine::GameObject* icon = WindowLayout::Node(root, "EntityIcon")) {
        view.EntityIcon = &engine::RectTransform::Ensure(*icon);
    }
    view.Btn = WindowLayout::IconButtonAt(root, "Btn");
    return view;
}

engine::Vector3 StoryCompleteWithDecorItemClipView::DropPoint() const
{
    const engine::RectTransform* icon = EntityIcon.Get();
    const engine::Vector3 world = icon != nullptr ? icon->Position() : GetTransform().Position();
    return {world.x, world.y, 0};
}
