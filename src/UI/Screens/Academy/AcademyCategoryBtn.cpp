/*
 * Swaps a button's two icons, animates its size and keeps one button of a group active:
 * ActivateBtn calls Deactivate on the others in its list. Both directions work from the size read
 * in Awake, and both kill the two tweens before starting one, so that two never pull at the size
 * together.
 */
#include "UI/Screens/Academy/AcademyCategoryBtn.h"

#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void AcademyCategoryBtn::Awake()
{
    engine::GameObject& root = GetGameObject();
    _rect = &engine::RectTransform::Ensure(root);
    // Kept as the fixed base, so growth does not add up: a width of 100 goes to 125 on every
    // activation.
    sizeOrigin = _rect->SizeDelta();
    sizeExpandDelta = {25, 0};
    activeIcon = WindowLayout::Node(root, "activeIcon");
    notAciveIcon = WindowLayout::Node(root, "notAciveIcon");
}

engine::Tween AcademyCategoryBtn::SizeTo(engine::Vector2 size)
{
    engine::Handle<engine::RectTransform> rect = _rect;
    engine::Tween tween = engine::Tween::To([rect] { return rect ? rect->SizeDelta() : engine::Vector2{}; },
        [rect](engine::Vector2 value) {
            if (rect) {
                rect->SetSizeDelta(value);
            }
        },
        size, animationTime);
    tween.SetLink(GetGameObject().LifeToken());
    return tween;
}

void AcademyCategoryBtn::ActivateBtn()
{
    WindowLayout::SetActive(activeIcon.Get(), true);
    WindowLayout::SetActive(notAciveIcon.Get(), false);
    shrink.Kill();
    expand.Kill();
    expand = SizeTo({sizeOrigin.x + sizeExpandDelta.x, sizeOrigin.y + sizeExpandDelta.y});
    for (const auto& other : BtnsToDeacivate) {
        // The list may hold this button too; without the test it would shrink again at once.
        if (other && other.Get() != this) {
            other->Deactivate();
        }
    }
}

void AcademyCategoryBtn::Deactivate()
{
    WindowLayout::SetActive(activeIcon.Get(), false);
    WindowLayout::SetActive(notAciveIcon.Get(), true);
    expand.Kill();
    shrink.Kill();
    shrink = SizeTo(sizeOrigin);
}

bool AcademyCategoryBtn::IsActive() const { return activeIcon && activeIcon->ActiveSelf(); }

void AcademyCategoryBtn::OnDestroy()
{
    expand.Kill();
    shrink.Kill();
}
