/*
 * Shows one board element and animates it. Slides run on their own tween, while appearing and
 * merging share currentAnimation, so a slide does not cut off a scale effect but a new scale
 * effect replaces the running one. Every animation returns a promise, which the field uses to time
 * its next step.
 */
#include "UI/Screens/MiniGames/Play2048/Play2048Element.h"

#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/Play2048/ICell.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace {

// The tween works through a reference to the transform, so it is linked to the life of the object
// that owns it.
engine::Tween ScaleTo(engine::Transform& transform, engine::Vector3 scale, float time)
{
    return engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, scale, time)
        .SetLink(transform.GetGameObject().LifeToken());
}

} // namespace

void Play2048Element::SetCell(std::shared_ptr<ICell> cell)
{
    Cell = std::move(cell);
    // A newly set cell starts free to merge.
    Reserved = false;
    UpdateVisual();
    TurnVisual(true);
}

void Play2048Element::UpdateVisual()
{
    if (Cell == nullptr) {
        return;
    }
    if (textValue != nullptr) {
        const int n = Cell->Id();
        // 2^n as a whole number; kinds past 62 do not fit and show nothing.
        textValue->SetText(n >= 0 && n < 63 ? std::to_string(std::uint64_t{1} << n) : std::string());
    }
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, Cell->Icon()).Done();
    }
}

void Play2048Element::TurnVisual(bool visual)
{
    if (image != nullptr && image->GetGameObject().ActiveSelf() != visual) {
        image->GetGameObject().SetActive(visual);
    }
}

engine::Promise<void> Play2048Element::Move(engine::Vector2 position, float time)
{
    auto& rect = engine::RectTransform::Ensure(GetGameObject());
    // Two slides at once would both write the anchored position, so the earlier one is stopped
    // first.
    _move.Kill();
    engine::RectTransform* moved = &rect;
    _move = engine::Tween::To([moved] { return moved->AnchoredPosition(); },
        [moved](engine::Vector2 value) { moved->SetAnchoredPosition(value); }, position, time)
                .SetLink(GetGameObject().LifeToken());
    return Utils::ToPromise(_move);
}

engine::Promise<void> Play2048Element::AppearAnimation()
{
    currentAnimation.Kill();
    GetTransform().SetLocalScale({0, 0, 0});
    currentAnimation = ScaleTo(GetTransform(), {1, 1, 0}, ANIM_TIME);
    return Utils::ToPromise(currentAnimation);
}

// Pulses from 1 to 1.2 and back, each half taking 0.5 / 2 = 0.25. The returned promise resolves
// after the second half, not the first.
engine::Promise<void> Play2048Element::CollideAnimation()
{
    currentAnimation.Kill();
    GetTransform().SetLocalScale({1, 1, 0});
    engine::Transform* transform = &GetTransform();
    currentAnimation = ScaleTo(*transform, {1.2f, 1.2f, 0}, ANIM_TIME / 2);
    engine::Promise<void> done;
    engine::Handle<Play2048Element> self(this);
    currentAnimation.OnComplete([self, transform, done]() mutable {
        Play2048Element* element = self.Get();
        // If the element is gone at the halfway point, the promise is still resolved so that
        // whoever waits on it can go on.
        if (element == nullptr) {
            done.Resolve();
            return;
        }
        element->currentAnimation = ScaleTo(*transform, {1, 1, 0}, ANIM_TIME / 2);
        Utils::ToPromise(element->currentAnimation).Done([done]() mutable { done.Resolve(); });
    });
    return done;
}

void Play2048Element::OnDestroy()
{
    _move.Kill();
    currentAnimation.Kill();
}
