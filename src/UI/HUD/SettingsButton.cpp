/*
 * Turns the gear with an endless sequence and puts it back upright when stopped. spinSequence is
 * the only record of a running spin, so starting, stopping and IsSpinning all go by it.
 */
#include "UI/HUD/SettingsButton.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

void SettingsButton::StartGearAnimation()
{
    if (spinSequence.IsActive() || !gear) {
        return;
    }
    engine::Transform& transform = gear->GetGameObject().GetTransform();
    auto turn = engine::Tween::To([&transform] { return transform.LocalRotation(); },
        [&transform](float degrees) { transform.SetLocalRotation(degrees); }, 180.0f, SPIN_TIME)
                    .SetEase(engine::Ease::Linear);
    // Each loop turns the gear to 180 degrees in 1.5 s, which is 90 degrees at 0.75 s, then sets
    // it to 0 and repeats without end. The turn works on a reference to the gear's transform, so
    // the sequence is linked to the life of the gear's object.
    spinSequence = engine::Sequence::Create()
                       .Append(turn)
                       .AppendCallback([this] { SetGearRotation(0); })
                       .SetLoops(-1)
                       .SetLink(gear->GetGameObject().LifeToken())
                       .Play();
}

void SettingsButton::StopGearAnimation()
{
    spinSequence.Kill();
    spinSequence = {};
    SetGearRotation(0);
}

void SettingsButton::SetGearRotation(float degrees)
{
    if (gear) {
        gear->GetGameObject().GetTransform().SetLocalRotation(degrees);
    }
}

void SettingsButton::OnDestroy()
{
    BasicButton::OnDestroy();
    // The link follows the gear and not this button, while the loop's callback uses the button.
    spinSequence.Kill();
}
