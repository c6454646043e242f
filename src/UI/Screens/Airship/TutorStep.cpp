/*
 * Shows one tutorial page by moving window parts under its panel, and hides it by moving them
 * back. Show records each part's parent, and each label's colour when redrawing is on; Hide
 * matches these records to the parts by index, so rectsToUp must not change in between.
 */
#include "UI/Screens/Airship/TutorStep.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

void TutorStep::Init(const std::string& text)
{
    engine::GameObject* panel = stepRect.Get();
    if (!stepText && panel != nullptr) {
        stepText = panel->GetComponentInChildren<engine::Text>(true);
    }
    if (engine::Text* label = stepText.Get()) {
        label->SetText(text);
    }
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

void TutorStep::SetShow(bool show)
{
    if (show) {
        Show();
    } else if (stepRect && stepRect->ActiveSelf()) {
        // A panel that is not active is left alone, so its parts are not moved.
        Hide();
    }
}

void TutorStep::Show()
{
    engine::GameObject* panel = stepRect.Get();
    if (panel == nullptr) {
        return;
    }
    panel->SetActive(true);
    if (redrawText) {
        affectedTexts.clear();
        wasMaterials.clear();
    }
    for (const engine::Handle<engine::GameObject>& rect : rectsToUp) {
        engine::GameObject* lifted = rect.Get();
        if (lifted == nullptr) {
            // An empty entry keeps the indices paired: with part 1 gone, part 2 still finds its
            // parent at index 2.
            _parentsRects.emplace_back();
            continue;
        }
        _parentsRects.emplace_back(lifted->Parent());
        lifted->SetParent(panel, true);
        if (redrawText) {
            for (engine::Text* label : lifted->GetComponentsInChildren<engine::Text>(true)) {
                affectedTexts.emplace_back(label);
                // Saved before the new colour overwrites it.
                wasMaterials.push_back(label->GetColor());
                label->SetColor(redrawTextMaterial);
            }
        }
    }
}

void TutorStep::Hide()
{
    const std::size_t count = std::min(rectsToUp.size(), _parentsRects.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (rectsToUp[index] && _parentsRects[index]) {
            rectsToUp[index]->SetParent(_parentsRects[index].Get(), true);
        }
    }
    if (redrawText) {
        for (std::size_t index = 0; index < affectedTexts.size() && index < wasMaterials.size(); ++index) {
            if (engine::Text* label = affectedTexts[index].Get()) {
                label->SetColor(wasMaterials[index]);
            }
        }
    }
    // Show appends to this list, so entries left here would shift the pairs next time.
    _parentsRects.clear();
    if (stepRect) {
        stepRect->SetActive(false);
    }
}
