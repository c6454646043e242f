/*
 * Resizes the target when asked, and from Update once the own size differs from the one last
 * validated.
 */
#include "UI/Utils/ContentSizeScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ContentSizeScaler::Validate(engine::RectTransform* t)
{
    target = t;
    Validate();
}

void ContentSizeScaler::Validate()
{
    if (!target) {
        return;
    }
    // With both anchors at one point, the size delta set below is the target's full size.
    target->SetAnchors(center, center);
    target->SetPivot(center);
    const engine::Vector2 own = OwnRect().Size();
    _validatedSize = own;
    const engine::Vector2 size = target->Size();
    if (size.x == 0 || size.y == 0) {
        return;
    }
    // For an own size of 200 by 100 and aspect 1, 200 < 100 is false, so the height limits and the
    // target becomes 100 by 100.
    const float aspect = size.x / size.y;
    target->SetSizeDelta(own.x < own.y * aspect ? engine::Vector2{own.x, own.x / aspect}
                                                : engine::Vector2{own.y * aspect, own.y});
}

void ContentSizeScaler::Update()
{
    if (target && OwnRect().Size() != _validatedSize) {
        Validate();
    }
}

engine::RectTransform& ContentSizeScaler::OwnRect()
{
    if (!rect) {
        rect = &engine::RectTransform::Ensure(GetGameObject());
    }
    return *rect;
}
