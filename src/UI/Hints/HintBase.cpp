/*
 * Runs a hint from its appear fade to its destruction and places it in between. Both fades live in
 * appearTween, and starting one kills the other, so they never pull the alpha in two directions.
 * Close raises OnClose first, then lets the finished hide sequence destroy the game object.
 */
#include "UI/Hints/HintBase.h"

#include "engine/core/Screen.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// The pivot component moved away from the half of the screen the point is in.
float FlippedPivot(float pivot, float offset, float point, int screenSize)
{
    // With a width of 1920, pivot 0.5 and offset 0.5, a point at 1200 gives pivot 1, and a point
    // at 960 or less gives 0.
    return point > static_cast<float>(screenSize / 2) ? pivot + offset : pivot - offset;
}

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float duration)
{
    return engine::Tween::To([&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); },
        alpha, duration);
}

} // namespace

engine::RectTransform* HintBase::Rect()
{
    if (_rect == nullptr) {
        _rect = GetComponent<engine::RectTransform>();
    }
    return _rect;
}

engine::CanvasGroup& HintBase::Group()
{
    auto* group = GetComponent<engine::CanvasGroup>();
    return group != nullptr ? *group : GetGameObject().AddComponent<engine::CanvasGroup>();
}

void HintBase::Close(bool instant)
{
    IsClosing = true;
    OnClose.Invoke(this);
    OnClose.Clear();
    // A display's OnClose handler can re-enter Close through HintBuilder::HideHint. The outer call
    // then gets here last and its TweenHide kills the inner sequence, so the outer value of
    // instant decides.
    TweenHide(instant).OnComplete([this] { engine::Object::Destroy(&GetGameObject()); });
}

void HintBase::UpdatePosition(std::optional<engine::Vector3> position)
{
    engine::RectTransform* rect = Rect();
    if (!position || rect == nullptr) {
        return;
    }
    // Starts from the configured pivot, not the rect's present one, so flips do not add up over
    // repeated calls.
    engine::Vector2 pivot = displayPivot;
    if (HasFlag(fixPosition, FixPosition::Width)) {
        pivot.x = FlippedPivot(pivot.x, displayOffset.x, position->x, engine::Screen::Width());
    }
    if (HasFlag(fixPosition, FixPosition::Height)) {
        pivot.y = FlippedPivot(pivot.y, displayOffset.y, position->y, engine::Screen::Height());
    }
    rect->SetPivot(pivot);
    auto* layer = dynamic_cast<engine::RectTransform*>(rect->Parent());
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    const engine::Vector2 local = layer != nullptr ? layer->ScreenPointToLocalPoint(position->XY(), camera) : position->XY();
    rect->SetLocalPosition({local.x, local.y, 0.0f});
}

void HintBase::TweenAppear()
{
    engine::CanvasGroup& group = Group();
    // Hidden before the intervals run, so nothing shows during the wait. With the default settings
    // the hint is opaque after 0.35 seconds, or 0.85 with the appear delay.
    group.SetAlpha(0.0f);
    appearTween.Kill();
    appearTween = engine::Sequence::Create()
                      .AppendInterval(IsDelayAppear ? AppearDelay() : 0.0f)
                      .AppendInterval(REBUILD_LAYOUT_INIT_DELAY)
                      .Append(FadeTo(group, 1.0f, AppearTime()))
                      .SetLink(LifeToken());
}

// An instant hide skips only the delay and still fades: 0.25 seconds by default, against 3.25 with
// IsDelayHide set.
engine::Sequence HintBase::TweenHide(bool instant)
{
    engine::CanvasGroup& group = Group();
    appearTween.Kill();
    appearTween = engine::Sequence::Create()
                      .AppendInterval(IsDelayHide && !instant ? HideDelay() : 0.0f)
                      .Append(FadeTo(group, 0.0f, HideTime()))
                      .SetLink(LifeToken());
    return appearTween;
}

void HintBase::MakeTransparent()
{
    appearTween.Kill();
    Group().SetAlpha(0.0f);
}

void HintBase::Awake() { Rect(); }
