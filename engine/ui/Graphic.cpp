/*
 * Ties a graphic to its rectangle and the layout: enabling, disabling or changed content marks the
 * layout for rebuild, while hits and drawing default to the whole rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const
{
    return RectTransform::Ensure(GetGameObject());
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const
{
    return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
}

Rect Graphic::DrawnLocalRect() const
{
    return GetRectTransform().LocalRect();
}

// A graphic that appears can change the sizes its layout asks for.
void Graphic::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::MarkLayoutDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

} // namespace engine
