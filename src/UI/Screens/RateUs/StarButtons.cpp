/*
 * Lights a row of stars by changing the alpha of their images, clearing the row before each new
 * score.
 */
#include "UI/Screens/RateUs/StarButtons.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

void StarButtons::ResetStars()
{
    for (int i = 0; i < STARS; ++i) {
        Light(i, 0);
    }
}

// A score of 3 lights indexes 0 to 2. The background is shown above 4 and hidden for other scores
// except 0, which leaves it unchanged.
void StarButtons::SetStars(int score)
{
    ResetStars();
    for (int i = 0; i < score; ++i) {
        engine::Log::Write(engine::LogLevel::Debug, std::to_string(i));
        Light(i, 1);
    }
    if (score > 4) {
        engine::Log::Write(engine::LogLevel::Debug, "5 STAR!!!");
        if (normalRateBack) {
            normalRateBack->SetActive(true);
        }
    } else if (score != 0 && normalRateBack) {
        normalRateBack->SetActive(false);
    }
}

// An index past the list, an empty handle or a button without an image is skipped.
void StarButtons::Light(int index, float alpha)
{
    engine::Button* button = index < static_cast<int>(buttons.size()) ? buttons[index].Get() : nullptr;
    auto* image = button != nullptr ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) {
        image->SetColor(engine::Color{1, 1, 1, alpha});
    }
}
