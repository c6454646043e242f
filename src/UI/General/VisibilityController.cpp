/*
 * Compares a target's rectangle with a scroll area and reports the result through the target's own
 * callbacks. Scroll events and FixedUpdate both lead to Check, which records the place it tested
 * so that a target at rest is not tested again on physics steps. The target is a plain pointer
 * that is not owned, so it must stay valid while it is set here.
 */
#include "UI/General/VisibilityController.h"

#include "UI/General/RendererExtensions.h"
#include "UI/General/VisibilityControlTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void VisibilityController::Init(VisibilityControlTarget* target, engine::ScrollRect* scrollRect)
{
    Target = target;
    myScroll = scrollRect;
    Inited = true;
    // Init records the place but does not call the target; the first report comes with a scroll or
    // a move.
    _checkedPlace = TargetPlace();
    _scrolled.Dispose();
    if (scrollRect != nullptr) {
        _scrolled = scrollRect->OnValueChanged().Subscribe([this](engine::Vector2 position) { Check(position); });
    }
}

void VisibilityController::Check(engine::Vector2 /*vec*/)
{
    // Leaving here keeps the old recorded place, so a move made while the node was inactive is
    // still noticed afterwards.
    if (!GetGameObject().ActiveSelf() || Target == nullptr || Target->Transform() == nullptr) {
        return;
    }
    _checkedPlace = TargetPlace();
    // With a scroll area the target is told at each check, even when nothing changed, so its
    // callbacks must bear repeated calls. Without one it hears about changes only.
    if (myScroll) {
        if (CheckIsVisible()) {
            Target->OnVisible();
        } else {
            Target->OnInvisible();
        }
        return;
    }
    const bool visible = RendererExtensions::IsVisible(*Target->Transform());
    if (visible == Target->IsVisible()) {
        return;
    }
    if (visible) {
        Target->OnVisible();
    } else {
        Target->OnInvisible();
    }
}

bool VisibilityController::CheckIsVisible() const
{
    engine::RectTransform* target = Target != nullptr ? Target->Transform() : nullptr;
    if (!myScroll || target == nullptr) {
        return false;
    }
    return RendererExtensions::Overlaps(engine::RectTransform::Ensure(myScroll->GetGameObject()), *target);
}

void VisibilityController::FixedUpdate()
{
    if (Inited && TargetPlace() != _checkedPlace) {
        Check();
    }
}

void VisibilityController::OnDestroy() { _scrolled.Dispose(); }

VisibilityController::~VisibilityController() { _scrolled.Dispose(); }

// No target gives an empty place, and two empty places compare equal.
std::optional<engine::Rect> VisibilityController::TargetPlace() const
{
    engine::RectTransform* target = Target != nullptr ? Target->Transform() : nullptr;
    if (target == nullptr) {
        return std::nullopt;
    }
    return RendererExtensions::WorldRect2(*target);
}
