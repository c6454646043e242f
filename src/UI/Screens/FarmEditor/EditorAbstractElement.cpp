/*
 * Lays elements out in a chain by passing one running position through them: an active element
 * takes it and advances it, an inactive one leaves it alone.
 */
#include "UI/Screens/FarmEditor/EditorAbstractElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void EditorAbstractElement::Awake()
{
    if (!endPoint) {
        endPoint = GetGameObject().Find("endPoint");
    }
}

engine::Vector3 EditorAbstractElement::EndPosition() const
{
    return endPoint ? endPoint->GetTransform().LocalPosition() : engine::Vector3{};
}

void EditorAbstractElement::DrawAsActive(engine::Vector3& localPosition)
{
    GetGameObject().SetActive(true);
    GetGameObject().GetTransform().SetLocalPosition(localPosition);
    // Advanced only after placing: at (2, 0, 0) with its end at (3, 1, 0), the next element starts
    // at (5, 1, 0).
    localPosition += EndPosition();
}

void EditorAbstractElement::DrawAsInactive(engine::Vector3&) { GetGameObject().SetActive(false); }
