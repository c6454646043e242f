/*
 * Loops the hand's tap: PlayAnimation builds one round, and the round's completion calls it again
 * until OnDestroy kills the sequence.
 */
#include "UI/Floating/TaskHelpPanel.h"

#include "engine/core/Tween.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

engine::GameObject& TaskHelpPanel::Init(::MapObject* obj)
{
    PlayAnimation();
    return UiPanelBase::Init(obj);
}

void TaskHelpPanel::PlayAnimation()
{
    // A repeated Init would otherwise leave two sequences moving the same hand.
    animation.Kill();
    engine::Image* hand = TheHand.Get();
    if (hand == nullptr) {
        return;
    }
    engine::Transform* transform = &hand->GetTransform();
    // The rest pose is read anew for each round; a completed round ends back at p and s, so the
    // hand does not drift.
    const engine::Vector3 s = transform->LocalScale();
    const engine::Vector3 p = transform->LocalPosition();
    auto position = [transform] { return transform->LocalPosition(); };
    auto setPosition = [transform](engine::Vector3 value) { transform->SetLocalPosition(value); };
    auto scale = [transform] { return transform->LocalScale(); };
    auto setScale = [transform](engine::Vector3 value) { transform->SetLocalScale(value); };
    // One round lasts 0.25 + 0.125 + 0.075 + 0.25 = 0.7 seconds.
    animation = engine::Sequence::Create()
                    .Append(engine::Tween::To(position, setPosition, p + engine::Vector3{0.0f, DISTANCE_Y, 0.0f}, SPEED_Y))
                    .Append(engine::Tween::To(scale, setScale, {s.x + 0.2f, s.y - 0.1f, s.z}, SPEED_DEFORM))
                    .Append(engine::Tween::To(scale, setScale, s, SPEED_DEFORM_2))
                    .Append(engine::Tween::To(position, setPosition, p, SPEED_Y));
    // The lambdas hold a raw transform pointer, so the sequence is tied to the hand's life.
    animation.SetLink(hand->LifeToken()).OnComplete([this] { PlayAnimation(); });
}

void TaskHelpPanel::OnDestroy()
{
    UiPanelBase::OnDestroy();
    animation.Kill();
}
