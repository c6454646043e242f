#include "UI/Floating/Estate/EstatePostmanOrderProgressIndicator.h"

#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

void EstatePostmanOrderProgressIndicator::SetState(State state)
{
    _state = state;
    if (engine::Image* image = _indicatorImage.Get()) {
        image->SetSprite(state == State::Success ? _greenIndicatorSprite : _redIndicatorSprite);
    }
    GetGameObject().SetActive(state != State::Await);
}

engine::Promise<void> EstatePostmanOrderProgressIndicator::ShowAnim()
{
    if (engine::Image* image = _indicatorImage.Get()) {
        engine::Color colour = image->GetColor();
        colour.a = 0.0f;
        image->SetColor(colour);
        engine::Transform& transform = image->GetGameObject().GetTransform();
        transform.SetLocalScale(engine::Vector3{1, 1, 1} * ShowAnimStartScale);
        const engine::Handle<engine::Image> target(image);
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
    return engine::Waits::Seconds(ShowAnimSeconds);
}
