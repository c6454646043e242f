/*
 * Slides a competition row to a new anchored height through a tween that reads and writes the
 * rectangle by handle.
 */
#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

engine::Tween IMiniGameCompetitions::MoveAnchoredY(engine::GameObject& row, float y, float time)
{
    auto* rect = row.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    // The tween can outlive the row, so both lambdas test this handle at each step instead of
    // keeping a raw pointer.
    const engine::Handle<engine::RectTransform> moved(rect);
    return engine::Tween::To(
        [moved] { return moved ? moved->AnchoredPosition().y : 0.0f; },
        [moved](float value) {
            if (engine::RectTransform* live = moved.Get()) {
                live->SetAnchoredPosition({live->AnchoredPosition().x, value});
            }
        },
        y, time);
}
