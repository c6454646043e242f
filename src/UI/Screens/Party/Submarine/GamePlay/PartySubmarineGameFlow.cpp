/*
 * Pulses a flow's pictures in a looping wave of scale and tint while the flow is on screen. Coming
 * into view starts the loop; spawning and leaving the screen stop it and put the pictures back to
 * plain size and white. Collecting plays no flight: the promise handed out by RunAnim is tied to
 * the exit, which OnExitBounds reports.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameFlow.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {

// Blends all four channels linearly, alpha included: red from 1 to 0.55 at share 0.5 gives 0.775.
engine::Color FlowTint(engine::Color from, engine::Color to, float share)
{
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
        from.a + (to.a - from.a) * share};
}

// The picture's tint from white towards `color` and back, as `share` goes from 0 to 1 and back.
engine::Tween FlowTintTween(engine::Image& image, engine::Color color, float end, float duration)
{
    // Starts at the opposite end, so `end` has to be 0 or 1: 1 runs from white to the colour, 0
    // runs back.
    auto share = std::make_shared<float>(1 - end);
    return engine::Tween::To([share] { return *share; },
        [share, &image, color](float value) {
            *share = value;
            image.SetColor(FlowTint(engine::Color::White(), color, value));
        },
        end, duration);
}

engine::Tween FlowScaleTween(engine::Transform& transform, float end, float duration)
{
    return engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 scale) { transform.SetLocalScale(scale); }, engine::Vector3{end, end, 1}, duration);
}

} // namespace

SubmarineGameItem::ItemPromise PartySubmarineGameFlow::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    return LandOnExitBounds(itemsContainer);
}

void PartySubmarineGameFlow::StartAnimation()
{
    StopAnimation();
    if (images.empty()) {
        return;
    }
    // One step more than there are pictures, because the last one still needs a step to shrink: 3
    // pictures in 1.2 s give steps of 0.3 s, and picture 2 grows at 0.6 and shrinks from 0.9 to
    // 1.2.
    const float step = animTime / static_cast<float>(images.size() + 1);
    _animTween = engine::Sequence::Create();
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image& image = *images[i];
        engine::Transform& transform = image.GetTransform();
        const float at = step * static_cast<float>(i);
        _animTween.Insert(at, FlowScaleTween(transform, PULSE_SCALE, step))
            .Insert(at + step, FlowScaleTween(transform, 1, step))
            .Insert(at, FlowTintTween(image, color, 1, step))
            .Insert(at + step, FlowTintTween(image, color, 0, step));
    }
    _animTween.SetLoops(-1).SetLink(LifeToken());
    // A loop started during a pause is held at once; SetPause(false) lets it go.
    if (IsPaused) {
        _animTween.Pause();
    }
}

void PartySubmarineGameFlow::StopAnimation()
{
    _animTween.Kill();
    for (engine::Image* image : images) {
        image->GetTransform().SetLocalScale({1, 1, 1});
        image->SetColor(engine::Color::White());
    }
}

void PartySubmarineGameFlow::SetPause(bool pause)
{
    SubmarineGameItem::SetPause(pause);
    pause ? _animTween.Pause() : _animTween.Play();
}

void PartySubmarineGameFlow::OnSpawn()
{
    SubmarineGameItem::OnSpawn();
    StopAnimation();
}

void PartySubmarineGameFlow::OnExitBounds()
{
    StopAnimation();
    ResolveExitBounds();
}

void PartySubmarineGameFlow::OnDestroy()
{
    // Kills the loop without resetting the pictures, unlike StopAnimation.
    _animTween.Kill();
    SubmarineGameItem::OnDestroy();
}
