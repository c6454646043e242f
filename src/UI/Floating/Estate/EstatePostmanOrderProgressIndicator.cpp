/*
 * Shows one mark of the progress row and animates its arrival. SetState chooses the picture and
 * decides whether the node is visible; ShowAnim then shrinks and fades the mark into place. Call
 * SetState first, because ShowAnim does not activate the node.
 */
#include "UI/Floating/Estate/EstatePostmanOrderProgressIndicator.h"

#include "UI/IconPlacer.h"

#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {

// Without the marks' art a served order still shows green with a tick and a
// missed one red with a cross, rather than two alike "missing picture" boxes.
engine::Sprite MarkStandIn(bool served)
{
    static const engine::Color green{0.3f, 0.66f, 0.25f, 1};
    static const engine::Color red{0.8f, 0.2f, 0.15f, 1};
    return engine::SpriteStandIn{served ? green : red, served ? "\u2713" : "\u2717"}.ToSprite();
}

} // namespace

void EstatePostmanOrderProgressIndicator::SetState(State state)
{
    _state = state;
    const bool served = state == State::Success;
    // Await picks the red mark as well, but it stays unseen because the node is hidden at the end.
    const std::optional<engine::Sprite>& mark = served ? _greenIndicatorSprite : _redIndicatorSprite;
    if (engine::Image* image = _indicatorImage.Get()) {
        image->SetSprite(mark);
        if (mark) {
            IconPlacer::LoadOrStandIn(image, mark->PicturePath, MarkStandIn(served)).Done();
        }
    }
    GetGameObject().SetActive(state != State::Await);
}

engine::Promise<void> EstatePostmanOrderProgressIndicator::ShowAnim()
{
    if (engine::Image* image = _indicatorImage.Get()) {
        engine::Color colour = image->GetColor();
        colour.a = 0.0f;
        // The start values are set before the tweens are made, as their getters read the image:
        // alpha runs from 0 to 1 and scale from 4 to 1.
        image->SetColor(colour);
        engine::Transform& transform = image->GetGameObject().GetTransform();
        transform.SetLocalScale(engine::Vector3{1, 1, 1} * ShowAnimStartScale);
        // The tweens run on after this method returns, so they hold a handle; once the image is
        // gone the getters give the end value and the setters do nothing.
        const engine::Handle<engine::Image> target(image);
        // OutBack overshoots its target, so the mark dips slightly below full size before settling
        // at 1.
        engine::Tween::To([target] { return target ? target->GetGameObject().GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
            [target](engine::Vector3 scale) {
                if (target) {
                    target->GetGameObject().GetTransform().SetLocalScale(scale);
                }
            },
            engine::Vector3{1, 1, 1}, ShowAnimSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(GetGameObject().LifeToken());
        engine::Tween::To([target] { return target ? target->GetColor().a : 1.0f; },
            [target](float alpha) {
                if (target) {
                    engine::Color faded = target->GetColor();
                    faded.a = alpha;
                    target->SetColor(faded);
                }
            },
            1.0f, ShowAnimSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(GetGameObject().LifeToken());
    }
    // A separate wait, not tied to the tweens; all three share ShowAnimSeconds, so change the
    // length there.
    return engine::Waits::Seconds(ShowAnimSeconds);
}
