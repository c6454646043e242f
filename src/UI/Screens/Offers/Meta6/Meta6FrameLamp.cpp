/*
 * Turns the pictures under a template's "lamps" node into lights whose opacity follows game time.
 * Lamps with equal shift pulse together because they read the same clock.
 */
#include "UI/Screens/Offers/Meta6/Meta6FrameLamp.h"

#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

float Meta6FrameLamp::Alpha(float seconds, float shift)
{
    // A zero or negative shift means a steady, fully lit lamp and keeps the division below from
    // being reached.
    if (shift <= 0) {
        return 1;
    }
    // With a shift of 1, half a second gives 0.5, one second 1, and one and a half 0.5 again.
    const float rest = std::fmod(seconds / shift, 2.0f);
    return 1 - std::fabs(rest - 1);
}

void Meta6FrameLamp::LightAll(engine::GameObject& root)
{
    engine::GameObject* lamps = WindowLayout::Node(root, "lamps");
    if (lamps == nullptr) {
        return;
    }
    for (engine::GameObject* lamp : lamps->Children()) {
        // Pictures that already carry a lamp are skipped, so a repeated call adds no second one.
        if (auto* image = lamp->GetComponent<engine::Image>(); image != nullptr && lamp->GetComponent<Meta6FrameLamp>() == nullptr) {
            lamp->AddComponent<Meta6FrameLamp>().shine = engine::Handle<engine::Image>(image);
        }
    }
}

void Meta6FrameLamp::Update()
{
    if (engine::Image* image = shine.Get()) {
        engine::Color color = image->GetColor();
        color.a = Alpha(static_cast<float>(engine::Time::Now()), shift);
        image->SetColor(color);
    }
}
