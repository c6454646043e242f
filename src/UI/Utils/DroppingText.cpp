/*
 * Starts two tweens of equal length, one on the object's local height and one on the text's alpha,
 * both linked to the object's life token and killed on destruction.
 */
#include "UI/Utils/DroppingText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr float DropDistance = 100;
constexpr float DropSeconds = 1;

} // namespace

void DroppingText::Start()
{
    if (subCanvas) {
        subCanvas->SetSortingLayerName("Layer2");
    }
    engine::Handle<engine::GameObject> self(&GetGameObject());
    // Read once, so the end is fixed relative to the starting place: from 40 the text drops to
    // -60.
    const float y = GetTransform().LocalPosition().y;
    moveTween = engine::Tween::To([self] { return self ? self->GetTransform().LocalPosition().y : 0.0f; },
        [self](float value) {
            if (self) {
                // Reads the position afresh on each step, so changes to x and z made meanwhile
                // survive.
                engine::Vector3 position = self->GetTransform().LocalPosition();
                position.y = value;
                self->GetTransform().SetLocalPosition(position);
            }
        },
        y - DropDistance, DropSeconds)
                    .SetLink(GetGameObject().LifeToken());
    // Captured as a handle and tested on each step, so a missing text makes the fade do nothing.
    engine::Handle<engine::Text> label = text;
    tween = engine::Tween::To([label] { return label ? label->GetColor().a : 0.0f; },
        [label](float alpha) {
            if (label) {
                engine::Color color = label->GetColor();
                color.a = alpha;
                label->SetColor(color);
            }
        },
        0.0f, DropSeconds)
                .SetLink(GetGameObject().LifeToken());
}

void DroppingText::OnDestroy()
{
    tween.Kill();
    moveTween.Kill();
}
