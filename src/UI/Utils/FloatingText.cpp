/*
 * Plays a rise and a fade side by side and destroys the object once both have ended. Attach wires
 * the handles on a layout root, Start launches the two tweens through ResetMoving, and Update
 * polls them until neither is active. The duration is read when the tweens are built, so
 * SetDuration affects a run only if it comes before Start or another ResetMoving.
 */
#include "UI/Utils/FloatingText.h"

#include "Game.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

engine::Tween FadeOut(std::function<float()> getter, std::function<void(float)> setter, float duration,
    const engine::GameObject& owner)
{
    return engine::Tween::To(std::move(getter), std::move(setter), 0.0f, duration).SetLink(owner.LifeToken());
}

} // namespace

std::string FloatingText::Text() const
{
    return text ? text->GetText() : std::string();
}

void FloatingText::SetText(std::optional<std::string> value)
{
    if (!text) {
        return;
    }
    text->SetText(value && !value->empty() ? std::move(*value) : Game::Localize("second_tap_to_continue"));
}

void FloatingText::Attach(engine::GameObject& root)
{
    FloatingText& floating = root.AddComponent<FloatingText>();
    // The label may be absent: Text then returns an empty string and SetText does nothing.
    if (engine::GameObject* label = root.Find("text")) {
        floating.text = label->GetComponent<engine::Text>();
    }
    floating.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(SORTING_ORDER);
    floating.subCanvas = &canvas;
    floating.moveTargetVector = {0, RISE, 0};
}

void FloatingText::ResetMoving()
{
    // The old tweens go first, or two movers would write the same position.
    _hideTween.Kill();
    _moveTween.Kill();
    engine::Transform& transform = GetTransform();
    engine::Handle<engine::GameObject> self(&GetGameObject());
    // The target counts from the present position, not from where the first run began: with RISE
    // at 120, a restart at y 60 heads for y 180. The callbacks hold a handle, so a step after the
    // object is gone writes nothing.
    _moveTween = engine::Tween::To([self] { return self ? self->GetTransform().LocalPosition() : engine::Vector3{}; },
        [self](engine::Vector3 position) {
            if (self) {
                self->GetTransform().SetLocalPosition(position);
            }
        },
        transform.LocalPosition() + moveTargetVector, TWEEN_DURATION)
                     .SetLink(GetGameObject().LifeToken());
    // With neither a group nor a label no fade is created, and the move alone sets the lifetime.
    if (canvasGroup) {
        engine::Handle<engine::CanvasGroup> group = canvasGroup;
        _hideTween = FadeOut([group] { return group ? group->Alpha() : 0.0f; },
            [group](float alpha) {
                if (group) {
                    group->SetAlpha(alpha);
                }
            },
            TWEEN_DURATION, GetGameObject());
    } else if (text) {
        engine::Handle<engine::Text> label = text;
        _hideTween = FadeOut([label] { return label ? label->GetColor().a : 0.0f; },
            [label](float alpha) {
                if (label) {
                    // Only the alpha is replaced, so a colour change made during the fade is kept.
                    engine::Color color = label->GetColor();
                    color.a = alpha;
                    label->SetColor(color);
                }
            },
            TWEEN_DURATION, GetGameObject());
    }
}

void FloatingText::Start()
{
    if (subCanvas) {
        subCanvas->SetSortingLayerName("Layer2");
    }
    ResetMoving();
}

void FloatingText::OnDestroy()
{
    _hideTween.Kill();
    _moveTween.Kill();
}

void FloatingText::Update()
{
    if (!_hideTween.IsActive() && !_moveTween.IsActive()) {
        engine::Object::Destroy(&GetGameObject());
    }
}
