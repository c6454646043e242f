/*
 * Stores and shows a mark's distance and moves the mark; a dead handle skips only its own part.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMark.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

void SubmarineGameDistanceMark::SetDistance(std::int32_t val)
{
    // Kept even without a label, because recycling computes the next distance from it.
    Distance = val;
    if (engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(val));
    }
}

void SubmarineGameDistanceMark::SpawnAt(float x, float y)
{
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition({x, y});
    }
}
